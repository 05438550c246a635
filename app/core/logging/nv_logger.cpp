/*
 * Collects log calls, serious Qt messages and the process's termination into records and hands
 * them to the sinks. log() masks the context, adds the active user and calls emitRecord, while the
 * two hooks build their records themselves and join there. emitRecord holds back repeats, and
 * writeAll passes on what remains. Two timers finish the work: m_sweep writes out the counts of
 * repeats whose window has passed, and m_flush empties the sinks' buffers a little after a write.
 */
#include "nv_logger.h"

#include "console_log_sink.h"
#include "core/clock.h"
#include "file_log_sink.h"
#include "memory_log_sink.h"
#include "secret_mask.h"

#include <cstdlib>
#include <exception>

namespace {
QtMessageHandler previousQtHandler = nullptr;

void qtMessageHook(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (previousQtHandler)
        previousQtHandler(type, ctx, msg);
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    // A prefix test: any category starting with "nuvela", such as "nuvela.dev", goes to the
    // previous handler but is not recorded.
    if (ctx.category && qstrncmp(ctx.category, "nuvela", 6) == 0)
        return;
    Json context = Json::object();
    const bool ownCategory = ctx.category && qstrcmp(ctx.category, "default") != 0;
    context["kütüphane"] = ownCategory ? Json(ctx.category) : Json(nullptr);
    if (ctx.file)
        context["bağlam"] = QStringLiteral("%1:%2 %3")
                                .arg(QString::fromUtf8(ctx.file))
                                .arg(ctx.line)
                                .arg(QString::fromUtf8(ctx.function ? ctx.function : ""))
                                .toStdString();
    LogRecord r;
    r.timeUs = Clock::nowMicros();
    r.level = LogLevel::error;
    r.tag = QStringLiteral("Qt");
    // The message takes the first line and the error below the full text. Since the fingerprint
    // uses the message, Qt messages with the same first line are counted together.
    r.message = QStringLiteral("Yakalanmamış Qt hatası: ") + msg.section(u'\n', 0, 0);
    r.error = LogError::message(msg, QStringLiteral("QtMessage"));
    r.context = context;
    NvLogger::I().emitRecord(r);
}

std::terminate_handler previousTerminate = nullptr;

// A fatal record skips the repeat check, and the console and file sinks flush from warn upward, so
// it is out before abort(), which runs no exit handlers.
[[noreturn]] void terminateHook()
{
    LogRecord r;
    r.timeUs = Clock::nowMicros();
    r.level = LogLevel::fatal;
    r.tag = QStringLiteral("Platform");
    r.message = QStringLiteral("Yakalanmamış platform hatası");
    if (std::current_exception())
        r.error = LogError::fromCurrentException();
    NvLogger::I().emitRecord(r);
    std::fflush(stdout);
    std::abort();
}
} // namespace

// Never deleted, so the exit handler and the hooks can still use it while other statics are being
// destroyed.
NvLogger &NvLogger::I()
{
    static NvLogger *logger = new NvLogger; // lives to the end of the process
    return *logger;
}

NvLogger::NvLogger()
{
    m_sweep.setInterval(1000);
    QObject::connect(&m_sweep, &QTimer::timeout, this, [this] { flushExpiredDedups(); });
    m_flush.setSingleShot(true);
    m_flush.setInterval(kFlushDelayMs);
    QObject::connect(&m_flush, &QTimer::timeout, this, [this] { flush(); });
}

TaggedLogger NvLogger::tag(const QString &tag)
{
    return TaggedLogger(tag);
}

void NvLogger::init()
{
    // A second run would store qtMessageHook as its own predecessor, and the next Qt message would
    // recurse without end.
    if (m_initialized)
        return;
    m_initialized = true;
    addSink(std::make_unique<ConsoleLogSink>(ConsoleLogSink::stdoutAcceptsAnsi()));
    addSink(std::make_unique<FileLogSink>());
    addSink(std::make_unique<MemoryLogSink>());
    m_sweep.start();
    previousQtHandler = qInstallMessageHandler(qtMessageHook);
    previousTerminate = std::set_terminate(terminateHook);
    // A static, so the handler is registered once per process even when init() runs again after
    // resetForTests().
    static const bool flushAtExit = std::atexit([] { NvLogger::I().flush(); }) == 0;
    Q_UNUSED(flushAtExit);
    info(QStringLiteral("Logger"), QStringLiteral("Log sistemi başlatıldı (seviye=BİLGİ)"));
}

void NvLogger::addSink(std::unique_ptr<LogSink> sink)
{
    m_sinks.push_back(std::move(sink));
}

void NvLogger::flush()
{
    for (const auto &sink : m_sinks)
        sink->flush();
}

void NvLogger::log(LogLevel level, const QString &tag, const QString &message,
                   std::optional<Json> context, std::optional<LogError> error,
                   const QString &stackTrace)
{
    // Leaves before the masking and merging, so calls below info cost little.
    if (LogLevels::severity(level) < LogLevels::severity(LogLevel::info))
        return;
    // Done before the record is built, so no sink receives the unmasked context.
    if (context)
        context = SecretMask::masked(*context);
    // A "user" entry given by the caller wins over the active user. m_loggedUser is already
    // masked, so it can be added after the step above.
    if (m_user) {
        Json merged = context && context->is_object() ? *context : Json::object();
        if (!merged.contains("user"))
            merged["user"] = m_loggedUser;
        context = std::move(merged);
    }
    LogRecord r;
    r.timeUs = Clock::nowMicros();
    r.level = level;
    r.tag = tag;
    r.message = message;
    r.error = std::move(error);
    r.stackTrace = stackTrace;
    r.context = std::move(context);
    emitRecord(r);
}

