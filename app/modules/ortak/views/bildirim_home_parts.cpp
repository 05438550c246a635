/*
 * Connects the notification widgets to a role home's tabs. The top bar icons, the side panel and
 * the drawer share the notification controller, and their callbacks turn a tap into a call on
 * HomeTabState. That pointer is captured raw, so the tab state must outlive what these functions
 * return.
 */
#include "bildirim_home_parts.h"

#include "bildirim_drawer.h"
#include "bildirim_panel.h"

#include "core/home/home_tab_state.h"
#include "modules/ortak/controllers/bildirim_controller.h"

namespace BildirimHomeParts {

QList<RoleTopBar::Icon> topBarIcons(HomeTabState *tabs, int mesajTab)
{
    // The lambdas hold their own copy of this handle, so the counters can still be read after the
    // function has returned.
    const auto bildirim = BildirimController::bul();
    return {{QStringLiteral("topBarBell"),
             Fa::bell,
             QStringLiteral("Bildirimler"),
             [bildirim] { return bildirim->okunmamis(); },
             {bildirim->okunmamis.notifier()},
             [tabs] {
                 tabs->toggleNotificationsPanel();
             }},
            {QStringLiteral("topBarMessages"),
             Fa::envelope,
             QStringLiteral("Mesajlar"),
             [bildirim] { return bildirim->mesajOkunmamis(); },
             {bildirim->mesajOkunmamis.notifier()},
             [tabs, mesajTab] {
                 tabs->changeTabDesktop(mesajTab);
             }}};
}

QWidget *panel(HomeTabState *tabs, QWidget *host, int mesajTab, int randevuTab)
{
    BildirimPanel::Config config;
    // The panel keeps this address and subscribes to the value behind it, so the panel opens and
    // closes by the tab state's flag and not by a call from here.
    config.acik = &tabs->isNotificationsPanelOpen;
    config.onKapat = [tabs] {
        tabs->closeNotificationsPanel();
    };
    config.vurguRenk = QColor::fromRgba(0xFF667EEA);
    // Other categories close the panel and leave the current page as it is.
    config.onBildirimTap = [tabs, mesajTab, randevuTab](const Bildirim &b) {
        tabs->closeNotificationsPanel();
        if (b.kategori == QStringLiteral("mesaj"))
            tabs->changeTabDesktop(mesajTab);
        else if (b.kategori == QStringLiteral("randevu"))
            tabs->changeTabDesktop(randevuTab);
    };
    return new BildirimPanel(config, host);
}

QWidget *drawer(HomeTabState *tabs,
                std::function<void()> close,
                const QList<QColor> &gradient,
                const QString &chip,
                int mesajTab,
                int randevuTab)
{
    BildirimDrawer::Config config;
    config.gradient = gradient;
    config.chip = chip;
    // `close` must hold a callable, since it is run without a test. It comes before the tab
    // change, so the drawer is told to go first.
    config.onBildirimTap = [tabs, close = std::move(close), mesajTab, randevuTab](
                               const Bildirim &b) {
        close();
        // With the default randevuTab of -1, a "randevu" notification closes the drawer and
        // changes no tab.
        if (b.kategori == QStringLiteral("mesaj"))
            tabs->changeTab(mesajTab);
        else if (b.kategori == QStringLiteral("randevu") && randevuTab >= 0)
            tabs->changeTab(randevuTab);
    };
    return new BildirimDrawer(config);
}

} // namespace BildirimHomeParts
