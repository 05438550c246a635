/*
 * Puts author and subject into a finished PDF and can drop its creator entry. apply() first lets
 * appendInfo() add a new information object, table and trailer behind the unchanged bytes. The
 * parsing helpers accept a narrow layout and answer nullopt for anything else, which sends the
 * document to the qpdf module instead. If that fails as well, apply() throws PdfError.
 */
#include "pdf_metadata.h"

#include "pdf_document.h"
#include "pdf_error.h"
#include "pdf_qpdf_rewrite.h"

#include "core/side_module.h"

#include <optional>

namespace {

// A PDF string of any text: UTF-16BE with its byte order mark, in hex.
QByteArray hexString(const QString &text)
{
    // "Aş" becomes <feff0041015f>. Hex needs no escaping of parentheses or backslashes, and a
    // surrogate pair is simply written as its two units.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar ch : text) {
        utf16.append(char(ch.unicode() >> 8));
        utf16.append(char(ch.unicode() & 0xFF));
    }
    return '<' + utf16.toHex() + '>';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    return isSpace(c) || QByteArrayView("()<>[]{}/%").contains(c);
}

// The end of the string, name or plain token starting at `at`; -1 when it
// is none of these or runs past the end.
qsizetype tokenEnd(QByteArrayView pdf, qsizetype at)
{
    const qsizetype size = pdf.size();
    if (at >= size)
        return -1;
    if (pdf[at] == '(') {
        int depth = 0;
        for (qsizetype i = at; i < size; ++i) {
            // The character after a backslash is skipped, so in "(a\)b)" the escaped parenthesis
            // does not close the string and the end is 6, not 4.
            if (pdf[i] == '\\')
                ++i;
            else if (pdf[i] == '(')
                ++depth;
            else if (pdf[i] == ')' && --depth == 0)
                return i + 1;
        }
        return -1;
    }
    if (pdf[at] == '<') {
        const qsizetype close = pdf.indexOf('>', at);
        // A second '<' before the '>' means a dictionary and not a hex string.
        return close < 0 || pdf.sliced(at + 1, close - at - 1).contains('<') ? -1 : close + 1;
    }
    // The slash of a name is itself a delimiter, so the scan starts behind it. A token starting
    // with another delimiter, such as '[', gives -1.
    qsizetype i = at + (pdf[at] == '/' ? 1 : 0);
    while (i < size && !isDelimiter(pdf[i]))
        ++i;
    return i > at ? i : -1;
}

// The entries of a plain dictionary whose values are single tokens (the
// information dictionary QPdfWriter writes), from just after its "<<".
std::optional<QList<std::pair<QByteArray, QByteArray>>> entries(QByteArrayView pdf, qsizetype at)
{
    QList<std::pair<QByteArray, QByteArray>> out;
    const auto skip = [&] {
        while (at < pdf.size() && isSpace(pdf[at]))
            ++at;
    };
    for (;;) {
        skip();
        if (pdf.sliced(at).startsWith(">>"))
            return out;
        if (at >= pdf.size() || pdf[at] != '/')
            return std::nullopt;
        const qsizetype keyEnd = tokenEnd(pdf, at);
        if (keyEnd < 0)
            return std::nullopt;
        const QByteArray key = pdf.sliced(at, keyEnd - at).toByteArray();
        at = keyEnd;
        skip();
        const qsizetype valueEnd = tokenEnd(pdf, at);
        // A name as value is left to qpdf. A reference such as "5 0 R" is refused one round later:
        // "5" is taken as the value, and the "0" after it is no key.
        if (valueEnd < 0 || pdf[at] == '/')
            return std::nullopt;
        out.append({key, pdf.sliced(at, valueEnd - at).toByteArray()});
        at = valueEnd;
    }
}

