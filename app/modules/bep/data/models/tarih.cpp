#include "tarih.h"

#include <QLocale>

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
    QDateTime zaman = QDateTime::fromString(metin, Qt::ISODateWithMs);
    if (!zaman.isValid())
        zaman = QDateTime::fromString(metin, Qt::ISODate);
    if (!zaman.isValid()) {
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
