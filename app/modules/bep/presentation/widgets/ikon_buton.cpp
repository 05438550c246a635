/*
 * Draws a fixed-size square icon button whose colours come from functions called at every paint.
 * QAbstractButton supplies clicks and the pressed state, while the enter and leave handlers track
 * hovering.
 */
#include "bep_ui.h"

#include "bep_ui_internal.h"

#include <QPainter>

namespace bep::ui {

using detail::alfa;

// An empty renk is replaced by white, so paintEvent can call m_renk unchecked; m_zemin may stay
// empty and then means no background.
IkonButon::IkonButon(
    const IconGlyph &ikon, const QString &ipucu, Renk renk, int boyut, QWidget *parent)
    : QAbstractButton(parent)
    , m_ikon(ikon)
    , m_renk(renk ? std::move(renk) : Renk([] { return QColor(Qt::white); }))
    , m_boyut(boyut)
{
    setToolTip(ipucu);
    setAccessibleName(ipucu);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(boyut, boyut);
}

void IkonButon::setIkon(const IconGlyph &ikon)
{
    m_ikon = ikon;
    update();
}

QSize IkonButon::sizeHint() const
{
    return {m_boyut, m_boyut};
}

void IkonButon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor renk = m_renk();
    QColor zemin = m_zemin ? m_zemin() : QColor(Qt::transparent);
    // A visible background is lightened when active; a fully transparent one can't be, so it takes
    // a tint of the icon colour, stronger while pressed.
    if (m_uzerinde || hasFocus() || isDown())
        zemin = zemin.alpha() ? zemin.lighter(115) : alfa(renk, isDown() ? 0.22 : 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), m_boyut / 3.0, m_boyut / 3.0);
    Icons::paint(p, QRectF(rect()), m_ikon, isEnabled() ? renk : alfa(renk, 0.4), m_boyut * 0.55);
}

void IkonButon::enterEvent(QEnterEvent *event)
{
    m_uzerinde = true;
    update();
    QAbstractButton::enterEvent(event);
}

void IkonButon::leaveEvent(QEvent *event)
{
    m_uzerinde = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace bep::ui
