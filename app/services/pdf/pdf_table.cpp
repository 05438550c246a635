/*
 * Measures rows, draws them at the document's cursor and moves the cursor on, breaking pages
 * between rows where it can. `draw` settles the column widths and the fitted header once, then
 * takes the rows in order: one that fits is drawn, one that fits only on a fresh page moves there,
 * and one too tall even for that goes to `drawSplitRow`. Measuring and drawing have to use the
 * same padding, widths and line limits, or text would spill out of its cell.
 */
#include "pdf_table.h"

#include "pdf_document.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

PdfTable::PdfTable(QList<double> columnWeights) : m_weights(std::move(columnWeights)) {}

void PdfTable::setRules(const QColor &color, double width)
{
    m_ruleColor = color;
    m_ruleWidth = width;
}

void PdfTable::addHeaderRow(QList<PdfCell> cells, const QColor &background)
{
    m_header.append(Row{std::move(cells), background});
}

void PdfTable::addRow(QList<PdfCell> cells, const QColor &background)
{
    m_rows.append(Row{std::move(cells), background});
}

// Shares `width` out by weight: weights 3, 1, 1 over 500 give 300, 100, 100. Weights that add up
// to zero give zero widths instead of a division by zero.
QList<double> PdfTable::columnWidths(double width) const
{
    const double total = std::accumulate(m_weights.begin(), m_weights.end(), 0.0);
    QList<double> widths;
    for (double w : m_weights)
        widths.append(total > 0 ? width * w / total : 0);
    return widths;
}

// The tallest cell decides, plus vertical padding: text 22 high with the default padding of 3
// above and below gives 28, or `minHeight` if that is larger. A single run is measured wrapped to
// the inner column width, several runs as one line. Cells beyond the last column are ignored.
double PdfTable::rowHeight(QPainter &painter, const Row &row, const QList<double> &widths,
                           double minHeight) const
{
    double height = 0;
    for (qsizetype i = 0; i < row.cells.size() && i < widths.size(); ++i) {
        const PdfCell &cell = row.cells.at(i);
        const double inner = widths.at(i) - m_padding.left() - m_padding.right();
        double h = 0;
        if (cell.runs.size() == 1)
            h = PdfDraw::textSize(painter, cell.runs.first().text, cell.runs.first().font, inner,
                                  cell.maxLines)
                    .height();
        else if (!cell.runs.isEmpty())
            h = PdfDraw::runsLineSize(painter, cell.runs, cell.gap).height();
        height = std::max(height, h);
    }
    return std::max(minHeight, height + m_padding.top() + m_padding.bottom());
}

void PdfTable::drawFrame(QPainter &painter,
                         const Row &row,
                         const QList<double> &widths,
                         double left,
                         double top,
                         double height,
                         bool rules) const
{
    double x = left;
    if (!rules) {
        // Goes over the columns rather than the cells, so a row with fewer cells than columns is
        // still filled to its right edge with the row's background.
        for (qsizetype i = 0; i < widths.size(); ++i) {
            const QRectF cellRect(x, top, widths.at(i), height);
            x += widths.at(i);
            const PdfCell *cell = i < row.cells.size() ? &row.cells.at(i) : nullptr;
            const QColor background
                = cell && cell->background.isValid() ? cell->background : row.background;
            if (background.isValid())
                painter.fillRect(cellRect, background);
        }
        return;
    }
    if (m_ruleWidth <= 0)
        return;
    // Pen and brush are restored afterwards so that they do not carry over into later drawing.
    // Without NoBrush, drawRect would fill the cell with whatever brush was set and hide the text.
    painter.save();
    painter.setPen(QPen(m_ruleColor, m_ruleWidth));
    painter.setBrush(Qt::NoBrush);
    x = left;
    for (double w : widths) {
        painter.drawRect(QRectF(x, top, w, height));
        x += w;
    }
    painter.restore();
}

// Draws at the given position and leaves the cursor alone; the caller advances it by the same
// `height`.
void PdfTable::drawRow(QPainter &painter,
                       const Row &row,
                       const QList<double> &widths,
                       double left,
                       double top,
                       double height) const
{
    drawFrame(painter, row, widths, left, top, height, false);
    double x = left;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const QRectF cellRect(x, top, widths.at(i), height);
        // Moves on before the `continue` below; otherwise the cells after an empty one would land
        // a column too far left.
        x += widths.at(i);
        const PdfCell *cell = i < row.cells.size() ? &row.cells.at(i) : nullptr;
        if (!cell || cell->runs.isEmpty())
            continue;
        const QRectF inner = cellRect.marginsRemoved(m_padding);
        if (cell->runs.size() == 1) {
            const PdfRun &run = cell->runs.first();
            PdfDraw::text(
                painter, inner, run.text, run.font, run.color, cell->align, cell->maxLines);
        } else {
            PdfDraw::runsLine(painter, inner, cell->runs, cell->gap, cell->align);
        }
    }
    drawFrame(painter, row, widths, left, top, height, true);
}

