/*
 * An endless 0-to-1 animation, run only between show and hide, asks for a repaint at each step,
 * and band() turns its current value into a gradient.
 */
#include "shimmer.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_colors.h"

#include <QLinearGradient>

Shimmer::Shimmer(QWidget *parent)
    : QWidget(parent)
{
    m_sweep.setDuration(1500);
    m_sweep.setStartValue(0.0);
    m_sweep.setEndValue(1.0);
    m_sweep.setLoopCount(-1);
    connect(&m_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

QBrush Shimmer::band(const QColor &base, double left, double right) const
{
    const double t
        = m_sweep.state() == QAbstractAnimation::Running ? m_sweep.currentValue().toDouble() : 0.5;
    // Stops at t - 0.3, t and t + 0.3, clamped and kept in order.
    const double a = qBound(0.0, t - 0.3, 1.0);
    // At t = 0.1 the stops are 0, 0.1 and 0.4; at t = 0.9 they are 0.6, 0.9 and 1. Each lower
    // bound is the stop before, so the order holds.
    const double b = qBound(a, t, 1.0);
    const double c = qBound(b, t + 0.3, 1.0);
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, base);
    g.setColorAt(a, base);
    g.setColorAt(b, withOpacity(base, 0.4));
    g.setColorAt(c, base);
    g.setColorAt(1, base);
    return g;
}

void Shimmer::showEvent(QShowEvent *)
{
    if (UiAnimations::enabled())
        m_sweep.start();
}

void Shimmer::hideEvent(QHideEvent *)
{
    m_sweep.stop();
}
