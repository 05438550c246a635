#include "app_pages.h"

#include "sayfalar/dudi/dudi_routes.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/shared/views/atlas_routes.h"
#include "widgets/log_viewer/log_viewer_page.h"

namespace {
QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    QList<RouteEntry> pages{
        {QStringLiteral("/puan-hesaplama"),
         [] { return new PuanHesaplaView(false); },
         {},
         RouteTransition::slide},
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
    };
    pages.append(AtlasRoutes::entries());
    pages.append(DudiRoutes::entries());
    return pages;
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    static const QList<RouteEntry> table = makePages();
    return table;
}
