/*
 * Turns text styles into fonts, colours and style sheet fragments, and swaps in a font that names
 * the colour emoji family where a painted text allows it. The size, weight and spacing of a style
 * come from one table, which both the font and the style sheet paths read. Fonts without letter
 * spacing come from heldFont, while the emoji path keeps its own static hashes of checked texts
 * and derived fonts. Those hashes have no lock, so calls must stay on one thread.
 */
#include "app_typography.h"

#include "app_theme.h"
#include "held_font.h"

#include <QHash>
#include <QRawFont>

#include <algorithm>

namespace {
// The clamp keeps the weight within 100 to 900; the size is passed on unchecked, and Qt ignores a
// pixel size of zero or less.
QFont robotoAt(int pixelSize, int weight)
{
    QFont f(QStringLiteral("Roboto"));
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(qBound(100, weight, 900)));
    return f;
}
} // namespace

// Fields left out of a row stay 0. The line height reaches neither font() nor styleSheet(), so
// whoever lays out the text must apply it: bodyLarge gives 16 * 1.7 = 27.2 px.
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
    // Spaced fonts are built on each call, because the 64-bit key below has room for size and
    // weight only.
    if (letterSpacing != 0) {
        QFont f = robotoAt(pixelSize, weight);
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        return f;
    }
    // Size goes in the upper 32 bits and weight in the lower, and the lambda unpacks them in the
    // same order. The quint32 casts stop a negative weight from spilling into the size half.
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

namespace {
// Sorted; U+200D joins 👨‍🏫's two halves.
constexpr char32_t kColorEmoji[] = {
    0x200D,  0x2728,  0x1F1F7, 0x1F1F9, 0x1F305, 0x1F35A, 0x1F35B, 0x1F370, 0x1F372, 0x1F389,
    0x1F3EB, 0x1F468, 0x1F48A, 0x1F4CD, 0x1F4D1, 0x1F4DE, 0x1F4E8, 0x1F511, 0x1F6A8, 0x1F957,
    0x1F964,
};

bool isColorEmoji(char32_t c)
{
    return std::binary_search(std::begin(kColorEmoji), std::end(kColorEmoji), c);
}

// Whether the text's characters are Roboto's and the listed emoji, one
// of them at least. Roboto's faces share one character set.
bool takesColorEmoji(const QString &text)
{
    static QHash<QString, bool> known;
    auto it = known.constFind(text);
    if (it != known.cend())
        return *it;
    const QRawFont roboto = QRawFont::fromFont(AppTypography::font(14));
    bool emoji = false;
    bool other = false;
    // UCS-4 joins surrogate pairs, so an emoji stored as two QChars is compared as one code point.
    for (const char32_t c : text.toUcs4()) {
        // The joiner is accepted but doesn't count as an emoji by itself. U+1F389 alone gives
        // true; together with U+2605, which Roboto lacks, it gives false.
        if (isColorEmoji(c))
            emoji = emoji || c != 0x200D;
        else if (c >= 0x180 && !roboto.supportsCharacter(c))
            other = true;
    }
    if (known.size() >= 4096)
        known.clear();
    return *known.insert(text, emoji && !other);
}
} // namespace

QFont AppTypography::withColorEmoji(const QFont &font, const QString &text)
{
    // Only texts with a character past U+2000 may hold one.
    const bool candidate = std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() >= 0x2000; });
    // The cheap tests run first. A font returned from here names two families, so passing it in
    // again gives it back unchanged.
    if (!candidate || font.families() != QStringList{QStringLiteral("Roboto")} || !takesColorEmoji(text))
        return font;
    // One object per font, kept: it keeps its engine (and the emoji's
    // decoded pictures) while the program runs, as the held fonts do.
    static auto *named = new QHash<QFont, QFont>; // never freed, as the held fonts
    auto it = named->constFind(font);
    if (it != named->cend())
        return *it;
    // Clearing doesn't affect fonts already handed out, since callers hold their own QFont copies.
    if (named->size() >= 256)
        named->clear();
    QFont f = font;
    f.setFamilies({QStringLiteral("Roboto"), QStringLiteral("Noto Color Emoji")});
    return *named->insert(font, f);
}

QList<char32_t> AppTypography::colorEmoji()
{
    QList<char32_t> out;
    for (const char32_t c : kColorEmoji) {
        if (c != 0x200D)
            out.append(c);
    }
    return out;
}

QColor AppTypography::color(TextStyle style)
{
    // The palette is that of the current mode, so a stored colour must be fetched again after a
    // theme change.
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
