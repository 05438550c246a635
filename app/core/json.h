#pragma once

#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

// JSON keeps member order and tells 42 from 42.0.
using Json = nlohmann::ordered_json;

// Conversions and the lenient readers used for every value that comes from
// the service or a stored file. None of them throws.
namespace json {

// Parses UTF-8 text; a discarded value (is_discarded()) when it is not JSON.
Json parse(QByteArrayView utf8) noexcept;
Json parse(const QString &text) noexcept;
// Compact UTF-8 text; invalid UTF-8 inside strings is replaced, never thrown.
QByteArray dump(const Json &value);
QString dumpString(const Json &value);

inline std::string toStd(const QString &s) { return s.toStdString(); }
inline QString fromStd(const std::string &s) { return QString::fromStdString(s); }

// Member lookup that never throws: a null value when absent or not an object.
const Json &member(const Json &object, std::string_view key);
bool has(const Json &object, std::string_view key);

// Integers accept a number, a truncated real or numeric text; else `fallback`.
qint64 toInt(const Json &value, qint64 fallback = 0);
// Reals accept a real, an integer or numeric text; else `fallback`.
double toDouble(const Json &value, double fallback = 0.0);
// Booleans accept true, 1 or the text "1".
bool toBool(const Json &value, bool fallback = false);
// Text form of a value: strings as they are, numbers and booleans as text,
// null or absent as `fallback`.
QString toString(const Json &value, const QString &fallback = {});
// A JSON array, or text that holds one; else an empty array.
Json toList(const Json &value);
// A JSON object, or text that holds one; else an empty object.
Json toObject(const Json &value);

inline qint64 intAt(const Json &o, std::string_view k, qint64 d = 0) { return toInt(member(o, k), d); }
inline double doubleAt(const Json &o, std::string_view k, double d = 0) { return toDouble(member(o, k), d); }
inline bool boolAt(const Json &o, std::string_view k, bool d = false) { return toBool(member(o, k), d); }
inline QString stringAt(const Json &o, std::string_view k, const QString &d = {}) { return toString(member(o, k), d); }
inline Json listAt(const Json &o, std::string_view k) { return toList(member(o, k)); }

// Bridges to Qt's variant world (settings, models).
QVariant toVariant(const Json &value);
Json fromVariant(const QVariant &value);

} // namespace json
