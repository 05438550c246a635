#pragma once

#include <QList>

#include <functional>

// The rising light particles of the splash, in window fractions (0 = left
// or top edge, 1 = right or bottom edge).
struct SplashParticle
{
    double x = 0;
    double y = 0;
    double speed = 0;
    double radius = 0; // logical pixels
    double opacity = 0;
    double drift = 0;
};

class SplashParticles
{
public:
    static constexpr int kCount = 30;
    // Uniform numbers in [0, 1); the default is the global generator.
    using Random = std::function<double()>;

    explicit SplashParticles(Random random = {});

    // `randomY` spreads it over the window; otherwise it starts just below.
    SplashParticle create(bool randomY = false);
    // One frame: every particle rises; one above -0.05 re-enters from below.
    void step();

    const QList<SplashParticle> &particles() const { return m_particles; }
    QList<SplashParticle> &particles() { return m_particles; }

private:
    Random m_random;
    QList<SplashParticle> m_particles;
};
