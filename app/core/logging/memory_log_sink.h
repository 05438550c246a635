#pragma once

#include "log_sink.h"

#include <QList>
#include <QMetaMethod>
#include <QObject>

// Announces the records written to a MemoryLogSink. Listeners are called
// after the write has returned (queued), never from inside it.
class MemoryLogNotifier : public QObject
{
    Q_OBJECT
public:
    bool hasListeners() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&MemoryLogNotifier::recordAdded));
    }
Q_SIGNALS:
    void recordAdded(const LogRecord &record);
};

// The last 500 records, oldest first, for the log viewer.
class MemoryLogSink : public LogSink
{
public:
    static constexpr int kCapacity = 500;
    explicit MemoryLogSink(int capacity = kCapacity);

    // A snapshot copy; later records do not change it.
    QList<LogRecord> records() const { return m_ring; }
    void clear() { m_ring.clear(); }
    const MemoryLogNotifier *stream() const { return &m_notifier; }

protected:
    void doWrite(const LogRecord &record) override;

private:
    int m_capacity;
    QList<LogRecord> m_ring;
    MemoryLogNotifier m_notifier;
};
