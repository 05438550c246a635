/*
 * Builds CSV text from rows of cells under a Dialect. The text() and utf8() forms end in joined(),
 * which writes the byte-order mark, a ready header line and then the rows through line(). That
 * passes each cell with its column index to cell(), where the formula guard, line breaks and
 * quoting are settled in that order. Headers take their own path through headerLine(). Nothing is
 * kept between calls.
 */
#include "csv_writer.h"

#include <QRegularExpression>

namespace {
// The pattern requires a sign, since a text starting with a digit has already returned false.
// "-250" matches and stays a number; "-2+3" does not match and counts as a formula.
bool startsLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first != u'=' && first != u'+' && first != u'-' && first != u'@')
        return false;
    static const QRegularExpression plainNumber(QStringLiteral(R"(^[+-]\d+(?:[.,]\d+)*$)"));
    return !plainNumber.match(text).hasMatch();
}

QString withoutLineBreaks(const QString &text, const QString &replacement)
{
    QString out = text;
    // CR LF goes first so that the pair becomes one replacement; taken singly, its two characters
    // would give two.
    out.replace(QStringLiteral("\r\n"), replacement);
    out.replace(u'\n', replacement);
    out.replace(u'\r', replacement);
    return out;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}
} // namespace

namespace CsvWriter {

Dialect comma()
{
    return {};
}

Dialect personnel()
{
    Dialect d;
    d.quote = Quote::always;
    d.byteOrderMark = true;
    d.header = Header::quotedUndoubled;
    return d;
}

Dialect semicolon()
{
    Dialect d;
    d.separator = u';';
    d.quote = Quote::never;
    d.separatorInCell = QStringLiteral(",");
    d.lineBreakInCell = QStringLiteral(" ");
    return d;
}

QString guarded(const QString &cell)
{
    return startsLikeFormula(cell) ? u'\'' + cell : cell;
}

QString cell(const QString &text, const Dialect &d, int column)
{
    // The guard runs before quoting so that the apostrophe lands inside the quotes, where a reader
    // takes it as part of the cell.
    QString out = d.formulaGuard ? guarded(text) : text;
    if (d.lineBreakInCell)
        out = withoutLineBreaks(out, *d.lineBreakInCell);
    // The bounds test keeps at() in range for column -1 and for rows wider than the list.
    const Quote quote
        = column >= 0 && column < d.columnQuotes.size() ? d.columnQuotes.at(column) : d.quote;
    // Judged on the text after the steps above, so a line break already replaced by a blank no
    // longer calls for quotes.
    const bool needed = out.contains(d.separator) || out.contains(u'"') || hasLineBreak(out);
    if (quote == Quote::always || (quote == Quote::asNeeded && needed)) {
        out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + out + u'"';
    }
    // An asNeeded cell that gets here holds nothing to replace. Under semicolon(), "a;b" becomes
    // "a,b", and a quote inside the cell stays single.
    if (quote == Quote::never) {
        out.replace(d.separator, d.separatorInCell);
        out = withoutLineBreaks(out, QStringLiteral(" "));
    }
    return out;
}

QString line(const QStringList &cells, const Dialect &d)
{
    QString out;
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += d.separator;
        out += cell(cells.at(i), d, i);
    }
    return out + d.lineEnd;
}

QString headerLine(const QStringList &names, const Dialect &d)
{
    QStringList cells;
    cells.reserve(names.size());
    for (const QString &name : names) {
        const QString oneLine = withoutLineBreaks(name, QStringLiteral(" "));
        cells.append(d.header == Header::quotedUndoubled ? QString(u'"' + oneLine + u'"')
                                                         : oneLine);
    }
    return cells.join(d.separator) + d.lineEnd;
}

namespace {
QString joined(const QString *header, const QList<QStringList> &rows, const Dialect &d)
{
    QString out;
    if (d.byteOrderMark)
        out += QChar(0xFEFF);
    // A null header writes nothing, while a header with no names still gives a line holding just
    // the line end.
    if (header)
        out += *header;
    for (const QStringList &row : rows)
        out += line(row, d);
    return out;
}
} // namespace

QString text(const QList<QStringList> &rows, const Dialect &d)
{
    return joined(nullptr, rows, d);
}

QByteArray utf8(const QList<QStringList> &rows, const Dialect &d)
{
    return text(rows, d).toUtf8();
}

QString text(const QStringList &header, const QList<QStringList> &rows, const Dialect &d)
{
    const QString first = headerLine(header, d);
    return joined(&first, rows, d);
}

QByteArray utf8(const QStringList &header, const QList<QStringList> &rows, const Dialect &d)
{
    return text(header, rows, d).toUtf8();
}

} // namespace CsvWriter
