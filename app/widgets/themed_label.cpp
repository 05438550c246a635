#include "themed_label.h"

#include "theme/app_theme.h"

ThemedLabel::ThemedLabel(const QString &text, const QFont &font, ColorSource color, QWidget *parent)
    : QLabel(text, parent)
    , m_color(std::move(color))
{
    setFont(font);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    applyColor();
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, &ThemedLabel::applyColor);
}

void ThemedLabel::setColorSource(ColorSource color)
{
    m_color = std::move(color);
    applyColor();
}

void ThemedLabel::applyColor()
{
    const QColor c = m_color ? m_color() : AppTheme::textDark();
    setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(AppTheme::css(c)));
}
