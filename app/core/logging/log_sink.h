#pragma once

#include "log_record.h"

// One output of the logger; each applies its own minimum level.
class LogSink
{
public:
    explicit LogSink(LogLevel minimum)
        : m_minimum(minimum)
    {}
    virtual ~LogSink() = default;

    void write(const LogRecord &record)
    {
        if (LogLevels::severity(record.level) >= LogLevels::severity(m_minimum))
            doWrite(record);
    }
    LogLevel minimumLevel() const { return m_minimum; }
    // Hands buffered output to its destination.
    virtual void flush() {}

protected:
    virtual void doWrite(const LogRecord &record) = 0;

private:
    LogLevel m_minimum;
};
