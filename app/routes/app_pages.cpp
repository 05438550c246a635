#include "app_pages.h"

#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "widgets/log_viewer/log_viewer_page.h"

namespace {
QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    return {
        {QStringLiteral("/puan-hesaplama"),
         [] { return new PuanHesaplaView(false); },
         {},
         RouteTransition::slide},
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
    };
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    static const QList<RouteEntry> table = makePages();
    return table;
}
