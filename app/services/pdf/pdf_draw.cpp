/*
 * Draws and measures boxes, wrapped text, mixed-font paragraphs and single lines of runs.
 * Measuring and drawing share the same steps: fonts are resized for the painter's device, text is
 * cut to its line limit where there is one, and a text layout or the font's metrics give the size.
 * A measured height therefore matches the drawn one only for the same device, font, width and line
 * limit. Nothing is clipped to the target rectangle, so callers must reserve the height first.
 */
#include "pdf_draw.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Kit fonts carry their size in points; PdfDocument's painter is scaled so
// that one unit is one point, so the font is sized for the device's dpi.
QFont deviceFont(const QFont &font, const QPaintDevice *device)
{
    QFont out(font);
    // A font sized in pixels has no positive point size and is returned unchanged, as it is
    // without a usable device.
    if (!device || device->logicalDpiY() <= 0 || font.pointSizeF() <= 0)
        return out;
    // At 720 dpi the scale is 0.1: a 12 pt font becomes 1.2 pt, which is 12 units on the device,
    // and the painter's tenfold scale makes that 12 points on the page.
    const double scale = 72.0 / device->logicalDpiY();
    out.setPointSizeF(font.pointSizeF() * scale);
    // Absolute spacing is a length of its own and must be scaled too; percentage spacing follows
    // the font.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() != 0)
        out.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
    return out;
}

// The text with each line break (LF, CR LF or CR) as the line separator,
// the one break a text layout keeps.
QString withBreaks(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString out = text;
    // The pair must be replaced first, or CR LF would turn into two breaks.
    out.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    out.replace(u'\r', QChar::LineSeparator);
    out.replace(u'\n', QChar::LineSeparator);
    return out;
}

// Lays `text` out in lines of `width`; the layout holds the lines.
double layoutLines(QTextLayout &layout, double width, int maxLines)
{
    QTextOption option;
    // Breaks inside a word when the word alone is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    int lines = 0;
    // A limit of 0 or less means no limit. With a limit, text beyond the last line gets no line
    // and adds nothing to the returned height.
    while (maxLines <= 0 || lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();
    return y;
}

double widestLine(const QTextLayout &layout)
{
    double widest = 0;
    // The natural width is what the text fills; the line's own width would be the wrapping width.
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    return widest;
}

// Start of a span of `length` in [start, start + extent]: at the start, centred or at the end.
double aligned(double start, double extent, double length, bool center, bool end)
{
    // For start 10, extent 100 and length 40 the result is 40 when centred and 70 at the end.
    // Centring wins when both flags are set, and a length beyond the extent starts before `start`.
    if (center)
        return start + (extent - length) / 2;
    return end ? start + extent - length : start;
}

double alignedX(const QRectF &rect, double width, Qt::Alignment align)
{
    return aligned(rect.left(), rect.width(), width, align & Qt::AlignHCenter, align & Qt::AlignRight);
}

double alignedY(const QRectF &rect, double height, Qt::Alignment align)
{
    return aligned(rect.top(), rect.height(), height, align & Qt::AlignVCenter, align & Qt::AlignBottom);
}

void drawLayout(QPainter &painter, const QTextLayout &layout, const QRectF &rect, double height,
                Qt::Alignment align)
{
    const double top = alignedY(rect, height, align);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Each line is aligned by its own width. Its vertical place comes from the position set in
        // layoutLines(), so `top` is the same for all lines.
        const double x = alignedX(rect, line.naturalTextWidth(), align);
        line.draw(&painter, QPointF(x, top));
    }
}

// An arrow of the text's cap height, standing on the base line at `x`.
void drawMark(QPainter &painter,
              PdfRun::Mark mark,
              const QFontMetricsF &metrics,
              double x,
              double baseline,
              const QColor &color)
{
    const double h = metrics.capHeight();
    // A cap height of 10 gives an arrow 8 wide with a stem of 1.6 and a head of 5; the stem stays
    // at least 0.6 wide in small fonts. markWidth() uses the same 0.8, so the two must change
    // together.
    const double w = h * 0.8;
    const double stem = std::max(0.6, h * 0.16);
    const double head = h * 0.5;
    const bool up = mark == PdfRun::Mark::arrowUp;
    const double top = baseline - h;
    QPainterPath arrow;
    // The outline starts at the tip and runs round the head and stem; the other branch is the same
    // shape upside down, with its tip on the base line.
    if (up) {
        arrow.moveTo(x + w / 2, top);
        arrow.lineTo(x + w, top + head);
        arrow.lineTo(x + w / 2 + stem / 2, top + head);
        arrow.lineTo(x + w / 2 + stem / 2, baseline);
        arrow.lineTo(x + w / 2 - stem / 2, baseline);
        arrow.lineTo(x + w / 2 - stem / 2, top + head);
        arrow.lineTo(x, top + head);
    } else {
        arrow.moveTo(x + w / 2, baseline);
        arrow.lineTo(x + w, baseline - head);
        arrow.lineTo(x + w / 2 + stem / 2, baseline - head);
        arrow.lineTo(x + w / 2 + stem / 2, top);
        arrow.lineTo(x + w / 2 - stem / 2, top);
        arrow.lineTo(x + w / 2 - stem / 2, baseline - head);
        arrow.lineTo(x, baseline - head);
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, color);
}

