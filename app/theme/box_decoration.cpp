/*
 * Paints decorated boxes in a fixed order: shadows, then fill, then outline. A shadow starts as an
 * antialiased rounded shape in an 8-bit mask, which is box-blurred, tinted and, for large boxes,
 * stretched from a smaller image. Finished images sit in a static cache keyed by geometry and
 * colour, so repainting or moving a box costs only the drawing. Where an opaque fill will follow,
 * the shadow under it is skipped, which ties the shadow step to the fill step after it.
 */
#include "box_decoration.h"

#include <QCache>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// The blur of a radius as a Gaussian sigma (the usual conversion).
double sigmaOf(double blurRadius)
{
    // A radius of 10 gives 6.27. Zero skips the added 0.5, so an unblurred shadow keeps its sharp
    // edge.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// One box-blur pass along rows (horizontal) or columns of an 8-bit mask.
void boxBlur(std::vector<uchar> &mask, int w, int h, int radius, bool horizontal)
{
    if (radius < 1)
        return;
    // One loop serves both directions: pixel i of a line lies at start[i * stride], with a stride
    // of 1 along rows and w down columns.
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int stride = horizontal ? 1 : w;
    const int window = 2 * radius + 1;
    // The result is written in place, so the line is copied first; the window still needs the old
    // values of pixels already overwritten.
    std::vector<uchar> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        uchar *start = mask.data() + (horizontal ? l * w : l);
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = start[i * stride];
        // Sum of the window around pixel 0. Pixels outside the mask count as 0, so the shape fades
        // towards the image edge.
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            start[i * stride] = uchar(sum / window);
            // Sliding the window drops one pixel and adds one, so the cost per pixel doesn't grow
            // with the radius.
            const int out = i - radius;
            const int in = i + radius + 1;
            if (out >= 0)
                sum -= line[size_t(out)];
            if (in < length)
                sum += line[size_t(in)];
        }
    }
}

// A blurred rounded rectangle as an image `pad` larger on every side.
QImage shadowImage(
    const QSizeF &size, double radius, unsigned corners, double sigma, QColor color, int pad)
{
    const int w = int(std::ceil(size.width())) + 2 * pad;
    const int h = int(std::ceil(size.height())) + 2 * pad;
    QImage shape(w, h, QImage::Format_Alpha8);
    shape.fill(0);
    {
        // The inner scope ends the painter before the pixels of the shape are read.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(BoxPainter::roundedPath(
            QRectF(pad, pad, size.width(), size.height()), radius, corners));
    }
    std::vector<uchar> mask(size_t(w) * size_t(h));
    // Scan lines of a QImage are padded to 4 bytes, while the mask is tightly packed, so rows are
    // copied one at a time.
    for (int y = 0; y < h; ++y)
        std::copy_n(shape.constScanLine(y), w, mask.data() + size_t(y) * size_t(w));
    // Three box passes approximate the Gaussian.
    const int box = qMax(0, int(std::lround(sigma * 0.94)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(mask, w, h, box, true);
        boxBlur(mask, w, h, box, false);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int alpha = color.alpha();
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Scales the colour's own alpha by the mask: 128 with alpha 64 gives 32. The image
            // format needs the premultiplied value stored below.
            const int a = mask[size_t(y) * size_t(w) + size_t(x)] * alpha / 255;
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a));
        }
    }
    return out;
}

// The shadow of a box `size` large, built from the shadow of a smaller box
// with the same fractional size whose middle row and column are repeated:
// rows and columns that far from the corners are equal after the blur, so
// the result is the same image for a fraction of the blur's work.
QImage stretchedShadowImage(
    const QSizeF &size, double radius, unsigned corners, double sigma, const QColor &color, int pad)
{
    // Must be the same formula as in shadowImage, or the repeated middle could fall inside a
    // blurred corner.
    const int box = qMax(0, int(std::lround(sigma * 0.94)));
    // Each half holds a corner plus the reach of three blur passes. Radius 8 and box 6 give 2 * (8
    // + 18) + 2 = 54.
    const int core = 2 * (int(std::ceil(radius)) + 3 * box) + 2;
    const int wholeW = int(std::floor(size.width()));
    const int wholeH = int(std::floor(size.height()));
    if (wholeW <= core && wholeH <= core)
        return shadowImage(size, radius, corners, sigma, color, pad);
    // Each axis shrinks by itself, so a wide but low box is stretched in width only.
    const int coreW = qMin(core, wholeW);
    const int coreH = qMin(core, wholeH);
    // The fraction is kept so the far edges get the same antialiasing: 200.5 with a core of 54 is
    // blurred at 54.5, and 146 columns are added later.
    const QSizeF small(coreW + (size.width() - wholeW), coreH + (size.height() - wholeH));
    const QImage part = shadowImage(small, radius, corners, sigma, color, pad);
    const int extraW = wholeW - coreW;
    const int extraH = wholeH - coreH;
    const int midX = pad + coreW / 2;
    const int midY = pad + coreH / 2;
    QImage out(part.width() + extraW, part.height() + extraH, part.format());
    for (int y = 0; y < out.height(); ++y) {
        // Rows up to midY are copied as they are, midY is repeated extraH more times, and the rest
        // come from extraH rows higher up.
        const int from = y <= midY ? y : (y <= midY + extraH ? midY : y - extraH);
        const auto *src = reinterpret_cast<const QRgb *>(part.constScanLine(from));
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        // The same split within a row: left part, repeated middle pixel, right part. With extraW
        // at 0 this is a plain copy.
        std::copy_n(src, midX + 1, dst);
        std::fill_n(dst + midX + 1, extraW, src[midX]);
        std::copy(src + midX + 1, src + part.width(), dst + midX + 1 + extraW);
    }
    return out;
}
} // namespace

