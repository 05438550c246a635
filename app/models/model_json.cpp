/*
 * Reads typed values out of JSON records without reporting errors: bad input becomes none, 0,
 * false or an invalid date. The integer readers meet in decimalInteger, which works on text, so a
 * number and the same number sent as a string give one result. The optional variants keep "no
 * value" apart from 0 or empty text.
 */
#include "model_json.h"

#include "core/json_bounds.h"

namespace ModelJson {

std::optional<qint64> decimalInteger(const QString &s)
{
    qsizetype i = 0;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-'))
        i = 1;
    // Catches both the empty text and a lone sign.
    if (i >= s.size())
        return std::nullopt;
    // Only ASCII digits pass, so blanks and the dot of "42.0" are refused before toLongLong sees
    // them.
    for (qsizetype j = i; j < s.size(); ++j) {
        if (s[j] < u'0' || s[j] > u'9')
            return std::nullopt;
    }
    // Digits alone can still overflow: 9223372036854775808 is one above the qint64 maximum and
    // gives none.
    bool ok = false;
    const qint64 n = s.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<qint64> optionalInteger(const Json &object, std::string_view key)
{
    const Json &v = json::member(object, key);
    if (v.is_null())
        return std::nullopt;
    return decimalInteger(json::toString(v));
}

bool strictFlag(const Json &object, std::string_view key)
{
    const Json &v = json::member(object, key);
    if (v.is_boolean())
        return v.get<bool>();
    // A real 1.0 is not an integer type in the JSON library, so it reads as false.
    return v.is_number_integer() || v.is_number_unsigned() ? v.get<qint64>() == 1 : false;
}

qint64 integer(const Json &object, std::string_view key)
{
    return decimalInteger(json::toString(json::member(object, key))).value_or(0);
}

qint64 safeInt(const Json &v)
{
    // Out of range (or not a number) reads as 0, never as an overflow.
    if (v.is_number())
        return json::toInt(v, 0);
    // Trimming comes first because decimalInteger refuses blanks: " 7 " gives 7, "7.5" gives 0.
    if (v.is_string())
        return decimalInteger(json::toString(v).trimmed()).value_or(0);
    return 0;
}

std::optional<double> safeDoubleNullable(const Json &v)
{
    if (v.is_number())
        return json::meaningfulReal(v.get<double>());
    if (v.is_string()) {
        bool ok = false;
        const double d = json::toString(v).trimmed().toDouble(&ok);
        if (ok)
            return json::meaningfulReal(d);
    }
    return std::nullopt;
}

double safeDouble(const Json &v)
{
    return safeDoubleNullable(v).value_or(0.0);
}

double real(const Json &object, std::string_view key)
{
    bool ok = false;
    const double d = json::toString(json::member(object, key)).toDouble(&ok);
    return ok ? json::meaningfulReal(d).value_or(0.0) : 0.0;
}

QString text(const Json &object, std::string_view key, const QString &fallback)
{
    return json::toString(json::member(object, key), fallback);
}

std::optional<QString> optionalText(const Json &object, std::string_view key)
{
    const Json &v = json::member(object, key);
    if (v.is_null())
        return std::nullopt;
    return json::toString(v);
}

bool flag(const Json &object, std::string_view key)
{
    return json::toBool(json::member(object, key));
}

QDateTime dateTime(const Json &object, std::string_view key)
{
    return isoDateTime(json::toString(json::member(object, key)));
}

QDateTime isoDateTime(const QString &text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return {};
    // Must follow the trim, or an outer blank would turn into a "T" and spoil the date.
    // "2024-05-01 10:30" becomes "2024-05-01T10:30".
    s.replace(u' ', u'T');
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    return dt;
}

} // namespace ModelJson
