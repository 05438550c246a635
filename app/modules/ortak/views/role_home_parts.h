#pragma once

#include "core/rx.h"
#include "modules/ortak/views/bildirim_home_parts.h"
#include "widgets/shell/role_drawer.h"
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

// The drawer's "KEŞFET" section: universities, the score calculator, base
// scores and the role's guidance page; `open` makes an item's action from
// its route.
RoleDrawer::Section exploreSection(const std::function<std::function<void()>(QString)> &open,
                                   const QString &dudiRoute);
// The drawer's last section, "DİĞER", with the settings.
RoleDrawer::Section otherSection(std::function<void()> settings);
} // namespace RoleHomeParts
