/*
 * Turns a record into coloured lines, gathers them in m_block and prints the block in one write.
 * doWrite first hands the message to DevLog, then appends what lines() returns, and flush()
 * empties the block into the stream given at construction. Records below info do not get this far,
 * since the base class drops them.
 */
#include "console_log_sink.h"

#include "dev_log.h"

#include <unistd.h>

namespace {
const char *colorOf(LogLevel level)
{
    switch (level) {
    case LogLevel::trace: return "\x1b[37m";
    case LogLevel::debug: return "\x1b[36m";
    case LogLevel::info: return "\x1b[32m";
    case LogLevel::warn: return "\x1b[33m";
    case LogLevel::error: return "\x1b[31m";
    case LogLevel::fatal: return "\x1b[35;1m";
    }
    return "";
}

// A count of 3 gives " (×3)"; a record that stands for one event gets nothing.
QString repeatSuffix(const LogRecord &r)
{
    return r.repeatCount < 2 ? QString()
                             : QStringLiteral(" (×") + QString::number(r.repeatCount) + u')';
}

bool showsStack(const LogRecord &r)
{
    return !r.stackTrace.isEmpty() && (r.level == LogLevel::error || r.level == LogLevel::fatal);
}
} // namespace

ConsoleLogSink::ConsoleLogSink(bool colors, std::FILE *out)
    : LogSink(LogLevel::info)
    , m_colors(colors)
    , m_out(out)
{}

// Prints what is still in the block; the stream stays open, as the caller owns it.
ConsoleLogSink::~ConsoleLogSink()
{
    flush();
}

void ConsoleLogSink::flush()
{
    if (m_block.isEmpty())
        return;
    std::fwrite(m_block.constData(), 1, size_t(m_block.size()), m_out);
    std::fflush(m_out);
    m_block.truncate(0);
}

// Tests the process's standard output, so a pipe or a file gets plain text, as does a terminal
// whose TERM is empty or "dumb".
bool ConsoleLogSink::stdoutAcceptsAnsi()
{
    if (!isatty(STDOUT_FILENO))
        return false;
    const QByteArray term = qgetenv("TERM");
    return !term.isEmpty() && term != "dumb";
}

QStringList ConsoleLogSink::lines(const LogRecord &r)
{
    QStringList out;
    out << LogLevels::emoji(r.level) + u' ' + r.shortTime() + u' ' + LogLevels::paddedLabel(r.level)
               + QStringLiteral(" [") + r.tag + u']' + repeatSuffix(r) + u' ' + r.message;
    if (r.hasContextEntries())
        out << QStringLiteral("  ↳ ") + json::dumpString(*r.context);
    if (r.error)
        out << QStringLiteral("  ↳ hata: ") + r.error->text;
    if (showsStack(r))
        out << r.stackTrace;
    return out;
}

void ConsoleLogSink::doWrite(const LogRecord &r)
{
    DevLog::write(r.tag, r.message + repeatSuffix(r), LogLevels::devLevel(r.level));
    const QByteArray prefix = m_colors ? colorOf(r.level) : "";
    const QByteArray reset = m_colors ? "\x1b[0m" : "";
    // A stack trace is one element with its own line breaks, so a single colour prefix and reset
    // enclose all of it.
    for (const QString &line : lines(r)) {
        m_block += prefix;
        m_block += line.toUtf8();
        m_block += reset;
        m_block += '\n';
    }
    if (LogLevels::severity(r.level) >= LogLevels::severity(LogLevel::warn)
        || m_block.size() >= kBlockBytes)
        flush();
}
