#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Prints the median and worst of `runs` timings of `body` in milliseconds
// against `limitMs`; `setup` runs untimed before each run.
inline void measure(const char *what,
                    int runs,
                    const std::function<void()> &body,
                    double limitMs,
                    const std::function<void()> &setup = {})
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (setup)
            setup();
        QElapsedTimer t;
        t.start();
        body();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-58s median %8.2f ms  worst %8.2f ms  (limit %.0f ms) %s\n",
                what,
                median,
                ms.back(),
                limitMs,
                median < limitMs ? "ok" : "SLOW");
}

// Prints the median and worst of measured frames against `limitMs`; the
// worst decides "ok" or "SLOW".
inline void reportFrames(const char *what, std::vector<double> frames, double limitMs)
{
    std::sort(frames.begin(), frames.end());
    std::printf("%-58s median %8.2f ms  worst %8.2f ms  (limit %.0f ms) %s\n",
                what,
                frames[frames.size() / 2],
                frames.back(),
                limitMs,
                frames.back() < limitMs ? "ok" : "SLOW");
}

// Runs the event loop for `ms`, so queued work (a list's batched item
// layout) is done before what follows is timed.
inline void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
