#pragma once

#include "widgets/shell/role_top_bar.h"

#include <QColor>
#include <QList>

#include <functional>

class HomeTabState;
class QWidget;

// What a role home takes from the notification centre: the top bar's bell
// and envelope with their counters, and the side panel over the wide layout.
namespace BildirimHomeParts {
// The bell flips the panel; the envelope opens the messages page `mesajTab`.
QList<RoleTopBar::Icon> topBarIcons(HomeTabState *tabs, int mesajTab);
// A tapped short notification closes the panel and opens the messages
// (category "mesaj") or the appointments (category "randevu") page.
QWidget *panel(HomeTabState *tabs, QWidget *host, int mesajTab, int randevuTab);
// The narrow layout's drawer of notifications under the role's `gradient`
// and `chip`: a tapped short notification closes it (`close`) and opens the
// messages page, or the appointments page when `randevuTab` is 0 or more.
QWidget *drawer(HomeTabState *tabs,
                std::function<void()> close,
                const QList<QColor> &gradient,
                const QString &chip,
                int mesajTab,
                int randevuTab = -1);
} // namespace BildirimHomeParts
