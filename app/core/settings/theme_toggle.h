#pragma once

#include <functional>

// The light/dark switch of the settings pages, as the theme layer installs
// it: the settings controller flips the mode without knowing the theme.
namespace ThemeToggle {
// `owner` names the installer, so that only it can take the switch back.
void install(const void *owner, std::function<void()> toggle);
void uninstall(const void *owner);
// Flips the mode; false when nothing is installed.
bool toggle();
} // namespace ThemeToggle
