/*
 * Swaps a button's icon for a spinning ring while work is under way. setBusy disables the button
 * and starts m_spin, whose ticks turn m_angle and repaint, and paintEvent draws the ring on top of
 * the normal button. Ending it restores m_icon and m_text.
 */
#include "busy_button.h"

#include "theme/app_theme.h"

#include <QPainter>
#include <QPixmap>

BusyButton::BusyButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
    , m_icon(icon)
    , m_text(text)
{
    setCursor(Qt::PointingHandCursor);
    m_spin.setInterval(16);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 8) % 360;
        update();
    });
}

void BusyButton::setBusyText(const QString &busyText)
{
    if (m_busy && !busyText.isEmpty())
        setText(busyText);
}

void BusyButton::setRestingIcon(const QIcon &icon)
{
    m_icon = icon;
    if (!m_busy)
        setIcon(icon);
}

void BusyButton::setBusy(bool busy, const QString &busyText)
{
    // A repeated call changes nothing, not even the label; setBusyText does that while busy.
    if (busy == m_busy)
        return;
    m_busy = busy;
    setEnabled(!busy);
    if (busy) {
        // A transparent icon of the same size keeps its room beside the label, where the ring is
        // drawn.
        QPixmap blank(iconSize());
        blank.fill(Qt::transparent);
        setIcon(QIcon(blank));
        if (!busyText.isEmpty())
            setText(busyText);
        m_spin.start();
    } else {
        m_spin.stop();
        setIcon(m_icon);
        setText(m_text);
    }
    update();
}

void BusyButton::setSolidColor(const QColor &color, int height)
{
    setMinimumHeight(height);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                 " border-radius: 10px; font-weight: 600; padding: 0 16px; }"
                                 "QPushButton:hover { background: %2; }"
                                 "QPushButton:disabled { background: %1; color: white; }")
                      .arg(AppTheme::css(color), AppTheme::css(color.lighter(110))));
}

void BusyButton::setRingColor(const QColor &color)
{
    m_ringColor = color;
    update();
}

void BusyButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!m_busy)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int ring = std::min(iconSize().height(), 16);
    // Ring, gap and label are centred together: a ring of 16 and a label of 60 make 82, so in a
    // button of 200 the ring starts at 59.
    const int width = ring + 6 + fontMetrics().horizontalAdvance(text());
    const QRectF box((this->width() - width) / 2.0, (height() - ring) / 2.0, ring, ring);
    QPen pen(palette().color(QPalette::ButtonText), 2);
    if (m_ringColor.isValid())
        pen.setColor(m_ringColor);
    else if (!styleSheet().isEmpty())
        pen.setColor(Qt::white);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise, so the minus sign turns the
    // ring clockwise.
    p.drawArc(box.adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
}
