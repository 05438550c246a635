/*
 * Prints a PDF held in memory: it opens the document, lets the user choose printer and pages, then
 * paints each chosen page as an image. Cancelling the dialog returns false, while an unreadable
 * document or a printer that cannot start throws PrintError.
 */
#include "desktop_print_service.h"

#include "pdf_reader.h"

#include <QApplication>
#include <QCoroSignal>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace {
// Runs during static initialisation, so the service is registered as the fallback without an
// explicit call.
const bool s_printServiceRegistered = [] {
    static DesktopPrintService service;
    PrintService::setFallback(&service);
    return true;
}();
} // namespace

QCoro::Task<bool> DesktopPrintService::printPdf(QByteArray pdf, QString jobName)
{
    PdfOpenError error = PdfOpenError::none;
    const std::unique_ptr<PdfPages> document = PdfReader::open(pdf, error);
    if (error == PdfOpenError::moduleMissing)
        throw PrintError(QStringLiteral("Belge yazdırılamadı: PDF okuyucu yüklenemedi"));
    if (!document || document->pageCount() < 1)
        throw PrintError(QStringLiteral("Belge yazdırılamadı: PDF okunamadı"));

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!jobName.isEmpty())
        printer->setDocName(jobName);
    printer->setFromTo(1, document->pageCount());
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinMax(1, document->pageCount());
    // open() returns at once and the coroutine waits for the signal, so no nested event loop runs.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return false;

    int from = printer->fromPage(), to = printer->toPage();
    // A range of 0 to 0 means none was chosen; a 12-page document then prints 1 to 12.
    if (from < 1 || to < 1) {
        from = 1;
        to = document->pageCount();
    }
    to = std::min(to, document->pageCount());
    const int dpi = std::min(printer->resolution(), 300);
    QPainter painter;
    if (!painter.begin(printer.get()))
        throw PrintError(QStringLiteral("Yazıcı başlatılamadı"));
    for (int page = from; page <= to; ++page) {
        if (page > from)
            printer->newPage();
        const QSizeF points = document->pagePointSize(page - 1);
        // Points are 1/72 inch: 595 x 842 points at 300 dpi give 2479 x 3508 pixels.
        const QSize pixels = (points * dpi / 72.0).toSize();
        const QImage image = document->render(page - 1, pixels);
        const QRectF target = printer->pageRect(QPrinter::DevicePixel);
        // Scaled to the printable area with its proportions kept, since the printer's own
        // resolution may be above the 300 dpi cap.
        const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF(0, 0), fitted), image);
    }
    painter.end();
    co_return true;
}
