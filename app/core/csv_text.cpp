#include "csv_text.h"

#include <QStringDecoder>

namespace CsvText {

QString decodeWindows1254(const QByteArray &bytes)
{
    // 0x80..0x9F as Windows-1252 (0 where the code page has no character),
    // then Latin-1 with the six Turkish letters in place of Ð Ý Þ ð ý þ.
    static constexpr char16_t low[32]
        = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
           0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};
    QString out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0)
            c = low[b - 0x80] ? low[b - 0x80] : char16_t(0xFFFD);
        else if (b == 0xD0)
            c = u'Ğ';
        else if (b == 0xDD)
            c = u'İ';
        else if (b == 0xDE)
            c = u'Ş';
        else if (b == 0xF0)
            c = u'ğ';
        else if (b == 0xFD)
            c = u'ı';
        else if (b == 0xFE)
            c = u'ş';
        out.append(QChar(c));
    }
    return out;
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return decodeWindows1254(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QChar separatorOf(const QString &text)
{
    const qsizetype end = text.indexOf(u'\n');
    const QStringView first = QStringView(text).left(end < 0 ? text.size() : end);
    return first.count(u';') > first.count(u',') ? u';' : u',';
}

bool records(const QString &text, QChar separator, QList<QStringList> &records, QList<int> &lines)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool any = false; // the current record has content
    int line = 1;
    int recordLine = 1;
    const auto endRecord = [&] {
        fields << field;
        field.clear();
        bool blank = true;
        for (const QString &f : std::as_const(fields))
            blank = blank && f.trimmed().isEmpty();
        if (any && !blank) {
            records << fields;
            lines << recordLine;
        }
        fields.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c != u'\r') {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            if (!any)
                recordLine = line;
            any = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
            if (!any)
                recordLine = line;
            any = true;
        } else if (c == u'\n') {
            endRecord();
            ++line;
        } else if (c != u'\r') {
            if (!any)
                recordLine = line;
            any = true;
            field += c;
        }
    }
    if (quoted)
        return false;
    endRecord();
    return true;
}

} // namespace CsvText
