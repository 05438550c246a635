/*
 * Wraps the `AtlasChip` constructor, fixing its fourth argument and taking `icon` before `parent`,
 * the reverse of its order.
 */
#include "liste_parcalari.h"

#include "sayfalar/shared/views/atlas_ui.h"

namespace ListeParcalari {

AtlasChip *filtreCip(const QString &text, const QColor &color, bool selected, const IconGlyph &icon,
                     QWidget *parent)
{
    return new AtlasChip(text, selected, color, true, parent, icon);
}

} // namespace ListeParcalari
