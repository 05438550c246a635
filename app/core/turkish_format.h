#pragma once

#include "json.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QDate;
class QTime;

// Turkish number and date forms, in one place, for texts whose form no
// page fixes otherwise (QLocale Turkish/Turkey: "18.750", "2 Eylül 2024").
namespace TurkishFormat {

// Whole lira with the thousands dot: "₺18.750"; "-₺250" below zero; "—" for
// what no amount can be (not finite, beyond a thousand million million).
QString money(double amount);
// The same amount rounded, without the sign of the lira: "18.750"; "—" as above.
QString wholeAmount(double amount);
// The lira sign, then the rounded amount with the thousands dot and its
// minus after the sign: "₺1.500", "₺-1.500"; "—" as above.
QString lira(double amount);
// A sign before the lira sign: "+₺250" when `positive`, else "-₺250".
QString signedLira(double amount, bool positive);
// The Turkish currency form: the lira sign, the thousands dot and two
// decimals after a comma, "₺1.234,50"; the minus before the sign, "-₺250,00";
// "—" as above.
QString currency(double amount);
// Two decimals after a full stop, no grouping: "₺1500.00".
QString liraTwoDecimals(double amount);
// The rounded amount with the thousands dot, then the sign: "1.500 ₺".
QString wholeLira(double amount);
// The rounded amount without grouping, then the sign: "12501 ₺"; "—" as above.
QString plainLira(double amount);
// From a thousand up in thousands, from a million up in millions, one
// decimal after a full stop: "12.5K ₺", "1.2M ₺", below "850 ₺"; "—" as above.
QString shortLira(double amount);
// The same steps without the lira sign, thousands rounded whole: "2.5M",
// "15K", "850".
QString shortAmount(double amount);
// A count with the thousands dot: "12.480".
QString count(qint64 value);
// "2 Eylül 2024".
QString date(const QDate &date);
// "2 Eylül 2024 14:30".
QString dateTime(const QDateTime &dateTime);
// A date or date-time text of the service ("2024-09-02", "2024-09-02 14:30:00",
// ISO with "T") in the forms above; any other text as it came.
QString serviceDate(const QString &text);

// A number with `places` decimals after a full stop, no grouping, an exact
// tie rounded away from zero: decimal(45.25, 1) is "45.3". "—" when it is
// not a finite number.
QString decimal(double value, int places);
// One decimal: "45.3".
QString oneDecimal(double value);
// A size in bytes in powers of 1024 with one decimal ("1.5 KB", "2.4 MB",
// "5120.0 GB"), under 1024 as whole bytes ("1023 B").
QString fileSize(double bytes);
// The per-cent sign before the number ("%75") or after it ("75%").
QString percentBefore(double value, int places = 0);
QString percentAfter(double value, int places = 0);

// "09:30"; empty when invalid.
QString timeOfDay(const QTime &time);
// A service time ("09:30", "09:30:00", "2025-03-14 09:30:00") as "09:30";
// any other text as it came.
QString timeOfDay(const QString &serviceTime);
// "09:30-10:10"; one side alone when the other is empty.
QString timeRange(const QString &start, const QString &end);

// "5/3/2025": day, month and year without leading zeros; empty when invalid.
QString dayMonthYear(const QDate &date);
// "2025-03-05", as dates travel to the service; empty when invalid.
QString isoDate(const QDate &date);
// A service or typed date, "yyyy-MM-dd" optionally followed by a time
// (" HH:mm", " HH:mm:ss", or ISO with "T", seconds' fractions and a zone);
// a bare date is local midnight. None for any other text.
std::optional<QDateTime> readIsoDateTime(const QString &text);

// A number or amount as people type it: "12.500,50", "12,5", "1500.5", "85",
// with an optional sign, "₺" and blanks ("₺ 250", "-5"). One full stop
// followed by three digits ("1.500") is a thousands dot unless the first
// group is 0 ("0.500" is a half). None when it is not a finite number, so
// what cannot be read is never taken as 0.
std::optional<double> readNumber(const QString &text);

// A service value as the user reads it: text as it came, a whole real
// without ".0" ("12", not "12.0"), any other number in its shortest form
// with a full stop ("2.5"), "true"/"false", nothing for null, a list as its
// items' texts joined by ", " (empty ones left out), an object as compact JSON.
QString plainText(const Json &value);

// The first letter of a name in Turkish upper case ("i" -> "İ"); "?" when
// the name is empty or blank.
QString firstLetter(const QString &name);

} // namespace TurkishFormat
