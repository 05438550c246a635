/*
 * Draws a fixed-size rounded badge on a gradient, showing either a text or an icon depending on
 * the constructor used.
 */
#include "bep_ui.h"

#include <QPainter>

namespace bep::ui {

Rozet::Rozet(int boyut, Gradyan gradyan, const IconGlyph &ikon, QWidget *parent)
    : QWidget(parent)
    , m_gradyan(std::move(gradyan))
    , m_ikon(ikon)
    , m_yaricap(boyut / 4.0)
{
    setFixedSize(boyut, boyut);
}

Rozet::Rozet(int boyut, Gradyan gradyan, const QString &metin, QWidget *parent)
    : QWidget(parent)
    , m_gradyan(std::move(gradyan))
    , m_metin(metin)
    , m_yaricap(boyut / 4.0)
{
    setFixedSize(boyut, boyut);
    setAccessibleName(metin);
}

void Rozet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_gradyan());
    p.drawRoundedRect(QRectF(rect()), m_yaricap, m_yaricap);
    // A badge built with an empty text takes the icon branch too.
    if (!m_metin.isEmpty()) {
        p.setPen(m_ikonRengi);
        // Text is two fifths of the height but at least 10: a badge of 40 gives 16, one of 20
        // gives 10 instead of 8.
        p.setFont(yazi(qMax(10, height() * 2 / 5), 700));
        p.drawText(rect(), Qt::AlignCenter, m_metin);
    } else {
        Icons::paint(p, QRectF(rect()), m_ikon, m_ikonRengi, height() * 0.55);
    }
}

} // namespace bep::ui