namespace {
QBrush gradient(const QList<QColor> &colors, QPointF end)
{
    // A single colour becomes a solid brush; the stop positions below would divide by zero. Three
    // colours land at 0, 0.5 and 1.
    if (colors.size() == 1)
        return colors.first();
    QLinearGradient g(QPointF(0, 0), end);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (int i = 0; i < colors.size(); ++i)
        g.setColorAt(double(i) / double(colors.size() - 1), colors.at(i));
    return g;
}
} // namespace

QBrush horizontalGradient(const QList<QColor> &colors)
{
    return gradient(colors, {1, 0});
}

QBrush verticalGradient(const QList<QColor> &colors)
{
    return gradient(colors, {0, 1});
}

QBrush diagonalGradient(const QList<QColor> &colors)
{
    return gradient(colors, {1, 1});
}

double BoxPainter::shadowExtent(const BoxShadow &shadow)
{
    // One figure serves all four sides, so it takes the larger offset and the absolute spread.
    // Blur 10, no spread and offset (0, 4) give 19 + 4 = 23.
    return std::ceil(3 * sigmaOf(shadow.blurRadius) + std::abs(shadow.spread))
           + std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()));
}

QPainterPath BoxPainter::roundedPath(const QRectF &rect, double radius, unsigned corners)
{
    QPainterPath path;
    if (radius <= 0 || corners == BoxDecoration::all) {
        path.addRoundedRect(rect, radius, radius);
        return path;
    }
    // Capped at half the shorter side so neighbouring arcs can't overlap: a 40 by 20 box with
    // radius 15 uses 10.
    const double r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    const auto rounded = [corners](unsigned c) {
        return (corners & c) != 0;
    };
    // Runs clockwise from the top left. arcTo first draws a straight line to the start of its arc,
    // which supplies the edges between corners; Qt counts angles counter-clockwise, hence the -90
    // sweeps.
    path.moveTo(rect.left() + (rounded(BoxDecoration::topLeft) ? r : 0), rect.top());
    if (rounded(BoxDecoration::topRight))
        path.arcTo(QRectF(rect.right() - 2 * r, rect.top(), 2 * r, 2 * r), 90, -90);
    else
        path.lineTo(rect.topRight());
    if (rounded(BoxDecoration::bottomRight))
        path.arcTo(QRectF(rect.right() - 2 * r, rect.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    else
        path.lineTo(rect.bottomRight());
    if (rounded(BoxDecoration::bottomLeft))
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    else
        path.lineTo(rect.bottomLeft());
    if (rounded(BoxDecoration::topLeft))
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * r, 2 * r), 180, -90);
    else
        path.lineTo(rect.topLeft());
    path.closeSubpath();
    return path;
}

