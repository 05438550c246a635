/*
 * Paints the small animated widgets of the counsellor map by hand, without child widgets. In the
 * animated ones a `QVariantAnimation` reports each new value, which requests a repaint, and
 * paintEvent then reads that value or a scale stored from it. Where `value` is used, it supplies a
 * fixed figure while animations are switched off, so the widget still shows a complete picture.
 * The buttons emit `clicked` without waiting for their animation.
 */
#include "harita_ogeleri.h"

#include "core/navigation/ui_animations.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"

#include <QEasingCurve>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVariantAnimation>

namespace {
const QColor kGreen(0xFF4CAF50);

// `fallback` applies when animations are off or the animation holds no value yet, so each caller
// passes the value of its still picture.
double value(const QVariantAnimation *animation, double fallback)
{
    const QVariant v = animation->currentValue();
    return UiAnimations::enabled() && v.isValid() ? v.toDouble() : fallback;
}

// Draws the rest of the painter's work scaled by `factor` around the widget's centre.
void scaleAroundCentre(QPainter &painter, const QWidget *widget, double factor)
{
    // QRectF matters here: the centre of an integer QRect is rounded, giving 22 instead of 23 for
    // a 46 px widget, and the scaling would drift off centre.
    const QPointF c = QRectF(widget->rect()).center();
    painter.translate(c);
    painter.scale(factor, factor);
    painter.translate(-c);
}
} // namespace

PulsingDot::PulsingDot(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_controller(UiAnimations::pingPong(this, 0, 1, 1200, QEasingCurve::Linear))
{
    setObjectName(QStringLiteral("pulsingDot"));
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_controller, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void PulsingDot::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active && UiAnimations::enabled())
        m_controller->start();
    else
        m_controller->stop();
    // Needed besides the animation: stopping it, or never starting it, brings no value change that
    // would repaint the dot in its new colour.
    update();
}

bool PulsingDot::isAnimating() const
{
    return m_controller->state() == QAbstractAnimation::Running;
}

void PulsingDot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const double r = m_diameter / 2.0;
    p.setPen(Qt::NoPen);
    if (m_active) {
        const double t = value(m_controller, 0.5);
        // The blur runs from 4 to 8, so the halo reaches at most `r` + 4, just the margin that
        // sizeHint() leaves; a larger blur would be cut off at the widget's edge.
        const double blur = 4 + 4 * t;
        QColor glow = kGreen;
        glow.setAlphaF(0.3 + 0.3 * t);
        QRadialGradient halo(c, r + blur / 2);
        // The glow has full strength at the dot's rim and fades out at the halo's edge. With a
        // diameter of 12 and t = 0.5, r is 6, blur 6 and the halo radius 9, so this stop lies at
        // 0.67.
        halo.setColorAt(r / (r + blur / 2), glow);
        glow.setAlphaF(0);
        halo.setColorAt(1, glow);
        p.setBrush(halo);
        p.drawEllipse(c, r + blur / 2, r + blur / 2);
        p.setBrush(kGreen);
    } else {
        p.setBrush(AppTheme::textLight());
    }
    p.drawEllipse(c, r, r);
}

AnimatedGradientIcon::AnimatedGradientIcon(QWidget *parent)
    : QWidget(parent)
    , m_scale(UiAnimations::pingPong(this, 0.95, 1.05, 2000, QEasingCurve::InOutSine))
{
    setObjectName(QStringLiteral("haritaBaslikIkonu"));
    setFixedSize(sizeHint());
    connect(m_scale, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void AnimatedGradientIcon::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (UiAnimations::enabled() && m_scale->state() != QAbstractAnimation::Running)
        m_scale->start();
}

void AnimatedGradientIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // At the largest scale the 42 px tile measures 42 x 1.05 = 44.1 px, still inside the 46 px
    // widget.
    scaleAroundCentre(p, this, value(m_scale, 1.0));
    const QRectF tile(2, 2, 42, 42);
    BoxDecoration box;
    box.fill = diagonalGradient({QColor(0xFF43A047), QColor(0xFF66BB6A)});
    box.radius = 12;
    box.shadows = {{QColor(76, 175, 80, 70), {0, 3}, 8, 0}};
    BoxPainter::paint(p, tile, box);
    Icons::paint(p, tile, Fa::mapLocationDot, Qt::white, 20);
}

