/*
 * Gathers the icons of the counsellor pages in one namespace, so that a page can name an icon
 * without knowing its font or code point. Some names are taken over from the shared set by
 * using-declarations, the others are constants made of a font style and a code point. The style is
 * part of the icon's identity: one code point can give a filled or an outlined drawing. The
 * constants are inline, so including the header in many sources still gives one object per name.
 */
#pragma once

#include "widgets/icons/icons.h"

// Glyphs of the counsellor pages beyond the shared set (Font Awesome 6 Free).
namespace DanismanGlyph {
using Fa::check;
using Fa::clipboardList;
using Fa::globe;
using Fa::lock;
using Fa::sliders;
using Fa::trash;
using Fa::users;
using Fa::xmark;
// star and starEmpty share the code point 0xF005 and differ just in the font, solid against
// regular; swapping the font turns a filled star into an outlined one.
inline constexpr IconGlyph star{IconFont::faSolid, 0xF005};
inline constexpr IconGlyph starHalf{IconFont::faSolid, 0xF5C0};
inline constexpr IconGlyph starEmpty{IconFont::faRegular, 0xF005};
inline constexpr IconGlyph mapLocation{IconFont::faSolid, 0xF5A0};
inline constexpr IconGlyph foldedMap{IconFont::faRegular, 0xF279};
inline constexpr IconGlyph filterOff{IconFont::faSolid, 0xE17B};
// The plus sits at the ordinary character code of "+", while the other constants here lie in the
// private use area, so it shows as a plain plus even in a text font.
inline constexpr IconGlyph plus{IconFont::faSolid, 0x002B};
inline constexpr IconGlyph minus{IconFont::faSolid, 0xF068};
inline constexpr IconGlyph crosshairs{IconFont::faSolid, 0xF05B};
// The same font and code point as layerGroup further down; a change to one name does not reach the
// other.
inline constexpr IconGlyph layers{IconFont::faSolid, 0xF5FD};
inline constexpr IconGlyph moon{IconFont::faRegular, 0xF186};
inline constexpr IconGlyph sun{IconFont::faRegular, 0xF185};
inline constexpr IconGlyph mountain{IconFont::faSolid, 0xF6FC};
inline constexpr IconGlyph circlePause{IconFont::faSolid, 0xF28B};
inline constexpr IconGlyph pause{IconFont::faSolid, 0xF04C};
inline constexpr IconGlyph play{IconFont::faSolid, 0xF04B};
inline constexpr IconGlyph pen{IconFont::faSolid, 0xF304};
inline constexpr IconGlyph hourglass{IconFont::faSolid, 0xF254};
inline constexpr IconGlyph circleXmark{IconFont::faSolid, 0xF057};
inline constexpr IconGlyph certificate{IconFont::faSolid, 0xF0A3};
inline constexpr IconGlyph fileLines{IconFont::faRegular, 0xF15C};
// filePdfOutline below uses this code point with the regular font, so the two names give the
// filled and the outlined form of one icon.
inline constexpr IconGlyph filePdf{IconFont::faSolid, 0xF1C1};
inline constexpr IconGlyph language{IconFont::faSolid, 0xF1AB};
inline constexpr IconGlyph cake{IconFont::faSolid, 0xF1FD};
inline constexpr IconGlyph venusMars{IconFont::faSolid, 0xF228};
inline constexpr IconGlyph calendar{IconFont::faRegular, 0xF133};
inline constexpr IconGlyph userSlash{IconFont::faSolid, 0xF506};
inline constexpr IconGlyph brain{IconFont::faSolid, 0xF5DC};
inline constexpr IconGlyph family{IconFont::faSolid, 0xE537};
inline constexpr IconGlyph seedling{IconFont::faSolid, 0xF4D8};
inline constexpr IconGlyph fire{IconFont::faSolid, 0xF06D};
inline constexpr IconGlyph award{IconFont::faSolid, 0xF559};
inline constexpr IconGlyph medal{IconFont::faSolid, 0xF5A2};
inline constexpr IconGlyph money{IconFont::faSolid, 0xF0D6};
inline constexpr IconGlyph lira{IconFont::faSolid, 0xE2BB};
inline constexpr IconGlyph undo{IconFont::faSolid, 0xF2EA};
inline constexpr IconGlyph checkDouble{IconFont::faSolid, 0xF560};
inline constexpr IconGlyph gear{IconFont::faSolid, 0xF013};
inline constexpr IconGlyph signOut{IconFont::faSolid, 0xF2F5};
inline constexpr IconGlyph message{IconFont::faRegular, 0xF27A};
inline constexpr IconGlyph circle{IconFont::faRegular, 0xF111};
inline constexpr IconGlyph chevronDown{IconFont::faSolid, 0xF078};
inline constexpr IconGlyph chevronUp{IconFont::faSolid, 0xF077};
inline constexpr IconGlyph layerGroup{IconFont::faSolid, 0xF5FD};
// Not interchangeable with external at the end of the list, which has another code point.
inline constexpr IconGlyph externalLink{IconFont::faSolid, 0xF35D};
inline constexpr IconGlyph university{IconFont::faSolid, 0xF19C};
inline constexpr IconGlyph idCard{IconFont::faRegular, 0xF2C2};
inline constexpr IconGlyph image{IconFont::faRegular, 0xF03E};
// The timetable builder and the test library.
inline constexpr IconGlyph circleCheckOutline{IconFont::faRegular, 0xF058};
inline constexpr IconGlyph grip{IconFont::faSolid, 0xF58E};
inline constexpr IconGlyph filePdfOutline{IconFont::faRegular, 0xF1C1};
inline constexpr IconGlyph fileWord{IconFont::faRegular, 0xF1C2};
inline constexpr IconGlyph download{IconFont::faSolid, 0xF019};
inline constexpr IconGlyph print{IconFont::faSolid, 0xF02F};
inline constexpr IconGlyph upload{IconFont::faSolid, 0xF093};
inline constexpr IconGlyph share{IconFont::faSolid, 0xF14D};
inline constexpr IconGlyph save{IconFont::faRegular, 0xF0C7};
inline constexpr IconGlyph swap{IconFont::faSolid, 0xF0EC};
inline constexpr IconGlyph boxOpen{IconFont::faSolid, 0xF49E};
inline constexpr IconGlyph userPlus{IconFont::faSolid, 0xF234};
inline constexpr IconGlyph calendarWeek{IconFont::faSolid, 0xF784};
inline constexpr IconGlyph external{IconFont::faSolid, 0xF08E};
} // namespace DanismanGlyph
