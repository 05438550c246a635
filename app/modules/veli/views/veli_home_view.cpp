/*
 * Builds the parent's home by filling one shell configuration with the page table, slot mapping,
 * side menu and both drawers, then handing it to a shared helper that returns the shell. The user
 * held by the auth controller drives the rest: it decides the sign-in check, starts the
 * notifications, and its later changes throw away pages built from the old record. The
 * configuration has to be complete before the shell is made, and the shell has to exist before the
 * subscription that uses it.
 */
#include "veli_home_view.h"

#include "drawers/veli_menu.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "modules/ortak/views/role_home_parts.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "veli_home_pages.h"
#include "widgets/shell/role_home_shell.h"


namespace {
using T = VeliAuthController;
// The bottom bar's "Çocuğum" opens the child's schedule.
constexpr int kCocugumSlot = 3;
} // namespace

VeliHomeView::VeliHomeView(QWidget *parent)
    : QWidget(parent)
    , m_auth(VeliAuthController::bul())
{
    setObjectName(QStringLiteral("veliHomeView"));
    // The constructor carries on after this call with or without a user, so the code below must
    // cope with an empty currentUser.
    RoleHomeShell::requireSignIn(this,
                                 m_auth->currentUser().has_value(),
                                 VeliAuthController::kLoginRoute,
                                 QStringLiteral("VeliHome"));

    RoleHomeShell::Config config;
    config.role = UserRole::veli;
    config.pages = VeliHomePages::table();
    config.narrowPages
        = {{0, {}}, {1, QStringLiteral("Danışmanlar")}, {2, QStringLiteral("İlanlar")}};
    // Slot 3 yields kDersProgramiTab; the other slots are their own tab numbers, so 2 stays 2.
    config.narrowSlotTab = [](int slot) {
        return slot == kCocugumSlot ? int(T::kDersProgramiTab) : slot;
    };
    config.sidebar = [this](bool expanded) {
        return VeliMenu::sidebar(m_auth.get(), expanded);
    };
    // The parent's bell and envelope signal unread items with a dot.
    RoleHomeParts::memberShell(config,
                               m_auth.get(),
                               &VeliModel::fotoUrl,
                               {T::kMesajlarTab, T::kRandevuTab, T::kProfilTab, T::kAyarlarTab},
                               true);
    // The parent's own notifications, in either layout.
    if (const auto &user = m_auth->currentUser())
        BildirimController::bul()->init(user->id, T::kRole);
    config.startDrawer = [this](RoleHomeShell::CloseAction close) {
        return VeliMenu::drawer(m_auth.get(), std::move(close));
    };
    config.endDrawer = [this](RoleHomeShell::CloseAction close) {
        return BildirimHomeParts::drawer(m_auth.get(),
                                         std::move(close),
                                         {QColor::fromRgba(0xFFE65100),
                                          QColor::fromRgba(0xFFFF8F00),
                                          QColor::fromRgba(0xFFBF360C)},
                                         QStringLiteral("🔔 Veli Bildirimleri"),
                                         T::kMesajlarTab,
                                         T::kRandevuTab);
    };
    m_shell = RoleHomeParts::fill(this, config);

    // Pages that read the record are built anew when it changes.
    m_auth->currentUser.subscribe(this, [this] {
        static const QList<int> readers{
            T::kDashboardTab, T::kProfilTab, T::kRandevuTab, T::kAyarlarTab};
        // After a sign-out there is no record to draw from, so the pages are left alone.
        if (!m_auth->currentUser())
            return;
        // Kept copies are dropped first, so hidden readers get built again when next opened; a
        // reader that is on screen is rebuilt at once.
        m_shell->dropKept(readers);
        if (readers.contains(m_auth->currentIndex()))
            m_shell->rebuildCurrentPage();
    });
}
