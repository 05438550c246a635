/*
 * Fills a widget with the card colour, read at each painting, so a repaint on a theme change is
 * enough to recolour it.
 */
#include "card_box.h"

#include "theme/app_theme.h"
#include "theme/box_decoration.h"

#include <QPainter>
#include <QPainterPath>

CardBox::CardBox(double radius, QWidget *parent)
    : QWidget(parent)
    , m_radius(radius)
{
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

void CardBox::paint(QPainter &p, const QRectF &rect, double radius)
{
    if (radius <= 0) {
        p.fillRect(rect, AppTheme::cardColor());
        return;
    }
    // The painter may be the caller's, so the antialiasing hint is undone afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(BoxPainter::roundedPath(rect, radius, BoxDecoration::all), AppTheme::cardColor());
    p.restore();
}

void CardBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(rect()), m_radius);
}
