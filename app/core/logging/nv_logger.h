#pragma once

#include "log_record.h"
#include "log_sink.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class TaggedLogger;

// The process-wide logger: level filter (info and up), de-duplication of
// equal records within 3 s, the signed-in user's context on every record,
// and the console, file and memory sinks.
class NvLogger : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kDedupWindowUs = 3'000'000;
    // Buffered sink output reaches its destination at most this late.
    static constexpr int kFlushDelayMs = 250;

    static NvLogger &I();
    static TaggedLogger tag(const QString &tag);

    // Registers the sinks, starts the 1 s sweep, chains Qt's message handler
    // and the terminate handler, and flushes the sinks at process exit. Acts
    // on the first call only.
    void init();
    bool isInitialized() const { return m_initialized; }

    void log(LogLevel level, const QString &tag, const QString &message,
             std::optional<Json> context = std::nullopt, std::optional<LogError> error = std::nullopt,
             const QString &stackTrace = {});
    void debug(const QString &tag, const QString &message, std::optional<Json> context = std::nullopt);
    void info(const QString &tag, const QString &message, std::optional<Json> context = std::nullopt);
    void warn(const QString &tag, const QString &message, std::optional<Json> context = std::nullopt);
    void error(const QString &tag, const QString &message, std::optional<Json> context = std::nullopt,
               std::optional<LogError> error = std::nullopt, const QString &stackTrace = {});
    // The guarded zone's handler: tag "Zone", "Asenkron yakalanmamış hata".
    void fatal(const LogError &error, const QString &stackTrace = {});

    void setUser(const QString &name, qint64 id, const QString &role,
                 std::optional<qint64> kurumId = std::nullopt, const Json &ekstra = Json::object());
    void clearUser();
    const std::optional<Json> &userContext() const { return m_user; }

Q_SIGNALS:
    // The user context was set, replaced or cleared (a sign-in or sign-out).
    void userChanged();

public:
    template<typename S>
    S *findSink() const
    {
        for (const auto &sink : m_sinks) {
            if (auto *s = dynamic_cast<S *>(sink.get()))
                return s;
        }
        return nullptr;
    }
    void addSink(std::unique_ptr<LogSink> sink);
    // Hands every sink's buffered output to its destination.
    void flush();

    // Writes the merged record of every run older than the window.
    void flushExpiredDedups();
    // Emits a record straight to de-duplication and the sinks (no level
    // filter, no user context): Qt's message hook and the terminate handler.
    void emitRecord(const LogRecord &record);

    // Back to the state before init, without sinks (tests).
    void resetForTests();

private:
    NvLogger();
    struct DedupEntry
    {
        qint64 firstUs = 0;
        std::optional<LogRecord> latest; // the run's most recent repeat; none while count is 1
        int count = 1;
    };
    void writeAll(const LogRecord &record);
    void flushEntry(const DedupEntry &entry);

    bool m_initialized = false;
    std::vector<std::unique_ptr<LogSink>> m_sinks;
    QList<QString> m_dedupOrder;
    QHash<QString, DedupEntry> m_dedup;
    std::optional<Json> m_user;
    Json m_loggedUser; // m_user with its secrets masked, as records carry it
    QTimer m_sweep;
    QTimer m_flush;
};

// A logger bound to one fixed tag.
class TaggedLogger
{
public:
    explicit TaggedLogger(QString tag)
        : m_tag(std::move(tag))
    {}
    const QString &tagName() const { return m_tag; }

    void debug(const QString &message, std::optional<Json> context = std::nullopt) const
    {
        NvLogger::I().debug(m_tag, message, std::move(context));
    }
    void info(const QString &message, std::optional<Json> context = std::nullopt) const
    {
        NvLogger::I().info(m_tag, message, std::move(context));
    }
    void warn(const QString &message, std::optional<Json> context = std::nullopt) const
    {
        NvLogger::I().warn(m_tag, message, std::move(context));
    }
    void error(const QString &message, std::optional<LogError> error = std::nullopt,
               const QString &stackTrace = {}, std::optional<Json> context = std::nullopt) const
    {
        NvLogger::I().error(m_tag, message, std::move(context), std::move(error), stackTrace);
    }

private:
    QString m_tag;
};
