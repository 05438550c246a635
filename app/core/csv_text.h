#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// CSV text as people save it: RFC 4180 quoting (fields in double quotes may
// hold the separator, line breaks and doubled quotes), CR LF or LF line ends,
// UTF-8 with or without a byte-order mark, or Windows-1254 (Turkish) from
// older spreadsheet programs.
namespace CsvText {

// The file's text: UTF-8 (its byte-order mark dropped) when the bytes are
// valid UTF-8, else decoded as Windows-1254.
QString decode(const QByteArray &bytes);
QString decodeWindows1254(const QByteArray &bytes);

// "," or ";": the one that splits the first line into more pieces (a tie gives ",").
QChar separatorOf(const QString &text);

// Splits text into records of fields, blank lines left out; the line number
// each record starts on goes to `lines`. False when a quoted field is never
// closed.
bool records(const QString &text, QChar separator, QList<QStringList> &records, QList<int> &lines);

} // namespace CsvText
