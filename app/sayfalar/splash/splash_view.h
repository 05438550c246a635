#pragma once

#include "splash_particles.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The animated brand intro on "/splash". Every value is read from the
// program clock on each frame; 2600 ms after the start the whole stack is
// replaced with the landing page.
class SplashView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFrameMs = 16;

    explicit SplashView(QWidget *parent = nullptr);

    const SplashParticles &particles() const { return m_particles; }
    // Compact sizes below 700 logical pixels of height.
    bool isCompact() const { return height() < 700; }
    int logoSize() const { return isCompact() ? 100 : 120; }
    // Time since the splash started on the program clock.
    qint64 elapsedMs() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    void checkAndNavigate();

    SplashParticles m_particles;
    QTimer m_frame;
    qint64 m_startMs = 0;
    bool m_left = false;
    QPixmap m_logo;
};
