#pragma once

#include "log_sink.h"

#include <cstdio>

// Prints records on the standard output, coloured when the terminal accepts
// ANSI escapes, and hands each to the developer log. Lines are collected and
// printed in blocks: at once for warnings and above, when the block is full
// and on flush().
class ConsoleLogSink : public LogSink
{
public:
    static constexpr qsizetype kBlockBytes = 32 * 1024;

    explicit ConsoleLogSink(bool colors, std::FILE *out = stdout);
    ~ConsoleLogSink() override;
    static bool stdoutAcceptsAnsi();

    // The printed lines of a record, without colours.
    static QStringList lines(const LogRecord &record);

    void flush() override;

protected:
    void doWrite(const LogRecord &record) override;

private:
    bool m_colors;
    std::FILE *m_out;
    QByteArray m_block;
};
