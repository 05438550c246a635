/*
 * Reads loosely typed row values into dates, ids and display texts, with none, 0 or a dash as the
 * fallback in place of an error.
 */
#include "ofis_satir_degeri.h"

#include "core/turkish_format.h"

#include <cmath>

namespace Ofis {

std::optional<QDateTime> zamanOku(const Json &deger, bool gunSonu)
{
    if (!deger.is_string())
        return std::nullopt;
    const QString s = QString::fromStdString(deger.get<std::string>()).trimmed();
    // Ten characters are taken as a bare date; `gunSonu` matters only here, as a text with a time
    // keeps its own.
    if (s.size() == 10) {
        const QDate gun = QDate::fromString(s, Qt::ISODate);
        if (!gun.isValid())
            return std::nullopt;
        return gunSonu ? QDateTime(gun, QTime(23, 59, 59, 999)) : QDateTime(gun, QTime(0, 0));
    }
    QString iso = s;
    if (iso.size() > 10 && iso.at(10) == u' ')
        iso[10] = u'T';
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return t;
}

qint64 satirId(const Json &satir)
{
    const Json &id = json::member(satir, "id");
    if (id.is_number_integer())
        return id.get<qint64>();
    if (id.is_number_float()) {
        const double v = id.get<double>();
        // The range is tested before the cast, since converting a double outside qint64 is
        // undefined; below 9.0e15 a double holds whole numbers exactly. 12.0 gives 12, while 12.5
        // and NaN give 0.
        return v >= 1 && v < 9.0e15 && v == qint64(v) ? qint64(v) : 0;
    }
    if (!id.is_string())
        return 0;
    bool ok = false;
    const qint64 n = QString::fromStdString(id.get<std::string>()).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString saatKesiti(const QString &zaman, bool sonBosluk)
{
    if (zaman.isEmpty())
        return QStringLiteral("-");
    const qsizetype bosluk = sonBosluk ? zaman.lastIndexOf(u' ') : zaman.indexOf(u' ');
    // In "2025-03-07 08:05:33" the blank is at 10, so the text from 11 on is cut to "08:05".
    return (bosluk < 0 ? zaman : zaman.mid(bosluk + 1)).left(5);
}

QString metinYaDaTire(const Json &satir, std::string_view anahtar)
{
    const QString s = json::stringAt(satir, anahtar);
    return s.isEmpty() ? QStringLiteral("-") : s;
}

QString fiyatMetni(double fiyat)
{
    if (!std::isfinite(fiyat))
        return QStringLiteral("—");
    return TurkishFormat::decimal(fiyat, 2) + QStringLiteral(" ₺");
}

} // namespace Ofis
