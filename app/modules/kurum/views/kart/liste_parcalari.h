#pragma once

#include "widgets/icons/glyphs.h"

#include <QColor>
#include <QString>

class AtlasChip;
class QScrollArea;
class QWidget;

// Pieces the card lists' header rows share.
namespace ListeParcalari {

// A row that scrolls sideways, with a thin bar shown only when it is wider than the page.
QScrollArea *yanKaydirma(QWidget *content, int height);
// The same, made in `parent` (styled once, not again when put in place).
QScrollArea *yanKaydirma(QWidget *content, int height, QWidget *parent);
// A filter chip: filled with its colour when selected, else tinted; made in
// `parent` where given (its sheet is not styled again when placed).
AtlasChip *filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon = {},
                     QWidget *parent = nullptr);

} // namespace ListeParcalari
