#pragma once

#include <QString>

#include <optional>

enum class ThemeMode { system, light, dark };

// "system", "light" or "dark": the stored form of a mode.
QString themeModeName(ThemeMode mode);
// The mode whose name equals `name` exactly; none for anything else.
std::optional<ThemeMode> themeModeFromName(const QString &name);
