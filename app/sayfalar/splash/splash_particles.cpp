/*
 * Keeps a fixed set of particles rising by replacing each one that leaves the top with a fresh one
 * from create().
 */
#include "splash_particles.h"

#include <QRandomGenerator>

SplashParticles::SplashParticles(Random random)
    : m_random(random ? std::move(random)
                      : Random([] { return QRandomGenerator::global()->generateDouble(); }))
{
    m_particles.reserve(kCount);
    for (int i = 0; i < kCount; ++i)
        m_particles.append(create(true));
}

SplashParticle SplashParticles::create(bool randomY)
{
    SplashParticle p;
    p.x = m_random();
    // Drawn in both cases, so a particle takes six numbers either way; without randomY, y falls
    // between 1 and 1.1.
    const double r = m_random();
    p.y = randomY ? r : 1 + r * 0.1;
    p.speed = m_random() * 0.3 + 0.12;
    p.radius = m_random() * 2.8 + 1.2;
    p.opacity = m_random() * 0.3 + 0.08;
    p.drift = (m_random() - 0.5) * 0.25;
    return p;
}

void SplashParticles::step()
{
    for (SplashParticle &p : m_particles) {
        p.y -= p.speed * 0.0025;
        p.x += p.drift * 0.001;
        if (p.y < -0.05)
            p = create(false);
    }
}
