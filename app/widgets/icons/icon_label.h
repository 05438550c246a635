#pragma once

#include "icons.h"

#include <QWidget>

// A glyph of an icon font as a widget of a fixed box.
class IconLabel : public QWidget
{
    Q_OBJECT
public:
    IconLabel(const IconGlyph &glyph, double size, const QColor &color, QWidget *parent = nullptr);

    const IconGlyph &glyph() const { return m_glyph; }
    QColor color() const { return m_color; }
    double iconSize() const { return m_size; }
    void setGlyph(const IconGlyph &glyph);
    void setColor(const QColor &color);
    // Sets the box; by default as high as the icon and 1.25 times as wide.
    void setBox(const QSize &box);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IconGlyph m_glyph;
    double m_size;
    QColor m_color;
};
