#include "role_home_parts.h"

#include "core/home/home_tab_state.h"
#include "theme/app_theme.h"

namespace RoleHomeParts {

void accountMenu(RoleTopBar::Config &top,
                 HomeTabState *tabs,
                 int profilTab,
                 int ayarlarTab,
                 std::function<void()> logout)
{
    top.menu = {{QStringLiteral("Profilim"), QStringLiteral("profile")},
                {QStringLiteral("Ayarlar"), QStringLiteral("settings")},
                {{}, {}},
                {QStringLiteral("Çıkış Yap"), QStringLiteral("logout"), true}};
    top.onMenu = [tabs, profilTab, ayarlarTab, logout = std::move(logout)](const QString &value) {
        if (value == QStringLiteral("profile"))
            tabs->changeTabDesktop(profilTab);
        else if (value == QStringLiteral("settings"))
            tabs->changeTabDesktop(ayarlarTab);
        else if (value == QStringLiteral("logout") && logout)
            logout();
    };
}

RoleSidebar::Row logoutRow(std::function<void()> logout)
{
    return {{},
            0,
            Fa::rightFromBracket,
            QStringLiteral("Çıkış Yap"),
            -1,
            std::move(logout),
            AppTheme::colors().error,
            {},
            false};
}

} // namespace RoleHomeParts
