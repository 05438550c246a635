#pragma once

#include <optional>

// Whether the platform itself shows a dark appearance: the desktop's colour
// scheme, else the palette the platform gave the application before our theme
// replaced it (never the in-app palette).
namespace PlatformAppearance {

bool isDark();
// Remembers the platform palette; the theme calls it before it sets its own.
void capture();
// Fixes the answer (tests); std::nullopt returns to the platform's.
void setOverride(std::optional<bool> dark);

} // namespace PlatformAppearance
