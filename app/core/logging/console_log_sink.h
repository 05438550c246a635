#pragma once

#include "log_sink.h"

#include <cstdio>

// Prints records on the standard output, coloured when the terminal accepts
// ANSI escapes, and hands each to the developer log.
class ConsoleLogSink : public LogSink
{
public:
    explicit ConsoleLogSink(bool colors, std::FILE *out = stdout);
    static bool stdoutAcceptsAnsi();

    // The printed lines of a record, without colours.
    static QStringList lines(const LogRecord &record);

protected:
    void doWrite(const LogRecord &record) override;

private:
    bool m_colors;
    std::FILE *m_out;
};
