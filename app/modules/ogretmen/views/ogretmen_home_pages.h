#pragma once

#include "modules/ortak/views/mesajlar_view.h"
#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "widgets/shell/home_page_table.h"

class QWidget;

#include <optional>

// The teacher home's pages (both layouts show the same table) and the pages
// other routes reuse.
namespace OgretmenHomePages {
HomePageTable table();
// The signed-in teacher as the question bank takes it; none when nobody is.
std::optional<SoruBankasiKullanici> soruBankasiKullanicisi();
// The conversations of the signed-in teacher.
MesajlarView::Rol mesajlar();
// The guidance-portal screen: framed as the page of "/ogretmen/dudi", or
// bare inside a home.
QWidget *dudi(bool framed);
} // namespace OgretmenHomePages
