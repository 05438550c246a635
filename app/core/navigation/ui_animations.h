#pragma once

// One switch for every animation of the program (tests turn it off) and the
// default duration of page transitions.
namespace UiAnimations {
inline constexpr int kPageTransitionMs = 250;
bool enabled();
void setEnabled(bool on);
// `ms` while animations are on, else 0.
int duration(int ms = kPageTransitionMs);
} // namespace UiAnimations
