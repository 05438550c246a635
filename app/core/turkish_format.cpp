/*
 * Formats amounts, dates, times and sizes for display, and reads numbers and dates back from text.
 * Two number styles live side by side: the functions using the Turkish locale group with dots and
 * write a decimal comma, while those built on decimal() have a decimal point and no grouping.
 * Amounts that json::meaningfulReal turns down show as a dash. The readers return no value for
 * text they can't interpret, whereas serviceDate and the text form of timeOfDay hand such text
 * back unchanged.
 */
#include "turkish_format.h"

#include "turkish_text.h"
#include "json_bounds.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
const QLocale &turkish()
{
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

// Digits grouped by `group` in threes after a first group of one to three.
bool groupedInThrees(QStringView digits, QChar group)
{
    const QList<QStringView> parts = digits.split(group);
    if (parts.first().isEmpty() || parts.first().size() > 3)
        return false;
    // A grouped number doesn't start with zero, so "0.500" fails here and is later read as the
    // fraction 0.5. A lone "0" without a separator still passes.
    if (parts.size() > 1 && parts.first().startsWith(u'0'))
        return false;
    return std::all_of(parts.begin() + 1, parts.end(), [](QStringView p) { return p.size() == 3; });
}
} // namespace

namespace TurkishFormat {

QString money(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    // The sign is taken from the rounded value, so -0.4 shows "₺0" without a minus. Halves round
    // away from zero: -1234.5 gives "-₺1.235".
    const qint64 whole = std::llround(amount);
    return (whole < 0 ? QStringLiteral("-₺") : QStringLiteral("₺")) + wholeAmount(std::fabs(amount));
}

QString currency(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    // Rounding to two places first settles the sign: -0.004 becomes "₺0,00", not "-₺0,00".
    const double kurus = std::round(amount * 100) / 100;
    return (kurus < 0 ? QStringLiteral("-₺") : QStringLiteral("₺")) + turkish().toString(std::fabs(kurus), 'f', 2);
}

QString wholeAmount(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    return turkish().toString(std::llround(amount));
}

QString lira(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    return u'₺' + turkish().toString(std::llround(amount));
}

QString signedLira(double amount, bool positive)
{
    // The sign follows `positive` alone, so `amount` is expected as a magnitude: 250 with false
    // gives "-₺250".
    return (positive ? u'+' : u'-') + lira(amount);
}

QString liraTwoDecimals(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    return u'₺' + decimal(amount, 2);
}

QString wholeLira(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    return wholeAmount(amount) + QStringLiteral(" ₺");
}

QString plainLira(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    return decimal(amount, 0) + QStringLiteral(" ₺");
}

QString shortLira(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    // Larger steps are tested first. 1500 gives "1.5K ₺" and 999 gives "999 ₺"; negative amounts
    // reach neither step and are written out whole.
    if (amount >= 1'000'000)
        return decimal(amount / 1'000'000, 1) + QStringLiteral("M ₺");
    if (amount >= 1000)
        return decimal(amount / 1000, 1) + QStringLiteral("K ₺");
    return QString::number(std::llround(amount)) + QStringLiteral(" ₺");
}

QString shortAmount(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    if (amount >= 1'000'000)
        return decimal(amount / 1'000'000, 1) + u'M';
    // Thousands are rounded to whole ones here, unlike in shortLira: 1500 gives "2K".
    if (amount >= 1000)
        return QString::number(std::llround(amount / 1000)) + u'K';
    return QString::number(std::llround(amount));
}

QString count(qint64 value)
{
    return turkish().toString(value);
}

QString date(const QDate &d)
{
    return turkish().toString(d, QStringLiteral("d MMMM yyyy"));
}

QString dateTime(const QDateTime &dt)
{
    return turkish().toString(dt, QStringLiteral("d MMMM yyyy HH:mm"));
}

QString serviceDate(const QString &text)
{
    const QString t = text.trimmed();
    // Ten characters can only be a bare date, which is shown as it stands. Longer text is parsed
    // as a moment and converted to local time, which may move it to another day.
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        return d.isValid() ? date(d) : text;
    }
    QString iso = t;
    iso.replace(u' ', u'T');
    const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return dt.isValid() ? dateTime(dt.toLocalTime()) : text;
}

QString decimal(double value, int places)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    // Bounds the power of ten below and the number of digits printed.
    places = std::clamp(places, 0, 6);
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    // Below 2^53 the scaled value is exact enough to round; above it has no
    // fraction left to round.
    const double rounded = std::abs(scaled) < 9.0e15 ? std::round(scaled) / scale : value;
    // Replaces a negative zero, so -0.04 at one place prints "0.0" and not "-0.0". Ties go away
    // from zero: 0.125 at two places prints "0.13".
    QString text = QString::number(rounded == 0 ? 0.0 : rounded, 'f', places);
    return text;
}

QString fileSize(double bytes)
{
    constexpr double kib = 1024.0;
    const std::pair<double, const char *> birimler[] = {{kib * kib * kib, " GB"}, {kib * kib, " MB"}, {kib, " KB"}};
    // Runs from the largest unit down and takes the first that fits: 1536 bytes fail GB and MB and
    // give "1.5 KB".
    for (const auto &[birim, ad] : birimler) {
        if (bytes >= birim)
            return decimal(bytes / birim, 1) + QLatin1String(ad);
    }
    return decimal(bytes, 0) + QStringLiteral(" B");
}

