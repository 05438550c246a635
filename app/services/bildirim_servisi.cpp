/*
 * Schedules and shows lesson alarms through LocalNotifications, all with the same presentation.
 * init picks the time zone, registers the button category and then marks the service ready; it
 * should finish before alarms are scheduled. zamanla converts times to that zone and drops past
 * ones. The ready flag and the zone are shared by all calls.
 */
#include "bildirim_servisi.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"
#include "platform/local_notifications.h"

namespace {
const QString kBildirimChannel = QStringLiteral("BILDIRIM");
bool bildirimReady = false;
// Invalid until init sets it; yerelZaman covers that gap with the system zone.
QTimeZone zone;

// The presentation of every lesson alarm.
NotificationDetails dersAlarmDetails()
{
    NotificationDetails d;
    d.channelId = QStringLiteral("ders_alarm_v1");
    d.channelName = QStringLiteral("Ders Alarmları");
    d.channelDescription
        = QStringLiteral("Ders programındaki blokların başlamadan önce uyarılması.");
    // Must equal the category id registered in init, which carries the done and snooze buttons.
    d.category = QStringLiteral("ders_alarm");
    d.ticker = QStringLiteral("Ders zamanı");
    d.urgent = true;
    d.alarmSound = true;
    return d;
}
} // namespace

QCoro::Task<> BildirimServisi::init()
{
    if (bildirimReady)
        co_return;
    QTimeZone local = QTimeZone::systemTimeZone();
    if (!local.isValid() || local.id().isEmpty()) {
        DevLog::write(kBildirimChannel,
                      QStringLiteral("Timezone alınamadı, UTC+3 fallback: ")
                          + QStringLiteral("yerel saat dilimi okunamadı"));
        // Should this id be unknown on the machine, zone stays invalid and yerelZaman answers with
        // the system zone.
        local = QTimeZone(QByteArrayLiteral("Europe/Istanbul"));
    }
    zone = local;
    NotificationCategory category{QStringLiteral("ders_alarm"),
                                  {{QStringLiteral("done"), QStringLiteral("Tamam")},
                                   {QStringLiteral("snooze"), QStringLiteral("5 dk Ertele")}}};
    co_await LocalNotifications::instance().initialize(std::move(category));
    // Set after the await, so if initialize throws, the service stays not ready and a later init
    // tries again.
    bildirimReady = true;
    DevLog::write(kBildirimChannel, QStringLiteral("BildirimServisi hazır"));
}

bool BildirimServisi::hazir()
{
    return bildirimReady;
}

QTimeZone BildirimServisi::yerelZaman()
{
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

QCoro::Task<>
BildirimServisi::zamanla(QString baslik, QString govde, int id, QDateTime zaman, QString payload)
{
    const QDateTime at = zaman.toTimeZone(yerelZaman());
    // Compares instants, so the zone doesn't change the outcome; a time equal to now is still
    // scheduled.
    if (at < Clock::now().toTimeZone(yerelZaman())) {
        DevLog::write(kBildirimChannel,
                      QStringLiteral("zamanla: ") + zaman.toString(Qt::ISODateWithMs)
                          + QStringLiteral(" geçmişte, atlanıyor."));
        co_return;
    }
    co_await LocalNotifications::instance().schedule(
        id, baslik, govde, at, dersAlarmDetails(), payload);
    DevLog::write(kBildirimChannel,
                  QStringLiteral("Bildirim zamanlandı id=%1 @ %2")
                      .arg(id)
                      .arg(at.toString(Qt::ISODateWithMs)));
}

QCoro::Task<> BildirimServisi::goster(int id, QString payload)
{
    co_await LocalNotifications::instance().show(
        id,
        QStringLiteral("Ders zamanı geldi"),
        QStringLiteral("Programınızdaki bir ders bloğu başlıyor."),
        dersAlarmDetails(),
        payload);
}

QCoro::Task<> BildirimServisi::arkaPlanAlarmCallback(int id)
{
    // The callback may be the first use of the service, so it sets it up itself; once ready, init
    // returns at once.
    co_await init();
    // Id 42 gives the payload "alarm|42".
    co_await goster(id, QStringLiteral("alarm|") + QString::number(id));
}

void BildirimServisi::resetForTests()
{
    // zone keeps its value until the next init replaces it.
    bildirimReady = false;
}
