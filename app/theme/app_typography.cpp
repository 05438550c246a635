#include "app_typography.h"

#include "app_theme.h"
#include "held_font.h"

namespace {
QFont robotoAt(int pixelSize, int weight)
{
    QFont f(QStringLiteral("Roboto"));
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(qBound(100, weight, 900)));
    return f;
}
} // namespace

AppTypography::Spec AppTypography::spec(TextStyle style)
{
    switch (style) {
    case TextStyle::displayLarge: return {57, 800, -0.5};
    case TextStyle::displayMedium: return {45, 700};
    case TextStyle::displaySmall: return {36, 700};
    case TextStyle::headlineLarge: return {32, 800};
    case TextStyle::headlineMedium: return {28, 700};
    case TextStyle::headlineSmall: return {24, 600};
    case TextStyle::titleLarge: return {22, 600};
    case TextStyle::titleMedium: return {16, 600};
    case TextStyle::titleSmall: return {14, 600};
    case TextStyle::bodyLarge: return {16, 400, 0, 1.7};
    case TextStyle::bodyMedium: return {14, 400, 0, 1.6};
    case TextStyle::bodySmall: return {12, 400, 0, 1.5};
    case TextStyle::labelLarge: return {14, 600};
    case TextStyle::labelMedium: return {12, 500};
    case TextStyle::labelSmall: return {11, 500};
    }
    return {14, 400};
}

QFont AppTypography::font(int pixelSize, int weight, double letterSpacing)
{
    if (letterSpacing != 0) {
        QFont f = robotoAt(pixelSize, weight);
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        return f;
    }
    return heldFont(quint64(quint32(pixelSize)) << 32 | quint32(weight), [](quint64 key) {
        return robotoAt(int(key >> 32), int(quint32(key)));
    });
}

QFont AppTypography::font(TextStyle style)
{
    const Spec s = spec(style);
    return font(s.size, s.weight, s.letterSpacing);
}

QFont AppTypography::withColorEmoji()
{
    QFont f;
    f.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Noto Color Emoji")});
    return f;
}

QColor AppTypography::color(TextStyle style)
{
    const AppColors &c = AppTheme::colors();
    switch (style) {
    case TextStyle::bodyLarge:
    case TextStyle::bodyMedium:
        return c.textBody;
    case TextStyle::bodySmall:
    case TextStyle::labelMedium:
    case TextStyle::labelSmall:
        return c.textMuted;
    default:
        return c.textPrimary;
    }
}

QString AppTypography::styleSheet(int pixelSize, int weight, const QColor &color)
{
    return QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
        .arg(pixelSize)
        .arg(weight)
        .arg(AppTheme::css(color));
}

QString AppTypography::styleSheet(TextStyle style)
{
    const Spec s = spec(style);
    return styleSheet(s.size, s.weight, color(style));
}
