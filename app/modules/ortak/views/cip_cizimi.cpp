/*
 * Draws one pill with the caller's painter: a rounded path is filled and then stroked, and the
 * icon and text follow from a single running x position. Centring measures the text with the same
 * font that later draws it, so the two widths agree. The painter's pen, brush and font are changed
 * and not restored.
 */
#include "cip_cizimi.h"

#include "modules/ortak/views/kart/metin_olcusu.h"
#include "theme/app_colors.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace CipCizimi {

QFont font(int size, int weight)
{
    return AppTypography::font(size, weight);
}

void ciz(QPainter &g,
         const QRect &r,
         const QColor &color,
         const QString &text,
         const IconGlyph &icon,
         int fontSize,
         const Gorunum &look)
{
    QPainterPath path;
    // The half-pixel inset puts the 1 px edge on pixel centres, inside `r`.
    path.addRoundedRect(
        QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2.0, r.height() / 2.0);
    g.fillPath(path, withOpacity(color, look.dolgu));
    g.setPen(QPen(withOpacity(color, look.kenar), 1));
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
    const QFont textFont = font(fontSize, look.kalinlik);
    // Content narrower than the pill's room stands in its middle.
    const int room = r.width() - 8 - 6;
    const int content = (icon.isNull() ? 0 : fontSize + 4) + MetinOlcusu::genislik(textFont, text);
    // With a room of 86 and a content of 50 the pill's content starts 8 + 18 px in; a content of
    // 120 would give a negative offset, which max() holds at 0.
    int x = r.left() + 8 + std::max(0, (room - content) / 2);
    const QColor yazi = look.metin.isValid() ? look.metin : color;
    if (!icon.isNull()) {
        Icons::paint(
            g, QRectF(x, r.top(), fontSize, r.height()), icon, yazi, fontSize + look.ikonFark);
        x += fontSize + 4;
    }
    g.setFont(textFont);
    // QRect::right() is left + width - 1, hence the + 1.
    g.setPen(yazi);
    // Up to the right padding: a text of exactly the measured width is not cut.
    const QRect textRect(x, r.top(), r.right() + 1 - x - 6, r.height());
    MetinOlcusu::ciz(g, textRect,
               Qt::AlignLeft | Qt::AlignVCenter,
               look.kes ? MetinOlcusu::kisaltilmis(g.font(), text, Qt::ElideRight, textRect.width())
                        : text);
}

} // namespace CipCizimi
