/*
 * Draws a push button by hand in three looks: filled, outlined and text only. The colour comes
 * from a function called at each paint, so a changed theme colour shows at the next repaint. Hover
 * is tracked in m_uzerinde by the enter and leave events, each of which requests a repaint.
 * sizeHint() and paintEvent() share the same icon allowance and must change together.
 */
#include "bep_ui.h"

#include "bep_ui_internal.h"
#include "modules/bep/core/theme/app_colors.h"

#include <QPainter>

namespace bep::ui {

using detail::alfa;

namespace {
QColor birincil()
{
    return AppColors::primaryNavy();
}
} // namespace

Buton::Buton(const QString &metin, const IconGlyph &ikon, Tur tur, Renk renk, QWidget *parent)
    : QAbstractButton(parent)
    , m_ikon(ikon)
    , m_tur(tur)
    , m_renk(renk ? std::move(renk) : Renk(birincil))
{
    setText(metin);
    setFont(yazi(14, 600));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(metin);
}

void Buton::setRenk(Renk renk)
{
    // The constructor's fallback is not repeated here, so pass a non-empty function.
    m_renk = std::move(renk);
    update();
}

QSize Buton::sizeHint() const
{
    // 26 px is the 20 px icon box plus a 6 px gap. With 60 px of text the hint is 60 + 26 + 32 =
    // 118, which leaves 16 px on each side when painted.
    const int ikon = m_ikon.isNull() ? 0 : 26;
    return {fontMetrics().horizontalAdvance(text()) + ikon + 32, 40};
}

QSize Buton::minimumSizeHint() const
{
    return sizeHint();
}

void Buton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor renk = m_renk();
    if (!isEnabled())
        renk = alfa(renk, 0.45);
    // The half-pixel inset keeps the outline's stroke from being cut at the widget's edge.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor yazi = renk;
    if (m_tur == Tur::dolu) {
        p.setPen(Qt::NoPen);
        // A disabled button ignores hover, even if the mouse was already over it.
        p.setBrush(m_uzerinde && isEnabled() ? renk.darker(110) : renk);
        p.drawRoundedRect(kutu, 10, 10);
        yazi = Qt::white;
    } else {
        if (m_tur == Tur::cerceveli)
            p.setPen(QPen(alfa(renk, 0.6), 1.2));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(m_uzerinde && isEnabled() ? alfa(renk, 0.08) : QColor(Qt::transparent));
        p.drawRoundedRect(kutu, 10, 10);
    }
    if (hasFocus()) {
        // The focus ring is white on the filled look, where the button's own colour would not
        // stand out.
        p.setPen(QPen(alfa(m_tur == Tur::dolu ? QColor(Qt::white) : renk, 0.7), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kutu.adjusted(3, 3, -3, -3), 8, 8);
    }
    const int ikon = m_ikon.isNull() ? 0 : 26;
    const int metinGen = fontMetrics().horizontalAdvance(text());
    // Icon and text are centred as one block.
    const double x = (width() - metinGen - ikon) / 2.0;
    if (ikon)
        Icons::paint(p, QRectF(x, 0, 20, height()), m_ikon, yazi, 18);
    p.setPen(yazi);
    p.setFont(font());
    p.drawText(
        QRectF(x + ikon, 0, metinGen + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void Buton::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void Buton::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace bep::ui
