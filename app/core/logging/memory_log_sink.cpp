/*
 * Keeps the newest records in a list, dropping the oldest when it is full, and announces each one
 * if somebody listens.
 */
#include "memory_log_sink.h"

#include <QMetaObject>

MemoryLogSink::MemoryLogSink(int capacity)
    : LogSink(LogLevel::debug)
    , m_capacity(capacity)
{
    qRegisterMetaType<LogRecord>();
    m_ring.reserve(capacity);
}

void MemoryLogSink::doWrite(const LogRecord &record)
{
    if (m_ring.size() >= m_capacity)
        m_ring.removeFirst();
    m_ring.append(record);
    if (m_notifier.hasListeners()) {
        // The lambda holds its own copy of the record, which may have left the list by then.
        QMetaObject::invokeMethod(
            &m_notifier, [this, record] { Q_EMIT m_notifier.recordAdded(record); },
            Qt::QueuedConnection);
    }
}
