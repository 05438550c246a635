#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The whole-file rewrite of a PDF's information dictionary by qpdf. It lives
// in a module of its own, data/libapp_qpdf.so, which pdf_metadata.cpp loads
// the first time a file needs it, so qpdf and what it brings are not loaded
// at start.
extern "C" {
// `pdf` rewritten with /Author and /Subject set where not empty, and /Creator
// removed when `dropCreator`; false with qpdf's own text in `error` when it
// cannot read or write the file.
Q_DECL_EXPORT bool nuvela_qpdf_rewrite_info(const QByteArray &pdf, const QString &author,
                                            const QString &subject, bool dropCreator,
                                            QByteArray &out, QString &error);
}

using PdfQpdfRewrite = decltype(&nuvela_qpdf_rewrite_info);
