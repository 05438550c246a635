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

QList<double> PdfTable::columnWidths(double width) const
{
    const double total = std::accumulate(m_weights.begin(), m_weights.end(), 0.0);
    QList<double> widths;
    for (double w : m_weights)
        widths.append(total > 0 ? width * w / total : 0);
    return widths;
}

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

void PdfTable::drawRow(QPainter &painter, const Row &row, const QList<double> &widths, double left,
                       double top, double height) const
{
    double x = left;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const QRectF cellRect(x, top, widths.at(i), height);
        x += widths.at(i);
        const PdfCell *cell = i < row.cells.size() ? &row.cells.at(i) : nullptr;
        const QColor background = cell && cell->background.isValid() ? cell->background
                                                                     : row.background;
        if (background.isValid())
            painter.fillRect(cellRect, background);
        if (!cell || cell->runs.isEmpty())
            continue;
        const QRectF inner = cellRect.marginsRemoved(m_padding);
        if (cell->runs.size() == 1) {
            const PdfRun &run = cell->runs.first();
            PdfDraw::text(painter, inner, run.text, run.font, run.color, cell->align, cell->maxLines);
        } else {
            PdfDraw::runsLine(painter, inner, cell->runs, cell->gap, cell->align);
        }
    }
    if (m_ruleWidth <= 0)
        return;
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

void PdfTable::draw(PdfDocument &doc) const
{
    const QRectF area = doc.flowRect();
    draw(doc, area.left(), area.width());
}

void PdfTable::draw(PdfDocument &doc, double left, double width) const
{
    QPainter &painter = doc.painter();
    const QList<double> widths = columnWidths(width);
    QList<double> headerHeights;
    double headerHeight = 0;
    for (const Row &row : m_header) {
        headerHeights.append(rowHeight(painter, row, widths, m_minHeaderHeight));
        headerHeight += headerHeights.last();
    }
    const auto drawHeader = [&] {
        for (qsizetype i = 0; i < m_header.size(); ++i) {
            drawRow(doc.painter(), m_header.at(i), widths, left, doc.y(), headerHeights.at(i));
            doc.advance(headerHeights.at(i));
        }
    };

    const double firstRow = m_rows.isEmpty() ? 0 : rowHeight(painter, m_rows.first(), widths, m_minBodyHeight);
    doc.ensureSpace(headerHeight + firstRow);
    drawHeader();
    for (const Row &row : m_rows) {
        const double height = rowHeight(doc.painter(), row, widths, m_minBodyHeight);
        if (doc.ensureSpace(height))
            drawHeader();
        drawRow(doc.painter(), row, widths, left, doc.y(), height);
        doc.advance(height);
    }
}
