#pragma once

#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <functional>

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
} // namespace RoleHomeParts
