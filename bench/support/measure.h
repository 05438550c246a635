#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Prints the median and worst of `runs` timings of `body` in milliseconds
// against `limitMs`; `setup` runs untimed before each run. True when the
// median is within the limit.
inline bool measure(const char *what,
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
    return median < limitMs;
}

// Prints the median and worst of measured frames against `limitMs`; the
// worst decides "ok" or "SLOW", and is what the result tells.
inline bool reportFrames(const char *what, std::vector<double> frames, double limitMs)
{
    std::sort(frames.begin(), frames.end());
    std::printf("%-58s median %8.2f ms  worst %8.2f ms  (limit %.0f ms) %s\n",
                what,
                frames[frames.size() / 2],
                frames.back(),
                limitMs,
                frames.back() < limitMs ? "ok" : "SLOW");
    return frames.back() < limitMs;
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

// Per page of a home: the first visit and the later ones (median, worst),
// in the order the pages were first visited.
struct PageFrames
{
    QString title;
    std::vector<double> visits;
};

inline void recordPage(std::vector<PageFrames> &pages, const QString &title, double ms)
{
    auto it = std::find_if(
        pages.begin(), pages.end(), [&](const PageFrames &p) { return p.title == title; });
    if (it == pages.end())
        it = pages.insert(pages.end(), PageFrames{title, {}});
    it->visits.push_back(ms);
}

inline void reportPages(const std::vector<PageFrames> &pages, double limitMs)
{
    for (const PageFrames &page : pages) {
        std::vector<double> later(page.visits.begin() + 1, page.visits.end());
        std::sort(later.begin(), later.end());
        const double worst = std::max(page.visits.front(), later.empty() ? 0.0 : later.back());
        std::printf("  %-30s first %7.2f ms  later median %7.2f worst %7.2f ms %s\n",
                    page.title.toUtf8().constData(),
                    page.visits.front(),
                    later.empty() ? 0.0 : later[later.size() / 2],
                    later.empty() ? 0.0 : later.back(),
                    worst < limitMs ? "" : "SLOW");
    }
}
