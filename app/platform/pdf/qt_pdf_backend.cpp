/*
 * Implements the PDF interfaces with Qt Pdf. The backend opens a path or bytes into a QtPdfPages,
 * which it hands out only when loading succeeded, or makes a view that keeps its own QtPdfPages.
 * In both uses the document must be let go before what it depends on: the view drops the document
 * before the pages are freed, and the pages free the document before its buffer.
 */
#include "platform/pdf_reader.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>

namespace {
// The cast relies on PdfOpenError having the same numbers as Qt Pdf: IncorrectPassword is 5 there
// and becomes incorrectPassword, 5 here.
PdfOpenError openError(QPdfDocument::Error e)
{
    return e == QPdfDocument::Error::None ? PdfOpenError::none : static_cast<PdfOpenError>(int(e));
}

// The document and, when it is read from memory, the buffer it reads.
class QtPdfPages : public PdfPages
{
public:
    explicit QtPdfPages(QByteArray bytes = {})
        : m_bytes(std::move(bytes))
        , m_buffer(&m_bytes)
    {}

    PdfOpenError load(const QString &path) { return openError(m_document.load(path)); }
    PdfOpenError loadBytes()
    {
        // Loading from a device returns no result, unlike loading a path, so success is read from
        // the document's status afterwards.
        m_buffer.open(QIODevice::ReadOnly);
        m_document.load(&m_buffer);
        return m_document.status() == QPdfDocument::Status::Ready ? PdfOpenError::none
                                                                  : openError(m_document.error());
    }

    int pageCount() const override { return m_document.pageCount(); }
    QSizeF pagePointSize(int page) const override { return m_document.pagePointSize(page); }
    QImage render(int page, QSize size) override { return m_document.render(page, size); }
    QString text(int page) override { return m_document.getAllText(page).text(); }
    QPdfDocument &document() { return m_document; }

private:
    // The order matters: members are destroyed from the last to the first, so the document goes
    // before the buffer it reads, and the buffer before the bytes it points to.
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument m_document;
};

class QtPdfPagesView : public QPdfView, public PdfPagesView
{
public:
    explicit QtPdfPagesView(QWidget *parent)
        : QPdfView(parent)
    {
        setPageMode(PageMode::MultiPage);
        setZoomMode(ZoomMode::FitToWidth);
        setPageSpacing(12);
        connect(pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this](int page) {
            if (m_changed)
                m_changed(page);
        });
    }
    // m_pages is destroyed before the QPdfView base, so the view must let go of the document here,
    // while it still exists.
    ~QtPdfPagesView() override { setDocument(nullptr); }

    QAbstractScrollArea *widget() override { return this; }
    PdfOpenError open(const QByteArray &bytes) override
    {
        clear();
        m_pages = std::make_unique<QtPdfPages>(bytes);
        const PdfOpenError error = m_pages->loadBytes();
        // A document with no pages is dropped as well, but the result is then still none;
        // pageCount() returns 0 in that case.
        if (error != PdfOpenError::none || m_pages->pageCount() < 1) {
            clear();
            return error;
        }
        setDocument(&m_pages->document());
        return error;
    }
    void clear() override
    {
        // Detach first, then free: the other way round the view would briefly point to a deleted
        // document.
        setDocument(nullptr);
        m_pages.reset();
    }
    int pageCount() const override { return m_pages ? m_pages->pageCount() : 0; }
    void setSinglePage(bool single) override
    {
        // The two modes change together: a single page is fitted whole into the view, while the
        // continuous list is fitted to its width.
        setPageMode(single ? PageMode::SinglePage : PageMode::MultiPage);
        setZoomMode(single ? ZoomMode::FitInView : ZoomMode::FitToWidth);
    }
    int currentPage() const override { return pageNavigator()->currentPage(); }
    // Passing the current zoom back keeps it unchanged by the jump.
    void jump(int page) override { pageNavigator()->jump(page, {}, pageNavigator()->currentZoom()); }
    void setPageChanged(std::function<void(int)> changed) override { m_changed = std::move(changed); }

private:
    std::unique_ptr<QtPdfPages> m_pages;
    std::function<void(int)> m_changed;
};

class QtPdfBackend : public PdfBackend
{
public:
    std::unique_ptr<PdfPages> open(const QString &path, PdfOpenError &error) override
    {
        auto pages = std::make_unique<QtPdfPages>();
        error = pages->load(path);
        // On failure the half-made pages object is freed on return and the caller gets null with
        // the reason in `error`.
        return error == PdfOpenError::none ? std::move(pages) : nullptr;
    }
    std::unique_ptr<PdfPages> open(const QByteArray &bytes, PdfOpenError &error) override
    {
        auto pages = std::make_unique<QtPdfPages>(bytes);
        error = pages->loadBytes();
        return error == PdfOpenError::none ? std::move(pages) : nullptr;
    }
    PdfPagesView *view(QWidget *parent) override { return new QtPdfPagesView(parent); }
};
} // namespace

PdfBackend *nuvela_pdf_backend()
{
    static QtPdfBackend backend;
    return &backend;
}
