/*
 * Puts the process-wide services into a known state for one test and supplies ready-made blocks.
 * ProgramFixture acts through global setters and its destructor clears them, so two must not be
 * alive at once: the first to go would strip the other of its clock and notifications.
 */
#pragma once

#include "../services/await_task.h"
#include "../services/recording_notifications.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "platform/local_notifications.h"
#include "services/ders_alarm_servisi.h"
#include "services/ders_programi_service.h"

// Wednesday 5 March 2025, 10:00 local time.
inline const QDateTime kFixtureNow(QDate(2025, 3, 5), QTime(10, 0));

// A fixed clock, recorded notifications and no service notice, with an
// empty programme store; undone when it goes.
class ProgramFixture
{
public:
    ProgramFixture()
    {
        Clock::setSource([] { return kFixtureNow; });
        LocalNotifications::setInstance(std::make_unique<RecordingNotifications>());
        DersAlarmServisi::setProgramBildirimi([](qint64) -> QCoro::Task<bool> { co_return true; });
        // Removed here as well as in the destructor, since earlier code in the same process may
        // have left programmes behind.
        Preferences::instance().remove(DersProgramiService::kProgramKey);
    }
    ~ProgramFixture()
    {
        Clock::setSource({});
        LocalNotifications::setInstance(nullptr);
        DersAlarmServisi::setProgramBildirimi({});
        Preferences::instance().remove(DersProgramiService::kProgramKey);
    }
};

// Nothing is checked, so tests can also build blocks that fit no weekday, such as one with gun 8.
inline DersBlok fixtureBlok(const char *id,
                            int gun,
                            const char *saat,
                            const char *ders,
                            int hedef = 0,
                            qint64 renk = 0xFF005DA9)
{
    DersBlok b;
    b.id = QString::fromUtf8(id);
    b.gun = gun;
    b.saat = QString::fromUtf8(saat);
    b.ders = QString::fromUtf8(ders);
    b.konu = QStringLiteral("Konu ") + b.ders;
    b.renk = renk;
    b.hedefSoru = hedef;
    return b;
}
