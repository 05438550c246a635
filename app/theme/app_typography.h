#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

// The text styles of the theme recipe.
enum class TextStyle {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};

namespace AppTypography {

struct Spec
{
    int size;
    int weight;
    double letterSpacing = 0;
    double lineHeight = 0; // a multiple of the size; 0 = the font's own
};
Spec spec(TextStyle style);

// Roboto at `pixelSize` with a CSS weight (100..900) and letter spacing in px.
QFont font(int pixelSize, int weight = 400, double letterSpacing = 0);
QFont font(TextStyle style);
// A font that sets only its families, Roboto and then the colour emoji
// font, for a fixed text whose only characters Roboto lacks are colour
// emoji (🎉 ✨): Qt finds them at once instead of trying each fallback
// family in turn for every new size, and draws them with the same font.
// Not for texts with other symbols (★ ⚠ ✓ would be drawn in colour).
QFont withColorEmoji();
// The font a painted text is measured and drawn with: `font` itself, or,
// when `font` is Roboto and `text` holds one of the colour emoji below and
// no other character Roboto lacks, `font` naming the colour emoji font
// after Roboto (the same size and weight): the same glyphs, found at once.
QFont withColorEmoji(const QFont &font, const QString &text);
// The emoji whose search after Roboto ends at the colour emoji font
// today; the others (📅 🔔 from the icon font, 🕐 🏆 📷 from Noto Sans
// Symbols2, ☀ ✓ ★ from DejaVu Sans) would change font with it.
QList<char32_t> colorEmoji();
// The style's colour in the current mode.
QColor color(TextStyle style);
// "font-size: …; font-weight: …; color: …;" for a label's style sheet.
QString styleSheet(TextStyle style);
QString styleSheet(int pixelSize, int weight, const QColor &color);

} // namespace AppTypography
