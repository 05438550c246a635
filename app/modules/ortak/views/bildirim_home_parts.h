#pragma once

#include "widgets/shell/role_top_bar.h"

#include <QList>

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
} // namespace BildirimHomeParts
