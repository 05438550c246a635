#include "veli_home_view.h"

#include "drawers/veli_menu.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/views/bildirim_drawer.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "modules/ortak/views/role_home_parts.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "veli_home_pages.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_top_bar.h"

#include <QTimer>
#include <QVBoxLayout>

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
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    RoleHomeShell::requireSignIn(this,
                                 m_auth->currentUser().has_value(),
                                 VeliAuthController::kLoginRoute,
                                 QStringLiteral("VeliHome"));

    RoleHomeShell::Config config;
    config.role = UserRole::veli;
    config.tabs = m_auth.get();
    config.pages = VeliHomePages::table();
    config.narrowPages
        = {{0, {}}, {1, QStringLiteral("Danışmanlar")}, {2, QStringLiteral("İlanlar")}};
    config.narrowSlotTab = [](int slot) {
        return slot == kCocugumSlot ? int(T::kDersProgramiTab) : slot;
    };
    config.sidebar = [this](bool expanded) {
        return VeliMenu::sidebar(m_auth.get(), expanded);
    };
    config.topBar = [this](std::shared_ptr<ShellNavigatorController> shell) {
        return topBar(std::move(shell));
    };
    config.overlay = [this](QWidget *host) {
        return BildirimHomeParts::panel(m_auth.get(), host, T::kMesajlarTab, T::kRandevuTab);
    };
    // The parent's own notifications, in either layout.
    if (const auto &user = m_auth->currentUser())
        BildirimController::bul()->init(user->id, T::kRole);
    config.startDrawer = [this](RoleHomeShell::CloseAction close) {
        return VeliMenu::drawer(m_auth.get(), std::move(close));
    };
    config.endDrawer = [this](RoleHomeShell::CloseAction close) -> QWidget * {
        BildirimDrawer::Config c;
        c.gradient = {QColor::fromRgba(0xFFE65100),
                      QColor::fromRgba(0xFFFF8F00),
                      QColor::fromRgba(0xFFBF360C)};
        c.chip = QStringLiteral("🔔 Veli Bildirimleri");
        c.onBildirimTap = [auth = m_auth.get(), close](const Bildirim &b) {
            close();
            if (b.kategori == QStringLiteral("mesaj"))
                auth->changeTab(T::kMesajlarTab);
            else if (b.kategori == QStringLiteral("randevu"))
                auth->changeTab(T::kRandevuTab);
        };
        return new BildirimDrawer(c);
    };
    m_shell = new RoleHomeShell(config, this);
    column->addWidget(m_shell);

    // Pages that read the record are built anew when it changes.
    m_auth->currentUser.subscribe(this, [this] {
        static const QList<int> readers{
            T::kDashboardTab, T::kProfilTab, T::kRandevuTab, T::kAyarlarTab};
        if (!m_auth->currentUser())
            return;
        m_shell->dropKept(readers);
        if (readers.contains(m_auth->currentIndex()))
            m_shell->rebuildCurrentPage();
    });
}

QWidget *VeliHomeView::topBar(std::shared_ptr<ShellNavigatorController> shell)
{
    RoleTopBar::Config top = RoleHomeParts::memberTopBar(m_auth.get(),
                                                         std::move(shell),
                                                         &VeliModel::fotoUrl,
                                                         T::kMesajlarTab,
                                                         T::kProfilTab,
                                                         T::kAyarlarTab);
    // The parent's bell and envelope signal unread items with a dot.
    for (RoleTopBar::Icon &icon : top.icons)
        icon.dot = true;
    return new RoleTopBar(top);
}
