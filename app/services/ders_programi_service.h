#pragma once

#include "ders_programi.h"

#include <QCoroTask>

#include <optional>

// The device's store of study programmes ("ders_programlari_v1") and daily
// tracking ("ders_takipleri_v1"). An element that cannot be read is skipped
// and kept as stored; saving never erases it.
class DersProgramiService
{
public:
    static inline const QString kProgramKey = QStringLiteral("ders_programlari_v1");
    static inline const QString kTakipKey = QStringLiteral("ders_takipleri_v1");

    // Stores the programme (blocks without an id get one) and re-plans its
    // alarms. False when the preferences file did not take it (nothing changed).
    static QCoro::Task<bool> kaydet(DersProgrami program);
    static std::optional<DersProgrami> getirByOgrenci(qint64 ogrenciId);
    // Newest "guncelleme" first. A programme with unreadable blocks comes
    // with the rest of its blocks and their count in atlananBlok.
    static QList<DersProgrami> getirByDanisman(qint64 danismanId);
    // False when the removal could not be written.
    static QCoro::Task<bool> sil(qint64 ogrenciId);
    // Re-plans the alarms of every stored programme without telling the
    // service (nothing changed); run at start-up.
    static QCoro::Task<> tumProgramAlarmlariniYenidenKur();

    // False when the preferences file did not take the change.
    static bool takipKaydet(const DersTakip &takip);
    static bool takipSil(qint64 ogrenciId, const QString &blokId, const QDateTime &gun);
    // Newest day first; times of day are ignored.
    static QList<DersTakip> takipAraligi(const QDateTime &ilk, const QDateTime &son, qint64 ogrenciId);
    static QList<DersTakip> takipGun(qint64 ogrenciId, const QDateTime &gun);

    // The stored programmes in store order.
    static QList<DersProgrami> tumProgramlar();
};
