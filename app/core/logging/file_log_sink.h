#pragma once

#include "log_sink.h"

#include <QFile>
#include <QString>

// Appends records to <dir>/nuvela.log and rotates the file at 1 MiB into
// nuvela.log.1 (newest) ... nuvela.log.5 (oldest). Entries are collected in
// memory and written in blocks: at once for warnings and above, when the
// block is full, before a rotation, on flush() and when the sink goes away.
// Its own failures go to the standard output with the prefix "[Logger] ",
// never through the logger, each once: a rotation that cannot rename the
// file keeps appending to it; one that cannot reopen it stops the sink,
// which failed() then tells.
class FileLogSink : public LogSink
{
public:
    static constexpr qint64 kMaxBytes = 1048576;
    static constexpr int kKeptFiles = 5;
    static constexpr qsizetype kBlockBytes = 64 * 1024;

    // An empty dir means <application support>/logs, resolved at the first record.
    explicit FileLogSink(const QString &dir = {}, qint64 maxBytes = kMaxBytes);
    ~FileLogSink() override;

    static QString format(const LogRecord &record);
    QString filePath() const { return m_path; }
    bool failed() const { return m_failed; }
    void flush() override;

protected:
    void doWrite(const LogRecord &record) override;

private:
    bool ensureOpen();
    void rotateIfNeeded();
    bool openForAppend();

    QString m_dir;
    QString m_path;
    qint64 m_maxBytes;
    qint64 m_rotateAt; // size at which the next rotation is tried
    QFile m_file;
    QByteArray m_block; // entries not yet in the file
    qint64 m_size = 0;
    bool m_triedOpen = false;
    bool m_failed = false;
    bool m_rotationReported = false;
};
