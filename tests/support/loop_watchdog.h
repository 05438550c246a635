#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

// The longest gap between the ticks of a 5 ms timer, in milliseconds: the
// longest the event loop was kept from its other work while it runs. The
// time the thread stood ready while the processors ran other programs (a
// loaded machine) is not the loop's and is left out where the system
// reports it.
class LoopWatchdog
{
public:
    LoopWatchdog()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const double waited = readyWaitMs();
            const double gap = double(m_clock.nsecsElapsed()) / 1e6 - (waited - m_waited);
            m_longest = std::max(m_longest, gap);
            m_waited = waited;
            m_clock.restart();
        });
        m_waited = readyWaitMs();
        m_clock.start();
        m_timer.start(5);
    }
    double longest() const { return m_longest; }

    // The time this thread has waited for a processor since it started (the
    // second figure of its schedstat), 0 where it is not reported.
    static double readyWaitMs()
    {
        std::FILE *f = std::fopen("/proc/thread-self/schedstat", "r");
        if (!f)
            return 0;
        unsigned long long running = 0;
        unsigned long long waiting = 0;
        const bool read = std::fscanf(f, "%llu %llu", &running, &waiting) == 2;
        std::fclose(f);
        return read ? double(waiting) / 1e6 : 0;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_waited = 0;
    double m_longest = 0;
};
