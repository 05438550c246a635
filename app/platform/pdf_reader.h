#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QWidget;

// PDF files read, drawn and shown as the PDF module (data/libapp_pdf.so)
// does it with Qt Pdf; the module is loaded the first time a file is opened
// or shown.

// Why a file did not open (the first values as Qt Pdf numbers them).
enum class PdfOpenError {
    none = 0,
    unknown = 1,
    notYetAvailable = 2,
    fileNotFound = 3,
    invalidFormat = 4,
    incorrectPassword = 5,
    unsupportedSecurity = 6,
    moduleMissing = 100, // the module is missing or does not load
};

// An open document; pages are counted from 0.
class PdfPages
{
public:
    virtual ~PdfPages() = default;
    virtual int pageCount() const = 0;
    virtual QSizeF pagePointSize(int page) const = 0;
    virtual QImage render(int page, QSize size) = 0;
    virtual QString text(int page) = 0;
};

// A document's pages in a scrolling view.
class PdfPagesView
{
public:
    virtual ~PdfPagesView() = default;
    // The view itself, owned by the parent it was made with.
    virtual QAbstractScrollArea *widget() = 0;
    // Shows `bytes`; the pages stay empty when they do not open.
    virtual PdfOpenError open(const QByteArray &bytes) = 0;
    virtual void clear() = 0;
    virtual int pageCount() const = 0;
    // One whole page in view at a time, or all of them at the view's width.
    virtual void setSinglePage(bool single) = 0;
    virtual int currentPage() const = 0;
    virtual void jump(int page) = 0;
    virtual void setPageChanged(std::function<void(int page)> changed) = 0;
};

class PdfBackend
{
public:
    virtual ~PdfBackend() = default;
    virtual std::unique_ptr<PdfPages> open(const QString &path, PdfOpenError &error) = 0;
    virtual std::unique_ptr<PdfPages> open(const QByteArray &bytes, PdfOpenError &error) = 0;
    virtual PdfPagesView *view(QWidget *parent) = 0;
};

extern "C" {
// The module's one entry: its backend, made at the first call.
Q_DECL_EXPORT PdfBackend *nuvela_pdf_backend();
}

// Where the module is loaded: at the first use, from beside the module
// holding the program; without it every file fails with moduleMissing.
namespace PdfReader {
PdfBackend *backend();
std::unique_ptr<PdfPages> open(const QString &path, PdfOpenError &error);
std::unique_ptr<PdfPages> open(const QByteArray &bytes, PdfOpenError &error);
} // namespace PdfReader
