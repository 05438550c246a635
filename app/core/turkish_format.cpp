#include "turkish_format.h"

#include "json_bounds.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace {
const QLocale &turkish()
{
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}
} // namespace

namespace TurkishFormat {

QString money(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    const qint64 whole = std::llround(amount);
    return (whole < 0 ? QStringLiteral("-₺") : QStringLiteral("₺")) + wholeAmount(std::fabs(amount));
}

QString wholeAmount(double amount)
{
    if (!json::meaningfulReal(amount))
        return QStringLiteral("—");
    return turkish().toString(std::llround(amount));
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
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        return d.isValid() ? date(d) : text;
    }
    QString iso = t;
    iso.replace(u' ', u'T');
    const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    return dt.isValid() ? dateTime(dt.toLocalTime()) : text;
}

} // namespace TurkishFormat
