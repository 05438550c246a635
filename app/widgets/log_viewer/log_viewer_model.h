#pragma once

#include "core/json.h"
#include "core/logging/log_record.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

// What the log viewer shows of the memory ring, and the texts it copies and
// exports. Rows are the filtered records, oldest first.
class LogViewerModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { RecordRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // Records at or above `minimum` whose tag or message holds `search`
    // (lower-cased, kept as typed) when it has a non-blank character.
    static QList<LogRecord> filter(const QList<LogRecord> &records, LogLevel minimum,
                                   const QString &search);
    // Records per level over the whole ring.
    static QMap<LogLevel, int> counts(const QList<LogRecord> &records);
    static QColor levelColor(LogLevel level);

    // The long-press line: "<iso> <label> [<tag>] <msg>[ | <ctx>]".
    static QString copyLine(const LogRecord &record);
    // Copy all: tab-separated lines joined by "\n".
    static QString copyAllText(const QList<LogRecord> &records);
    // One JSON line: ts, lvl, tag, msg, repeat (> 1), ctx (when present), err.
    static Json jsonLine(const LogRecord &record);
    static QString jsonLines(const QList<LogRecord> &records);
    // "nuvela-log-2025-03-14T09-26-53.jsonl"
    static QString exportFileName(const QDateTime &localTime);

    void setRecords(QList<LogRecord> records);
    const QList<LogRecord> &records() const { return m_records; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<LogRecord> m_records;
};
