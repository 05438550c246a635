#pragma once

#include "widgets/icons/icons.h"

#include <QString>

// The module's icons from the Material Icons font, by their material names.
namespace bep::ikon {

constexpr IconGlyph m(char32_t kod)
{
    return IconGlyph{IconFont::material, kod};
}

inline constexpr IconGlyph dashboard = m(0xE871);
inline constexpr IconGlyph groups = m(0xF233);
inline constexpr IconGlyph group = m(0xE7EF);
inline constexpr IconGlyph assignment = m(0xE85D);
inline constexpr IconGlyph flag = m(0xE153);
inline constexpr IconGlyph factCheck = m(0xF0C5);
inline constexpr IconGlyph pdf = m(0xE415);
inline constexpr IconGlyph terminal = m(0xEB8E);
inline constexpr IconGlyph settings = m(0xE8B8);
inline constexpr IconGlyph menu = m(0xE5D2);
inline constexpr IconGlyph menuOpen = m(0xE9BD);
inline constexpr IconGlyph notifications = m(0xE7F4);
inline constexpr IconGlyph notificationsOff = m(0xE7F6);
inline constexpr IconGlyph notificationsActive = m(0xE7F7);
inline constexpr IconGlyph arrowBack = m(0xE5C4);
inline constexpr IconGlyph arrowForward = m(0xE5C8);
inline constexpr IconGlyph chevronRight = m(0xE5CC);
inline constexpr IconGlyph add = m(0xE145);
inline constexpr IconGlyph refresh = m(0xE5D5);
inline constexpr IconGlyph personAdd = m(0xE7FE);
inline constexpr IconGlyph noteAdd = m(0xE89C);
inline constexpr IconGlyph edit = m(0xE3C9);
inline constexpr IconGlyph editNote = m(0xE745);
inline constexpr IconGlyph deleteOutline = m(0xE92E);
inline constexpr IconGlyph deleteSweep = m(0xE16C);
inline constexpr IconGlyph search = m(0xE8B6);
inline constexpr IconGlyph school = m(0xE80C);
inline constexpr IconGlyph print = m(0xE8AD);
inline constexpr IconGlyph checkCircle = m(0xE86C);
inline constexpr IconGlyph checkCircleOutline = m(0xE92D);
inline constexpr IconGlyph error = m(0xE000);
inline constexpr IconGlyph warning = m(0xE002);
inline constexpr IconGlyph info = m(0xE88E);
inline constexpr IconGlyph playArrow = m(0xE037);
inline constexpr IconGlyph inbox = m(0xE156);
inline constexpr IconGlyph storage = m(0xE1DB);
inline constexpr IconGlyph trendingUp = m(0xE8E5);
inline constexpr IconGlyph trendingDown = m(0xE8E3);
inline constexpr IconGlyph thumbUp = m(0xE8DC);
inline constexpr IconGlyph layers = m(0xE53B);
inline constexpr IconGlyph calendar = m(0xE935);
inline constexpr IconGlyph event = m(0xE878);
inline constexpr IconGlyph visibility = m(0xE8F4);
inline constexpr IconGlyph moreVert = m(0xE5D4);
inline constexpr IconGlyph tune = m(0xE429);
inline constexpr IconGlyph gavel = m(0xE90E);
inline constexpr IconGlyph preview = m(0xF1C5);
inline constexpr IconGlyph psychology = m(0xEA4A);
inline constexpr IconGlyph save = m(0xE161);
inline constexpr IconGlyph check = m(0xE5CA);
inline constexpr IconGlyph close = m(0xE5CD);
inline constexpr IconGlyph person = m(0xE7FD);
inline constexpr IconGlyph cloudOff = m(0xE2C1);
inline constexpr IconGlyph translate = m(0xE8E2);
inline constexpr IconGlyph palette = m(0xE40A);
inline constexpr IconGlyph bugReport = m(0xE868);
inline constexpr IconGlyph book = m(0xE865);
inline constexpr IconGlyph checklist = m(0xE6B1);
inline constexpr IconGlyph familyRestroom = m(0xF1A2);
inline constexpr IconGlyph autoFix = m(0xE663);
inline constexpr IconGlyph list = m(0xE896);
inline constexpr IconGlyph badge = m(0xEA67);
inline constexpr IconGlyph contactPhone = m(0xE0CF);
inline constexpr IconGlyph assignmentInd = m(0xE85E);
inline constexpr IconGlyph healthAndSafety = m(0xE1D5);
inline constexpr IconGlyph medicalInformation = m(0xEBED);
inline constexpr IconGlyph sinif = m(0xE86E);
inline constexpr IconGlyph numbers = m(0xEAC7);
inline constexpr IconGlyph inventory = m(0xE179);
inline constexpr IconGlyph score = m(0xE269);
inline constexpr IconGlyph expandMore = m(0xE5CF);
inline constexpr IconGlyph expandLess = m(0xE5CE);

// The glyph of a material name ("dashboard", "groups_outlined"); the font
// has one style, so outlined names give the filled glyph.
IconGlyph adla(const QString &ad);

} // namespace bep::ikon