// The document with its information dictionary replaced through an
// incremental update (a new revision of that one object appended after
// the end); nullopt when the file is not laid out as QPdfWriter writes it
// (a single cross-reference table, an information dictionary, no earlier
// update).
std::optional<QByteArray> appendInfo(const QByteArray &pdf, const PdfDocumentInfo &info)
{
    const QByteArrayView all(pdf);
    const qsizetype start = all.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    qsizetype at = start + 9;
    while (at < all.size() && isSpace(all[at]))
        ++at;
    const qsizetype numberEnd = tokenEnd(all, at);
    bool ok = false;
    const qsizetype xref = numberEnd < 0 ? -1 : all.sliced(at, numberEnd - at).toLongLong(&ok);
    // The offset has to lead to a plain table; a cross-reference stream starts with an object
    // number instead of "xref" and is refused.
    if (!ok || xref <= 0 || xref >= start || !all.sliced(xref).startsWith("xref"))
        return std::nullopt;

    const qsizetype trailer = all.lastIndexOf("trailer", start);
    const qsizetype open = trailer < 0 ? -1 : all.indexOf("<<", trailer);
    const qsizetype close = open < 0 ? -1 : all.lastIndexOf(">>", start);
    if (trailer < xref || open < 0 || close < open)
        return std::nullopt;
    const QByteArrayView trailerBody = all.sliced(open + 2, close - open - 2);
    // /Prev marks an earlier update, whose objects this single-table reading would miss. In an
    // encrypted file the new strings would have to be encrypted too.
    if (trailerBody.contains("/Prev") || trailerBody.contains("/Encrypt"))
        return std::nullopt;
    const qsizetype infoKey = trailerBody.indexOf("/Info");
    if (infoKey < 0)
        return std::nullopt;
    const int infoObject
        = trailerBody.sliced(infoKey + 5).toByteArray().trimmed().split(' ').value(0).toInt();
    if (infoObject <= 0)
        return std::nullopt;

    // The table's single section "first count", then 20-byte entries.
    const auto number = [&](qsizetype *from, bool *fine) {
        while (*from < all.size() && isSpace(all[*from]))
            ++*from;
        const qsizetype end = tokenEnd(all, *from);
        // Without a token here fine turns false and *from becomes -1, so the caller must test the
        // flag before using the position.
        const qint64 value = end < 0 ? 0 : all.sliced(*from, end - *from).toLongLong(fine);
        *fine = *fine && end > 0;
        *from = end;
        return value;
    };
    qsizetype cursor = xref + 4;
    const qint64 first = number(&cursor, &ok);
    const qint64 count = ok ? number(&cursor, &ok) : 0;
    if (!ok || infoObject < first || infoObject >= first + count)
        return std::nullopt;
    while (cursor < all.size() && (all[cursor] == ' ' || all[cursor] == '\r'))
        ++cursor;
    // Entries start after the line feed. With first 0, object 3 lies 60 bytes further on; its 10
    // digits of offset, a space, 5 digits of generation and a space put the 'n' at byte 17.
    const qsizetype entry = cursor + 1 + 20 * qsizetype(infoObject - first);
    if (cursor >= all.size() || all[cursor] != '\n' || entry + 20 > trailer)
        return std::nullopt;
    const qsizetype objectAt = all.sliced(entry, 10).toLongLong(&ok);
    const QByteArray objectHead = QByteArray::number(infoObject) + " 0 obj";
    if (!ok || all.sliced(entry + 17, 1) != "n" || objectAt <= 0 || objectAt >= xref
        || !all.sliced(objectAt).startsWith(objectHead))
        return std::nullopt;
    const qsizetype dict = all.indexOf("<<", objectAt);
    const auto old = dict < 0 ? std::nullopt : entries(all, dict + 2);
    if (!old)
        return std::nullopt;

    QByteArray object = objectHead + "\n<<\n";
    for (const auto &[key, value] : *old) {
        // Old values are dropped so that no key appears twice; an empty author or subject
        // therefore removes its entry. Other entries are copied byte for byte.
        if (key == "/Author" || key == "/Subject" || (key == "/Creator" && info.creator.isEmpty()))
            continue;
        object += key + ' ' + value + '\n';
    }
    if (!info.author.isEmpty())
        object += "/Author " + hexString(info.author) + '\n';
    if (!info.subject.isEmpty())
        object += "/Subject " + hexString(info.subject) + '\n';
    object += ">>\nendobj\n";

    // The old bytes stay in place, which keeps the offsets in the old table valid.
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype newObject = out.size();
    out += object;
    const qsizetype newXref = out.size();
    // The entry must be exactly 20 bytes: offset 48213 gives "0000048213 00000 n " and a line
    // feed.
    out += "xref\n" + QByteArray::number(infoObject) + " 1\n"
           + QByteArray::number(newObject).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads readers to the old table for the other objects. The copied trailer entries,
    // /Size among them, still hold because no object number is added.
    out += "trailer\n<<" + trailerBody.toByteArray() + "/Prev " + QByteArray::number(xref)
           + "\n>>\nstartxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return out;
}

// The qpdf module, loaded at its first use and kept to the end.
class QpdfModule
{
public:
    // The compiler cannot check this cast: the exported function and PdfQpdfRewrite must keep the
    // same signature.
    QpdfModule()
        : m_rewrite(reinterpret_cast<PdfQpdfRewrite>(SideModule::resolve(
              QStringLiteral("libapp_qpdf.so"), "nuvela_qpdf_rewrite_info", m_error)))
    {
    }

    static const QpdfModule &instance()
    {
        // Built once, at the first call; a failed load is kept too and not tried again.
        static const QpdfModule module;
        return module;
    }

    PdfQpdfRewrite rewrite() const { return m_rewrite; }
    QString error() const { return m_error; }

private:
    // Must stay declared before m_rewrite, whose initializer already passes this string to
    // resolve().
    QString m_error;
    PdfQpdfRewrite m_rewrite = nullptr;
};

} // namespace

namespace PdfMetadata {

QByteArray apply(const QByteArray &pdf, const PdfDocumentInfo &info)
{
    // A creator in info is not written, it only keeps the existing entry; with no author or
    // subject either, nothing is left to change.
    if (info.author.isEmpty() && info.subject.isEmpty() && !info.creator.isEmpty())
        return pdf;
    // Appending is instant; a rewrite by qpdf reads and writes every object.
    if (std::optional<QByteArray> appended = appendInfo(pdf, info))
        return *std::move(appended);
    const QpdfModule &qpdf = QpdfModule::instance();
    QByteArray out;
    // Starts as the load error, so the exception can say why when there is no function to call.
    QString error = qpdf.error();
    if (qpdf.rewrite() != nullptr
        && qpdf.rewrite()(pdf, info.author, info.subject, info.creator.isEmpty(), out, error))
        return out;
    throw PdfError(QStringLiteral("PDF bilgileri yazılamadı: %1").arg(error));
}

} // namespace PdfMetadata
