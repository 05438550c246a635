#include "liste_parcalari.h"

#include "sayfalar/shared/views/atlas_ui.h"

namespace ListeParcalari {

AtlasChip *filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon,
                     QWidget *parent)
{
    auto *chip = new AtlasChip(text, selected, parent, icon);
    chip->setAccent(color);
    chip->setTinted(true);
    return chip;
}

} // namespace ListeParcalari
