#pragma once

#include <QColor>
#include <QString>

struct AppColors;

// Widgets style themselves with the colours of the mode in use when they are
// built. When the mode changes, what is already shown is restyled: every
// colour of the old palette in a widget's style sheet becomes the same token
// of the new one (text tokens for "color", surface tokens for backgrounds
// and borders, a colour's own alpha kept when it was drawn see-through).
namespace ThemeRestyle {

struct Palette
{
    const AppColors *colors = nullptr;
    QColor primary;
};

// `sheet` with the colours of `from` turned into those of `to`.
QString restyled(const QString &sheet, const Palette &from, const Palette &to);
// The colour `c` of a sheet's text (`color`) or fill (background, border)
// takes, as `restyled` turns it.
QColor restyledColor(const QColor &c, bool text, const Palette &from, const Palette &to);

// A widget that paints itself in colours of the mode it was made in, without
// a sheet: `restyleWidgets` hands it the two palettes as it restyles sheets.
class Painted
{
public:
    virtual void restyle(const Palette &from, const Palette &to) = 0;

protected:
    ~Painted() = default;
};
// Applies `restyled` to every widget of the application that has a style
// sheet, and hands the palettes to every `Painted` one.
void restyleWidgets(const Palette &from, const Palette &to);
// A kit's own colour pair outside the tokens: `light` shown in light mode,
// `dark` in dark mode; a change of mode swaps them as it swaps the tokens.
void addPair(QRgb light, const QColor &dark);

} // namespace ThemeRestyle
