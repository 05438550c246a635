/*
 * Names glyphs as compile-time pairs of an icon font and a code point, ready to pass wherever an
 * IconGlyph is expected. The code points lie in Unicode's private use area, so they mean nothing
 * without the font beside them: changing one half of a pair can select a different picture or
 * none. As inline constexpr variables they can be included from several sources without duplicate
 * definitions.
 */
#pragma once

#include "widgets/icons/icons.h"

// The Font Awesome glyphs of the calculator's cards.
namespace PuanIkon {
inline constexpr IconGlyph kilit{IconFont::faSolid, 0xF023};
inline constexpr IconGlyph sagOk{IconFont::faSolid, 0xF061};
inline constexpr IconGlyph solOk{IconFont::faSolid, 0xF060};
inline constexpr IconGlyph kep{IconFont::faSolid, 0xF19D};
inline constexpr IconGlyph belge{IconFont::faSolid, 0xF15C};
inline constexpr IconGlyph onayDaire{IconFont::faSolid, 0xF058};
inline constexpr IconGlyph unlemDaire{IconFont::faSolid, 0xF06A};
inline constexpr IconGlyph bilgiDaire{IconFont::faSolid, 0xF05A};
inline constexpr IconGlyph onay{IconFont::faSolid, 0xF00C};
inline constexpr IconGlyph hesapMakinesi{IconFont::faSolid, 0xF1EC};
inline constexpr IconGlyph geriAl{IconFont::faSolid, 0xF0E2};
inline constexpr IconGlyph uyari{IconFont::faSolid, 0xF071};
inline constexpr IconGlyph yenile{IconFont::faSolid, 0xF021};
inline constexpr IconGlyph yasakDaire{IconFont::faSolid, 0xF05E};
inline constexpr IconGlyph arti{IconFont::faSolid, 0xF067};
inline constexpr IconGlyph cizgiGrafik{IconFont::faSolid, 0xF201};
// Uses the regular font, not the solid one of its neighbours; keep the font when copying this
// entry.
inline constexpr IconGlyph ampul{IconFont::faRegular, 0xF0EB};
inline constexpr IconGlyph cubukGrafik{IconFont::faSolid, 0xF080};
inline constexpr IconGlyph kalkan{IconFont::faSolid, 0xF3ED};
inline constexpr IconGlyph ates{IconFont::faSolid, 0xF06D};
inline constexpr IconGlyph yukselis{IconFont::faSolid, 0xE098};
inline constexpr IconGlyph dag{IconFont::faSolid, 0xF6FC};
inline constexpr IconGlyph kupa{IconFont::faSolid, 0xF091};
inline constexpr IconGlyph konum{IconFont::faSolid, 0xF3C5};
inline constexpr IconGlyph anitBina{IconFont::faSolid, 0xF66F};
inline constexpr IconGlyph bina{IconFont::faSolid, 0xF1AD};
inline constexpr IconGlyph insanlar{IconFont::faSolid, 0xF0C0};
inline constexpr IconGlyph banknot{IconFont::faSolid, 0xF53A};
inline constexpr IconGlyph kitap{IconFont::faSolid, 0xF02D};
// Also from the regular font, so it draws as an outline next to the solid glyphs.
inline constexpr IconGlyph uzgunYuz{IconFont::faRegular, 0xF119};
inline constexpr IconGlyph buyutec{IconFont::faSolid, 0xF002};
} // namespace PuanIkon
