#pragma once

#include "widgets/icons/icons.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_sidebar.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One question-bank entry of a role home's side bar or drawer.
struct SoruBankasiMenuItem
{
    IconGlyph icon;
    QString label;
    QColor color;
    std::function<void()> action;
};

// The question-bank entries of the role homes. With `onSwitchTab` an entry
// sets the embedded question bank's section and lets the home show it;
// without, it opens its screen as a page.
namespace SoruBankasiMenu {
QList<SoruBankasiMenuItem> items(const QString &rol,
                                 qint64 kullaniciId,
                                 const QString &kullaniciAd,
                                 std::optional<qint64> kurumId = std::nullopt,
                                 std::function<void()> onAnaTap = {},
                                 std::function<void()> onSwitchTab = {});
// An entry as a side bar's sub-row: its colour on the icon, the label plain.
RoleSidebar::Row sidebarRow(const SoruBankasiMenuItem &item);
// The side bar's "Soru Bankası" group at tab `tab` (its row shows the
// embedded question bank) with the role's entries under it.
QList<RoleSidebar::Row> sidebarRows(int tab,
                                    std::function<void()> showTab,
                                    const QString &rol,
                                    qint64 kullaniciId,
                                    const QString &kullaniciAd,
                                    std::optional<qint64> kurumId);
// The drawer's "Soru Bankası" group: every entry closes the drawer first and
// opens its own screen (narrow windows have no embedded host).
RoleDrawer::Item drawerItem(const QString &rol,
                            qint64 kullaniciId,
                            const QString &kullaniciAd,
                            std::optional<qint64> kurumId,
                            std::function<void()> close);
// "/<role>/soru-bankasi" (the administrator's for an unknown role), on its
// "Atamalarım" tab when asked.
void gitAna(const QString &rol, bool atamalarTab = false);
QString anaRota(const QString &rol);
} // namespace SoruBankasiMenu
