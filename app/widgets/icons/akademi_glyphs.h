#pragma once

#include "widgets/icons/glyphs.h"

// Font Awesome glyphs only the academy and study pages draw (course icons,
// card details), kept apart from glyphs.h so that adding one rebuilds only
// the pages that use it.
namespace Fa {
inline constexpr IconGlyph boltSolid{IconFont::faSolid, 0xF0E7};
inline constexpr IconGlyph circlePlayRegular{IconFont::faRegular, 0xF144};
inline constexpr IconGlyph flagRegular{IconFont::faRegular, 0xF024};
inline constexpr IconGlyph hardDriveRegular{IconFont::faRegular, 0xF0A0};
inline constexpr IconGlyph heartPulse{IconFont::faSolid, 0xF21E};
inline constexpr IconGlyph laptopCode{IconFont::faSolid, 0xF5FC};
inline constexpr IconGlyph leaf{IconFont::faSolid, 0xF06C};
inline constexpr IconGlyph microscope{IconFont::faSolid, 0xF610};
inline constexpr IconGlyph mosque{IconFont::faSolid, 0xF678};
inline constexpr IconGlyph mugHot{IconFont::faSolid, 0xF7B6};
inline constexpr IconGlyph music{IconFont::faSolid, 0xF001};
inline constexpr IconGlyph personRunning{IconFont::faSolid, 0xF70C};
inline constexpr IconGlyph shapes{IconFont::faSolid, 0xF61F};
inline constexpr IconGlyph sitemap{IconFont::faSolid, 0xF0E8};
inline constexpr IconGlyph trafficLight{IconFont::faSolid, 0xF637};
inline constexpr IconGlyph tree{IconFont::faSolid, 0xF1BB};
inline constexpr IconGlyph truckMedical{IconFont::faSolid, 0xF0F9};
} // namespace Fa
