#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

// Local notifications of the lesson alarms over the platform facility.
class BildirimServisi
{
public:
    // Once per process: the local time zone (fallback "Europe/Istanbul") and
    // the facility with the "ders_alarm" category. A failure of the facility
    // reaches the caller and leaves the service not ready.
    static QCoro::Task<> init();
    static bool hazir();
    static QTimeZone yerelZaman();

    // Schedules one notification; a time already past is skipped. A failure
    // of the facility reaches the caller.
    static QCoro::Task<> zamanla(QString baslik, QString govde, int id, QDateTime zaman,
                                 QString payload);
    // Shows the lesson-time notification at once.
    static QCoro::Task<> goster(int id, QString payload);
    // The entry a platform alarm service would wake the program with.
    static QCoro::Task<> arkaPlanAlarmCallback(int id);

    static void resetForTests();
};
