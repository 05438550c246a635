/*
 * Counts an observable down to 0 by comparing the clock with a deadline fixed at start, so late
 * ticks do not add up to drift. The timer only decides how often the value is refreshed.
 */
#include "countdown.h"

#include "clock.h"

#include <algorithm>

namespace {
std::chrono::milliseconds g_tick{0};

std::chrono::milliseconds tickInterval()
{
    using namespace std::chrono_literals;
    return g_tick > 0ms ? g_tick : 1000ms;
}
} // namespace

Countdown::Countdown(Rx<int> &seconds, QObject *parent)
    : QObject(parent)
    , m_seconds(seconds)
{
    connect(&m_timer, &QTimer::timeout, this, &Countdown::tick);
}

void Countdown::start(int seconds)
{
    m_deadlineMs = Clock::nowMsecs() + qint64(seconds) * 1000;
    m_seconds = seconds;
    m_timer.start(tickInterval());
}

void Countdown::tick()
{
    if (m_seconds() < 1) {
        m_timer.stop();
        return;
    }
    const qint64 leftMs = std::max<qint64>(0, m_deadlineMs - Clock::nowMsecs());
    // Rounds up to whole seconds: 1001 ms left gives 2, 1 ms gives 1, and 0 appears only once the
    // deadline is reached.
    m_seconds = int((leftMs + 999) / 1000);
    if (m_seconds() < 1)
        m_timer.stop();
}

QString Countdown::text(int seconds, bool padMinutes)
{
    const int s = std::max(0, seconds);
    const QString minutes = padMinutes ? QStringLiteral("%1").arg(s / 60, 2, 10, QLatin1Char('0'))
                                       : QString::number(s / 60);
    return minutes + u':' + QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
}

void Countdown::setTickForTests(std::chrono::milliseconds tick)
{
    g_tick = tick;
}
