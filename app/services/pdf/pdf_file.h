#pragma once

#include <QByteArray>
#include <QString>

// Writing finished documents.
namespace PdfFile {
// Writes `bytes` to `dir`/`fileName`, or when that exists to
// `dir`/<stem>_(n).<ext> with the first free n from 1; the folder is made
// when missing. Returns the path written; throws PdfError on failure.
QString saveUnique(const QString &dir, const QString &fileName, const QByteArray &bytes);
} // namespace PdfFile
