/*
 * Assembles the administrator's console by filling one RoleHomeShell::Config with pages, titles,
 * sidebar, drawer and top bar. The constructor first looks for a signed-in administrator; without
 * one it only schedules the way back to the login and leaves m_shell null, so users of shell()
 * must expect that. Otherwise the dashboard controller is fetched before the shell is created. The
 * auth controller is the shared state: it serves as the shell's tabs, supplies the profile and
 * carries out the menu's commands.
 */
#include "admin_home_view.h"

#include "core/guarded.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "drawers/admin_sidebar.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "pages/admin_ayarlar_view.h"
#include "pages/admin_dashboard_view.h"
#include "pages/danisman_yonetim_view.h"
#include "pages/kullanici_listesi_view.h"
#include "pages/uzmanlik_onay_view.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_top_bar.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {
// The position is the tab number, used by pages() and titleForTab alike. A new tab needs an entry
// here, a page with the same number and a matching AdminAuthController::kLastTab, which must not
// pass the last entry.
const QString kTitles[] = {QStringLiteral("Dashboard"),
                           QStringLiteral("Danışman Yönetimi"),
                           QStringLiteral("Uzmanlık Onay"),
                           QStringLiteral("Kullanıcılar"),
                           QStringLiteral("Ayarlar"),
                           QStringLiteral("Dudi/YKS Özel")};

HomePageTable pages()
{
    const auto title = [](int i) {
        return kTitles[i];
    };
    const HomePage::Factory dashboard = [](QWidget *) {
        return new AdminDashboardView;
    };
    QList<HomePage> list{
        {0, title(0), QStringLiteral("dashboard"), dashboard},
        {1,
         title(1),
         QStringLiteral("danismanYonetimi"),
         [](QWidget *) {
             return new DanismanYonetimView;
         }},
        {2,
         title(2),
         QStringLiteral("uzmanlikOnay"),
         [](QWidget *) {
             return new UzmanlikOnayView;
         }},
        {3,
         title(3),
         QStringLiteral("kullanicilar"),
         [](QWidget *) {
             return new KullaniciListesiView;
         }},
        {4,
         title(4),
         QStringLiteral("ayarlar"),
         [](QWidget *) {
             return new AdminAyarlarView;
         }},
        {5,
         title(5),
         QStringLiteral("dudiYksOzel"),
         [](QWidget *) {
             return new DudiYksOzelView(false, AdminAuthController::kRole);
         }},
    };
    // The extra entry numbered -1 shows the dashboard under "Panel", the same title titleForTab
    // gives for an index out of range.
    return {list, {-1, QStringLiteral("Panel"), QStringLiteral("dashboard"), dashboard}};
}
} // namespace

QString AdminHomeView::titleForTab(int index)
{
    return index >= 0 && index <= AdminAuthController::kLastTab ? kTitles[index]
                                                                : QStringLiteral("Panel");
}

AdminHomeView::AdminHomeView(QWidget *parent)
    : QWidget(parent)
    , m_auth(AdminAuthController::bul())
{
    setObjectName(QStringLiteral("adminHomeView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (!m_auth->currentAdmin()) {
        // Only a sign-in opens the console; nothing of it is shown to nobody.
        NvLogger::tag(QStringLiteral("AdminHome"))
            .warn(QStringLiteral("Oturum yok, giriş sayfasına dönülüyor"));
        // The delay lets this constructor finish before the routes, and this view with them, are
        // replaced. With `this` as context the call is dropped if the view is destroyed first, and
        // without an active navigator nothing happens.
        QTimer::singleShot(0, this, [] {
            if (AppNavigator *nav = AppNavigator::active())
                nav->replaceAll(AdminAuthController::kLoginRoute);
        });
        return;
    }
    // The approvals controller starts its loads for the signed-in administrator.
    AdminDashboardController::bul();

    RoleHomeShell::Config config;
    config.role = UserRole::admin;
    config.tabs = m_auth.get();
    config.pages = pages();
    for (int i = 0; i <= AdminAuthController::kLastTab; ++i)
        config.narrowPages.append({i, titleForTab(i)});
    // The captured shared pointer keeps the controller alive for as long as the shell keeps this
    // callback.
    config.sidebar = [auth = m_auth](bool expanded) {
        return AdminSidebar::build(auth, expanded);
    };
    config.topBar = [auth = m_auth](std::shared_ptr<ShellNavigatorController> shell) -> QWidget * {
        RoleTopBar::Config top;
        top.shell = std::move(shell);
        // The bar's callbacks borrow a plain pointer, so the controller has to outlive them;
        // ownership stays with shared pointers such as m_auth.
        AdminAuthController *c = auth.get();
        top.profile = [c] {
            const auto &a = c->currentAdmin();
            // The administrator can become empty while the bar still exists, after a logout for
            // instance, so an empty profile is returned instead of reading through it.
            return a ? RoleTopBar::Profile{a->adSoyad, a->email, a->fotoUrl}
                     : RoleTopBar::Profile{};
        };
        top.profileSignals = {c->currentAdmin.notifier()};
        top.menu = {{QStringLiteral("Ayarlar"), QStringLiteral("settings"), false, Fa::gear},
                    {{}, {}},
                    {QStringLiteral("Çıkış Yap"),
                     QStringLiteral("logout"),
                     true,
                     Fa::rightFromBracket}};
        // The values compared here are those given in the menu entries above, and 4 is the number
        // of the "Ayarlar" tab in kTitles; reordering the tabs means changing it.
        top.onMenu = [c](const QString &value) {
            if (value == u"settings")
                c->changeTabDesktop(4);
            else if (value == u"logout")
                Guarded::start(c->logout());
        };
        return new RoleTopBar(top);
    };
    // The drawer shows the same sidebar, always expanded, and passes on the action that closes it.
    config.startDrawer = [auth = m_auth](RoleHomeShell::CloseAction close) {
        return AdminSidebar::build(auth, true, std::move(close));
    };
    m_shell = new RoleHomeShell(config, this);
    column->addWidget(m_shell);
}
