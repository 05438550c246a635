/*
 * Draws a faint track with a bright arc that a timer turns. The timer runs only between show and
 * hide, and not at all when animations are off, which leaves a still arc. The static paint() does
 * the drawing for the widget and for outside callers alike.
 */
#include "progress_spinner.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"

#include <QPainter>

ProgressSpinner::ProgressSpinner(int diameter, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_color(color)
{
    setObjectName(QStringLiteral("progressSpinner"));
    setFixedSize(diameter, diameter);
    setAccessibleName(QStringLiteral("Yükleniyor"));
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Six degrees a tick is 60 ticks a turn, about one second at 16 ms.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

void ProgressSpinner::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize ProgressSpinner::sizeHint() const
{
    return {m_diameter, m_diameter};
}

void ProgressSpinner::paint(QPainter &p, const QRectF &rect, const QColor &color, int angle)
{
    const double w = std::max(2.0, rect.width() / 10.0);
    const QRectF r = rect.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    // The painter may be the caller's, so its pen and hints are put back afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor track = color;
    track.setAlphaF(0.18f);
    p.setPen(QPen(track, w));
    p.drawEllipse(r);
    p.setPen(QPen(color, w, Qt::SolidLine, Qt::RoundCap));
    // The start angle is negated so that a growing angle turns the arc clockwise.
    p.drawArc(r, -angle * 16, 100 * 16);
    p.restore();
}

void ProgressSpinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QRectF(rect()), m_color.isValid() ? m_color : AppTheme::primary(), m_angle);
}

void ProgressSpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (UiAnimations::enabled())
        m_timer.start();
}

void ProgressSpinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
