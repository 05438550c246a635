#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPdfWriter;

// Document information written into the PDF. An empty field is left out.
struct PdfDocumentInfo
{
    QString title;
    QString author;
    QString subject;
    QString creator;
};

// The PDF document kit, shared by every PDF the program makes:
//   PdfDocument   pages (A4 portrait or landscape), flow cursor, header and
//                 footer callbacks, "page n of m", metadata, the bytes
//   PdfFonts      embedded TrueType faces from the assets (missing: PdfError)
//   PdfDraw       boxes with rounded corners, wrapped text, mixed-font runs
//   PdfTable      flowing tables whose header rows repeat on each page
//   PdfBarChart   bar columns on a common base line
//   PdfFile       saving with the "_(n)" counter
// Printing goes through PrintService (platform/print_service.h).
//
// One PDF document laid out on A4 pages with QPainter, in points (1/72 inch,
// origin at the top left of the page).
//
//     QByteArray pdf = PdfDocument::render(info, [&](PdfDocument &doc) {
//         doc.addPage({});                      // portrait, 30 pt margins
//         doc.painter().drawText(...);          // or PdfTable / PdfBarChart / PdfDraw
//         doc.advance(40);                      // the flow cursor moves down
//     });
//
// The content function is called once; with `countPages` it is called twice
// (the first pass only counts pages) so that header and footer callbacks can
// print "page n of m". It must then lay out the same pages both times.
class PdfDocument
{
public:
    struct PageSetup
    {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QMarginsF margins{30, 30, 30, 30};
        // Header and footer callbacks run on this page.
        bool decorated = true;
    };
    // Draws a header or footer of the current page into `area`.
    using Decoration = std::function<void(PdfDocument &doc, const QRectF &area)>;
    using Content = std::function<void(PdfDocument &doc)>;

    // Lays the document out and returns its bytes; throws PdfError when the
    // document cannot be written (and lets the content's own failures pass).
    static QByteArray render(const PdfDocumentInfo &info, const Content &content,
                             bool countPages = false);

    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    // Header and footer: drawn when a page starts, each in a band of its
    // height inside the margins; the flow area lies between them.
    void setHeader(double height, Decoration draw);
    void setFooter(double height, Decoration draw);

    // Starts a new page (the first call starts the first page).
    void addPage(const PageSetup &setup);
    // Continues on a new page with the current page's setup.
    void continueOnNewPage();

    QPainter &painter();
    // The whole page, the area inside the margins, and the flow area (inside
    // the margins without header and footer bands).
    QRectF pageRect() const;
    QRectF marginRect() const;
    QRectF flowRect() const;

    // The flow cursor: the top of the next block, in page coordinates.
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }
    void advance(double dy) { m_y += dy; }
    double remaining() const;
    // Starts a new page when a block of `height` no longer fits below the
    // cursor (and the page is not empty); true when it did.
    bool ensureSpace(double height);

    // 1-based number of the current page; the total is known in the final
    // pass of a counted render, else it is the number of pages so far.
    int pageNumber() const { return m_page; }
    int pageCount() const;

private:
    PdfDocument(QPdfWriter &writer, int knownPages);
    void beginPage();

    QPdfWriter &m_writer;
    std::unique_ptr<QPainter> m_painter;
    PageSetup m_setup;
    double m_headerHeight = 0;
    double m_footerHeight = 0;
    Decoration m_header;
    Decoration m_footer;
    int m_page = 0;
    int m_knownPages = 0;
    double m_y = 0;
};
