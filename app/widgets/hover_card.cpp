/*
 * Paints a card whose shadow, scale and lift follow one hover progress between 0 and 1. Enter and
 * leave events start the animation; each step stores the progress, adds, updates or removes the
 * scaling effect, and asks for a repaint. The box itself comes from the static `decoration`, which
 * reads the theme at paint time, so a theme change needs just an update.
 */
#include "hover_card.h"

#include "theme/app_theme.h"
#include "theme/box_decoration.h"

#include <QGraphicsEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

// Draws the card scaled about its centre and raised by a lift.
class ScaleEffect : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;
    void set(double scale, double lift)
    {
        // Skips the repaint when nothing changed.
        if (scale == m_scale && lift == m_lift)
            return;
        m_scale = scale;
        m_lift = lift;
        updateBoundingRect();
        update();
    }
    QRectF boundingRectFor(const QRectF &rect) const override
    {
        // Scaling about the centre spreads the growth over both sides: 200 px at 1.02 adds 2 px
        // left and right. The lift adds room at the top.
        const double dx = rect.width() * (m_scale - 1) / 2;
        const double dy = rect.height() * (m_scale - 1) / 2;
        return rect.adjusted(-dx, -dy - m_lift, dx, dy);
    }

protected:
    void draw(QPainter *painter) override
    {
        if (m_scale == 1 && m_lift == 0) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        // The device-independent size keeps the centre right on high-density screens, where the
        // pixmap has more pixels than the widget.
        const QRectF area(offset, pixmap.deviceIndependentSize());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Read from the bottom up: the centre moves to the origin, the card is scaled there, then
        // goes back to its place, raised by the lift.
        painter->translate(area.center() - QPointF(0, m_lift));
        painter->scale(m_scale, m_scale);
        painter->translate(-area.center());
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    double m_scale = 1;
    double m_lift = 0;
};

HoverCard::HoverCard(QWidget *child, Config config, QWidget *parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(QStringLiteral("hoverCard"));
    auto *layout = new QVBoxLayout(this);
    // Margin lies outside the painted box and padding inside it; the layout has to clear both,
    // while paintEvent takes off the margin alone.
    layout->setContentsMargins(m_config.margin + m_config.padding);
    if (child)
        layout->addWidget(child);
    setCursor(m_config.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
    m_animation.setDuration(200);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_progress = v.toDouble();
        // The effect stands only while the card is raised or scaled: at rest
        // it is painted directly (pages hold many cards).
        const double scale = currentScale();
        const double lift = currentLift();
        // Exact comparison works here: progress 0 gives exactly 1 and 0. A config with hoverScale
        // 1 and hoverLift 0 never gets an effect.
        if (scale == 1 && lift == 0) {
            if (m_effect) {
                // This deletes the effect, so the pointer is cleared with it.
                setGraphicsEffect(nullptr);
                m_effect = nullptr;
            }
        } else {
            if (!m_effect) {
                m_effect = new ScaleEffect(this);
                setGraphicsEffect(m_effect);
            }
            m_effect->set(scale, lift);
        }
        // The shadow depends on the progress too, so the card repaints even when no effect is
        // attached.
        update();
    });
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, qOverload<>(&QWidget::update));
}

std::optional<HoverCard::Border> HoverCard::currentBorder() const
{
    // The border switches at once with the hover flag; it is not blended like the shadow.
    if (m_hovered && m_config.hoverBorder)
        return m_config.hoverBorder;
    return m_config.border;
}

double HoverCard::currentScale() const
{
    return scaleAt(m_config, m_progress);
}

void HoverCard::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_animation.stop();
    // Starts from where the card stands, so leaving halfway turns back from 0.5 without a jump.
    m_animation.setStartValue(m_progress);
    m_animation.setEndValue(hovered ? 1.0 : 0.0);
    m_animation.start();
    // Shows the hover border without waiting for the next animation step.
    update();
}

void HoverCard::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void HoverCard::leaveEvent(QEvent *event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void HoverCard::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the widget that was pressed even if the pointer has left it, so the
    // position check lets a user drag off to cancel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_config.onTap)
        m_config.onTap();
    QWidget::mouseReleaseEvent(event);
}

BoxDecoration HoverCard::decoration(const Config &config, double t, bool hovered)
{
    const AppColors &colors = AppTheme::colors();
    const double e = config.elevation;
    const double h = config.hoverElevation;
    // Resting and hovered shadows, blended by the animation.
    const QColor shadowColor
        = lerpColor(withOpacity(colors.cardShadow, 0.05), withOpacity(colors.cardShadow, 0.1), t);
    BoxDecoration d;
    d.fill = config.color.value_or(colors.card);
    d.radius = config.borderRadius;
    // With the default elevations 2 and 8, the y term is 4 at both ends and the third term grows
    // from 8 to 16, passing 12 halfway. The last term is the progress itself.
    d.shadows = {{shadowColor, {0, 2 * e + (0.5 * h - 2 * e) * t}, 4 * e + (2 * h - 4 * e) * t, t}};
    // Same choice as currentBorder, repeated because this function is static and works from its
    // arguments alone.
    const auto border = hovered && config.hoverBorder ? config.hoverBorder : config.border;
    if (border) {
        d.borderColor = border->color;
        d.borderWidth = border->width;
    }
    return d;
}

void HoverCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The margin stays outside the box and leaves room around it for the shadow.
    BoxPainter::paint(p,
                      QRectF(rect().marginsRemoved(m_config.margin)),
                      decoration(m_config, m_progress, m_hovered));
}
