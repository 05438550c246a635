#pragma once

#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "widgets/shell/home_page_table.h"

#include <optional>

// The parent home's pages by index, with the titles the top bar and the
// narrow headers show.
namespace VeliHomePages {
HomePageTable table();
// The signed-in parent with the linked child, as the question bank takes it.
std::optional<SoruBankasiKullanici> soruBankasiKullanicisi();
} // namespace VeliHomePages
