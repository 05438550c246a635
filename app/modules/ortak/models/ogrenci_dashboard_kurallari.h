#pragma once

#include "services/ders_programi.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What the student dashboard computes, apart from its widgets.
namespace OgrenciDashboardKurallari {

// The YKS day: 20 June 2026, 00:00 local time.
QDateTime sinavAni();
// Whole days from `now` to the exam, truncated; the card shows only above 0.
qint64 kalanGun(const QDateTime &now);
// "20 Haziran 2026 · <weeks> hafta <days> gün".
QString geriSayimSatiri(qint64 gun);

// "Pazartesi" .. "Pazar" for weekday 1..7.
QString gunAdi(int gun);

// Today's blocks of a programme, ordered by their time text.
QList<DersBlok> bugununBloklari(const DersProgrami &program, int gun);
// The records of one day by block id, a later record replacing an earlier one.
QMap<QString, DersTakip> takipHaritasi(const QList<DersTakip> &kayitlar);
int tamamlanan(const QList<DersBlok> &bloklar, const QMap<QString, DersTakip> &takipler);
// Green from 0.8, the brand blue from 0.4, else orange.
QColor ilerlemeRengi(double oran);

struct GunlukIstatistik
{
    double dogruluk = 0; // 0..1
    QString yuzde;       // "70% doğru"
    QColor renk;         // green from 0.8, blue from 0.6, else orange
    QString net;         // "13.0"
};
GunlukIstatistik istatistik(const DersTakipOzet &ozet);

} // namespace OgrenciDashboardKurallari
