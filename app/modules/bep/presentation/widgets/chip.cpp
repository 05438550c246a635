/*
 * Paints a rounded pill whose look comes from a Stil value, with durum() and mini() as ready-made
 * styles. Size and painting both derive from the style's font size, so the icon grows with the
 * text. A checkable chip that is checked swaps the style's ground, border and text colour for the
 * primary gradient and white, while the shape stays the same.
 */
#include "bep_ui.h"

#include "bep_ui_internal.h"
#include "modules/bep/core/theme/app_colors.h"

#include <QPainter>

namespace bep::ui {

using detail::alfa;

Chip::Chip(const QString &metin, const IconGlyph &ikon, const Stil &stil, QWidget *parent)
    : QAbstractButton(parent)
    , m_ikon(ikon)
    , m_stil(stil)
{
    setText(metin);
    setFont(yazi(stil.px, stil.kalin ? 700 : 500));
    setAccessibleName(metin);
    // The chip stays at its size hint, so layouts neither stretch nor squeeze it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Chip *Chip::durum(const QString &metin, const QColor &renk)
{
    return new Chip(metin, {}, Stil{renk, alfa(renk, 0.12), alfa(renk, 0.3), true, 12, 8});
}

Chip *Chip::mini(const QString &metin, const IconGlyph &ikon)
{
    return new Chip(metin,
                    ikon,
                    Stil{AppColors::ikincilMetin(),
                         QColor(0xF1, 0xF5, 0xF9),
                         QColor(Qt::transparent),
                         false,
                         11,
                         6});
}

void Chip::setStil(const Stil &stil)
{
    m_stil = stil;
    setFont(yazi(stil.px, stil.kalin ? 700 : 500));
    // Font size and weight change the size hint, so the layout has to ask for it again; update()
    // alone would only repaint at the old size.
    updateGeometry();
    update();
}

QSize Chip::sizeHint() const
{
    // At 12 px with 50 px of text and an icon, the width is 50 + 18 + 20 = 88. Painting starts the
    // text at 10 + 18 = 28, leaving 10 px free on the right.
    const int ikon = m_ikon.isNull() ? 0 : m_stil.px + 6;
    return {fontMetrics().horizontalAdvance(text()) + ikon + 20, fontMetrics().height() + 10};
}

void Chip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor yazi = m_stil.yazi;
    if (isCheckable() && isChecked()) {
        QLinearGradient g = AppColors::aktifPalet().primaryGradient();
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        yazi = Qt::white;
    } else {
        // A fully transparent border colour means no outline at all, as in mini().
        p.setPen(m_stil.kenar.alpha() ? QPen(m_stil.kenar, 1) : QPen(Qt::NoPen));
        p.setBrush(m_stil.zemin);
    }
    p.drawRoundedRect(kutu, m_stil.yaricap, m_stil.yaricap);
    double x = 10;
    if (!m_ikon.isNull()) {
        Icons::paint(p, QRectF(x, 0, m_stil.px + 2, height()), m_ikon, yazi, m_stil.px + 1);
        x += m_stil.px + 6;
    }
    p.setPen(yazi);
    p.setFont(font());
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace bep::ui
