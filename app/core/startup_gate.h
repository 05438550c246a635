#pragma once

#include <QObject>

// Start-up work left until after the first frame. What needs it waits while
// it runs: the splash leaves only once it is done, and a failure in it ends
// start-up the way an early one does.
class StartupGate : public QObject
{
    Q_OBJECT
public:
    static StartupGate &instance();

    // The late work started.
    void begin();
    // The late work ended, completed or not.
    void finish(bool completed);
    // Started and not yet ended.
    bool pending() const { return m_pending; }
    // The late work ended early.
    bool failed() const { return m_failed; }

Q_SIGNALS:
    void finished(bool completed);

private:
    using QObject::QObject;
    bool m_pending = false;
    bool m_failed = false;
};
