/*
 * Parses a PDF held in memory, edits its information dictionary and serialises the whole document
 * into a new byte array. Standard exceptions end here as a false return with their text, so they
 * do not cross the C-linkage boundary.
 */
#include "pdf_qpdf_rewrite.h"

// qpdf 11: no PointerHolder in our code.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

bool nuvela_qpdf_rewrite_info(const QByteArray &pdf, const QString &author,
                              const QString &subject, bool dropCreator, QByteArray &out,
                              QString &error)
{
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        // qpdf reads from this buffer without copying it and resolves objects on demand, so `pdf`
        // must stay alive and unchanged until the writer has finished.
        doc.processMemoryFile("document.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle trailer = doc.getTrailer();
        QPDFObjectHandle dict = trailer.getKey("/Info");
        // A missing /Info, or one that is not a dictionary, is replaced by a new indirect object,
        // the form the PDF format asks for in the trailer.
        if (!dict.isDictionary()) {
            dict = doc.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", dict);
        }
        const auto put = [&dict](const char *key, const QString &value) {
            // An empty value keeps the entry the file already has; it does not clear it.
            if (!value.isEmpty())
                dict.replaceKey(key, QPDFObjectHandle::newUnicodeString(value.toStdString()));
        };
        put("/Author", author);
        put("/Subject", subject);
        if (dropCreator)
            dict.removeKey("/Creator");

        QPDFWriter writer(doc);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        // Copies the bytes, because the buffer is released when this scope ends.
        out = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                         qsizetype(buffer->getSize()));
        return true;
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
}
