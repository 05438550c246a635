#pragma once

#include "ders_programi.h"

#include <QCoroTask>
#include <QTime>

#include <functional>
#include <optional>

// Turns a weekly programme into local notifications for the next 14 days and
// tells the service that the programme changed.
class DersAlarmServisi
{
public:
    static constexpr int kGunSayisi = 14;

    static QCoro::Task<> init();
    static bool hazir();

    // Whether re-planning tells the service that the programme changed: a
    // save or a deletion does, the start-up rebuild of unchanged programmes
    // does not.
    enum class ServisBildirimi { gonder, gonderme };

    // Cancels the alarms of the programme's blocks, and of the blocks of
    // `onceki` (the programme as stored before) that it no longer has, then
    // schedules every occurrence still ahead. With `gonder` the service is
    // told of the change in every case; a failure of the facility is
    // rethrown afterwards.
    static QCoro::Task<> programIcinAlarmlariKur(DersProgrami program,
                                                 std::optional<DersProgrami> onceki = std::nullopt,
                                                 ServisBildirimi bildirim
                                                 = ServisBildirimi::gonder);
    // Cancels the alarms of every block of the programme for the next 14 days.
    static QCoro::Task<> eskiAlarmlariTemizle(DersProgrami program);

    static int alarmId(qint64 ogrenciId, const QString &blokId, QDate gun);
    // The start of "HH:MM-HH:MM"; none unless it gives an hour 0-23 and a minute 0-59.
    static std::optional<QTime> baslangicSaati(const QString &saat);
    static QString baslik(const DersBlok &blok, QDate gun);
    static QString govde(const DersBlok &blok);
    static QString payload(qint64 ogrenciId, const DersBlok &blok, QDate gun);

    // The changed-programme notice; DersBildirimApiService::programGuncellendi
    // unless replaced (tests). An empty function restores it.
    using ProgramBildirimi = std::function<QCoro::Task<bool>(qint64 ogrenciId)>;
    static void setProgramBildirimi(ProgramBildirimi bildirim);
};
