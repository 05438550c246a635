#pragma once

#include "widgets/icons/icons.h"

#include <QString>

namespace bep::ikon {

// The glyph of a material name ("dashboard", "groups_outlined"); the font
// has one style, so outlined names give the filled glyph.
IconGlyph adla(const QString &ad);

} // namespace bep::ikon