// Works in rounds: count the lines of each cell that fit on this page, draw them as one framed
// piece, drop them from `rest`, and break the page if lines remain. Cells progress independently,
// so a short cell can be used up while a long one continues over further pages.
void PdfTable::drawSplitRow(PdfDocument &doc,
                            const Row &row,
                            const QList<double> &widths,
                            double left,
                            const std::function<void()> &drawHeader) const
{
    // Each cell as lines still to draw; a cell of several runs is one line.
    struct Rest
    {
        QStringList lines;
        double lineHeight = 0;
        bool runs = false;
    };
    QPainter &painter = doc.painter();
    QList<Rest> rest;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        Rest r;
        const PdfCell *cell = i < row.cells.size() ? &row.cells.at(i) : nullptr;
        if (cell && cell->runs.size() == 1) {
            const PdfRun &run = cell->runs.first();
            const double inner = widths.at(i) - m_padding.left() - m_padding.right();
            // `maxLines` is applied before the text is broken up, because the lines are later
            // drawn singly with a limit of 1 and the cell's own limit would be lost.
            r.lines = PdfDraw::lines(
                painter,
                PdfDraw::cutToLines(painter, run.text, run.font, inner, cell->maxLines),
                run.font,
                inner);
            r.lineHeight = PdfDraw::lineHeight(painter, run.font);
        } else if (cell && !cell->runs.isEmpty()) {
            // An empty string stands in for the one line of runs, so the counting below treats
            // this cell like a wrapped one.
            r.lines = {QString()};
            r.lineHeight = PdfDraw::runsLineSize(painter, cell->runs, cell->gap).height();
            r.runs = true;
        }
        rest.append(r);
    }
    const double padding = m_padding.top() + m_padding.bottom();
    const auto anyLeft = [&] {
        return std::any_of(
            rest.begin(), rest.end(), [](const Rest &r) { return !r.lines.isEmpty(); });
    };
    while (anyLeft()) {
        // Lines of each cell that fit above the flow area's bottom.
        const double room = doc.remaining() - padding;
        QList<int> take;
        double used = 0;
        for (const Rest &r : rest) {
            int n = 0;
            double h = 0;
            // The 0.01 keeps rounding in the sum from rejecting a line that fits exactly. With
            // room 60 and lines of 12.5, four are taken (50), since a fifth would reach 62.5.
            while (n < r.lines.size() && h + r.lineHeight <= room + 0.01) {
                h += r.lineHeight;
                ++n;
            }
            take.append(n);
            used = std::max(used, h);
        }
        // Not one line fits in what is left of the page, so the row moves on without leaving an
        // empty frame behind.
        if (used <= 0) {
            doc.continueOnNewPage();
            drawHeader();
            continue;
        }
        // True when this round takes what is left of every cell; the piece then shrinks to its
        // text plus padding.
        bool last = true;
        for (qsizetype i = 0; i < rest.size(); ++i)
            last = last && take.at(i) == rest.at(i).lines.size();
        // A piece that continues fills the page down to the flow area's bottom.
        const double height = last ? used + padding : doc.remaining();
        const double top = doc.y();
        drawFrame(painter, row, widths, left, top, height, false);
        double x = left;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QRectF inner = QRectF(x, top, widths.at(i), height).marginsRemoved(m_padding);
            x += widths.at(i);
            Rest &r = rest[i];
            if (i >= row.cells.size())
                continue;
            const PdfCell &cell = row.cells.at(i);
            // Keeps the horizontal alignment but forces the top: centring lines in a piece that
            // fills the page would open gaps in the middle of the text.
            const Qt::Alignment align = (cell.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
            if (r.runs && take.at(i) > 0) {
                PdfDraw::runsLine(painter, inner, cell.runs, cell.gap, align);
            } else {
                const PdfRun *run = cell.runs.isEmpty() ? nullptr : &cell.runs.first();
                for (int n = 0; run && n < take.at(i); ++n)
                    PdfDraw::text(painter,
                                  QRectF(inner.left(),
                                         inner.top() + n * r.lineHeight,
                                         inner.width(),
                                         r.lineHeight),
                                  r.lines.at(n),
                                  run->font,
                                  run->color,
                                  align,
                                  1);
            }
            // Removed only after drawing, because the loop above reads the lines by index from the
            // front. What stays is the next round's work.
            r.lines.remove(0, take.at(i));
        }
        drawFrame(painter, row, widths, left, top, height, true);
        doc.advance(height);
        // Checked again after the removal; breaking the page without lines left would produce a
        // repeated header with no row under it.
        if (anyLeft()) {
            doc.continueOnNewPage();
            drawHeader();
        }
    }
}

