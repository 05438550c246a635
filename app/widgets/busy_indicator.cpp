/*
 * Turns an arc over a pale ring; the timer is started by showEvent and stopped by hideEvent, so a
 * hidden indicator asks for no repaints.
 */
#include "busy_indicator.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"

#include <QPainter>

BusyIndicator::BusyIndicator(int size, QWidget *parent)
    : QWidget(parent)
    , m_size(size)
{
    setObjectName(QStringLiteral("busyIndicator"));
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("Yükleniyor"));
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 8) % 360;
        update();
    });
}

void BusyIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With animations off the timer stays stopped and the arc rests at its angle.
    if (UiAnimations::enabled())
        m_timer.start();
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A tenth of the size but at least 2 px: 36 gives 3.6, 12 gives 2.
    const double pen = qMax(2.0, m_size / 10.0);
    // Inset by the pen's width, as half of the stroke falls outside the ellipse's line.
    const QRectF r = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    const QColor c = m_color.isValid() ? m_color : AppTheme::primary();
    p.setPen(QPen(withOpacity(c, 0.15), pen));
    p.drawEllipse(r);
    p.setPen(QPen(c, pen, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, -m_angle * 16, 100 * 16);
}
