#pragma once

#include "rx.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// Drives an observable count of seconds down to 0, read from the clock (so
// tests move it with an injected clock). Starting it again restarts it; a
// value set below 1 from elsewhere ends it at the next tick.
class Countdown : public QObject
{
    Q_OBJECT
public:
    explicit Countdown(Rx<int> &seconds, QObject *parent = nullptr);

    void start(int seconds);
    bool isRunning() const { return m_timer.isActive(); }

    // "m:ss", or "mm:ss" with `padMinutes`.
    static QString text(int seconds, bool padMinutes);
    // The tick is 1 s; tests shorten it (zero restores the default).
    static void setTickForTests(std::chrono::milliseconds tick);

private:
    void tick();

    Rx<int> &m_seconds;
    qint64 m_deadlineMs = 0;
    QTimer m_timer;
};
