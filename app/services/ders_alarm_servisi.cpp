/*
 * Plans local lesson notifications from a weekly programme over a rolling window of kGunSayisi
 * days. No list of scheduled alarms is kept: an alarm's number is computed from student, block and
 * day, so cancelling recomputes the numbers that scheduling used. A re-plan therefore cancels
 * first, then schedules what is still ahead, and lastly sends the change notice if asked. The
 * ready flag and the notice function are shared by the whole process.
 */
#include "ders_alarm_servisi.h"

#include "api_services/ders_bildirim_api_service.h"
#include "bildirim_servisi.h"
#include "core/clock.h"
#include "core/logging/dev_log.h"
#include "platform/local_notifications.h"

#include <QSet>

#include <exception>

namespace {
const QString kDersAlarmChannel = QStringLiteral("DERS_ALARM");
bool ready = false;
DersAlarmServisi::ProgramBildirimi programBildirimi = &DersBildirimApiService::programGuncellendi;

// Walks all days of the window for every block, whatever weekday it has now, since that weekday
// may have changed after the alarms were set. Three blocks mean 3 * 14 = 42 cancels. The
// parameters are taken by value so that the coroutine owns them while it is suspended.
QCoro::Task<> cancelBlocks(qint64 ogrenciId, QStringList blokIds)
{
    const QDate today = Clock::now().date();
    for (int i = 0; i < DersAlarmServisi::kGunSayisi; ++i) {
        const QDate day = today.addDays(i);
        for (const QString &blokId : blokIds)
            co_await LocalNotifications::instance().cancel(
                DersAlarmServisi::alarmId(ogrenciId, blokId, day));
    }
}

QStringList blockIds(const DersProgrami &program)
{
    QStringList ids;
    for (const DersBlok &b : program.bloklar)
        ids.append(b.id);
    return ids;
}

QString errorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("bilinmeyen hata");
    }
}
} // namespace

QCoro::Task<> DersAlarmServisi::init()
{
    ready = true;
    co_return;
}

bool DersAlarmServisi::hazir()
{
    return ready;
}

// Folds the text into 31 bits, so the result is a non-negative int: "12" alone would give 49 * 31
// + 50 = 1569. Cancelling depends on the text keeping its form, with month and day unpadded as in
// "7|b1|2024-3-5"; another form would leave alarms set earlier out of reach.
int DersAlarmServisi::alarmId(qint64 ogrenciId, const QString &blokId, QDate gun)
{
    const QString text = QStringLiteral("%1|%2|%3-%4-%5")
                             .arg(ogrenciId)
                             .arg(blokId)
                             .arg(gun.year())
                             .arg(gun.month())
                             .arg(gun.day());
    quint64 h = 0;
    for (const QChar c : text)
        h = (h * 31 + c.unicode()) & 0x7FFFFFFFu;
    return int(h);
}

// Uses the text before the first dash: "09:30-10:15" gives 09:30, while "24:00-25:00" gives none.
// Parts after the minute are ignored.
std::optional<QTime> DersAlarmServisi::baslangicSaati(const QString &saat)
{
    const QStringList parts
        = saat.section(QLatin1Char('-'), 0, 0).trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].trimmed().toInt(&hourOk);
    const int minute = parts[1].trimmed().toInt(&minuteOk);
    // Out of range is rejected, never rolled over into another hour or day.
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}

QString DersAlarmServisi::baslik(const DersBlok &blok, QDate gun)
{
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one; an invalid date
    // gives 0, so gun must be valid.
    static const char *const abbreviations[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    return blok.ders + QStringLiteral(" · ") + QString::fromUtf8(abbreviations[gun.dayOfWeek() - 1])
           + QLatin1Char(' ') + blok.saat;
}

QString DersAlarmServisi::govde(const DersBlok &blok)
{
    if (!blok.konu.isEmpty())
        return blok.konu + QStringLiteral(" — başlamak üzere.");
    return blok.ders + QStringLiteral(" dersi başlıyor.");
}

// The day is written at midnight, not at the lesson's start, as in
// "ders|7|b1|2024-03-05T00:00:00.000".
QString DersAlarmServisi::payload(qint64 ogrenciId, const DersBlok &blok, QDate gun)
{
    return QStringLiteral("ders|%1|%2|").arg(ogrenciId).arg(blok.id)
           + QDateTime(gun, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

QCoro::Task<> DersAlarmServisi::eskiAlarmlariTemizle(DersProgrami program)
{
    co_await cancelBlocks(program.ogrenciId, blockIds(program));
}

QCoro::Task<> DersAlarmServisi::programIcinAlarmlariKur(DersProgrami program,
                                                        std::optional<DersProgrami> onceki,
                                                        ServisBildirimi bildirim)
{
    co_await init();
    std::exception_ptr failure;
    try {
        QStringList cancelIds = blockIds(program);
        if (onceki) {
            for (const QString &id : blockIds(*onceki)) {
                if (!cancelIds.contains(id))
                    cancelIds.append(id);
            }
        }
        // Must come before scheduling: unchanged blocks get the same numbers again, and a later
        // cancel would remove the new alarms.
        co_await cancelBlocks(program.ogrenciId, cancelIds);

        const QDateTime simdi = Clock::now();
        const QDate today = simdi.date();
        int count = 0;
        for (int i = 0; i < kGunSayisi; ++i) {
            const QDate day = today.addDays(i);
            for (const DersBlok &blok : program.bloklar) {
                // Fourteen days hold each weekday twice, so a block gets at most two alarms.
                if (blok.gun != day.dayOfWeek())
                    continue;
                const auto start = baslangicSaati(blok.saat);
                if (!start)
                    continue;
                const QDateTime at(day, *start);
                // A start equal to the current moment still counts as ahead.
                if (at < simdi)
                    continue;
                co_await BildirimServisi::zamanla(baslik(blok, day),
                                                  govde(blok),
                                                  alarmId(program.ogrenciId, blok.id, day),
                                                  at,
                                                  payload(program.ogrenciId, blok, day));
                ++count;
            }
        }
        DevLog::write(kDersAlarmChannel,
                      QStringLiteral("Program alarmları kuruldu: ogrenci=%1 | %2 adet")
                          .arg(program.ogrenciId)
                          .arg(count));
    } catch (...) {
        // Kept for later, since co_await is not allowed inside a catch handler and the notice
        // below must still go out.
        failure = std::current_exception();
    }

    // The service hears of the change even when local scheduling failed.
    std::exception_ptr noticeFailure;
    if (bildirim == ServisBildirimi::gonder) {
        try {
            co_await programBildirimi(program.ogrenciId);
        } catch (...) {
            noticeFailure = std::current_exception();
        }
    }
    // A failed notice is only logged; the scheduling failure alone reaches the caller.
    if (noticeFailure)
        DevLog::write(kDersAlarmChannel,
                      QStringLiteral("Program email/bildirim atılamadı: ")
                          + errorText(noticeFailure));
    if (failure)
        std::rethrow_exception(failure);
}

void DersAlarmServisi::setProgramBildirimi(ProgramBildirimi bildirim)
{
    programBildirimi = bildirim ? std::move(bildirim)
                                : ProgramBildirimi(&DersBildirimApiService::programGuncellendi);
}
