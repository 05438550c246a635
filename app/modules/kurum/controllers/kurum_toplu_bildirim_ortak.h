#pragma once

#include "core/json.h"
#include "services/api_services/api_response.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

// What the notification centre's sources share: the counts its replies
// carry, money as the confirmations write it, and the progress line after
// a refused send.
namespace TopluBildirimOrtak {

using Yanit = QCoro::Task<ApiResponse>;

inline const QStringList kAliciAnahtarlari{QStringLiteral("ogrenci"),  QStringLiteral("veli"),
                                           QStringLiteral("ogretmen"), QStringLiteral("personel"),
                                           QStringLiteral("danisman"), QStringLiteral("toplam")};
inline const QStringList kIstatistikAnahtarlari{QStringLiteral("toplam"),       QStringLiteral("gonderildi"),
                                                QStringLiteral("zamanlandi"),   QStringLiteral("hata"),
                                                QStringLiteral("toplam_alici"), QStringLiteral("toplam_basari"),
                                                QStringLiteral("bugun_alici")};

inline QHash<QString, qint64> sayilarOku(const Json &o, const QStringList &anahtarlar)
{
    QHash<QString, qint64> h;
    for (const QString &a : anahtarlar)
        h.insert(a, json::intAt(o, a.toStdString()));
    return h;
}

inline QString tutarMetni(double tutar)
{
    return QStringLiteral("₺") + QString::number(tutar, 'f', 2);
}

// The progress line once the service refused a send: its reason, if it gave one.
inline QString hataIlerlemesi(const QString &hata)
{
    return hata.isEmpty() ? QString() : QStringLiteral("Hata: ") + hata;
}

} // namespace TopluBildirimOrtak
