#include "app_pages.h"

#include "sayfalar/web_site/website_ana_sayfa_view.h"
#include "sayfalar/web_site/website_giris_rol_view.h"
#include "sayfalar/web_site/yakinda_view.h"
#include "widgets/log_viewer/log_viewer_page.h"

#include <algorithm>

namespace {
// Places the web site leads to. Until a page is registered under one of
// these names, it opens the "yakında" page instead of nothing.
const QStringList &awaitedRoutes()
{
    static const QStringList routes{
        QStringLiteral("/danisman/login"),
        QStringLiteral("/ogrenci/login"),
        QStringLiteral("/veli/login"),
        QStringLiteral("/ogretmen/login"),
        QStringLiteral("/kurum/login"),
        QStringLiteral("/admin/login"),
        QStringLiteral("/anasayfa"),
        QStringLiteral("/web/ozellikler"),
        QStringLiteral("/web/roller"),
        QStringLiteral("/web/kurum"),
        QStringLiteral("/web/fiyat"),
        QStringLiteral("/web/sss"),
        QStringLiteral("/web/blog"),
        QStringLiteral("/web/kullanim-kilavuzu"),
        QStringLiteral("/web/gelistirici-belgeleri"),
        QStringLiteral("/web/kvkk"),
        QStringLiteral("/web/gizlilik"),
        QStringLiteral("/web/kullanim-sartlari"),
        QStringLiteral("/web/cerez-politikasi"),
        QStringLiteral("/universiteler"),
        QStringLiteral("/yokatlas/program-arama"),
        QStringLiteral("/puan-hesaplama"),
        QStringLiteral("/taban-puanlar"),
        QStringLiteral("/bep"),
        QStringLiteral("/bep/ogrenciler"),
        QStringLiteral("/bep/bepler"),
        QStringLiteral("/bep/raporlar"),
        QStringLiteral("/bep/ayarlar"),
    };
    return routes;
}

QList<RouteEntry> withAwaitedRoutes(QList<RouteEntry> table)
{
    for (const QString &route : awaitedRoutes()) {
        const bool present
            = std::any_of(table.cbegin(), table.cend(), [&](const RouteEntry &entry) {
                  return entry.name == route;
              });
        if (!present)
            table.append(
                {route, [route] { return new YakindaView(route); }, {}, RouteTransition::fade});
    }
    return table;
}

QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    return {
        {QStringLiteral("/anasayfa"),
         [] { return new WebsiteAnaSayfaView; },
         {},
         RouteTransition::fade},
        {QStringLiteral("/role-selection"),
         [] { return new WebsiteGirisRolView; },
         {},
         RouteTransition::fade},
        {QStringLiteral("/giris"),
         [] { return new WebsiteGirisRolView; },
         {},
         RouteTransition::fade},
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
    };
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    static const QList<RouteEntry> table = withAwaitedRoutes(makePages());
    return table;
}
