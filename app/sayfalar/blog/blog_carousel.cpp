/*
 * Places items around a fractional position, m_offset, where 1.5 is halfway between items 1 and 2.
 * The timer, running only while the widget is shown, calls next(), which animates the offset by
 * one; each step calls place(), which creates, sizes and shows the items. The offset may pass the
 * last index during a turn and is wrapped at its end.
 */
#include "blog_carousel.h"

#include "core/navigation/ui_animations.h"

#include <cmath>

BlogCarousel::BlogCarousel(int itemCount, Make make, Spec spec, QWidget *parent)
    : QWidget(parent)
    , m_items(qMax(0, itemCount))
    , m_make(std::move(make))
    , m_spec(spec)
{
    setObjectName(QStringLiteral("blogCarousel"));
    m_timer.setInterval(m_spec.intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &BlogCarousel::next);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_offset = value.toDouble();
        place();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        m_offset = std::fmod(m_offset, double(count()));
        place();
        Q_EMIT currentChanged(currentIndex());
    });
}

int BlogCarousel::currentIndex() const
{
    return count() == 0 ? 0 : int(std::lround(m_offset)) % count();
}

void BlogCarousel::next()
{
    if (count() < 2)
        return;
    // Rounding starts an interrupted turn from the nearest item: 2.3 goes from 2 to 3, 2.7 from 3
    // to 4.
    const double from = std::round(m_offset);
    m_animation.stop();
    m_animation.setDuration(UiAnimations::duration(m_spec.animationMs));
    m_animation.setStartValue(from);
    m_animation.setEndValue(from + 1);
    // With no duration the end state is set directly, including the wrap and the signal.
    if (m_animation.duration() == 0) {
        m_offset = std::fmod(from + 1, double(count()));
        place();
        Q_EMIT currentChanged(currentIndex());
        return;
    }
    m_animation.start();
}

void BlogCarousel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (count() > 1)
        m_timer.start();
    place();
}

void BlogCarousel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void BlogCarousel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void BlogCarousel::place()
{
    const int n = count();
    if (n == 0)
        return;
    const double itemWidth = width() * m_spec.fraction;
    const double centre = width() / 2.0;
    for (int i = 0; i < n; ++i) {
        // Signed distance from the current position, the shorter way round.
        double d = std::fmod(i - m_offset, double(n));
        // fmod keeps the sign, so one correction suffices. With 4 items at 3.5, item 0 gets -3.5,
        // then 0.5, and enters from the right.
        if (d > n / 2.0)
            d -= n;
        if (d < -n / 2.0)
            d += n;
        const double left = centre + d * itemWidth - itemWidth / 2;
        // With enlarge 0.2 and 400 px: 400 at the centre, 360 halfway, 320 from one item away.
        const double h = height() * (1 - m_spec.enlarge * std::min(std::abs(d), 1.0));
        const QRect r(int(std::round(left)),
                      int(std::round((height() - h) / 2)),
                      int(std::round(itemWidth)),
                      int(std::round(h)));
        const bool inView = r.right() >= 0 && r.left() < width();
        QWidget *item = m_items.at(i);
        if (!item && inView) {
            item = m_make(i);
            item->setParent(this);
            m_items[i] = item;
        }
        if (!item)
            continue;
        item->setGeometry(r);
        // setParent hides a widget, so a new item needs this to appear.
        item->setVisible(inView);
    }
}
