#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <stdexcept>

// A print failure (no printer, a document that cannot be rendered); the
// message is Turkish.
class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// The platform's print dialog for finished PDF documents. The desktop
// implementation (QPrintDialog) registers itself as the fallback; tests
// install a recording one.
class PrintService
{
public:
    virtual ~PrintService() = default;

    // Opens the print dialog for `pdf` and ends when the dialog is done:
    // true when the pages went to the printer, false when the user cancelled.
    // An empty `jobName` leaves the platform's default. Throws PrintError.
    virtual QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) = 0;

    // The installed service, else the fallback; never null once the
    // application module is loaded.
    static PrintService *current();
    // The previous one is returned; nullptr uninstalls.
    static PrintService *install(PrintService *service);
    static void setFallback(PrintService *service);
};
