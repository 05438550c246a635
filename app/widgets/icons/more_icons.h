/*
 * Gives names to code points, so that a page can hand an icon to Icons::paint(), Icons::pixmap(),
 * Icons::icon() or an IconLabel without knowing its number. Each constant pairs a code with the
 * font that holds it, and Icons::font() picks family and weight from that font value. The codes
 * lie in Unicode's private use area (U+E000 to U+F8FF), where a number has no meaning of its own,
 * so a code must stay with its font. The constants are inline and constexpr, so many sources can
 * include the header without duplicate definitions.
 */
#pragma once

#include "icons.h"

// More glyphs of the icon fonts by name, for the institution portal and the
// assistant pages.
namespace MaterialIcon {
// Material glyphs are drawn at normal weight from the family "Material Icons". Icons::font() turns
// font merging off, so a code the font lacks is not taken from another font; look a new code up in
// the asset font before adding it. Icons::text() makes a single character of it: 0xE871 becomes a
// string of length 1.
inline constexpr IconGlyph dashboard{IconFont::material, 0xE871};
inline constexpr IconGlyph autoAwesome{IconFont::material, 0xE65F};
inline constexpr IconGlyph accountCircle{IconFont::material, 0xE853};
inline constexpr IconGlyph settings{IconFont::material, 0xE8B8};
inline constexpr IconGlyph manageAccounts{IconFont::material, 0xF02E};
inline constexpr IconGlyph school{IconFont::material, 0xE80C};
inline constexpr IconGlyph familyRestroom{IconFont::material, 0xF1A2};
inline constexpr IconGlyph supportAgent{IconFont::material, 0xF0E2};
inline constexpr IconGlyph coPresent{IconFont::material, 0xEAF0};
inline constexpr IconGlyph badge{IconFont::material, 0xEA67};
inline constexpr IconGlyph quiz{IconFont::material, 0xF04C};
inline constexpr IconGlyph assessment{IconFont::material, 0xE85C};
inline constexpr IconGlyph analytics{IconFont::material, 0xEF3E};
inline constexpr IconGlyph eventNote{IconFont::material, 0xE616};
inline constexpr IconGlyph layers{IconFont::material, 0xE53B};
// The suffix is needed because class alone is a C++ keyword.
inline constexpr IconGlyph classIcon{IconFont::material, 0xE86E};
inline constexpr IconGlyph checklist{IconFont::material, 0xE6B1};
inline constexpr IconGlyph calendarViewWeek{IconFont::material, 0xF06A};
inline constexpr IconGlyph assignment{IconFont::material, 0xE85D};
inline constexpr IconGlyph bookmark{IconFont::material, 0xE866};
inline constexpr IconGlyph grading{IconFont::material, 0xEA4F};
inline constexpr IconGlyph menuBook{IconFont::material, 0xEA19};
inline constexpr IconGlyph manageSearch{IconFont::material, 0xF02F};
inline constexpr IconGlyph mail{IconFont::material, 0xE158};
inline constexpr IconGlyph campaign{IconFont::material, 0xEF49};
inline constexpr IconGlyph send{IconFont::material, 0xE163};
inline constexpr IconGlyph people{IconFont::material, 0xE7FB};
inline constexpr IconGlyph event{IconFont::material, 0xE878};
inline constexpr IconGlyph insertChart{IconFont::material, 0xE24B};
inline constexpr IconGlyph trendingUp{IconFont::material, 0xE8E5};
inline constexpr IconGlyph trendingDown{IconFont::material, 0xE8E3};
inline constexpr IconGlyph payments{IconFont::material, 0xEF63};
inline constexpr IconGlyph receiptLong{IconFont::material, 0xEF6E};
inline constexpr IconGlyph inventory{IconFont::material, 0xE1A1};
inline constexpr IconGlyph folder{IconFont::material, 0xE2C7};
inline constexpr IconGlyph groups{IconFont::material, 0xF233};
inline constexpr IconGlyph restaurantMenu{IconFont::material, 0xE561};
inline constexpr IconGlyph localLibrary{IconFont::material, 0xE54B};
inline constexpr IconGlyph apartment{IconFont::material, 0xEA40};
inline constexpr IconGlyph sportsSoccer{IconFont::material, 0xEA2F};
inline constexpr IconGlyph directionsCar{IconFont::material, 0xE531};
inline constexpr IconGlyph build{IconFont::material, 0xE869};
inline constexpr IconGlyph directionsBus{IconFont::material, 0xE530};
inline constexpr IconGlyph cleaningServices{IconFont::material, 0xF0FF};
inline constexpr IconGlyph security{IconFont::material, 0xE32A};
inline constexpr IconGlyph eventBusy{IconFont::material, 0xE615};
inline constexpr IconGlyph computer{IconFont::material, 0xE30A};
inline constexpr IconGlyph logout{IconFont::material, 0xE9BA};
inline constexpr IconGlyph videoLibrary{IconFont::material, 0xE04A};
inline constexpr IconGlyph pictureAsPdf{IconFont::material, 0xE415};
inline constexpr IconGlyph list{IconFont::material, 0xE896};
inline constexpr IconGlyph barChart{IconFont::material, 0xE26B};
inline constexpr IconGlyph personAdd{IconFont::material, 0xE7FE};
inline constexpr IconGlyph uploadFile{IconFont::material, 0xE2C6};
inline constexpr IconGlyph assignmentInd{IconFont::material, 0xE7EF};
inline constexpr IconGlyph description{IconFont::material, 0xE873};
inline constexpr IconGlyph childCare{IconFont::material, 0xEB41};
inline constexpr IconGlyph work{IconFont::material, 0xE8F9};
inline constexpr IconGlyph viewSidebar{IconFont::material, 0xF114};
inline constexpr IconGlyph refresh{IconFont::material, 0xE5D5};
inline constexpr IconGlyph calendarMonth{IconFont::material, 0xEBCC};
inline constexpr IconGlyph psychology{IconFont::material, 0xEA4A};
inline constexpr IconGlyph tune{IconFont::material, 0xE429};
inline constexpr IconGlyph keyOff{IconFont::material, 0xEB84};
// The same code as send above, so both names draw the same glyph; changing one leaves the other as
// it is.
inline constexpr IconGlyph sendRounded{IconFont::material, 0xE163};
inline constexpr IconGlyph errorOutline{IconFont::material, 0xE001};
inline constexpr IconGlyph person{IconFont::material, 0xE7FD};
inline constexpr IconGlyph cloud{IconFont::material, 0xE2BD};
inline constexpr IconGlyph key{IconFont::material, 0xE73C};
inline constexpr IconGlyph diamond{IconFont::material, 0xEAD5};
inline constexpr IconGlyph bolt{IconFont::material, 0xEA0B};
inline constexpr IconGlyph hub{IconFont::material, 0xE9F4};
inline constexpr IconGlyph checkCircle{IconFont::material, 0xE86C};
// The two radio states are separate glyphs, so a control shows a change by swapping the constant:
// 0xE836 for unchecked, 0xE837 for checked.
inline constexpr IconGlyph radioUnchecked{IconFont::material, 0xE836};
inline constexpr IconGlyph radioChecked{IconFont::material, 0xE837};
inline constexpr IconGlyph openInNew{IconFont::material, 0xE89E};
inline constexpr IconGlyph verified{IconFont::material, 0xEF76};
inline constexpr IconGlyph visibility{IconFont::material, 0xE8F4};
inline constexpr IconGlyph visibilityOff{IconFont::material, 0xE8F5};
// The plain word delete is a C++ keyword and could not be the name.
inline constexpr IconGlyph deleteOutline{IconFont::material, 0xE92E};
inline constexpr IconGlyph lock{IconFont::material, 0xE897};
inline constexpr IconGlyph check{IconFont::material, 0xE5CA};
} // namespace MaterialIcon

namespace Fa {
// A namespace can be reopened, so this adds to the Fa names declared elsewhere; defining one name
// twice in the same source would not compile. With faSolid, Icons::font() takes "Font Awesome 6
// Free" at weight Black. faRegular shares that family at normal weight, so the font value, not the
// code, selects the style.
inline constexpr IconGlyph palette{IconFont::faSolid, 0xF53F};
} // namespace Fa
