/*
 * Animates a wrapped child from transparent and shifted to opaque and in place. A
 * QVariantAnimation feeds linear progress to `apply`, which eases it and hands opacity and offset
 * to a graphics effect that redraws the child as a pixmap. The effect is attached before any child
 * is added and dropped when the animation finishes. With animations disabled neither effect nor
 * animation is made, and progress is 1 from the start.
 */
#include "fade_rise.h"

#include "core/navigation/ui_animations.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

// Draws the source at an opacity, moved down by an offset.
class RiseEffect : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;
    void set(double opacity, QPointF offset)
    {
        m_opacity = opacity;
        // The bounding rectangle depends on the offset alone, so a change of opacity needs just
        // the repaint below.
        if (offset != m_offset) {
            m_offset = offset;
            updateBoundingRect();
        }
        update();
    }
    QRectF boundingRectFor(const QRectF &rect) const override
    {
        // Extends the right and bottom edges to cover the shifted drawing: a 100×50 source with
        // offset (0, 30) needs 100×80.
        return rect.adjusted(0, 0, m_offset.x(), m_offset.y());
    }

protected:
    void draw(QPainter *painter) override
    {
        // While waiting, the child is invisible but still takes its place in the layout.
        if (m_opacity <= 0)
            return;
        QPoint at;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &at);
        painter->save();
        painter->setOpacity(m_opacity);
        painter->drawPixmap(QPointF(at) + m_offset, pixmap);
        painter->restore();
    }

private:
    double m_opacity = 0;
    QPointF m_offset;
};

FadeRise::FadeRise(QWidget *child, Motion motion, QWidget *parent)
    : FadeRise(motion, parent)
{
    setChild(child);
}

FadeRise::FadeRise(Motion motion, QWidget *parent)
    : QWidget(parent)
    , m_child(nullptr)
    , m_motion(motion)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!UiAnimations::enabled()) {
        m_progress = 1;
        return;
    }
    m_effect = new RiseEffect(this);
    setGraphicsEffect(m_effect);
    // Sets the starting offset before the first paint, also when a delay follows.
    apply(0);
    if (m_motion.delayMs > 0)
        QTimer::singleShot(m_motion.delayMs, this, &FadeRise::start);
    else
        start();
}

void FadeRise::setChild(QWidget *child)
{
    // A second child, or a null one, is ignored.
    if (m_child || !child)
        return;
    m_child = child;
    layout()->addWidget(child);
    // The parent's layout then stretches or holds this wrapper as it would the child itself.
    setSizePolicy(child->sizePolicy());
}

void FadeRise::start()
{
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(m_motion.durationMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        apply(v.toDouble());
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        // In place: drawn directly again.
        m_progress = 1;
        // Removing the effect also deletes it, so the pointer must be cleared for the check in
        // `apply` to hold.
        setGraphicsEffect(nullptr);
        m_effect = nullptr;
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FadeRise::apply(double t)
{
    m_progress = t;
    if (!m_effect)
        return;
    // At t = 0.5 the curve gives 0.875, so a rise of 30 px has 3.75 px left to go.
    const double fade = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
    // The height is read on every step, so a widget resized during the animation uses its current
    // height.
    const double rise = m_motion.riseOfHeight ? m_motion.rise * height() : m_motion.rise;
    m_effect->set(fade, QPointF(m_motion.slide, rise) * (1 - fade));
}
