#include "app_pages.h"

#include "modules/bep/presentation/bep_sayfalari.h"
#include "widgets/log_viewer/log_viewer_page.h"

namespace {
QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    QList<RouteEntry> pages{
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
    };
    // The education-plan module's routes come after the application's own.
    pages.append(bep::modulRotalari());
    return pages;
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    static const QList<RouteEntry> table = makePages();
    return table;
}
