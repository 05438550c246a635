/*
 * Builds the menu, sidebar, drawer and bottom-bar entries that the role homes share, as plain data
 * that the shell widgets take in their configs. Entries that change the page go through
 * HomeTabState::changeTabDesktop with a page index, while the others run a callback the caller
 * passes in. The row builders stack up: headRows uses tabRow, which takes its action from
 * tabAction. The tab state is captured as a raw pointer, so it must outlive the widgets holding
 * these actions.
 */
#include "role_home_parts.h"

#include "core/home/home_tab_state.h"
#include "theme/app_theme.h"

#include <QVBoxLayout>

namespace RoleHomeParts {

void accountMenu(RoleTopBar::Config &top,
                 HomeTabState *tabs,
                 int profilTab,
                 int ayarlarTab,
                 std::function<void()> logout)
{
    top.menu = {{QStringLiteral("Profilim"), QStringLiteral("profile"), false, Fa::user},
                {QStringLiteral("Ayarlar"), QStringLiteral("settings"), false, Fa::gear},
                {{}, {}},
                {QStringLiteral("Çıkış Yap"), QStringLiteral("logout"), true, Fa::rightFromBracket}};
    // The choice is matched by the value strings of the entries above, so the two places must
    // change together. The entry with an empty value matches no branch, and an empty logout is
    // skipped instead of being called, which would throw.
    top.onMenu = [tabs, profilTab, ayarlarTab, logout = std::move(logout)](const QString &value) {
        if (value == QStringLiteral("profile"))
            tabs->changeTabDesktop(profilTab);
        else if (value == QStringLiteral("settings"))
            tabs->changeTabDesktop(ayarlarTab);
        else if (value == QStringLiteral("logout") && logout)
            logout();
    };
}

QList<RoleHomeShell::NarrowPage> memberNarrowPages()
{
    return {{0, {}},
            {1, QStringLiteral("Danışmanlar")},
            {2, QStringLiteral("İlanlar")},
            {3, QStringLiteral("Keşfet")},
            {4, QStringLiteral("Profil")}};
}

RoleHomeShell *fill(QWidget *home, RoleHomeShell::Config config)
{
    // The shell becomes a child of home, which owns it. Home must not have a layout yet, because
    // Qt refuses to install a second one and the shell would then not fill it.
    auto *shell = new RoleHomeShell(std::move(config), home);
    auto *column = new QVBoxLayout(home);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(shell);
    return shell;
}

RoleSidebar::Row logoutRow(std::function<void()> logout)
{
    // This row stands for no page, so it carries -1 where tabRow puts a page index.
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

std::function<void()> tabAction(HomeTabState *tabs, int index)
{
    return [tabs, index] {
        tabs->changeTabDesktop(index);
    };
}

RoleSidebar::Row tabRow(HomeTabState *tabs, int index, const IconGlyph &icon, const QString &label)
{
    return {{}, 0, icon, label, index, tabAction(tabs, index), {}, {}, false};
}

QList<RoleSidebar::Row> headRows(HomeTabState *tabs, int aiTab)
{
    RoleSidebar::Row ai = tabRow(tabs, aiTab, Fa::robot, QStringLiteral("Nuvela AI"));
    ai.section = QStringLiteral("YAPAY ZEKA");
    // fromRgba reads the top byte as alpha, so the leading FF keeps the colour opaque; 0x007C3AED
    // would be fully transparent.
    ai.accent = QColor::fromRgba(0xFF7C3AED);
    RoleSidebar::Row home = tabRow(tabs, 0, Fa::house, QStringLiteral("Ana Sayfa"));
    home.section = QStringLiteral("MENÜ");
    home.collapsedGap = 8;
    return {ai, home};
}

RoleSidebar::Row
subRow(const IconGlyph &icon, const QString &label, QRgb color, std::function<void()> onTap)
{
    return {{}, 0, icon, label, -1, std::move(onTap), QColor::fromRgba(color), {}, true};
}

RoleDrawer::Section exploreSection(const std::function<std::function<void()>(QString)> &open,
                                   const QString &dudiRoute)
{
    const auto c = [](QRgb rgb) {
        return QColor::fromRgba(rgb);
    };
    // Each open(...) runs now, while the section is built, and only the action it returns is
    // stored. That is why open may be a reference to a temporary, but it must not be empty.
    return {QStringLiteral("KEŞFET"),
            {{Fa::buildingColumns,
              QStringLiteral("Üniversiteler"),
              c(0xFF005DA9),
              c(0xFF00AEEF),
              open(QStringLiteral("/universiteler")),
              {}},
             {Fa::calculator,
              QStringLiteral("Puan Hesaplama"),
              c(0xFFE65100),
              c(0xFFFF8F00),
              open(QStringLiteral("/puan-hesaplama")),
              {}},
             {Fa::list,
              QStringLiteral("Taban Puanlar"),
              c(0xFFE91E63),
              c(0xFFFF5252),
              open(QStringLiteral("/taban-puanlar")),
              {}},
             {Fa::compass,
              QStringLiteral("DUDI Rehberlik"),
              c(0xFF1565C0),
              c(0xFF42A5F5),
              open(dudiRoute),
              {}}}};
}

RoleDrawer::Section otherSection(std::function<void()> settings)
{
    return {QStringLiteral("DİĞER"),
            {{Fa::gear,
              QStringLiteral("Ayarlar"),
              QColor::fromRgba(0xFF78909C),
              QColor::fromRgba(0xFF90A4AE),
              std::move(settings),
              {}}}};
}

} // namespace RoleHomeParts
