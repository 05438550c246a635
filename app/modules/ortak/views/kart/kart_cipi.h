#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QString>

// A chip of a card: an icon and a text on a light tint of its colour.
struct KartCipi
{
    IconGlyph icon;
    QString text;
    QColor color;
};
