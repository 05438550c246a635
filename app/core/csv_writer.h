#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// CSV text in the dialects the back office writes: the separator, which
// cells are quoted, a byte-order mark, and what a separator, quote or line
// break inside a cell becomes. A cell that a spreadsheet would run as a
// formula (starting with "=", "+", "-" or "@") gets a leading "'"; a plain
// number ("-250", "+12,5") stays as it is.
namespace CsvWriter {

enum class Quote { always, asNeeded, never };

// How the header line is written: its texts as they are (fixed names, the
// keys of a first row), or each in quotes with a quote inside left single
// (the personnel files). A header is never guarded as a formula; a line
// break in it becomes a blank, so it stays one line.
enum class Header { asIs, quotedUndoubled };

struct Dialect
{
    QChar separator = u',';
    Quote quote = Quote::asNeeded;
    // Per column, in place of `quote` (a shorter list leaves the rest to it).
    QList<Quote> columnQuotes;
    bool byteOrderMark = false;
    QString lineEnd = QStringLiteral("\n");
    // A separator inside a cell that is not quoted becomes this.
    QString separatorInCell = QStringLiteral(" ");
    // A line break inside a cell becomes this; none keeps it (a cell that is
    // not quoted never keeps one: it becomes a blank).
    std::optional<QString> lineBreakInCell;
    bool formulaGuard = true;
    Header header = Header::asIs;
};

// RFC 4180: "," separated, quoted where needed, quotes doubled.
Dialect comma();
// The personnel files: byte-order mark, every cell quoted, "," separated.
Dialect personnel();
// The finance texts: ";" separated, nothing quoted, ";" in a cell becomes
// "," and a line break a blank.
Dialect semicolon();

// The cell as written in column `column` (-1: the dialect's quoting).
QString cell(const QString &text, const Dialect &dialect, int column = -1);
// One line with its line end.
QString line(const QStringList &cells, const Dialect &dialect);
// The header line with its line end.
QString headerLine(const QStringList &names, const Dialect &dialect);
// Every row; the byte-order mark (U+FEFF) first when the dialect has one.
QString text(const QList<QStringList> &rows, const Dialect &dialect);
QByteArray utf8(const QList<QStringList> &rows, const Dialect &dialect);
// The header line, then every row (an empty list gives the header alone).
QString text(const QStringList &header, const QList<QStringList> &rows, const Dialect &dialect);
QByteArray utf8(const QStringList &header, const QList<QStringList> &rows,
                const Dialect &dialect);

// The formula guard alone.
QString guarded(const QString &cell);

} // namespace CsvWriter
