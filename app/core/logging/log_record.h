#pragma once

#include "core/json.h"
#include "log_level.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <exception>
#include <optional>

// An error attached to a record: its type name and its text.
struct LogError
{
    QString type;
    QString text;

    static LogError fromException(const std::exception &e);
    static LogError fromCurrentException();
    static LogError message(const QString &text, const QString &type = QStringLiteral("Hata"));
};

// One logged event; immutable once built.
struct LogRecord
{
    qint64 timeUs = 0; // local time of the call, µs since the epoch
    LogLevel level = LogLevel::info;
    QString tag;
    QString message;
    std::optional<LogError> error;
    QString stackTrace; // empty: none
    std::optional<Json> context; // an object, or none
    int repeatCount = 1;

    // "<severity>|<tag>|<message>|<error type>"
    QString fingerprint() const;
    LogRecord copyWith(int repeat) const;
    QDateTime localTime() const;
    // 2025-03-14T09:26:53.123, with three more digits when the µs are not zero.
    QString isoTime() const;
    // 09:26:53.123
    QString shortTime() const;
    bool hasContextEntries() const { return context && context->is_object() && !context->empty(); }
};

Q_DECLARE_METATYPE(LogRecord)
