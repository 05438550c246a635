/*
 * Forwards opening a PDF to the module's backend, loading the module on first use. Both open()
 * overloads share one template, so the missing-module case is handled in one place.
 */
#include "pdf_reader.h"

#include "core/side_module.h"

namespace PdfReader {

PdfBackend *backend()
{
    // A null result is kept too, so a failed load is not repeated.
    static PdfBackend *const loaded
        = SideModule::made<PdfBackend>(QStringLiteral("libapp_pdf.so"), "nuvela_pdf_backend");
    return loaded;
}

namespace {
template<typename Source>
std::unique_ptr<PdfPages> opened(const Source &source, PdfOpenError &error)
{
    PdfBackend *b = backend();
    if (b == nullptr) {
        error = PdfOpenError::moduleMissing;
        return nullptr;
    }
    return b->open(source, error);
}
} // namespace

std::unique_ptr<PdfPages> open(const QString &path, PdfOpenError &error)
{
    return opened(path, error);
}

std::unique_ptr<PdfPages> open(const QByteArray &bytes, PdfOpenError &error)
{
    return opened(bytes, error);
}

} // namespace PdfReader
