#include "tarih.h"

#include <QLocale>
#include <QTimeZone>

namespace bep::tarih {

QString iso(const QDateTime &zaman)
{
    return zaman.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QVariant iso(const std::optional<QDateTime> &zaman)
{
    return zaman ? QVariant(iso(*zaman)) : QVariant();
}

std::optional<QDateTime> oku(const QVariant &deger)
{
    if (deger.isNull())
        return std::nullopt;
    QString metin = deger.toString().trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    if (metin.size() > 10 && metin.at(10) == u' ')
        metin[10] = u'T';
    // The stored form (local time, no zone) is read against the cached system
    // zone: asking the C library for local time costs a file check per call.
    static const QTimeZone yerel = QTimeZone::systemTimeZone();
    if (yerel.isValid()) {
        const QDate gun = QDate::fromString(QStringView(metin).left(10), Qt::ISODate);
        if (gun.isValid() && metin.size() == 10)
            return QDateTime(gun, QTime(0, 0), yerel);
        if (gun.isValid() && metin.size() > 11 && metin.at(10) == u'T') {
            const QStringView saat = QStringView(metin).mid(11);
            QTime t = QTime::fromString(saat, Qt::ISODateWithMs);
            if (!t.isValid())
                t = QTime::fromString(saat, Qt::ISODate);
            if (t.isValid())
                return QDateTime(gun, t, yerel);
        }
    }
    // Any other ISO-8601 form (a zone suffix) takes the general path.
    QDateTime zaman = QDateTime::fromString(metin, Qt::ISODateWithMs);
    if (!zaman.isValid())
        zaman = QDateTime::fromString(metin, Qt::ISODate);
    if (!zaman.isValid() && metin.size() == 10) {
        const QDate gun = QDate::fromString(metin, Qt::ISODate);
        if (gun.isValid())
            zaman = gun.startOfDay();
    }
    if (!zaman.isValid())
        return std::nullopt;
    return zaman.toLocalTime();
}

QString uzun(const QDateTime &zaman)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(zaman.date(), QStringLiteral("d MMMM yyyy"));
}

QString kisa(const QDateTime &zaman)
{
    return zaman.date().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace bep::tarih