void BoxPainter::paintShadow(QPainter &painter,
                             const QRectF &rect,
                             double radius,
                             const BoxShadow &shadow,
                             unsigned corners,
                             const QRectF &covered)
{
    if (shadow.color.alpha() == 0)
        return;
    const QRectF box = rect.adjusted(-shadow.spread, -shadow.spread, shadow.spread, shadow.spread)
                           .translated(shadow.offset);
    // A negative spread can shrink the box to nothing: 20 wide with spread -10 leaves no shadow.
    if (box.isEmpty())
        return;
    const double sigma = sigmaOf(shadow.blurRadius);
    const int pad = int(std::ceil(3 * sigma)) + 1;
    const double cornerRadius = qMax(0.0, radius + shadow.spread);
    // The key holds what shapes the pixels but not the position. The pad follows from sigma, so it
    // isn't listed; a new input to the shadow image must be added here.
    const QString key = QStringLiteral("nvshadow:%1x%2:%3:%4:%5:%6")
                            .arg(corners)
                            .arg(box.width())
                            .arg(box.height())
                            .arg(cornerRadius)
                            .arg(sigma)
                            .arg(shadow.color.rgba());
    // Entries are inserted at the default cost of 1, so the limit counts images, not bytes.
    static QCache<QString, QImage> cache(200);
    QImage *image = cache.object(key);
    if (!image) {
        image = new QImage(
            stretchedShadowImage(box.size(), cornerRadius, corners, sigma, shadow.color, pad));
        cache.insert(key, image);
        // The cache owns the image and may delete it during insert, so the pointer is looked up
        // again before use.
        image = cache.object(key);
        if (!image)
            return;
    }
    const QPointF at(box.left() - pad, box.top() - pad);
    // Only the bands around what an opaque fill paints over next: the same
    // pixels for a fraction of the blending (at whole pixels, where parts of
    // the image land where the whole image does).
    const QRectF inner = covered.translated(-at).intersected(QRectF(image->rect()));
    // Rounds inwards to pixels that are wholly covered. QRect corners are inclusive, hence the -1:
    // 10.2 to 49.7 becomes columns 11 to 48.
    const QRect hole(QPoint(int(std::ceil(inner.left())), int(std::ceil(inner.top()))),
                     QPoint(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1));
    const bool whole = at.x() == std::floor(at.x()) && at.y() == std::floor(at.y());
    // covered needs its own test: a box smaller than its corner insets gives a negative size,
    // which intersected() would turn into a real area.
    if (covered.isEmpty() || hole.isEmpty() || !whole || !painter.transform().isIdentity()) {
        painter.drawImage(at, *image);
        return;
    }
    const int w = image->width();
    const int h = image->height();
    // Top and bottom bands span the full width and the side bands only the hole's height. They
    // must not overlap, or translucent pixels would be blended twice.
    for (const QRect &band : {QRect(0, 0, w, hole.top()), QRect(0, hole.bottom() + 1, w, h - hole.bottom() - 1),
                              QRect(0, hole.top(), hole.left(), hole.height()),
                              QRect(hole.right() + 1, hole.top(), w - hole.right() - 1, hole.height())}) {
        if (!band.isEmpty())
            painter.drawImage(at + QPointF(band.topLeft()), *image, QRectF(band));
    }
}

QRectF BoxPainter::coveredByFill(const QRectF &rect, const BoxDecoration &decoration)
{
    if (!decoration.fill.isOpaque())
        return {};
    // One pixel more than the corners for their antialiasing.
    const double r = std::ceil(qMax(0.0, decoration.radius)) + 1;
    // Radius 8 insets each side by 9. In a box too small for that the result is empty and the
    // shadow is drawn whole.
    return rect.adjusted(r, r, -r, -r);
}

void BoxPainter::fillOutline(QPainter &painter,
                             const QRectF &rect,
                             double radius,
                             double width,
                             const QBrush &brush,
                             unsigned corners)
{
    QPainterPath band = roundedPath(rect, radius, corners);
    // The inner radius shrinks by the width to keep the band even round the corners: radius 12 and
    // width 2 give 10.
    band.addPath(roundedPath(
        rect.adjusted(width, width, -width, -width), qMax(0.0, radius - width), corners));
    // Both paths run the same way round, so a winding fill would paint the middle too; odd-even
    // leaves it out.
    band.setFillRule(Qt::OddEvenFill);
    painter.fillPath(band, brush);
}

void BoxPainter::paint(QPainter &painter, const QRectF &rect, const BoxDecoration &decoration)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF covered = coveredByFill(rect, decoration);
    // Shadows are drawn in list order, so later ones lie over earlier ones.
    for (const BoxShadow &shadow : decoration.shadows)
        paintShadow(painter, rect, decoration.radius, shadow, decoration.roundedCorners, covered);
    const QPainterPath path = roundedPath(rect, decoration.radius, decoration.roundedCorners);
    // Must follow the shadows with the same rect and decoration, since it fills the hole they left
    // out.
    painter.fillPath(path, decoration.fill);
    // The outline lies inside the rect on top of the fill, so a translucent border shows the fill
    // through it.
    if (decoration.hasBorder())
        fillOutline(painter,
                    rect,
                    decoration.radius,
                    decoration.borderWidth,
                    decoration.borderColor,
                    decoration.roundedCorners);
    painter.restore();
}
