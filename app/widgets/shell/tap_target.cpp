/*
 * Turns a left-button release, Return, Enter or Space into one call of the subclass's onTap(), and
 * keeps the hover flag that paintHoverTint() reads at the next repaint.
 */
#include "tap_target.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TapTarget::TapTarget(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TapTarget::enterEvent(QEnterEvent *)
{
    m_hovered = true;
    update();
}

void TapTarget::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void TapTarget::mouseReleaseEvent(QMouseEvent *event)
{
    // The widget that took the press also gets the release when the pointer has left it, so the
    // position is checked: dragging off before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TapTarget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Space) {
        onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TapTarget::paintHoverTint(const QColor &color, qreal radius)
{
    if (!m_hovered)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}
