#pragma once

#include "widgets/icons/glyphs.h"

#include <QFont>

class QColor;
class QPainter;
class QRect;
class QString;

// The tinted pill of painted cards: a rounded shape filled and edged with
// its colour, an optional icon and the text in the same colour.
namespace CipCizimi {

// A painted card's font of a size and weight, held (`AppTypography::font`).
QFont font(int size, int weight);

struct Gorunum
{
    double dolgu = 0.10; // opacity of the fill
    double kenar = 0.25; // opacity of the 1 px edge
    int kalinlik = 600;  // weight of the text
    int ikonFark = 0;    // the icon's size beside the font's
    bool kes = true;     // the text cut to fit with an ellipsis
    QColor metin;        // the text's and icon's colour; invalid: the pill's
};

// Draws the pill in `r`: the icon and the text at `fontSize`, centred between
// 8 px in and 6 px before the right end, or from 8 px in when they fill it.
void ciz(QPainter &g,
         const QRect &r,
         const QColor &color,
         const QString &text,
         const IconGlyph &icon,
         int fontSize,
         const Gorunum &look);

} // namespace CipCizimi
