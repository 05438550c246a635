/*
 * Turns the bytes of a CSV file into checked text and splits such text into records. read() picks
 * the encoding and refuses control characters and overlong lines; separatorOf() chooses the
 * separator from the first line; records() walks the text character by character, tracking quotes
 * and line numbers. No state is kept between calls, and bad input comes back as a Turkish message,
 * often naming the line.
 */
#include "csv_text.h"

#include <QStringDecoder>

#include <algorithm>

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
        // 0x80 gives low[0], the euro sign; 0x81 has a 0 entry and becomes the replacement
        // character U+FFFD.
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

namespace {
bool validUtf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error, instead of holding it for a
    // following call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes); // the decoding runs on this conversion
    return !utf8.hasError();
}

bool ascii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// The first line of a file that is not wholly UTF-8 whose encoding differs
// from that of the first line with letters beyond ASCII; 0 when all agree.
int lineOfOtherEncoding(const QByteArray &bytes)
{
    std::optional<bool> firstIsUtf8;
    int line = 0;
    for (qsizetype start = 0; start <= bytes.size();) {
        // A newline byte never occurs inside a multi-byte UTF-8 sequence, so splitting here cannot
        // make a valid line look broken.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        ++line;
        const QByteArrayView text = QByteArrayView(bytes).sliced(start, end - start);
        // Plain ASCII reads the same in both encodings, so such a line says nothing about which
        // one is used.
        if (!ascii(text)) {
            const bool utf8 = validUtf8(text);
            if (!firstIsUtf8)
                firstIsUtf8 = utf8;
            else if (*firstIsUtf8 != utf8)
                return line;
        }
        start = end + 1;
    }
    return 0;
}

bool controlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u < 0xA0);
}

int lineAt(const QString &text, qsizetype at)
{
    return int(QStringView(text).left(at).count(u'\n')) + 1;
}

QString notText(int line)
{
    return QStringLiteral(
               "Dosya metin değil: satır %1 denetim karakteri içeriyor. Bir CSV dosyası seçin.")
        .arg(line);
}

QString longCell(int line)
{
    return QStringLiteral("Satır %1: bir hücre çok uzun (en fazla %2 karakter).")
        .arg(line)
        .arg(kMaxCell);
}
} // namespace

Read read(const QByteArray &bytes, Encodings encodings)
{
    Read out;
    // The order of the tests matters. UTF-16 text is normally full of zero bytes, so its mark is
    // looked for before the zero-byte test; a zero byte is valid UTF-8, so that test comes before
    // the UTF-8 one. Windows-1254 comes last because it would accept nearly any bytes.
    const bool utf16le = bytes.startsWith("\xFF\xFE");
    if (utf16le || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(utf16le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        out.text = utf16(QByteArrayView(bytes).sliced(2));
        if (utf16.hasError()) {
            out.error = QStringLiteral("Dosya UTF-16 olarak okunamadı: bozuk karakterler var. "
                                       "Dosyayı UTF-8 olarak kaydedip yeniden deneyin.");
            return out;
        }
    } else if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        out.error = notText(int(std::count(bytes.cbegin(), bytes.cbegin() + nul, '\n')) + 1);
        return out;
    } else if (validUtf8(bytes)) {
        out.text = QString::fromUtf8(bytes);
        if (out.text.startsWith(QChar(0xFEFF)))
            out.text.remove(0, 1);
    } else if (encodings == Encodings::unicode) {
        out.error = QStringLiteral(
            "Dosya UTF-8 kodlamasında değil. Dosyayı UTF-8 olarak kaydedip yeniden deneyin.");
        return out;
    } else if (const int line = lineOfOtherEncoding(bytes)) {
        out.error = QStringLiteral("Satır %1 dosyanın geri kalanından farklı bir karakter "
                                   "kodlamasında. Dosyayı tek kodlamayla (UTF-8) kaydedip "
                                   "yeniden deneyin.")
                        .arg(line);
        return out;
    } else {
        out.text = decodeWindows1254(bytes);
    }
    // Works on the decoded text, so the same limits hold for every encoding. A line of exactly
    // kMaxLine characters passes and one more fails; the newline is not counted.
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < out.text.size(); ++i) {
        const QChar c = out.text.at(i);
        if (controlCharacter(c)) {
            out.error = notText(lineAt(out.text, i));
            out.text.clear();
            return out;
        }
        if (c == u'\n')
            lineStart = i + 1;
        else if (i - lineStart >= kMaxLine) {
            out.error = QStringLiteral("Satır %1 çok uzun (en fazla %2 karakter).")
                            .arg(lineAt(out.text, i))
                            .arg(kMaxLine);
            out.text.clear();
            return out;
        }
    }
    return out;
}

QChar separatorOf(const QString &text)
{
    const qsizetype end = text.indexOf(u'\n');
    const QStringView first = QStringView(text).left(end < 0 ? text.size() : end);
    // A tie, or neither present, gives the comma: "a;b,c" has one of each and is split at the
    // comma.
    return first.count(u';') > first.count(u',') ? u';' : u',';
}

// Appends to `records` and `lines` in step, so one index gives a record and the line it starts on.
// Neither list is cleared first, and after a false return they keep the records completed before
// the error.
bool records(const QString &text,
             QChar separator,
             QList<QStringList> &records,
             QList<int> &lines,
             QString *error)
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
        // A line such as ";;" has fields but no text and is dropped like an empty one.
        if (any && !blank) {
            records << fields;
            lines << recordLine;
        }
        fields.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tested before the character is handled, so an overlong cell is caught at its separator
        // or newline, before the field is cleared; the test after the loop covers a cell that ends
        // the text.
        if (field.size() > kMaxCell) {
            if (error)
                *error = longCell(line);
            return false;
        }
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one: "a""b" gives a"b, and the extra
                // step skips the second.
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
    if (quoted || field.size() > kMaxCell) {
        if (error)
            *error = quoted ? QStringLiteral("CSV okunamadı: kapanmamış bir tırnak işareti var.")
                            : longCell(line);
        return false;
    }
    // Closes a last line that has no newline; after a final newline `any` is false and nothing is
    // added.
    endRecord();
    return true;
}

} // namespace CsvText
