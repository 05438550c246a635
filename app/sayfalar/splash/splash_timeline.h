#pragma once

// The values of the splash's animations at a time since it started, so that
// one frame timer and the program clock drive them all.
struct SplashTimeline
{
    static constexpr int kLogoStartMs = 200;
    static constexpr int kContentStartMs = 700;
    static constexpr int kProgressStartMs = 1100;
    static constexpr int kNavigateAfterMs = 2600;

    double logoScale = 0;
    double logoFade = 0;
    double titleFade = 0;
    double titleSlide = 0.3; // fraction of the element's height below its place
    double subtitleFade = 0;
    double subtitleSlide = 0.3;
    double loaderFade = 0;
    double shimmer = 0;
    double ring = 0;
    double pulse = 0.12;
    double background = 0;
    double progress = 0;

    static SplashTimeline at(double elapsedMs);
};
