/*
 * Runs a content callback against a QPdfWriter that writes to memory, then applies the document
 * information to the finished bytes. The painter is created with the first page; each page start
 * resets the transform and flow cursor and then draws the header and footer. Page rectangles are
 * worked out from the stored setup, so they can be asked for before a page exists.
 */
#include "pdf_document.h"

#include "pdf_error.h"
#include "pdf_metadata.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Device units per inch. Pages are drawn in points through a scaled painter:
// at 72 dpi text extractors split Qt's glyph runs into single letters.
constexpr int kDotsPerInch = 720;

QPageLayout layoutFor(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

} // namespace

PdfDocument::PdfDocument(QPdfWriter &writer, int knownPages)
    : m_writer(writer), m_knownPages(knownPages)
{}

PdfDocument::~PdfDocument() = default;

QByteArray PdfDocument::render(const PdfDocumentInfo &info, const Content &content,
                               bool countPages)
{
    // One full run with its own buffer, writer and document; only the page count is handed on to
    // the next run.
    const auto pass = [&](int knownPages, int *pages) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setPageLayout(layoutFor(QPageLayout::Portrait));
        {
            PdfDocument doc(writer, knownPages);
            content(doc);
            // Content that started no page still gives one blank page, which also creates the
            // painter that is ended below.
            if (doc.m_page == 0)
                doc.addPage({});
            // Ending the painter completes the PDF in the buffer, so it must happen before `bytes`
            // is returned.
            if (!doc.m_painter->end())
                throw PdfError(QStringLiteral("PDF belgesi yazılamadı"));
            *pages = doc.m_page;
        }
        return bytes;
    };

    int pages = 0;
    // The counting run's bytes are dropped, and during it pageCount() gives the pages so far.
    if (countPages)
        pass(0, &pages);
    const QByteArray bytes = pass(pages, &pages);
    return PdfMetadata::apply(bytes, info);
}

void PdfDocument::setHeader(double height, Decoration draw)
{
    m_headerHeight = height;
    m_header = std::move(draw);
}

void PdfDocument::setFooter(double height, Decoration draw)
{
    m_footerHeight = height;
    m_footer = std::move(draw);
}

void PdfDocument::addPage(const PageSetup &setup)
{
    m_setup = setup;
    beginPage();
}

void PdfDocument::continueOnNewPage()
{
    beginPage();
}

void PdfDocument::beginPage()
{
    if (m_page == 0) {
        // A layout takes effect at the start of painting or at the next newPage(), so it is set
        // before either.
        m_writer.setPageLayout(layoutFor(m_setup.orientation));
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_writer))
            throw PdfError(QStringLiteral("PDF belgesi başlatılamadı"));
    } else {
        m_writer.setPageLayout(layoutFor(m_setup.orientation));
        if (!m_writer.newPage())
            throw PdfError(QStringLiteral("PDF sayfası eklenemedi"));
    }
    // Counted before the callbacks run, so a header or footer already sees its own page number.
    ++m_page;
    // Reset first, or the scale of 720 / 72 = 10 would multiply with the previous page's.
    m_painter->resetTransform();
    m_painter->scale(kDotsPerInch / 72.0, kDotsPerInch / 72.0);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_y = flowRect().top();

    if (!m_setup.decorated)
        return;
    const QRectF margins = marginRect();
    // Save and restore keep the callback's pen, font and transform out of the content. The flow
    // cursor is not covered, and a callback that calls continueOnNewPage() would start itself
    // again without end.
    if (m_header) {
        m_painter->save();
        m_header(*this, QRectF(margins.left(), margins.top(), margins.width(), m_headerHeight));
        m_painter->restore();
    }
    if (m_footer) {
        m_painter->save();
        m_footer(*this, QRectF(margins.left(), margins.bottom() - m_footerHeight, margins.width(),
                               m_footerHeight));
        m_painter->restore();
    }
}

QPainter &PdfDocument::painter()
{
    // Drawing before any addPage() starts a page with the default setup.
    if (!m_painter)
        addPage(m_setup);
    return *m_painter;
}

QRectF PdfDocument::pageRect() const
{
    const QSizeF size = layoutFor(m_setup.orientation).fullRect(QPageLayout::Point).size();
    return QRectF(QPointF(0, 0), size);
}

QRectF PdfDocument::marginRect() const
{
    return pageRect().marginsRemoved(m_setup.margins);
}

QRectF PdfDocument::flowRect() const
{
    // Portrait A4 is 595 by 842 points: with 30 pt margins, a header of 40 and a footer of 20, the
    // flow runs from 70 to 792. Setting a header or footer changes this at once, though it is
    // drawn only from the next page start, so set them before the first page.
    QRectF area = marginRect();
    if (m_setup.decorated) {
        if (m_header)
            area.setTop(area.top() + m_headerHeight);
        if (m_footer)
            area.setBottom(area.bottom() - m_footerHeight);
    }
    return area;
}

double PdfDocument::remaining() const
{
    return flowRect().bottom() - m_y;
}

bool PdfDocument::ensureSpace(double height)
{
    // A cursor at the top means that a new page would offer no more room, so a block taller than
    // the flow area stays here instead of leaving a blank page.
    if (height <= remaining() || m_y <= flowRect().top())
        return false;
    continueOnNewPage();
    return true;
}

int PdfDocument::pageCount() const
{
    return m_knownPages > 0 ? m_knownPages : m_page;
}