void PdfTable::draw(PdfDocument &doc) const
{
    const QRectF area = doc.flowRect();
    draw(doc, area.left(), area.width());
}

QList<PdfTable::Row> PdfTable::fittedHeader(QPainter &painter, const QList<double> &widths) const
{
    constexpr double kSmallestPoints = 4;
    // Works on a copy, so the stored header keeps its sizes and the same table can be drawn again
    // at another width.
    QList<Row> header = m_header;
    for (Row &row : header) {
        for (qsizetype i = 0; i < row.cells.size() && i < widths.size(); ++i) {
            const double inner = widths.at(i) - m_padding.left() - m_padding.right();
            for (PdfRun &run : row.cells[i].runs) {
                double widest = 0;
                for (const QString &word : run.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    widest = std::max(widest, PdfDraw::textWidth(painter, word, run.font));
                // Fonts sized in pixels report a point size of -1 and cannot be scaled this way,
                // so they are left alone, as are columns with no room inside their padding.
                if (inner <= 0 || widest <= inner || run.font.pointSizeF() <= 0)
                    continue;
                // Scales by the widest word: 10 pt with a word 50 wide in a column of 40 gives 10
                // * 40 / 50 * 0.98 = 7.84 pt. The 2% margin allows for widths that do not shrink
                // quite in proportion to the size.
                run.font.setPointSizeF(
                    std::max(kSmallestPoints, run.font.pointSizeF() * inner / widest * 0.98));
            }
        }
    }
    return header;
}

void PdfTable::draw(PdfDocument &doc, double left, double width) const
{
    QPainter &painter = doc.painter();
    const QList<double> widths = columnWidths(width);
    const QList<Row> header = fittedHeader(painter, widths);
    QList<double> headerHeights;
    double headerHeight = 0;
    for (const Row &row : header) {
        // Measured on the fitted rows, not on `m_header`, so that the heights match what
        // `drawHeader` draws.
        headerHeights.append(rowHeight(painter, row, widths, m_minHeaderHeight));
        headerHeight += headerHeights.last();
    }
    const auto drawHeader = [&] {
        for (qsizetype i = 0; i < header.size(); ++i) {
            drawRow(doc.painter(), header.at(i), widths, left, doc.y(), headerHeights.at(i));
            doc.advance(headerHeights.at(i));
        }
    };

    // A row fits when it fits under the header on an empty page; one that
    // does not starts here when a few of its lines fit.
    constexpr double kFirstPieceOfSplitRow = 60;
    // Height left for body rows on an empty page once the header is drawn; a row above this cannot
    // be helped by a page break.
    const double pageRoom = doc.flowRect().height() - headerHeight;
    const double firstRow = m_rows.isEmpty() ? 0 : rowHeight(painter, m_rows.first(), widths, m_minBodyHeight);
    // Reserves the header together with the first row, so a header is not stranded at the foot of
    // a page. Header 20 and row 30 ask for 50; with a first row too tall for a page it is 20 + 60
    // = 80.
    doc.ensureSpace(headerHeight + (firstRow > pageRoom ? kFirstPieceOfSplitRow : firstRow));
    drawHeader();
    for (const Row &row : m_rows) {
        const double height = rowHeight(doc.painter(), row, widths, m_minBodyHeight);
        // Tested before the remaining space: such a row starts on the current page and is split,
        // rather than first being moved to a new one.
        if (height > pageRoom) {
            drawSplitRow(doc, row, widths, left, drawHeader);
            continue;
        }
        if (height > doc.remaining()) {
            doc.continueOnNewPage();
            drawHeader();
        }
        // The cursor is read afresh here, because a page break and repeated header may just have
        // moved it.
        drawRow(doc.painter(), row, widths, left, doc.y(), height);
        doc.advance(height);
    }
}
