/*
 * Converts between stored text and lists of JSON objects, makes comparable keys from ids and reads
 * timestamps as epoch milliseconds. parse and objects serve the way in, arrayText the way out.
 * Timestamps first try a hand-written reader for one fixed layout and go to QDateTime for the
 * rest; the reader keeps a table of local offsets between calls.
 */
#include "cache_json.h"

#include "core/clock.h"

#include <QDateTime>
#include <QHash>

#include <cmath>

namespace CacheJson {

Json parse(const QString &text, QString *error)
{
    try {
        // The throwing form is used for the message its exception carries. Empty text is not JSON
        // and ends in the handler too.
        return Json::parse(text.toStdString());
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return Json(Json::value_t::discarded);
    }
}

QList<Json> objects(const Json &array)
{
    QList<Json> out;
    if (!array.is_array())
        return out;
    out.reserve(qsizetype(array.size()));
    for (const Json &e : array) {
        if (e.is_object())
            out.append(e);
    }
    return out;
}

QList<Json> objects(Json &&array)
{
    QList<Json> out;
    if (!array.is_array())
        return out;
    out.reserve(qsizetype(array.size()));
    for (Json &e : array) {
        // Moving avoids a deep copy of each record; the caller's array is left with hollow
        // elements and must not be read afterwards.
        if (e.is_object())
            out.append(std::move(e));
    }
    return out;
}

QString arrayText(const QList<Json> &list)
{
    std::string out = "[";
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ',';
        // With the replace handler, invalid UTF-8 in a record becomes a replacement character; the
        // default handler would throw and stop the whole list.
        out += list[i].dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    out += ']';
    return QString::fromStdString(out);
}

namespace {
// Digits of `s` from `at`, `n` of them; -1 when one is not a digit.
int digits(const QString &s, qsizetype at, int n)
{
    // There is no bounds check here; fastLocalMsecs calls it only after testing for 19 characters.
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char16_t c = s[at + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// "YYYY-MM-DD HH:MM:SS" or with "T", optionally ".f..." (no zone).
std::optional<qint64> fastLocalMsecs(const QString &s)
{
    if (s.size() < 19 || s[4] != u'-' || s[7] != u'-' || (s[10] != u' ' && s[10] != u'T')
        || s[13] != u':' || s[16] != u':')
        return std::nullopt;
    int ms = 0;
    if (s.size() > 19) {
        // A zone such as "Z" or "+03:00" leaves the fast path here and is read by QDateTime.
        if (s[19] != u'.' && s[19] != u',')
            return std::nullopt;
        // The digits weigh 100, 10, 1 and then 0: ".5" gives 500 ms and ".123456" gives 123. Later
        // digits add nothing but must still be digits.
        int scale = 100;
        for (qsizetype i = 20; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            ms += (c - u'0') * scale;
            scale /= 10;
        }
        if (s.size() == 20)
            return std::nullopt;
    }
    const int y = digits(s, 0, 4), mo = digits(s, 5, 2), d = digits(s, 8, 2);
    const int h = digits(s, 11, 2), mi = digits(s, 14, 2), sec = digits(s, 17, 2);
    const QDate date(y, mo, d);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || sec < 0 || !date.isValid() || h > 23
        || mi > 59 || sec > 59)
        return std::nullopt;
    // The local offset is looked up once per hour of the calendar.
    static QHash<qint64, qint64> offsets;
    const qint64 hourKey = date.toJulianDay() * 24 + h;
    auto it = offsets.constFind(hourKey);
    if (it == offsets.constEnd()) {
        // The offset is local minus UTC reading of the same clock time: three hours east of UTC it
        // is -10800000, which added to utcMs moves 12:00 back to 09:00 UTC.
        const QDateTime local(date, QTime(h, 0));
        it = offsets.insert(hourKey, local.toMSecsSinceEpoch()
                                         - QDateTime(date, QTime(h, 0), Qt::UTC).toMSecsSinceEpoch());
    }
    const qint64 utcMs = ((date.toJulianDay() - 2440588) * 86400 + h * 3600 + mi * 60 + sec) * 1000
                         + ms;
    return utcMs + *it;
}
} // namespace

std::optional<qint64> isoMsecs(const QString &text)
{
    if (auto fast = fastLocalMsecs(text))
        return fast;
    QString s = text.trimmed();
    s.replace(u' ', u'T');
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODate);
    return dt.isValid() ? std::optional<qint64>(dt.toMSecsSinceEpoch()) : std::nullopt;
}

QByteArray idKey(const Json &id)
{
    switch (id.type()) {
    case Json::value_t::number_integer:
        return "n" + QByteArray::number(id.get<qint64>());
    case Json::value_t::number_unsigned:
        return "n" + QByteArray::number(id.get<quint64>());
    case Json::value_t::number_float: {
        const double d = id.get<double>();
        // 5.0 gets "n5" like the integer 5. The bound keeps the cast inside the range of qint64,
        // beyond which it would be undefined.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return "n" + QByteArray::number(qint64(d));
        return "n" + json::dump(id);
    }
    case Json::value_t::string:
        // The "s" prefix keeps the text "5" apart from the number 5, which has "n5".
        return "s" + QByteArray::fromStdString(id.get_ref<const std::string &>());
    default:
        return "j" + json::dump(id);
    }
}

QString nowIsoText()
{
    // Converted to local time first, because UTC text would end in "Z"; isoMsecs reads the result
    // back as local time.
    return Clock::now().toLocalTime().toString(Qt::ISODateWithMs);
}

} // namespace CacheJson
