#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QIcon>

class QFont;
class QPainter;
class QPixmap;
class QRectF;

// Icons drawn from the asset icon fonts (Font Awesome 6 Free, Material Icons).
namespace Icons {

// The icon font at a pixel size; the glyph's height is that size.
QFont font(IconFont font, int pixelSize);
QString text(const IconGlyph &glyph);
// Draws the glyph centred in `rect`, `size` px high.
void paint(QPainter &painter,
           const QRectF &rect,
           const IconGlyph &glyph,
           const QColor &color,
           double size);
QPixmap pixmap(const IconGlyph &glyph, int size, const QColor &color, qreal devicePixelRatio = 1);
// A scalable icon (buttons, menus, actions).
QIcon icon(const IconGlyph &glyph, const QColor &color);

} // namespace Icons
