#include "bildirim_servisi.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"
#include "platform/local_notifications.h"

namespace {
const QString kChannel = QStringLiteral("BILDIRIM");
bool ready = false;
QTimeZone zone;
} // namespace

QCoro::Task<> BildirimServisi::init()
{
    if (ready)
        co_return;
    QTimeZone local = QTimeZone::systemTimeZone();
    if (!local.isValid() || local.id().isEmpty()) {
        DevLog::write(kChannel, QStringLiteral("Timezone alınamadı, UTC+3 fallback: ")
                                    + QStringLiteral("yerel saat dilimi okunamadı"));
        local = QTimeZone(QByteArrayLiteral("Europe/Istanbul"));
    }
    zone = local;
    co_await LocalNotifications::instance().initialize(QStringLiteral("ders_alarm"));
    ready = true;
    DevLog::write(kChannel, QStringLiteral("BildirimServisi hazır"));
}

bool BildirimServisi::hazir()
{
    return ready;
}

QTimeZone BildirimServisi::yerelZaman()
{
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

QCoro::Task<> BildirimServisi::zamanla(QString baslik, QString govde, int id, QDateTime zaman,
                                       QString payload)
{
    const QDateTime at = zaman.toTimeZone(yerelZaman());
    if (at < Clock::now().toTimeZone(yerelZaman())) {
        DevLog::write(kChannel, QStringLiteral("zamanla: ") + zaman.toString(Qt::ISODateWithMs)
                                    + QStringLiteral(" geçmişte, atlanıyor."));
        co_return;
    }
    co_await LocalNotifications::instance().schedule(id, baslik, govde, at, payload);
    DevLog::write(kChannel, QStringLiteral("Bildirim zamanlandı id=%1 @ %2")
                                .arg(id)
                                .arg(at.toString(Qt::ISODateWithMs)));
}

QCoro::Task<> BildirimServisi::goster(int id, QString payload)
{
    co_await LocalNotifications::instance().show(id, QStringLiteral("Ders zamanı geldi"),
                                                 QStringLiteral("Programınızdaki bir ders bloğu başlıyor."),
                                                 payload);
}

QCoro::Task<> BildirimServisi::arkaPlanAlarmCallback(int id)
{
    co_await init();
    co_await goster(id, QStringLiteral("alarm|") + QString::number(id));
}

void BildirimServisi::resetForTests()
{
    ready = false;
}
