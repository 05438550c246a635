#pragma once

#include <QDate>
#include <QString>

namespace HomeTexts {
// The counter on an icon: nothing at 0 or below, the number to 99, "99+" beyond.
QString counterBadge(qint64 count);
// "Pazartesi, 14 Aralık 2026": the top bar's date chip.
QString longDate(const QDate &date);
} // namespace HomeTexts
