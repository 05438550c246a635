#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Readers of the academy, guidance-card and question-bank records. Integers
// are read from the value's text form as a decimal integer, so 42.0 reads
// as 0 here (unlike json::toInt).
namespace ModelJson {

qint64 integer(const Json &object, std::string_view key);
// The value's text form as a decimal integer; none when absent or unparsable.
std::optional<qint64> optionalInteger(const Json &object, std::string_view key);
std::optional<qint64> decimalInteger(const QString &text);
double real(const Json &object, std::string_view key);
// The lenient number readers of the account records: null gives 0; an
// integer itself; a real truncated toward zero; a text only when it spells
// a whole number (an optional sign and digits, blanks around ignored).
qint64 safeInt(const Json &value);
// The same for the member `key` of a record.
inline qint64 safeIntAt(const Json &object, std::string_view key)
{
    return safeInt(json::member(object, key));
}
// A real (or an integer as a real, or a text that spells one); none otherwise.
std::optional<double> safeDoubleNullable(const Json &value);
double safeDouble(const Json &value);
QString text(const Json &object, std::string_view key, const QString &fallback = {});
std::optional<QString> optionalText(const Json &object, std::string_view key);
bool flag(const Json &object, std::string_view key);
// True only for the JSON true and the number 1 (the text "1" is false).
bool strictFlag(const Json &object, std::string_view key);
// An ISO 8601 date or date-time (a blank may stand for the "T"; no zone means
// local time); invalid when unreadable.
QDateTime isoDateTime(const QString &text);
QDateTime dateTime(const Json &object, std::string_view key);

// Writers of the cache form.
inline Json optionalJson(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json(nullptr);
}

} // namespace ModelJson
