#pragma once

#include "core/rx.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <functional>
#include <memory>
#include <optional>

class HomeTabState;

// The account entries every member role home offers the same way.
namespace RoleHomeParts {
// The top bar's profile menu: "Profilim", "Ayarlar", then "Çıkış Yap",
// which runs `logout` at once.
void accountMenu(RoleTopBar::Config &top,
                 HomeTabState *tabs,
                 int profilTab,
                 int ayarlarTab,
                 std::function<void()> logout);
// The sidebar's fixed "Çıkış Yap" row under the list.
RoleSidebar::Row logoutRow(std::function<void()> logout);
// The wide layout's change to page `index`, as a row's action.
std::function<void()> tabAction(HomeTabState *tabs, int index);
// A sidebar row standing for page `index`.
RoleSidebar::Row tabRow(HomeTabState *tabs, int index, const IconGlyph &icon, const QString &label);
// The sidebar's first rows: "Nuvela AI" (page `aiTab`) under "YAPAY ZEKA",
// then "Ana Sayfa" (page 0) opening "MENÜ".
QList<RoleSidebar::Row> headRows(HomeTabState *tabs, int aiTab);
// An indented row of the expanded menu, its icon in `color`, running `onTap`.
RoleSidebar::Row
subRow(const IconGlyph &icon, const QString &label, QRgb color, std::function<void()> onTap);
// A member home's sidebar: the "Nuvela" brand over `subtitle`, `rows` and
// the sign-out row of `auth`.
template<class Auth>
RoleSidebar::Config memberSidebar(Auth *auth, const QString &subtitle, QList<RoleSidebar::Row> rows)
{
    RoleSidebar::Config config;
    config.brandTitle = QStringLiteral("Nuvela");
    config.brandSubtitle = subtitle;
    config.tabs = auth;
    config.rows = std::move(rows);
    config.bottom = logoutRow([auth] { auth->logout(); });
    return config;
}

// The top bar's profile: the signed-in record's name, e-mail and photo,
// read again when the record changes (`record` outlives the bar).
template<class Model>
void recordProfile(RoleTopBar::Config &top,
                   const Rx<std::optional<Model>> &record,
                   QString Model::*photo)
{
    top.profile = [&record, photo] {
        const std::optional<Model> &user = record();
        return user ? RoleTopBar::Profile{user->adSoyad, user->email, *user.*photo}
                    : RoleTopBar::Profile{};
    };
    top.profileSignals = {record.notifier()};
}

// A member home's top bar: the bell and envelope, the signed-in record's
// name, e-mail and photo, and the account menu with the sign-out.
template<class Auth, class Model>
RoleTopBar::Config memberTopBar(Auth *auth,
                                std::shared_ptr<ShellNavigatorController> shell,
                                QString Model::*photo,
                                int mesajlarTab,
                                int profilTab,
                                int ayarlarTab)
{
    RoleTopBar::Config top;
    top.shell = std::move(shell);
    top.icons = BildirimHomeParts::topBarIcons(auth, mesajlarTab);
    recordProfile(top, auth->currentUser, photo);
    accountMenu(top, auth, profilTab, ayarlarTab, [auth] { auth->logout(); });
    return top;
}

// The pages of a member home that its shared parts open.
struct MemberTabs
{
    int mesajlar = 0;
    int randevu = 0;
    int profil = 0;
    int ayarlar = 0;
};

// The shell set-up every member home shares: `auth`'s tab state, the top bar
// of memberTopBar (with `dots`, its counters show as dots) and the
// notification panel over the wide layout.
template<class Auth, class Model>
void memberShell(RoleHomeShell::Config &config,
                 Auth *auth,
                 QString Model::*photo,
                 MemberTabs tabs,
                 bool dots = false)
{
    config.tabs = auth;
    config.topBar = [auth, photo, tabs, dots](std::shared_ptr<ShellNavigatorController> shell) {
        RoleTopBar::Config top = memberTopBar(
            auth, std::move(shell), photo, tabs.mesajlar, tabs.profil, tabs.ayarlar);
        for (RoleTopBar::Icon &icon : top.icons)
            icon.dot = dots;
        return static_cast<QWidget *>(new RoleTopBar(top));
    };
    config.overlay = [auth, tabs](QWidget *host) {
        return BildirimHomeParts::panel(auth, host, tabs.mesajlar, tabs.randevu);
    };
}

// The bottom bar of the counsellor, student and teacher homes: the home page,
// then "Danışmanlar", "İlanlar", "Keşfet" and "Profil" under headers.
QList<RoleHomeShell::NarrowPage> memberNarrowPages();

// Puts the shell of `config` into `home`, filling it.
RoleHomeShell *fill(QWidget *home, RoleHomeShell::Config config);

// The drawer's "KEŞFET" section: universities, the score calculator, base
// scores and the role's guidance page; `open` makes an item's action from
// its route.
RoleDrawer::Section exploreSection(const std::function<std::function<void()>(QString)> &open,
                                   const QString &dudiRoute);
// The drawer's last section, "DİĞER", with the settings.
RoleDrawer::Section otherSection(std::function<void()> settings);
} // namespace RoleHomeParts
