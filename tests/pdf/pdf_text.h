#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What a generated PDF holds, read back with QtPdf.
struct PdfText
{
    QStringList pages; // text of each page
    QString title;
    QString author;
    QString subject;
    QString creator;
    QList<QSizeF> pageSizes; // in points
    // Names of the fonts the document sets text in (subset prefix removed),
    // sorted; e.g. {"Roboto", "Roboto-Bold"}.
    QStringList fonts;

    static PdfText read(const QByteArray &pdf);
    // Text of a page with all white space removed. QtPdf's extractor takes
    // the text of a page full of table rows for vertical writing and puts a
    // line break between letters; checks of such pages compare this form.
    QString compact(int page) const;
};