void NvLogger::debug(const QString &tag, const QString &message, std::optional<Json> context)
{
    log(LogLevel::debug, tag, message, std::move(context));
}

void NvLogger::info(const QString &tag, const QString &message, std::optional<Json> context)
{
    log(LogLevel::info, tag, message, std::move(context));
}

void NvLogger::warn(const QString &tag, const QString &message, std::optional<Json> context)
{
    log(LogLevel::warn, tag, message, std::move(context));
}

void NvLogger::error(const QString &tag, const QString &message, std::optional<Json> context,
                     std::optional<LogError> err, const QString &stackTrace)
{
    log(LogLevel::error, tag, message, std::move(context), std::move(err), stackTrace);
}

void NvLogger::fatal(const LogError &err, const QString &stackTrace)
{
    log(LogLevel::fatal, QStringLiteral("Zone"), QStringLiteral("Asenkron yakalanmamış hata"),
        std::nullopt, err, stackTrace);
}

// The first record of a kind is written at once; equal ones within the window are only counted,
// with the latest kept. Three equal records in one window give the first one and later a summary
// with count 3. The window runs from the first record, so a steady stream still yields a summary
// each time it ends. Fatal records are never held back.
void NvLogger::emitRecord(const LogRecord &record)
{
    if (record.level != LogLevel::fatal) {
        const QString fp = record.fingerprint();
        auto it = m_dedup.find(fp);
        if (it != m_dedup.end()) {
            if (record.timeUs - it->firstUs <= kDedupWindowUs) {
                ++it->count;
                it->latest = record;
                return;
            }
            // Moved out before erase() invalidates the iterator. Its summary is written ahead of
            // the new record, which then opens a window of its own.
            const DedupEntry expired = std::move(*it);
            m_dedup.erase(it);
            m_dedupOrder.removeOne(fp);
            flushEntry(expired);
        }
        m_dedup.insert(fp, DedupEntry{record.timeUs, std::nullopt, 1});
        m_dedupOrder.append(fp);
    }
    writeAll(record);
}

void NvLogger::flushEntry(const DedupEntry &entry)
{
    // The count includes the first record, which is already written, so 1 means nothing is owed.
    // `latest` is set whenever the count goes above 1.
    if (entry.count > 1)
        writeAll(entry.latest->copyWith(entry.count));
}

// Writes the summary of a burst that simply stopped; emitRecord would do so only when the same
// record came again.
void NvLogger::flushExpiredDedups()
{
    const qint64 now = Clock::nowMicros();
    QList<QString> expired, kept;
    // m_dedupOrder and m_dedup hold the same fingerprints, which is why the lookup is used
    // unchecked; change them together. The list keeps summaries in order of first arrival.
    for (const QString &fp : std::as_const(m_dedupOrder)) {
        const auto it = m_dedup.constFind(fp);
        (now - it->firstUs > kDedupWindowUs ? expired : kept).append(fp);
    }
    if (expired.isEmpty())
        return;
    m_dedupOrder = std::move(kept);
    for (const QString &fp : expired)
        flushEntry(m_dedup.take(fp));
}

void NvLogger::writeAll(const LogRecord &record)
{
    // A running timer is not restarted, so the delay counts from the first unflushed record and
    // steady logging cannot put the flush off.
    if (!m_flush.isActive() && !m_sinks.empty())
        m_flush.start();
    for (const auto &sink : m_sinks) {
        // Caught per sink, so the remaining sinks still get the record.
        try {
            sink->write(record);
        } catch (...) {
            // a sink's failure never reaches the caller
        }
    }
}

void NvLogger::setUser(const QString &name, qint64 id, const QString &role,
                       std::optional<qint64> kurumId, const Json &ekstra)
{
    Json user = Json::object();
    user["rol"] = role.toStdString();
    user["id"] = id;
    user["ad"] = name.toStdString();
    if (kurumId)
        user["kurum_id"] = *kurumId;
    // Entries of `ekstra` come last and replace a built-in key of the same name.
    if (ekstra.is_object()) {
        for (auto it = ekstra.begin(); it != ekstra.end(); ++it)
            user[it.key()] = it.value();
    }
    m_user = user;
    // Masked once here rather than for each record; m_user keeps the values as given.
    m_loggedUser = SecretMask::masked(user);
    info(QStringLiteral("Logger"), QStringLiteral("Aktif kullanıcı bağlamı ayarlandı"),
         Json{{"user", user}});
    Q_EMIT userChanged();
}

void NvLogger::clearUser()
{
    if (!m_user)
        return;
    const Json old = *m_user;
    // Logged while the user is still set; the reset and the signal follow, so listeners find no
    // user.
    info(QStringLiteral("Logger"), QStringLiteral("Aktif kullanıcı bağlamı temizlendi"),
         Json{{"user", old}});
    m_user.reset();
    Q_EMIT userChanged();
}

void NvLogger::resetForTests()
{
    m_sweep.stop();
    m_flush.stop();
    // Destroying the console and file sinks flushes what they still hold.
    m_sinks.clear();
    m_dedup.clear();
    m_dedupOrder.clear();
    m_user.reset();
    // The previous handlers are known only after init(); without this check, null ones would be
    // installed.
    if (m_initialized) {
        qInstallMessageHandler(previousQtHandler);
        std::set_terminate(previousTerminate);
    }
    m_initialized = false;
}
