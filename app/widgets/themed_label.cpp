/*
 * Keeps a colour function instead of a colour and calls it at construction, when the function is
 * replaced and on each theme change.
 */
#include "themed_label.h"

#include "theme/app_theme.h"

#include <QPalette>

ThemedLabel::ThemedLabel(const QString &text, const QFont &font, ColorSource color, QWidget *parent)
    : WrapLabel(text, parent)
    , m_color(std::move(color))
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    applyColor();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &ThemedLabel::applyColor);
}

void ThemedLabel::setColorSource(ColorSource color)
{
    m_color = std::move(color);
    applyColor();
}

void ThemedLabel::setTextColor(QWidget *w, const QColor &color)
{
    // Works on a copy of the widget's palette, so its other colour roles stay as they were.
    QPalette colours = w->palette();
    colours.setColor(QPalette::WindowText, color);
    w->setPalette(colours);
}

// An empty colour source falls back to AppTheme::textDark().
void ThemedLabel::applyColor()
{
    // A palette, not a style sheet: pages with many labels polish much faster.
    setTextColor(this, m_color ? m_color() : AppTheme::textDark());
}
