/*
 * Draws a pill button by hand and works out its size from label, icon and flags. Entering or
 * leaving with the mouse starts an animation that writes m_lift and asks for a repaint;
 * paintEvent() then draws either a cached resting picture or the live state through paintButton().
 * measure() and paintButton() build the same fonts separately, so a change to one must be made in
 * the other or labels stop fitting.
 */
#include "web_button.h"

#include "web_style.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>

WebButton::WebButton(const QString &label,
                     std::function<void()> action,
                     WBtnKind kind,
                     Flags flags,
                     QString icon,
                     QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
    , m_flags(flags)
    , m_icon(std::move(icon))
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(flags.fullWidth ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);
    // Calling an empty std::function throws, so a button without an action gets no connection and
    // a click does nothing more.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    m_animation.setDuration(200);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_lift = value.toDouble();
        update();
    });
}

double WebButton::labelSize() const
{
    // small is tested first here and in padding(), so it wins if big is set as well.
    if (m_flags.small)
        return 13.5;
    return m_flags.big ? 16 : 15;
}

QMargins WebButton::padding() const
{
    if (m_flags.small)
        return {16, 9, 16, 9};
    return m_flags.big ? QMargins(28, 16, 28, 16) : QMargins(22, 12, 22, 12);
}

QSize WebButton::sizeHint() const
{
    // Rows of buttons ask often, and every page shows the same few.
    static QHash<QString, QSize> known;
    // The key needs no padding: each of the three label sizes (13.5, 15, 16) goes with exactly one
    // padding. Anything new that changes the measured size must be added here, or buttons would
    // share a wrong size.
    const QString key
        = QString::number(labelSize()) + QLatin1Char('|') + m_icon + QLatin1Char('|') + text();
    if (const auto it = known.constFind(key); it != known.constEnd())
        return it.value();
    // Emptying the table before the insert keeps it from growing without end when labels keep
    // changing.
    if (known.size() > 512)
        known.clear();
    return known[key] = measure();
}

QSize WebButton::measure() const
{
    QFont font = W::display(labelSize(), 700, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(text());
    if (!m_icon.isEmpty())
        width += QFontMetricsF(W::body(labelSize() + 3)).horizontalAdvance(m_icon) + 8;
    const QMargins pad = padding();
    // Room for the lift and the glow.
    return {int(std::ceil(width)) + pad.left() + pad.right(),
            int(std::ceil(metrics.height())) + pad.top() + pad.bottom() + 4};
}

void WebButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    m_animation.stop();
    // Starting from the current lift instead of 0 lets the pill turn round smoothly when the mouse
    // comes back halfway through the fall.
    m_animation.setStartValue(m_lift);
    m_animation.setEndValue(0.06);
    m_animation.start();
    QAbstractButton::enterEvent(event);
}

void WebButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_animation.stop();
    m_animation.setStartValue(m_lift);
    m_animation.setEndValue(0.0);
    m_animation.start();
    QAbstractButton::leaveEvent(event);
}

void WebButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Both tests are needed: on the first hovered frame the lift is still 0 but the colours have
    // changed. The key below holds neither state, so only the resting look may be cached. The
    // leave animation ends at exactly 0, which brings the cached picture back into use.
    if (m_lift == 0 && !m_hovered) {
        // At rest every page shows the same few buttons: each is drawn once.
        const QString key
            = QStringLiteral("webButton:%1:%2|%3|").arg(int(m_kind)).arg(labelSize()).arg(m_icon)
              + text();
        W::drawCached(painter, {}, size(), key, [this](QPainter &into) { paintButton(into); });
        return;
    }
    paintButton(painter);
}

void WebButton::paintButton(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The pill is 4 pixels lower than the widget. In a widget 54 high it is 50 high with its top
    // at 2, and a lift of 0.06 moves it up by 3 pixels.
    const QRectF pill
        = QRectF(rect()).adjusted(1, 3, -1, -1).translated(0, -m_lift * (height() - 4) - 1);
    const double radius = pill.height() / 2;
    QColor labelColor = Qt::white;
    switch (m_kind) {
    case WBtnKind::primary: {
        QColor glow = QColor::fromRgba(W::brandBlue);
        glow.setAlphaF(m_hovered ? 0.30 : 0.20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        // Drawn before the pill and 2 pixels lower, so only its bottom edge shows as a glow.
        painter.drawRoundedRect(pill.translated(0, 2), radius, radius);
        QLinearGradient fill(pill.topLeft(), pill.bottomRight());
        fill.setStops(W::brandStops());
        painter.setBrush(fill);
        painter.drawRoundedRect(pill, radius, radius);
        break;
    }
    case WBtnKind::dark:
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_hovered ? QColor(Qt::black) : QColor(0x1A, 0x1A, 0x1A));
        painter.drawRoundedRect(pill, radius, radius);
        break;
    case WBtnKind::outline: {
        const QColor edge = QColor::fromRgba(m_hovered ? W::brandBlue : W::line);
        painter.setPen(QPen(edge, 1.5));
        painter.setBrush(Qt::white);
        // Half of the 1.5 pen width is taken off each side, which keeps the whole stroke inside
        // the pill.
        painter.drawRoundedRect(pill.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
        labelColor = QColor::fromRgba(m_hovered ? W::brandBlue : W::ink);
        break;
    }
    }
    QFont font = W::display(labelSize(), 700, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1);
    const QFont iconFont = W::body(labelSize() + 3);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const double iconWidth
        = m_icon.isEmpty() ? 0 : QFontMetricsF(iconFont).horizontalAdvance(m_icon) + 8;
    // Icon, gap and label are centred as one group, which matters when fullWidth makes the pill
    // wider than its content. iconWidth already includes the 8-pixel gap.
    double x = pill.center().x() - (textWidth + iconWidth) / 2;
    painter.setPen(labelColor);
    if (!m_icon.isEmpty()) {
        painter.setFont(iconFont);
        painter.drawText(QRectF(x, pill.top(), iconWidth, pill.height()), Qt::AlignVCenter, m_icon);
        x += iconWidth;
    }
    painter.setFont(font);
    painter.drawText(QRectF(x, pill.top(), textWidth + 2, pill.height()), Qt::AlignVCenter, text());
}
