#pragma once

#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "widgets/shell/home_page_table.h"

#include <QString>

#include <optional>

// The institution home's pages by index. Pages whose issue has not landed
// stand as "<title> yakında eklenecek"; putting a factory behind the entry
// is all it takes when one lands.
namespace KurumHomePages {
HomePageTable table();
// The index the sidebar and the home title the way the page table says.
QString titleFor(int index);
// The signed-in institution as its question bank sees it: its own id as
// user and institution id; none when no institution is signed in.
std::optional<SoruBankasiKullanici> soruBankasiKullanicisi();
} // namespace KurumHomePages