PressScaleButton::PressScaleButton(Look look, QWidget *parent)
    : QWidget(parent)
    , m_look(std::move(look))
    , m_anim(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    m_anim->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_scale = v.toDouble();
        update();
    });
}

void PressScaleButton::setLook(Look look)
{
    // Only repaints: the widget offers no size hint, so its owner must give it room for a longer
    // text.
    m_look = std::move(look);
    update();
}

void PressScaleButton::setOuterScale(double scale)
{
    m_outer = scale;
    update();
}

void PressScaleButton::press(bool down)
{
    // Also absorbs the extra releases sent by event(), which would otherwise start pointless
    // animations.
    if (m_down == down)
        return;
    m_down = down;
    const double target = down ? 0.93 : 1.0;
    m_anim->stop();
    const int ms = UiAnimations::duration(150);
    if (ms == 0) {
        m_scale = target;
        update();
        return;
    }
    // Starts from the scale on screen, not the nominal one: a release at 0.96 runs from 0.96 to
    // 1.0 without a jump.
    m_anim->setStartValue(m_scale);
    m_anim->setEndValue(target);
    m_anim->setDuration(ms);
    m_anim->start();
}

void PressScaleButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        press(true);
}

void PressScaleButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only after a press that event() has not cancelled, since cancelling clears
    // `m_down`.
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    // The state is reset before the signal, so a handler that hides the button finds nothing left
    // to cancel. A release outside the button ends the press without a click.
    press(false);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void PressScaleButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PressScaleButton::event(QEvent *event)
{
    // Cancelled presses (the pointer grabbed away, the window left).
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::Hide)
        press(false);
    // The base class dispatches to the mouse, key and paint handlers, so every event must still
    // reach it.
    return QWidget::event(event);
}

void PressScaleButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An entrance animation may begin at 0, where the transform has no inverse and there is
    // nothing to see.
    if (m_scale * m_outer <= 0)
        return;
    scaleAroundCentre(p, this, m_scale * m_outer);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    BoxDecoration deco;
    deco.fill = m_look.fill.size() > 1 ? horizontalGradient(m_look.fill)
                                       : QBrush(m_look.fill.value(0, Qt::transparent));
    deco.radius = m_look.radius;
    if (m_look.border.isValid()) {
        deco.borderColor = m_look.border;
        deco.borderWidth = 1;
    }
    BoxPainter::paint(p, box, deco);

    // Icon, text and trailing icon as one centred row.
    p.setFont(m_look.font);
    const QFontMetricsF fm(m_look.font);
    const double gap = 8;
    const double textW = m_look.text.isEmpty() ? 0 : fm.horizontalAdvance(m_look.text);
    const double iconW = m_look.icon.isNull() ? 0 : m_look.iconSize;
    const double trailW = m_look.trailing.isNull() ? 0 : m_look.iconSize * 0.8;
    double total = iconW + textW + trailW;
    if (iconW > 0 && (textW > 0 || trailW > 0))
        total += gap;
    if (textW > 0 && trailW > 0)
        total += gap;
    // In a 200 px wide button with an 18 px icon, 60 px of text and a 14.4 px trailing icon,
    // `total` is 108.4 with both gaps. The row starts at 100 - 54.2 = 45.8, the text at 71.8 and
    // the trailing icon at 139.8.
    double x = box.center().x() - total / 2;
    const double cy = box.center().y();
    if (iconW > 0) {
        Icons::paint(p,
                     QRectF(x, cy - iconW / 2, iconW, iconW),
                     m_look.icon,
                     m_look.foreground,
                     m_look.iconSize);
        x += iconW + gap;
    }
    if (textW > 0) {
        p.setPen(m_look.foreground);
        p.drawText(QRectF(x, box.top(), textW + 1, box.height()),
                   Qt::AlignVCenter | Qt::AlignLeft,
                   m_look.text);
        x += textW + gap;
    }
    if (trailW > 0)
        Icons::paint(p,
                     QRectF(x, cy - trailW / 2, trailW, trailW),
                     m_look.trailing,
                     m_look.foreground,
                     trailW);
}

