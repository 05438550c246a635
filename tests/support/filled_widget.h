#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// `w` fills its background with `color`: a host that shows through whatever
// on it is see-through.
inline void fillWith(QWidget &w, const QColor &color)
{
    w.setAutoFillBackground(true);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, color);
    w.setPalette(p);
}
