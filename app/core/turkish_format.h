#pragma once

#include <QString>

class QDate;
class QDateTime;

// Turkish number and date forms, in one place, for texts whose form no
// page fixes otherwise (QLocale Turkish/Turkey: "18.750", "2 Eylül 2024").
namespace TurkishFormat {

// Whole lira with the thousands dot: "₺18.750"; "-₺250" below zero; "—" for
// what no amount can be (not finite, beyond a thousand million million).
QString money(double amount);
// The same amount rounded, without the sign of the lira: "18.750"; "—" as above.
QString wholeAmount(double amount);
// A count with the thousands dot: "12.480".
QString count(qint64 value);
// "2 Eylül 2024".
QString date(const QDate &date);
// "2 Eylül 2024 14:30".
QString dateTime(const QDateTime &dateTime);
// A date or date-time text of the service ("2024-09-02", "2024-09-02 14:30:00",
// ISO with "T") in the forms above; any other text as it came.
QString serviceDate(const QString &text);

} // namespace TurkishFormat
