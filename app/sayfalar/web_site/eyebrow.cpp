/*
 * Draws a rounded pill of upper-case text, with a pulsing dot when asked for. The constructor
 * fixes the text and colours and starts the animation; each animation step stores an opacity and
 * asks for a repaint, which reads it back. Measuring and painting use the same font and the same
 * room for the dot, so the two must change together.
 */
#include "eyebrow.h"

#include "web_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

// The background keeps its alpha of 0x14, 20 of 255 or about 8 %.
Eyebrow::Eyebrow(const QString &text, bool pulsingDot, QWidget *parent)
    : Eyebrow(
        text, QColor::fromRgba(W::brandBlue), QColor::fromRgba(0x14005DA9), pulsingDot, parent)
{}

Eyebrow::Eyebrow(
    const QString &text, QColor color, QColor background, bool pulsingDot, QWidget *parent)
    : QWidget(parent)
    , m_text(webUpper(text))
    , m_color(color)
    , m_background(background)
    , m_dot(pulsingDot)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
    if (m_dot) {
        m_pulse = new QVariantAnimation(this);
        // One round lasts 2 s: from 1.0 down to 0.6 at 1 s and back to 1.0, so the endless loop
        // has no jump.
        m_pulse->setDuration(2000);
        m_pulse->setKeyValueAt(0, 1.0);
        m_pulse->setKeyValueAt(0.5, 0.6);
        m_pulse->setKeyValueAt(1, 1.0);
        m_pulse->setLoopCount(-1);
        connect(m_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_dotOpacity = value.toDouble();
            update();
        });
        m_pulse->start();
    }
}

namespace {
QFont eyebrowFont()
{
    QFont font = W::display(13, 700, 0);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.34);
    return font;
}
} // namespace

QSize Eyebrow::sizeHint() const
{
    const QFontMetricsF metrics(eyebrowFont());
    // 8 for the dot and 8 for the gap; the 28 below is 14 of padding on either side. A text 100.2
    // wide with a dot gives 117 + 28 + 4 = 149.
    const double dot = m_dot ? 8 + 8 : 0;
    return {int(std::ceil(metrics.horizontalAdvance(m_text) + dot)) + 28 + 4,
            int(std::ceil(metrics.height())) + 16};
}

void Eyebrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    double x = 14;
    if (m_dot) {
        QColor halo = QColor::fromRgba(W::green);
        halo.setAlphaF(0.15 * m_dotOpacity);
        painter.setBrush(halo);
        // With x at 14 the halo spans 10 to 26 and the dot 14 to 22; the text then starts at 30.
        painter.drawEllipse(QPointF(x + 4, pill.center().y()), 8, 8);
        QColor dot = QColor::fromRgba(W::green);
        dot.setAlphaF(m_dotOpacity);
        painter.setBrush(dot);
        painter.drawEllipse(QPointF(x + 4, pill.center().y()), 4, 4);
        x += 16;
    }
    painter.setPen(m_color);
    painter.setFont(eyebrowFont());
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter, m_text);
}
