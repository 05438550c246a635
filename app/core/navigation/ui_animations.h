#pragma once

class QEasingCurve;
class QObject;
class QVariantAnimation;

// One switch for every animation of the program (tests turn it off) and the
// default duration of page transitions.
namespace UiAnimations {
inline constexpr int kPageTransitionMs = 250;
bool enabled();
void setEnabled(bool on);
// `ms` while animations are on, else 0.
int duration(int ms = kPageTransitionMs);
// An animation from `from` to `to` over `ms` and back again, without end
// once started (pulses, glows, breathing icons).
QVariantAnimation *
pingPong(QObject *parent, double from, double to, int ms, const QEasingCurve &curve);
} // namespace UiAnimations