QString runsText(const QList<PdfRun> &runs, const QPaintDevice *device,
                 QList<QTextLayout::FormatRange> *formats)
{
    QString all;
    for (const PdfRun &run : runs) {
        // Ranges count characters of the joined text, so breaks are replaced before measuring: CR
        // LF shrinks to one character. Runs "ab" and "c" give the ranges 0 + 2 and 2 + 1. A run's
        // mark is left out here; runsLine() draws marks.
        const QString text = withBreaks(run.text);
        QTextLayout::FormatRange range;
        range.start = int(all.size());
        range.length = int(text.size());
        range.format.setFont(deviceFont(run.font, device));
        range.format.setForeground(run.color);
        formats->append(range);
        all += text;
    }
    return all;
}

} // namespace

namespace PdfDraw {

QPainterPath roundedRect(const QRectF &r, const Corners &c)
{
    // A radius is held to half the shorter side so that neighbouring corners cannot overlap: 8 on
    // a 40 by 10 box becomes 5. Width and height must not be negative, since the upper limit would
    // fall below 0.
    const auto clampR = [&r](double v) { return std::clamp(v, 0.0, std::min(r.width(), r.height()) / 2); };
    const double tl = clampR(c.topLeft), tr = clampR(c.topRight);
    const double br = clampR(c.bottomRight), bl = clampR(c.bottomLeft);
    QPainterPath path;
    // Walks clockwise from the top left. Qt counts angles counter-clockwise from three o'clock,
    // hence the sweeps of -90; a radius of 0 leaves a square corner.
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        path.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        path.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

void box(QPainter &painter, const QRectF &rect, const BoxStyle &style)
{
    const QPainterPath path = roundedRect(rect, style.corners);
    if (style.fill.isValid())
        painter.fillPath(path, style.fill);
    // The pen is centred on the outline, so a border 2 wide reaches 1 beyond the rectangle. An
    // invalid colour leaves out the fill or the border.
    if (style.border.isValid() && style.borderWidth > 0) {
        painter.save();
        painter.setPen(QPen(style.border, style.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.restore();
    }
}

QString
cutToLines(QPainter &painter, const QString &original, const QFont &font, double width, int maxLines)
{
    const QString text = withBreaks(original);
    if (maxLines <= 0)
        return text;
    const QFont f = deviceFont(font, painter.device());
    QTextLayout layout(text, f, painter.device());
    // One line more than allowed is laid out, just enough to tell whether the text overflows.
    layoutLines(layout, width, maxLines + 1);
    if (layout.lineCount() <= maxLines)
        return text;
    const int start = layout.lineAt(maxLines - 1).textStart();
    QString rest = text.mid(start);
    // A break left in the rest would start another line when the result is laid out again.
    rest.replace(QChar::LineSeparator, u' ');
    rest = rest.simplified();
    return text.left(start)
           + QFontMetricsF(f, painter.device()).elidedText(rest, Qt::ElideRight, width);
}

QFont fittedFont(
    QPainter &painter, const QString &text, const QFont &font, double width, double minPoints)
{
    QFont f = font;
    double points = font.pointSizeF();
    const double natural = textWidth(painter, text, f);
    // Text that fits keeps its font, as does a font already at or below the smallest size.
    if (natural <= width || points <= minPoints)
        return f;
    // Width grows with the size: start near the fitting size, then step down.
    points = std::max(minPoints, std::floor(points * width / natural * 2) / 2 + 0.5);
    // For 14 pt text that is 200 wide with room for 150, the estimate is 11 pt, and the loop then
    // steps down to 10.5. At `minPoints` the loop stops even if the text is still too wide.
    f.setPointSizeF(points);
    while (points > minPoints && textWidth(painter, text, f) > width) {
        points = std::max(minPoints, points - 0.5);
        f.setPointSizeF(points);
    }
    return f;
}

QFont fittedLine(QPainter &painter,
                 const QRectF &rect,
                 const QString &text,
                 const QFont &font,
                 const QColor &color,
                 Qt::Alignment align,
                 double minPoints)
{
    const QFont f = fittedFont(painter, text, font, rect.width(), minPoints);
    // The one-line limit shortens text that is too wide even at the smallest size. The qualified
    // name is needed because the parameter `text` hides the function.
    PdfDraw::text(painter, rect, text, f, color, align, 1);
    return f;
}

double text(QPainter &painter,
            const QRectF &rect,
            const QString &original,
            const QFont &font,
            const QColor &color,
            Qt::Alignment align,
            int maxLines)
{
    const QString text = cutToLines(painter, original, font, rect.width(), maxLines);
    QTextLayout layout(text, deviceFont(font, painter.device()), painter.device());
    // The height is that of the lines drawn, not of `rect`, so a caller can place the next block
    // from it.
    const double height = layoutLines(layout, rect.width(), maxLines);
    painter.save();
    painter.setPen(color);
    drawLayout(painter, layout, rect, height, align);
    painter.restore();
    return height;
}

QSizeF
textSize(QPainter &painter, const QString &original, const QFont &font, double width, int maxLines)
{
    const QString text = cutToLines(painter, original, font, width, maxLines);
    QTextLayout layout(text, deviceFont(font, painter.device()), painter.device());
    const double height = layoutLines(layout, width, maxLines);
    // The width is that of the widest line and can be well below the wrapping width.
    return QSizeF(widestLine(layout), height);
}

QStringList lines(QPainter &painter, const QString &text, const QFont &font, double width)
{
    QStringList out;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    for (const QString &paragraph : text.split(breaks)) {
        QTextLayout layout(paragraph, deviceFont(font, painter.device()), painter.device());
        layoutLines(layout, width, 0);
        // An empty paragraph still gives one entry, so "a", a blank line and "b" come back as
        // three strings.
        if (layout.lineCount() == 0)
            out.append(QString());
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            out.append(paragraph.mid(line.textStart(), line.textLength()));
        }
    }
    return out;
}

double textWidth(QPainter &painter, const QString &text, const QFont &font)
{
    // Measures the text as a single line without wrapping.
    return QFontMetricsF(deviceFont(font, painter.device()), painter.device()).horizontalAdvance(text);
}

double lineHeight(QPainter &painter, const QFont &font)
{
    return QFontMetricsF(deviceFont(font, painter.device()), painter.device()).height();
}

double paragraph(QPainter &painter, const QRectF &rect, const QList<PdfRun> &runs,
                 Qt::Alignment align)
{
    if (runs.isEmpty())
        return 0;
    QList<QTextLayout::FormatRange> formats;
    QTextLayout layout(runsText(runs, painter.device(), &formats),
                       deviceFont(runs.first().font, painter.device()), painter.device());
    // Constructing the layout is what fills `formats`, so they can only be set afterwards.
    layout.setFormats(formats);
    const double height = layoutLines(layout, rect.width(), 0);
    painter.save();
    painter.setPen(runs.first().color);
    // alignedY() looks only for centre and bottom, so a vertical flag in `align` still takes
    // effect over the added top.
    drawLayout(painter, layout, rect, height, align | Qt::AlignTop);
    painter.restore();
    return height;
}

double paragraphHeight(QPainter &painter, const QList<PdfRun> &runs, double width)
{
    if (runs.isEmpty())
        return 0;
    // Builds the same layout as paragraph(), so with the same width the height equals the one
    // returned when drawing.
    QList<QTextLayout::FormatRange> formats;
    QTextLayout layout(runsText(runs, painter.device(), &formats),
                       deviceFont(runs.first().font, painter.device()), painter.device());
    layout.setFormats(formats);
    return layoutLines(layout, width, 0);
}

double markWidth(QPainter &painter, const PdfRun &run)
{
    if (run.mark == PdfRun::Mark::none)
        return 0;
    const QFontMetricsF metrics(deviceFont(run.font, painter.device()), painter.device());
    // With a cap height of 10 a mark alone takes 8, and 10 when text follows, which leaves a space
    // of 2 between them.
    return metrics.capHeight() * 0.8 + (run.text.isEmpty() ? 0 : metrics.capHeight() * 0.2);
}

QSizeF runsLineSize(QPainter &painter, const QList<PdfRun> &runs, double gap)
{
    double width = 0, height = 0;
    for (const PdfRun &run : runs) {
        width += markWidth(painter, run) + textWidth(painter, run.text, run.font);
        height = std::max(height, lineHeight(painter, run.font));
    }
    // Gaps lie only between runs: three runs with a gap of 4 add 8.
    if (runs.size() > 1)
        width += gap * double(runs.size() - 1);
    return QSizeF(width, height);
}

void runsLine(QPainter &painter, const QRectF &rect, const QList<PdfRun> &runs, double gap,
              Qt::Alignment align)
{
    // The width must add up just as the drawing below advances, or centred and right-aligned lines
    // would be off. The line is neither wrapped nor cut, so runs wider than `rect` go past it.
    const QSizeF size = runsLineSize(painter, runs, gap);
    double x = alignedX(rect, size.width(), align);
    const double top = alignedY(rect, size.height(), align);
    // Runs share one base line, set by the tallest font.
    double ascent = 0;
    for (const PdfRun &run : runs)
        ascent = std::max(ascent, QFontMetricsF(deviceFont(run.font, painter.device()), painter.device()).ascent());
    // With the top at 100 and ascents of 9 and 12, both runs stand on 112.
    const double baseline = top + ascent;
    painter.save();
    for (const PdfRun &run : runs) {
        const QFontMetricsF metrics(deviceFont(run.font, painter.device()), painter.device());
        if (run.mark != PdfRun::Mark::none) {
            drawMark(painter, run.mark, metrics, x, baseline, run.color);
            x += markWidth(painter, run);
        }
        painter.setFont(deviceFont(run.font, painter.device()));
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        // The gap added after the last run moves only `x`, which is not used again.
        x += metrics.horizontalAdvance(run.text) + gap;
    }
    painter.restore();
}

} // namespace PdfDraw
