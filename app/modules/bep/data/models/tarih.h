#pragma once

#include <QDateTime>
#include <QVariant>

#include <optional>

namespace bep::tarih {

// ISO-8601 text of local time without a zone suffix ("2025-09-15T08:30:00.000").
QString iso(const QDateTime &zaman);
QVariant iso(const std::optional<QDateTime> &zaman);
// Lenient reading: ISO date-time with or without milliseconds, a blank
// instead of "T", or a date alone; nothing for an empty or unreadable text.
std::optional<QDateTime> oku(const QVariant &deger);
// "d MMMM y" in Turkish, e.g. "5 Eylül 2025".
QString uzun(const QDateTime &zaman);
QString kisa(const QDateTime &zaman); // dd.MM.yyyy

} // namespace bep::tarih
