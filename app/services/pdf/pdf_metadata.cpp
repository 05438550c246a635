#include "pdf_metadata.h"

// qpdf 11: no PointerHolder in our code.
#define POINTERHOLDER_TRANSITION 4

#include "pdf_document.h"
#include "pdf_error.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace PdfMetadata {

QByteArray apply(const QByteArray &pdf, const PdfDocumentInfo &info)
{
    if (info.author.isEmpty() && info.subject.isEmpty() && !info.creator.isEmpty())
        return pdf;
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        doc.processMemoryFile("document.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle trailer = doc.getTrailer();
        QPDFObjectHandle dict = trailer.getKey("/Info");
        if (!dict.isDictionary()) {
            dict = doc.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", dict);
        }
        const auto put = [&dict](const char *key, const QString &value) {
            if (!value.isEmpty())
                dict.replaceKey(key, QPDFObjectHandle::newUnicodeString(value.toStdString()));
        };
        put("/Author", info.author);
        put("/Subject", info.subject);
        if (info.creator.isEmpty())
            dict.removeKey("/Creator");

        QPDFWriter writer(doc);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception &e) {
        throw PdfError(QStringLiteral("PDF bilgileri yazılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace PdfMetadata
