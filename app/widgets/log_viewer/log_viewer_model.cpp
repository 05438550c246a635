/*
 * Turns log records into what the viewer shows, copies and exports, and serves the shown ones as a
 * flat list model. The static functions work on the list passed in and touch no model state:
 * filter() makes the list that setRecords() then stores, and data() hands whole records to the row
 * delegate. The copy and export texts come from the same records, so they carry full, unelided
 * fields.
 */
#include "log_viewer_model.h"

#include "core/turkish_text.h"

QList<LogRecord> LogViewerModel::filter(const QList<LogRecord> &records, LogLevel minimum,
                                        const QString &search)
{
    // Trimming decides just whether there is a search; the needle keeps its spaces, so " db"
    // matches only where a space precedes it.
    const bool searching = !search.trimmed().isEmpty();
    const QString needle = TurkishText::simpleLower(search);
    QList<LogRecord> kept;
    for (const LogRecord &r : records) {
        if (LogLevels::severity(r.level) < LogLevels::severity(minimum))
            continue;
        if (searching && !TurkishText::simpleLower(r.tag).contains(needle)
            && !TurkishText::simpleLower(r.message).contains(needle))
            continue;
        kept.append(r);
    }
    return kept;
}

QMap<LogLevel, int> LogViewerModel::counts(const QList<LogRecord> &records)
{
    // Levels without records get no entry; value() on the map then gives 0.
    QMap<LogLevel, int> perLevel;
    for (const LogRecord &r : records)
        ++perLevel[r.level];
    return perLevel;
}

QColor LogViewerModel::levelColor(LogLevel level)
{
    switch (level) {
    case LogLevel::trace: return QColor::fromRgba(0xFF9E9E9E);
    case LogLevel::debug: return QColor::fromRgba(0xFF1976D2);
    case LogLevel::info: return QColor::fromRgba(0xFF2E7D32);
    case LogLevel::warn: return QColor::fromRgba(0xFFF57C00);
    case LogLevel::error: return QColor::fromRgba(0xFFC62828);
    case LogLevel::fatal: return QColor::fromRgba(0xFF6A1B9A);
    }
    return Qt::black;
}

QString LogViewerModel::copyLine(const LogRecord &r)
{
    QString line = r.isoTime() + u' ' + LogLevels::label(r.level) + QStringLiteral(" [") + r.tag
                   + QStringLiteral("] ") + r.message;
    if (r.context)
        line += QStringLiteral(" | ") + json::dumpString(*r.context);
    return line;
}

QString LogViewerModel::copyAllText(const QList<LogRecord> &records)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const LogRecord &r : records) {
        QString line = r.isoTime() + u'\t' + LogLevels::label(r.level) + u'\t' + r.tag + u'\t'
                       + r.message;
        if (r.context)
            line += u'\t' + json::dumpString(*r.context);
        lines.append(line);
    }
    return lines.join(u'\n');
}

Json LogViewerModel::jsonLine(const LogRecord &r)
{
    Json line = Json::object();
    line["ts"] = r.isoTime().toStdString();
    line["lvl"] = LogLevels::label(r.level).toStdString();
    line["tag"] = r.tag.toStdString();
    line["msg"] = r.message.toStdString();
    if (r.repeatCount > 1)
        line["repeat"] = r.repeatCount;
    // Stored as nested JSON, not as quoted text, so a reader of the export can address its fields.
    if (r.context)
        line["ctx"] = *r.context;
    if (r.error)
        line["err"] = r.error->text.toStdString();
    return line;
}

// No newline follows the last line, and an empty list gives an empty string, which the export
// takes as nothing to share.
QString LogViewerModel::jsonLines(const QList<LogRecord> &records)
{
    QStringList lines;
    lines.reserve(records.size());
    for (const LogRecord &r : records)
        lines.append(json::dumpString(jsonLine(r)));
    return lines.join(u'\n');
}

QString LogViewerModel::exportFileName(const QDateTime &localTime)
{
    // 2025-03-14T09:26:53.589 becomes 2025-03-14T09-26-53.589, and the first 19 characters drop
    // the milliseconds. Colons are not allowed in Windows file names.
    const QString stamp = localTime.toString(Qt::ISODateWithMs).replace(u':', u'-').left(19);
    return QStringLiteral("nuvela-log-") + stamp + QStringLiteral(".jsonl");
}

void LogViewerModel::setRecords(QList<LogRecord> records)
{
    // The swap must happen between the two reset calls, so that views drop their old indexes and
    // read the rows anew.
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
}

int LogViewerModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant LogViewerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const LogRecord &r = m_records.at(index.row());
    switch (role) {
    case RecordRole: return QVariant::fromValue(r);
    case Qt::DisplayRole: return copyLine(r);
    default: return {};
    }
}
