#pragma once

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QObject>

#include <cstdio>
#include <ctime>
#include <unistd.h>

// Watches for the first paint of a widget of class `className` (by name, so
// it finds one inside a loaded module too), then prints the monotonic clock
// in nanoseconds and the peak resident memory in KiB, and ends the process
// at once (its teardown is not part of start-up).
class FirstPaintProbe : public QObject
{
public:
    explicit FirstPaintProbe(const char *className)
        : m_className(className)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits(m_className))
            report();
        return false;
    }

    static long long monotonicNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec;
    }

private:
    static long long peakKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }
    void report()
    {
        std::printf("%lld %lld\n", monotonicNs(), peakKiB());
        std::fflush(stdout);
        _exit(0);
    }
    const char *m_className;
};