QString oneDecimal(double value)
{
    return decimal(value, 1);
}

QString percentBefore(double value, int places)
{
    return u'%' + decimal(value, places);
}

QString percentAfter(double value, int places)
{
    return decimal(value, places) + u'%';
}

QString timeOfDay(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

QString timeOfDay(const QString &serviceTime)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^(?:\d{4}-\d{2}-\d{2}[ T])?(\d{2}:\d{2})(?::\d{2})?$)"));
    const QRegularExpressionMatch m = shape.match(serviceTime.trimmed());
    // The pattern checks only the shape, so "25:00" passes it and is stopped by the QTime test.
    // "09:30:00" gives "09:30".
    if (!m.hasMatch() || !QTime::fromString(m.captured(1), QStringLiteral("HH:mm")).isValid())
        return serviceTime;
    return m.captured(1);
}

QString timeRange(const QString &start, const QString &end)
{
    const QString from = timeOfDay(start), to = timeOfDay(end);
    // With one side missing the other stands alone without a dash; with both missing the result is
    // empty.
    if (from.isEmpty() || to.isEmpty())
        return from.isEmpty() ? to : from;
    return from + u'-' + to;
}

QString dayMonthYear(const QDate &d)
{
    return d.isValid() ? QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year())
                       : QString();
}

QString isoDate(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

std::optional<QDateTime> readIsoDateTime(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral(
        R"(^\d{4}-\d{2}-\d{2}(?:[ T]\d{2}:\d{2}(?::\d{2}(?:\.\d{1,9})?)?(?:Z|[+-]\d{2}:?\d{2})?)?$)"));
    const QString t = text.trimmed();
    // The shape admits a month 13, so the validity checks after the parse are still needed.
    if (!shape.match(t).hasMatch())
        return std::nullopt;
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            return std::nullopt;
        // The first moment of the day in local time, which also exists where a clock change skips
        // midnight.
        return d.startOfDay();
    }
    QString iso = t;
    // The shape guarantees that a longer text has its separator at index 10. The parsed value
    // keeps its own offset; it isn't converted to local time.
    iso[10] = u'T';
    const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

std::optional<double> readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.remove(u'₺');
    // Spaces, including the no-break and narrow no-break ones, are dropped wherever they stand, so
    // "1 500 ₺" is read as 1500.
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    t.remove(QChar(0x202F));
    t.remove(u'\t');
    static const QRegularExpression shape(QStringLiteral(R"(^[+-]?(\d+([.,]\d+)*)$)"));
    if (!shape.match(t).hasMatch())
        return std::nullopt;
    const qsizetype comma = t.lastIndexOf(u',');
    const qsizetype dot = t.lastIndexOf(u'.');
    QString plain;
    // The sign is left out of the grouping test; otherwise "-100.000" would seem to have a first
    // group of four.
    const qsizetype sign = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    if (comma >= 0 && dot >= 0) {
        // The later one is the decimal mark, the other groups thousands.
        const QChar group = comma > dot ? u'.' : u',';
        const qsizetype mark = std::max(comma, dot);
        if (!groupedInThrees(QStringView(t).mid(sign, mark - sign), group))
            return std::nullopt;
        plain = t;
        plain.remove(group);
        plain.replace(u',', u'.');
    } else if (comma >= 0) {
        // A comma without any dot is a decimal mark, so "1,500" is 1.5 although "1.500" is 1500.
        // Two commas are rejected.
        if (t.count(u',') > 1)
            return std::nullopt;
        plain = t;
        plain.replace(u',', u'.');
    } else if (dot >= 0) {
        // "1.500" groups thousands; "0.500" and "1234.567" have a decimal point.
        const bool several = t.count(u'.') > 1;
        const bool grouped = groupedInThrees(QStringView(t).mid(sign), u'.');
        // "1.234.567" passes as grouped, while "1.2.3" is neither grouped nor a single decimal and
        // is refused.
        if (several && !grouped)
            return std::nullopt;
        plain = t;
        if (grouped)
            plain.remove(u'.');
    } else {
        plain = t;
    }
    // Catches mixtures the grouping test lets through: in "1,5.234,5" the group "1,5" has three
    // characters, and the text ends up as "1.5234.5".
    if (plain.count(u'.') > 1)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString plainText(const Json &value)
{
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Within 2^53 every whole real is exact as an integer.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0)
            return QString::number(qint64(d));
        // The shortest digits that read back as the same double, so 0.1 stays "0.1".
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    if (value.is_array()) {
        // Inner arrays are flattened by the recursion, and empty texts are skipped so they leave
        // no stray comma: [1.0, [], [2.0, 3.0]] gives "1, 2, 3".
        QStringList items;
        items.reserve(qsizetype(value.size()));
        for (const Json &item : value)
            if (QString text = plainText(item); !text.isEmpty())
                items << std::move(text);
        return items.join(QStringLiteral(", "));
    }
    return json::toString(value);
}

QString firstLetter(const QString &name)
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return QStringLiteral("?");
    // Takes both halves of a surrogate pair, so a leading emoji isn't cut in two; the size test
    // covers a lone half.
    const qsizetype length = t.at(0).isHighSurrogate() && t.size() > 1 ? 2 : 1;
    return TurkishText::upper(t.left(length));
}

} // namespace TurkishFormat
