#pragma once

#include "wrap_label.h"

#include <QColor>

#include <functional>

// A word-wrapping label whose text colour is read from the theme again
// whenever the theme changes.
class ThemedLabel : public WrapLabel
{
    Q_OBJECT
public:
    using ColorSource = std::function<QColor()>;

    ThemedLabel(const QString &text,
                const QFont &font,
                ColorSource color,
                QWidget *parent = nullptr);

    void setColorSource(ColorSource color);
    // `w`'s text in `color` by its palette: no style sheet of its own, which
    // would style it again wherever it is shown.
    static void setTextColor(QWidget *w, const QColor &color);

private:
    void applyColor();
    ColorSource m_color;
};
