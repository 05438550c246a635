/*
 * Paints a rounded plate, a hover or press overlay, an optional focus ring and a glyph, in that
 * order. Enter and leave events animate a level between 0 and 1 that sets the strength of the
 * hover overlay, while the pressed and enabled states are read from the base button at paint time.
 */
#include "icon_plate_button.h"

#include "theme/app_colors.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

IconPlateButton::IconPlateButton(const IconGlyph &glyph, const Style &style, const QString &tooltip,
                                 QWidget *parent)
    : QAbstractButton(parent)
    , m_glyph(glyph)
    , m_style(style)
{
    setToolTip(tooltip);
    // The button has no text of its own, so the tooltip also serves as its name for screen
    // readers.
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(style.side, style.side);
    // Focus comes by Tab and not by a click.
    setFocusPolicy(Qt::TabFocus);
    m_animation.setDuration(200);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_level = v.toDouble();
        update();
    });
}

QSize IconPlateButton::sizeHint() const
{
    return {m_style.side, m_style.side};
}

void IconPlateButton::animateTo(double level)
{
    m_animation.stop();
    // Starts from the current level, so a pointer leaving at 0.4 fades from 0.4 and not from 1.
    m_animation.setStartValue(m_level);
    m_animation.setEndValue(level);
    m_animation.start();
}

void IconPlateButton::enterEvent(QEnterEvent *event)
{
    animateTo(1);
    QAbstractButton::enterEvent(event);
}

void IconPlateButton::leaveEvent(QEvent *event)
{
    animateTo(0);
    QAbstractButton::leaveEvent(event);
}

// Only focus reached by the keyboard gets the ring.
void IconPlateButton::focusInEvent(QFocusEvent *event)
{
    // Set before the base handler, whose default action is to schedule the repaint that shows the
    // ring.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void IconPlateButton::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void IconPlateButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    QPainterPath path;
    path.addRoundedRect(box, m_style.radius, m_style.radius);
    p.fillPath(path, m_style.plate);
    // Hover and press overlays in the icon's colour, clipped to the corners.
    const double overlay = isDown() ? 0.16 : 0.08 * m_level;
    if (overlay > 0)
        p.fillPath(path, withOpacity(m_style.icon, overlay));
    if (m_keyboardFocus)
        p.strokePath(path, QPen(withOpacity(m_style.icon, 0.6), 1.5));
    // A disabled button dims its glyph; the plate keeps its colour.
    Icons::paint(p, box, m_glyph, isEnabled() ? m_style.icon : withOpacity(m_style.icon, 0.4),
                 m_style.iconSize);
}
