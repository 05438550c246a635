#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// CSV text as people save it: RFC 4180 quoting (fields in double quotes may
// hold the separator, line breaks and doubled quotes), CR LF or LF line ends,
// UTF-8 with or without a byte-order mark, or Windows-1254 (Turkish) from
// older spreadsheet programs.
namespace CsvText {

// The longest cell and the longest line a file may hold (characters).
inline constexpr qsizetype kMaxCell = 10000;
inline constexpr qsizetype kMaxLine = 100000;

// The encodings a reader takes: UTF-8 and UTF-16 with its byte-order mark,
// and Windows-1254 where older files are welcome.
enum class Encodings { unicode, unicodeOrWindows1254 };

struct Read
{
    QString text;
    std::optional<QString> error; // why the file cannot be read, in Turkish
};

// The one rule of every CSV reader: the text by its byte-order mark, else
// UTF-8, else (where allowed) Windows-1254 when no line of it is UTF-8; a
// file with NUL or other control characters, with lines of two encodings or
// with a line longer than kMaxLine is refused with the line it fails on.
Read read(const QByteArray &bytes, Encodings encodings);

// Windows-1254 (Turkish) bytes as text.
QString decodeWindows1254(const QByteArray &bytes);

// "," or ";": the one that splits the first line into more pieces (a tie gives ",").
QChar separatorOf(const QString &text);

// Splits text into records of fields, blank lines left out; the line number
// each record starts on goes to `lines`. False, with the reason in `error`,
// when a quoted field is never closed or a cell is longer than kMaxCell.
bool records(const QString &text,
             QChar separator,
             QList<QStringList> &records,
             QList<int> &lines,
             QString *error = nullptr);

} // namespace CsvText
