/*
 * Tracks late start-up work; finish sets both flags before signalling, so listeners read the final
 * state.
 */
#include "startup_gate.h"

StartupGate &StartupGate::instance()
{
    static StartupGate *gate = new StartupGate;
    return *gate;
}

void StartupGate::begin()
{
    m_pending = true;
    m_failed = false;
}

void StartupGate::finish(bool completed)
{
    m_pending = false;
    m_failed = !completed;
    Q_EMIT finished(completed);
}
