/*
 * Loads a PDF with QPdfDocument and copies its page texts, sizes and metadata into plain fields,
 * while the font names are searched for in the raw bytes.
 */
#include "pdf_text.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>

PdfText PdfText::read(const QByteArray &pdf)
{
    PdfText out;
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    // Bytes that do not load give an empty result, which callers notice as zero pages.
    if (document.status() != QPdfDocument::Status::Ready)
        return out;
    for (int i = 0; i < document.pageCount(); ++i) {
        out.pages.append(document.getAllText(i).text());
        out.pageSizes.append(document.pagePointSize(i));
    }
    out.title = document.metaData(QPdfDocument::MetaDataField::Title).toString();
    out.author = document.metaData(QPdfDocument::MetaDataField::Author).toString();
    out.subject = document.metaData(QPdfDocument::MetaDataField::Subject).toString();
    out.creator = document.metaData(QPdfDocument::MetaDataField::Creator).toString();
    // Font dictionaries are not compressed: their names stand in the bytes.
    static const QRegularExpression baseFont(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/\\[\\]<>()]+)"));
    // "/BaseFont /ABCDEF+Roboto-Bold" gives "Roboto-Bold", stored once however often it occurs.
    for (auto it = baseFont.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!out.fonts.contains(name))
            out.fonts.append(name);
    }
    out.fonts.sort();
    return out;
}

QString PdfText::compact(int page) const
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // An index outside the list gives an empty text. remove changes its string, hence the copy.
    return QString(pages.value(page)).remove(space);
}
