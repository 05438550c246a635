#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QString>

class AtlasChip;
class QWidget;

// Pieces the card lists' header rows share.
namespace ListeParcalari {

// A filter chip: filled with its colour when selected, else tinted; made in
// `parent` where given (its sheet is not styled again when placed).
AtlasChip *filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon = {},
                     QWidget *parent = nullptr);

} // namespace ListeParcalari
