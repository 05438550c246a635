#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPointF>

class QPainter;
class QPainterPath;
class QRectF;

// One shadow under a box: colour, offset, blur radius and spread, in logical px.
struct BoxShadow
{
    QColor color;
    QPointF offset;
    double blurRadius = 0;
    double spread = 0;

    bool operator==(const BoxShadow &) const = default;
};

// How a box is painted: fill, rounded corners, optional outline and shadows.
// A gradient fill uses object-bounding coordinates (0..1 across the box).
struct BoxDecoration
{
    QBrush fill;
    double radius = 0;
    QColor borderColor; // invalid = no outline
    double borderWidth = 0;
    QList<BoxShadow> shadows;
    // Which corners are rounded (the others stay square): Corner bits.
    enum Corner : unsigned { topLeft = 1, topRight = 2, bottomLeft = 4, bottomRight = 8, all = 15 };
    unsigned roundedCorners = all;

    bool hasBorder() const { return borderColor.isValid() && borderWidth > 0; }
    bool operator==(const BoxDecoration &) const = default;
};

// A left-to-right (or corner-to-corner) gradient brush in box coordinates.
QBrush horizontalGradient(const QList<QColor> &colors);
QBrush verticalGradient(const QList<QColor> &colors);
QBrush diagonalGradient(const QList<QColor> &colors);

namespace BoxPainter {
QPainterPath roundedPath(const QRectF &rect, double radius, unsigned corners = BoxDecoration::all);
// The band `width` wide inside the rounded `rect`, filled with `brush`: the
// outline a pen of that width draws along the box's inner edge, at a
// fraction of a stroke's cost (strokes with a translucent pen are the
// raster engine's slowest path).
void fillOutline(QPainter &painter,
                 const QRectF &rect,
                 double radius,
                 double width,
                 const QBrush &brush,
                 unsigned corners = BoxDecoration::all);
// The room a shadow needs around a box: how far it reaches past each side.
double shadowExtent(const BoxShadow &shadow);
// Paints shadows, fill and outline of `rect`.
void paint(QPainter &painter, const QRectF &rect, const BoxDecoration &decoration);
// `covered`: a part painted opaque over the shadow right after; the shadow
// leaves it out (the pixels come out the same).
void paintShadow(QPainter &painter,
                 const QRectF &rect,
                 double radius,
                 const BoxShadow &shadow,
                 unsigned corners = BoxDecoration::all,
                 const QRectF &covered = QRectF());
// The part of `rect` that an opaque fill of `decoration` covers wholly (its
// corners left out), or an empty rectangle where the fill is not opaque.
QRectF coveredByFill(const QRectF &rect, const BoxDecoration &decoration);
} // namespace BoxPainter
