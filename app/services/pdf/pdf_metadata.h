#pragma once

#include <QByteArray>

struct PdfDocumentInfo;

// Document information that QPdfWriter cannot write itself (author,
// subject, no creator at all): a revision of the information dictionary
// appended to the file, else (a file laid out otherwise) a rewrite by qpdf.
namespace PdfMetadata {
// `pdf` with the information dictionary updated from `info`; `pdf` itself
// when nothing needs changing. Throws PdfError when qpdf cannot read it or
// its module (data/libapp_qpdf.so, loaded on first use) cannot be loaded.
QByteArray apply(const QByteArray &pdf, const PdfDocumentInfo &info);
} // namespace PdfMetadata
