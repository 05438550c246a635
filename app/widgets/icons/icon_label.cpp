/*
 * Holds a glyph, its size and colour, and draws them through Icons::paint(), centred in whatever
 * box is fixed; changing the box leaves the glyph's size alone.
 */
#include "icon_label.h"

#include <QPainter>

#include <cmath>

IconLabel::IconLabel(const IconGlyph &glyph, double size, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_glyph(glyph)
    , m_size(size)
    , m_color(color)
{
    // Font Awesome glyphs run up to 1.25 em wide.
    setFixedSize(int(std::ceil(size * 1.25)), int(std::ceil(size)));
    // Clicks pass through to the widget beneath, such as a button.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconLabel::setGlyph(const IconGlyph &glyph)
{
    m_glyph = glyph;
    update();
}

void IconLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void IconLabel::setBox(const QSize &box)
{
    setFixedSize(box);
}

void IconLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Icons::paint(p, QRectF(rect()), m_glyph, m_color, m_size);
}
