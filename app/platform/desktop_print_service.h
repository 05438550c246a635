#pragma once

#include "print_service.h"

// QPrintDialog over the main window; the pages are rendered by the PDF module at
// the printer's resolution (at most 300 dpi).
class DesktopPrintService : public PrintService
{
public:
    QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) override;
};
