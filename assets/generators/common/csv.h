/*
 * Loads a whole file into memory and hands out its rows one by one through a single forward
 * cursor. The constructor uses up the first row to map column names to positions, so the first
 * next() of a caller returns data. Callers test ok(), loop on next() until it is false, and read
 * cells by name with get() from the row just filled.
 */
#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

// RFC 4180 rows of a UTF-8 CSV file, first row as header.
class Csv
{
public:
    explicit Csv(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        m_text = QString::fromUtf8(f.readAll());
        QStringList header;
        if (next(header)) {
            for (int i = 0; i < header.size(); ++i)
                m_columns.insert(header[i], i);
        }
    }
    // False when the file could not be opened or is empty, as no header was read then.
    bool ok() const { return !m_columns.isEmpty(); }
    // Inside quotes, commas and line breaks belong to the field and a doubled quote is one quote:
    // "a ""b"", c",d gives two fields, a "b", c and d. A blank line gives a row with one empty
    // field, and a last line without a line break still counts.
    bool next(QStringList &row)
    {
        row.clear();
        if (m_pos >= m_text.size())
            return false;
        QString field;
        bool quoted = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (quoted) {
                if (c == u'"') {
                    if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                        field += u'"';
                        ++m_pos;
                    } else {
                        quoted = false;
                    }
                } else {
                    field += c;
                }
            } else if (c == u'"') {
                quoted = true;
            } else if (c == u',') {
                row.append(field);
                field.clear();
            } else if (c == u'\n') {
                break;
            } else if (c != u'\r') {
                field += c;
            }
        }
        row.append(field);
        return true;
    }
    // An unknown column and a row too short to reach it both give an empty string, the same as an
    // empty cell.
    QString get(const QStringList &row, const char *column) const
    {
        const int i = m_columns.value(QLatin1String(column), -1);
        return i >= 0 && i < row.size() ? row[i].trimmed() : QString();
    }

private:
    QString m_text;
    qsizetype m_pos = 0;
    QHash<QString, int> m_columns;
};
