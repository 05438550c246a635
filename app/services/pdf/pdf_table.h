#pragma once

#include "pdf_draw.h"

#include <QColor>
#include <QList>
#include <QMarginsF>

#include <functional>

class PdfDocument;

// One cell: runs on one line `gap` apart, or one run wrapped over at most
// `maxLines` lines (0: no limit).
struct PdfCell
{
    QList<PdfRun> runs;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor background; // invalid: the row's background
    int maxLines = 0;
    double gap = 3;

    static PdfCell text(const QString &text, const QFont &font, const QColor &color,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
    {
        return PdfCell{{PdfRun{text, font, color}}, align, {}, 0, 3};
    }
};

// A table with relative column widths that flows down the page from the
// document's cursor and continues on new pages, repeating its header rows
// at the top of each. A row taller than a page is split between lines of its
// cells and continued under the repeated header; nothing is drawn past the
// flow area (the footer stays clear).
class PdfTable
{
public:
    explicit PdfTable(QList<double> columnWeights);

    // Rules on every edge and between all cells; width 0 draws none.
    void setRules(const QColor &color, double width);
    void setPadding(const QMarginsF &padding) { m_padding = padding; }
    // Rows are at least this high (0: as high as their text).
    void setMinRowHeights(double header, double body)
    {
        m_minHeaderHeight = header;
        m_minBodyHeight = body;
    }

    void addHeaderRow(QList<PdfCell> cells, const QColor &background);
    void addRow(QList<PdfCell> cells, const QColor &background = {});
    int rowCount() const { return int(m_rows.size()); }

    // Draws the table across the flow area and leaves the cursor below it.
    void draw(PdfDocument &doc) const;
    // ...or across `width` from `left`.
    void draw(PdfDocument &doc, double left, double width) const;

private:
    struct Row
    {
        QList<PdfCell> cells;
        QColor background;
    };
    QList<double> columnWidths(double width) const;
    // The header rows with each cell's type made smaller where its longest
    // word would not fit its column: a header is fitted, never split in a word.
    QList<Row> fittedHeader(QPainter &painter, const QList<double> &widths) const;
    double rowHeight(QPainter &painter, const Row &row, const QList<double> &widths,
                     double minHeight) const;
    void drawRow(QPainter &painter, const Row &row, const QList<double> &widths, double left,
                 double top, double height) const;
    // The backgrounds of a row's cells (drawn first), or with `rules` their
    // rules (drawn over the text).
    void drawFrame(QPainter &painter,
                   const Row &row,
                   const QList<double> &widths,
                   double left,
                   double top,
                   double height,
                   bool rules) const;
    // A row too tall for one page, in pieces of whole lines.
    void drawSplitRow(PdfDocument &doc,
                      const Row &row,
                      const QList<double> &widths,
                      double left,
                      const std::function<void()> &drawHeader) const;

    QList<double> m_weights;
    QList<Row> m_header;
    QList<Row> m_rows;
    QColor m_ruleColor{0x90, 0xCA, 0xF9};
    double m_ruleWidth = 0.5;
    QMarginsF m_padding{4, 3, 4, 3};
    double m_minHeaderHeight = 0;
    double m_minBodyHeight = 0;
};
