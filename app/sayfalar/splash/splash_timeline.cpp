/*
 * Turns an elapsed time into the splash's animation values without keeping any state, so skipped
 * frames do no harm. One-shot parts are clamped by once(), cut into staggered windows by
 * interval() and then eased; endless ones wrap with fmod.
 */
#include "splash_timeline.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace {
// The curve starts at (0, 0) implicitly and must end at (1, 1) to serve as an easing.
QEasingCurve bezier(double x1, double y1, double x2, double y2)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

const QEasingCurve &easeOut()
{
    static const QEasingCurve c = bezier(0, 0, 0.58, 1);
    return c;
}
const QEasingCurve &easeInOut()
{
    static const QEasingCurve c = bezier(0.42, 0, 0.58, 1);
    return c;
}
const QEasingCurve &easeOutCubic()
{
    static const QEasingCurve c = bezier(0.215, 0.61, 0.355, 1);
    return c;
}
double easeOutBack(double t)
{
    // Overshoots past 1 and settles, as the curve of the same name.
    constexpr double c1 = 1.70158;
    constexpr double c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}

// Progress 0..1 of a one-shot animation of `durationMs` started at `startMs`.
double once(double elapsed, double startMs, double durationMs)
{
    return std::clamp((elapsed - startMs) / durationMs, 0.0, 1.0);
}
// The part of `t` inside [begin, end], stretched to 0..1.
double interval(double t, double begin, double end)
{
    return std::clamp((t - begin) / (end - begin), 0.0, 1.0);
}
double repeating(double elapsed, double periodMs)
{
    return std::fmod(std::max(elapsed, 0.0), periodMs) / periodMs;
}
// Forward then back again, each way one period.
double backAndForth(double elapsed, double periodMs)
{
    // With a period of 2000, 3000 ms gives t = 1.5 and so 0.5 on the way back.
    const double t = std::fmod(std::max(elapsed, 0.0), 2 * periodMs) / periodMs;
    return t <= 1 ? t : 2 - t;
}
} // namespace

SplashTimeline SplashTimeline::at(double elapsed)
{
    SplashTimeline s;
    const double logo = once(elapsed, kLogoStartMs, 1000);
    // Gives an exact 0 at the start, where the formula can leave a rounding residue.
    s.logoScale = logo <= 0 ? 0 : easeOutBack(logo);
    s.logoFade = easeOut().valueForProgress(interval(logo, 0, 0.6));

    // The windows stagger the texts: the title starts at 700 ms, the subtitle at 1060 and the
    // loader at 1420.
    const double content = once(elapsed, kContentStartMs, 1200);
    s.titleFade = easeOut().valueForProgress(interval(content, 0, 0.5));
    s.titleSlide = 0.3 * (1 - easeOutCubic().valueForProgress(interval(content, 0, 0.5)));
    s.subtitleFade = easeOut().valueForProgress(interval(content, 0.3, 0.7));
    s.subtitleSlide = 0.3 * (1 - easeOutCubic().valueForProgress(interval(content, 0.3, 0.7)));
    s.loaderFade = easeOut().valueForProgress(interval(content, 0.6, 1.0));

    s.shimmer = repeating(elapsed, 2400);
    s.ring = repeating(elapsed, 2500);
    // Swings between 0.12 and 0.40.
    s.pulse = 0.12 + 0.28 * easeInOut().valueForProgress(backAndForth(elapsed, 2000));
    s.background = backAndForth(elapsed, 8000);
    // Ends at 3300 ms, so at kNavigateAfterMs the line's linear progress is only about 0.68.
    s.progress = easeInOut().valueForProgress(once(elapsed, kProgressStartMs, 2200));
    return s;
}
