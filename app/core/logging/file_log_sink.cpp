/*
 * Formats records as text, collects them in m_block and appends the block to the log file, which
 * is opened at the first record. doWrite opens, appends, flushes when the record is urgent or the
 * block is full, and then checks for rotation. m_size counts pending entries along with written
 * ones, so rotation does not wait for a flush. Once m_failed is set, later records are dropped at
 * once.
 */
#include "file_log_sink.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <utility>

namespace {
// Stack frames of our own code carry this path segment.
constexpr QLatin1StringView kOwnFrameMarker("/app/");
constexpr int kStackHeadLines = 60;

// Goes straight to standard output, because a message sent through the logger would come back to
// this sink.
void report(const char *what, const QString &error)
{
    std::fprintf(stdout, "[Logger] %s%s\n", what, error.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

FileLogSink::FileLogSink(const QString &dir, qint64 maxBytes)
    : LogSink(LogLevel::info)
    , m_dir(dir)
    , m_maxBytes(maxBytes)
    , m_rotateAt(maxBytes)
{}

FileLogSink::~FileLogSink()
{
    flush();
}

QString FileLogSink::format(const LogRecord &r)
{
    QString head = r.isoTime() + u' ' + LogLevels::paddedLabel(r.level) + QStringLiteral(" [")
                   + r.tag + u']';
    if (r.repeatCount >= 2)
        head += QStringLiteral(" (x") + QString::number(r.repeatCount) + u')';
    head += u' ' + r.message;
    QStringList lines{head};
    if (r.hasContextEntries())
        lines << QStringLiteral("  ctx=") + json::dumpString(*r.context);
    if (r.error)
        lines << QStringLiteral("  err=") + r.error->text;
    if (!r.stackTrace.isEmpty() && (r.level == LogLevel::error || r.level == LogLevel::fatal)) {
        const QStringList frames = r.stackTrace.split(u'\n');
        // The first 60 lines are kept whole; beyond them just our own frames are. A trace of 200
        // lines with own frames at indexes 70 and 150 is written as 62 lines.
        QStringList kept = frames.mid(0, kStackHeadLines);
        for (qsizetype i = kStackHeadLines; i < frames.size(); ++i) {
            if (frames.at(i).contains(kOwnFrameMarker))
                kept << frames.at(i);
        }
        lines << kept.join(u'\n');
    }
    return lines.join(u'\n');
}

bool FileLogSink::openForAppend()
{
    m_file.setFileName(m_path);
    // Unbuffered, because m_block already does the collecting: a flushed block goes to the system
    // without a second buffer in between.
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

bool FileLogSink::ensureOpen()
{
    if (m_file.isOpen())
        return true;
    if (m_triedOpen)
        return false;
    // Set before the attempt, so a folder or file that cannot be opened is tried and reported
    // once, not at each record.
    m_triedOpen = true;
    const QString dir = m_dir.isEmpty() ? Paths::logsDir() : m_dir;
    if (!QDir().mkpath(dir)) {
        m_failed = true;
        report("Dosya sink başlatılamadı: ", QStringLiteral("klasör oluşturulamadı: ") + dir);
        return false;
    }
    m_path = dir + QStringLiteral("/nuvela.log");
    const QFileInfo info(m_path);
    // What earlier runs left in the file counts toward the limit, so rotation also works across
    // restarts.
    m_size = info.exists() ? info.size() : 0;
    if (!openForAppend()) {
        m_failed = true;
        report("Dosya sink başlatılamadı: ", m_file.errorString());
        return false;
    }
    return true;
}

void FileLogSink::doWrite(const LogRecord &record)
{
    if (m_failed)
        return;
    if (!ensureOpen())
        return;
    const QString entry = format(record);
    m_block += entry.toUtf8();
    m_block += '\n';
    m_size += entry.size() + 1;
    if (LogLevels::severity(record.level) >= LogLevels::severity(LogLevel::warn)
        || m_block.size() >= kBlockBytes)
        flush();
    rotateIfNeeded();
}

void FileLogSink::flush()
{
    if (m_block.isEmpty() || !m_file.isOpen())
        return;
    if (m_file.write(m_block) != m_block.size())
        report("Dosyaya yazılamadı: ", m_file.errorString());
    // The block is emptied after a short write too, which keeps it from growing while writes fail.
    m_block.truncate(0);
}

void FileLogSink::rotateIfNeeded()
{
    if (m_size < m_rotateAt)
        return;
    // Pending entries belong to the file that is about to be renamed, so they are written before
    // it is closed.
    flush();
    m_file.close();
    // Runs from the oldest down: .4 becomes .5, then .3 becomes .4, until .1 becomes .2. The other
    // direction would overwrite files not yet moved. The target is removed first because
    // QFile::rename does not replace an existing file.
    for (int i = kKeptFiles - 1; i >= 1; --i) {
        const QString from = m_path + u'.' + QString::number(i);
        const QString to = m_path + u'.' + QString::number(i + 1);
        if (QFile::exists(from)) {
            QFile::remove(to);
            QFile::rename(from, to);
        }
    }
    const QString newest = m_path + QStringLiteral(".1");
    QFile::remove(newest);
    const bool renamed = QFile::rename(m_path, newest);
    // Zero after a successful rename; otherwise the size of the file that stayed in place.
    m_size = QFileInfo::exists(m_path) ? QFileInfo(m_path).size() : 0;
    if (!openForAppend()) {
        // Nowhere left to write: the sink stops and says so, once.
        m_failed = true;
        report("Log rotasyonu başarısız: ",
               m_file.errorString() + QStringLiteral("; dosyaya günlük yazımı durdu"));
        return;
    }
    // Back to the normal limit, and a later failure may be reported again. After a failed rename
    // with a limit of 1000 and a file of 1040, the next try comes at 2040.
    if (renamed) {
        m_rotateAt = m_maxBytes;
        m_rotationReported = false;
        return;
    }
    // The current file goes on growing; the next try is one limit later.
    m_rotateAt = m_size + m_maxBytes;
    if (!std::exchange(m_rotationReported, true))
        report("Log rotasyonu başarısız: ", QStringLiteral("yeniden adlandırılamadı: ") + m_path);
}
