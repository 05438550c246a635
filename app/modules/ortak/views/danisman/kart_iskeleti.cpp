/*
 * Paints a column of placeholder cards from the stored count and avatar shape, with the moving
 * highlight taken from the Shimmer base through its band brush.
 */
#include "kart_iskeleti.h"

#include "theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

KartIskeleti::KartIskeleti(int cards, bool roundAvatar, QWidget *parent)
    : Shimmer(parent)
    , m_cards(cards)
    , m_roundAvatar(roundAvatar)
{
    setObjectName(QStringLiteral("yukleniyor"));
}

void KartIskeleti::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor divider = AppTheme::dividerColor();
    // One brush spans the full width, so the highlight crosses all shapes as a single sweep.
    const QBrush sweep = band(divider, 0, width());
    const auto shape = [&](const QRectF &r, double radius) {
        QPainterPath p;
        p.addRoundedRect(r, radius, radius);
        g.fillPath(p, sweep);
    };
    for (int i = 0; i < m_cards; ++i) {
        // Cards repeat every 80 pixels and are 74 tall, so card 1 runs from 80.5 to 154.5. The
        // half pixel puts the 1 pixel outline exactly on a pixel row.
        const QRectF card(0.5, i * 80.0 + 0.5, width() - 1, 74);
        QPainterPath p;
        p.addRoundedRect(card, 16, 16);
        g.fillPath(p, AppTheme::surfaceColor());
        g.setPen(QPen(divider, 1));
        g.drawPath(p);
        const double top = card.top() + 14;
        // Radius 23 is half of 46 and gives a circle; 14 gives a rounded square.
        shape(QRectF(card.left() + 14, top, 46, 46), m_roundAvatar ? 23 : 14);
        shape(QRectF(card.left() + 74, top + 8, 130, 13), 8);
        shape(QRectF(card.left() + 74, top + 27, 90, 10), 8);
        shape(QRectF(card.right() - 82, top + 13, 40, 20), 10);
        shape(QRectF(card.right() - 34, top + 13, 20, 20), 10);
    }
}
