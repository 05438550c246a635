#pragma once

#include "json.h"

#include <cmath>
#include <optional>

// The bounds every reader of an outside number keeps. A real beyond a
// thousand million million (a lira amount, a score or a rating of 1e308) is
// no value a person means; below it a real's whole part is exact in 64 bits.
namespace json {

inline constexpr double kLargestReal = 1e15;

// `d` when it is finite and within ±kLargestReal; none otherwise.
inline std::optional<double> meaningfulReal(double d)
{
    return std::isfinite(d) && std::fabs(d) <= kLargestReal ? std::optional<double>(d)
                                                             : std::nullopt;
}

// The whole part of such a real (toward zero); none otherwise.
inline std::optional<qint64> wholeOfReal(double d)
{
    const std::optional<double> m = meaningfulReal(d);
    return m ? std::optional<qint64>(qint64(std::trunc(*m))) : std::nullopt;
}

// An outside real rounded to the nearest whole number within [lo, hi]
// (NaN gives lo): the one cast of such a value to an integer where a
// figure must be shown; wholeOfReal where an unreadable one is shown as such.
inline qint64 clampedWhole(double d, qint64 lo, qint64 hi)
{
    if (std::isnan(d) || d <= double(lo))
        return lo;
    if (d >= double(hi))
        return hi;
    return qint64(std::llround(d));
}

// A count of a record (people, sessions, years) as far as one can be: 0
// below zero and beyond a thousand million.
inline qint64 meaningfulCount(qint64 n)
{
    return n >= 0 && n <= 1'000'000'000 ? n : 0;
}

// A list element names a record by its "id": an element whose "id" is there
// but is no whole number (`{"id":"abc"}`, `{"id":1.5}`) names none.
inline bool hasUnusableId(const Json &element)
{
    if (!element.is_object())
        return false;
    const auto it = element.find("id");
    if (it == element.end() || it->is_null() || it->is_number_integer() || it->is_number_unsigned())
        return false;
    if (it->is_number_float())
        return !(wholeOfReal(it->get<double>()) && std::trunc(it->get<double>()) == it->get<double>());
    if (it->is_string()) {
        bool ok = false;
        (void)QString::fromStdString(it->get_ref<const std::string &>()).trimmed().toLongLong(&ok);
        return !ok;
    }
    return true;
}

} // namespace json
