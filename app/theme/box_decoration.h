#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

class QPainter;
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
struct BoxDecoration
{
    QColor fill;
    double radius = 0;
    QColor borderColor; // invalid = no outline
    double borderWidth = 0;
    QList<BoxShadow> shadows;

    bool hasBorder() const { return borderColor.isValid() && borderWidth > 0; }
    bool operator==(const BoxDecoration &) const = default;
};

namespace BoxPainter {
// The room a shadow needs around a box: how far it reaches past each side.
double shadowExtent(const BoxShadow &shadow);
// Paints shadows, fill and outline of `rect`.
void paint(QPainter &painter, const QRectF &rect, const BoxDecoration &decoration);
void paintShadow(QPainter &painter, const QRectF &rect, double radius, const BoxShadow &shadow);
} // namespace BoxPainter
