#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

// A row's values read as a page shows them: a date, its id, a member, a
// time of day and a price.
namespace Ofis {

// A date ("2025-03-14") or a date and time ("2025-03-14 10:00:00",
// "2025-03-14T10:00:00"); none when missing or unreadable. A bare date is
// its midnight, or with `gunSonu` the last moment of that day (a date a
// thing is due, valid or in force until).
std::optional<QDateTime> zamanOku(const Json &deger, bool gunSonu);
// A row's id read leniently: a whole number, or numeric text; 0 otherwise.
qint64 satirId(const Json &satir);
// A row's member as text; "-" when it is missing or empty.
QString metinYaDaTire(const Json &satir, std::string_view anahtar);

// The time of day in a date-and-time text ("2025-03-07 08:05:33" -> "08:05"):
// what follows its last blank, or its first (`sonBosluk` off), or the whole
// text without one, at most five characters; "-" when empty.
QString saatKesiti(const QString &zaman, bool sonBosluk = true);


// A price with two decimals after a full stop and the lira sign after it
// ("12.50 ₺"); a value that is not a finite number is "—".
QString fiyatMetni(double fiyat);

} // namespace Ofis
