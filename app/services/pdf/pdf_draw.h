#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// A piece of text in one font and colour, optionally led by a mark the kit
// draws itself (so no glyph comes from a font outside the document's own).
struct PdfRun
{
    enum class Mark { none, arrowUp, arrowDown };

    QString text;
    QFont font;
    QColor color;
    Mark mark = Mark::none;
};

// Drawing primitives in points for PDF pages. Text is measured against the
// painter's device, so sizes match the page and not the screen.
namespace PdfDraw {

// Corner radii of a box, clockwise from the top left.
struct Corners
{
    double topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;
    static Corners all(double r) { return {r, r, r, r}; }
    static Corners top(double r) { return {r, r, 0, 0}; }
    static Corners bottom(double r) { return {0, 0, r, r}; }
};

struct BoxStyle
{
    QColor fill;         // invalid: not filled
    QColor border;       // invalid: no border
    double borderWidth = 1;
    Corners corners;
};

QPainterPath roundedRect(const QRectF &rect, const Corners &corners);
void box(QPainter &painter, const QRectF &rect, const BoxStyle &style);

// Text wrapped at word boundaries into `rect`'s width, at most `maxLines`
// lines (0: no limit), aligned in `rect` by `align`. Text cut by `maxLines`
// ends with "…". Returns the height used.
double text(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
            const QColor &color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
            int maxLines = 0);
// `text` as it is set in at most `maxLines` lines of `width` (0: no limit):
// when it needs more, the last line ends with "…".
QString
cutToLines(QPainter &painter, const QString &text, const QFont &font, double width, int maxLines);
// One line of `text` in `rect`: the font shrinks by half points until the
// text fits the width, down to `minPoints`; text that still does not fit ends
// with "…". Returns the font used.
QFont fittedLine(QPainter &painter,
                 const QRectF &rect,
                 const QString &text,
                 const QFont &font,
                 const QColor &color,
                 Qt::Alignment align,
                 double minPoints);
// The font `fittedLine` would use.
QFont fittedFont(
    QPainter &painter, const QString &text, const QFont &font, double width, double minPoints);
// Size of the wrapped text (width: the widest line).
QSizeF textSize(QPainter &painter, const QString &text, const QFont &font, double width,
                int maxLines = 0);
// The lines `text` wraps into at `width`; a line break ("\n", "\r\n", "\r")
// always ends a line.
QStringList lines(QPainter &painter, const QString &text, const QFont &font, double width);
// Width of `text` on one line.
double textWidth(QPainter &painter, const QString &text, const QFont &font);
// Height of one line of `font`.
double lineHeight(QPainter &painter, const QFont &font);

// A paragraph of runs (e.g. a bold name inside plain text), wrapped into
// `rect`'s width from its top. Returns the height used.
double paragraph(QPainter &painter, const QRectF &rect, const QList<PdfRun> &runs,
                 Qt::Alignment align = Qt::AlignLeft);
double paragraphHeight(QPainter &painter, const QList<PdfRun> &runs, double width);

// Width of a run's mark, with the space between mark and text (0: none).
double markWidth(QPainter &painter, const PdfRun &run);
// Runs side by side on one line, `gap` apart, aligned in `rect`.
void runsLine(QPainter &painter, const QRectF &rect, const QList<PdfRun> &runs, double gap,
              Qt::Alignment align);
QSizeF runsLineSize(QPainter &painter, const QList<PdfRun> &runs, double gap);

} // namespace PdfDraw