AnimatedIconButton::AnimatedIconButton(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("yenileButton"));
    setToolTip(QStringLiteral("Yenile"));
    setAccessibleName(QStringLiteral("Yenile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(600);
    m_turn->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void AnimatedIconButton::trigger()
{
    // Stopping first makes a second tap restart the turn from 0 degrees; start() alone does
    // nothing on a running animation.
    m_turn->stop();
    if (UiAnimations::enabled())
        m_turn->start();
    Q_EMIT clicked();
}

void AnimatedIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        trigger();
}

void AnimatedIconButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter)
        trigger();
    else
        QWidget::keyPressEvent(event);
}

void AnimatedIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    BoxDecoration deco;
    deco.fill = AppTheme::surfaceColor();
    deco.radius = 12;
    deco.borderColor = AppTheme::dividerColor();
    deco.borderWidth = 1;
    BoxPainter::paint(p, box, deco);
    const double angle
        = m_turn->state() == QAbstractAnimation::Running ? m_turn->currentValue().toDouble() : 0.0;
    // The rotation is set after the tile is painted, so only the arrows turn.
    p.translate(box.center());
    p.rotate(angle);
    p.translate(-box.center());
    Icons::paint(p, box, Fa::arrowsRotate, AppTheme::primary(), 16);
}

ShimmerPill::ShimmerPill(QWidget *parent)
    : QWidget(parent)
    , m_sweep(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("yukleniyorPill"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Running from -1 to 2 carries the light band in from beyond the left edge and out past the
    // right one, with a stretch of plain colour between sweeps.
    m_sweep->setStartValue(-1.0);
    m_sweep->setEndValue(2.0);
    m_sweep->setDuration(1500);
    m_sweep->setLoopCount(-1);
    // One animation drives both effects: each new sweep value also turns the spinner by 12
    // degrees, so 30 values make a full turn.
    connect(m_sweep, &QVariantAnimation::valueChanged, this, [this] {
        m_angle = (m_angle + 12) % 360;
        update();
    });
    setFixedSize(sizeHint());
}

QSize ShimmerPill::sizeHint() const
{
    const QFontMetrics fm(AppTypography::font(13, 700));
    // Left margin 16, spinner 18, gap 10, text, right margin 20. paintEvent starts the text at 44
    // = 16 + 18 + 10 with the same font and wording, so change them together.
    return {16 + 18 + 10 + fm.horizontalAdvance(QStringLiteral("Danışmanlar yükleniyor...")) + 20,
            40};
}

std::array<double, 3> ShimmerPill::stops(double t)
{
    // t = 0.5 gives 0.2, 0.5 and 0.8; t = -1 gives 0, 0 and -0.7. The outer two are bounded on one
    // side only, so a caller must clamp them before using them as gradient stops.
    return {std::max(t - 0.3, 0.0), std::clamp(t, 0.0, 1.0), std::min(t + 0.3, 1.0)};
}

void ShimmerPill::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (UiAnimations::enabled())
        m_sweep->start();
}

void ShimmerPill::hideEvent(QHideEvent *event)
{
    // The sweep loops endlessly and would keep ticking for a hidden widget. The next showing
    // starts it from -1 again, while the spinner goes on from its last angle.
    m_sweep->stop();
    QWidget::hideEvent(event);
}

void ShimmerPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor brand = QColor::fromRgba(AppTheme::kBrandBlue);
    const QColor light = QColor::fromRgba(AppTheme::kBrightBlue);
    const auto s = stops(value(m_sweep, 0.5));
    QLinearGradient sweep(0, 0, width(), 0);
    // Stops outside the pill are left to the pad at either end.
    sweep.setColorAt(std::clamp(s[0], 0.0, 1.0), brand);
    // Order matters where stops meet, since a later colour replaces an earlier one at the same
    // position: at t = -1 all three lie at 0 and the pill is plain `brand`.
    sweep.setColorAt(std::clamp(s[1], 0.0, 1.0), light);
    sweep.setColorAt(std::clamp(s[2], 0.0, 1.0), brand);
    BoxDecoration box;
    box.fill = sweep;
    box.radius = height() / 2.0;
    BoxPainter::paint(p, QRectF(rect()), box);
    QPen ring(Qt::white, 2.5);
    ring.setCapStyle(Qt::RoundCap);
    p.setPen(ring);
    const QRectF spinner(16, (height() - 18) / 2.0, 18, 18);
    // Inset by half the 2.5 px pen, the stroke stays within the 18 px square. drawArc counts
    // sixteenths of a degree anticlockwise, so the negative start turns the spinner clockwise; a
    // span of 270 leaves a quarter open.
    p.drawArc(spinner.adjusted(1.25, 1.25, -1.25, -1.25), -m_angle * 16, 270 * 16);
    p.setFont(AppTypography::font(13, 700));
    p.drawText(QRectF(44, 0, width() - 44, height()),
               Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Danışmanlar yükleniyor..."));
}

FadeStrip::FadeStrip(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(50);
}

void FadeStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor from = AppTheme::backgroundColor();
    from.setAlphaF(0.7);
    // The same colour without alpha, so only the opacity changes down the strip.
    QColor to = from;
    to.setAlphaF(0);
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(0, from);
    fade.setColorAt(1, to);
    p.fillRect(rect(), fade);
}

PopInIcon::PopInIcon(QWidget *parent)
    : QWidget(parent)
    , m_pop(new QVariantAnimation(this))
{
    setFixedSize(80, 80);
    m_pop->setStartValue(0.0);
    m_pop->setEndValue(1.0);
    m_pop->setDuration(800);
    m_pop->setEasingCurve(QEasingCurve::OutElastic);
    connect(m_pop, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void PopInIcon::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_pop->stop();
    if (UiAnimations::enabled())
        m_pop->start();
}

void PopInIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Outside a running animation the tile stands at full size, so a 0 held before the first start
    // can't leave it blank.
    const double s = m_pop->state() == QAbstractAnimation::Running ? value(m_pop, 1.0) : 1.0;
    if (s <= 0)
        return;
    scaleAroundCentre(p, this, s);
    const QColor brand = QColor::fromRgba(AppTheme::kBrandBlue);
    const QColor light = QColor::fromRgba(AppTheme::kBrightBlue);
    QColor tint = brand;
    tint.setAlphaF(0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawEllipse(QRectF(rect()));
    // The icon painted through the brand gradient.
    QPixmap mask = Icons::pixmap(Fa::mapLocationDot, 36, Qt::white, devicePixelRatioF());
    QPixmap painted(mask.size());
    // Without the ratio the copy would be drawn too large on a scaled screen: 72 device pixels at
    // ratio 2 must count as 36.
    painted.setDevicePixelRatio(mask.devicePixelRatio());
    painted.fill(Qt::transparent);
    {
        // This painter must be finished before `painted` is drawn below; the inner scope ends it
        // in time.
        QPainter g(&painted);
        const QSizeF size = mask.deviceIndependentSize();
        QLinearGradient grad(0, 0, size.width(), size.height());
        grad.setColorAt(0, brand);
        grad.setColorAt(1, light);
        g.fillRect(QRectF(QPointF(0, 0), size), grad);
        // Keeps the gradient in proportion to the mask's alpha, so only the icon's shape remains
        // and the mask's white is never seen.
        g.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        g.drawPixmap(0, 0, mask);
    }
    const QSizeF size = painted.deviceIndependentSize();
    p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), painted);
}
