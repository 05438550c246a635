#include "app_pages.h"

#include "core/navigation/app_navigator.h"
#include "modules/ortak/views/bildirim_detay_view.h"
#include "modules/ortak/views/mesajlasma_sayfa_args.h"
#include "modules/ortak/views/sohbet_detay_view.h"
#include "modules/ortak/views/yeni_sohbet_view.h"
#include "widgets/empty_state.h"
#include "widgets/log_viewer/log_viewer_page.h"

namespace {
QVariant routeArguments()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments() : QVariant();
}

// The messaging pages need the list's controller; without one they do not open.
MesajlasmaSayfaArgs messagingArguments()
{
    return routeArguments().value<MesajlasmaSayfaArgs>();
}

QWidget *missingConversation()
{
    return new EmptyState(QStringLiteral("Sohbet açılamadı"), Fa::commentDots);
}

QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    return {
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
        {QStringLiteral("/bildirim-detay"),
         [] { return new BildirimDetayView(routeArguments().value<Bildirim>()); },
         {},
         RouteTransition::slide},
        {QStringLiteral("/mesajlasma/yeni-sohbet"),
         []() -> QWidget * {
             const MesajlasmaSayfaArgs args = messagingArguments();
             return args.ctrl ? new YeniSohbetView(args.ctrl) : missingConversation();
         },
         {},
         RouteTransition::slide},
        {QStringLiteral("/mesajlasma/sohbet"),
         []() -> QWidget * {
             const MesajlasmaSayfaArgs args = messagingArguments();
             if (!args.ctrl)
                 return missingConversation();
             return new SohbetDetayView(args.ctrl, args.sohbetId, [] {
                 if (AppNavigator *nav = AppNavigator::active())
                     nav->back();
             });
         },
         {},
         RouteTransition::slide},
    };
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    static const QList<RouteEntry> table = makePages();
    return table;
}
