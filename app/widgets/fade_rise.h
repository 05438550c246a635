#pragma once

#include <QWidget>

class RiseEffect;

// Shows its child fading in while it rises into place: after `delayMs`, over
// `durationMs`, from `rise` px below (or `rise` × its height when
// `riseOfHeight`) and `slide` px to the right. The delay only runs while the widget lives; with
// animations off the child stands in place at once.
class FadeRise : public QWidget
{
    Q_OBJECT
public:
    struct Motion
    {
        int delayMs = 0;
        int durationMs = 600;
        double rise = 30;
        bool riseOfHeight = false;
        double slide = 0;
    };

    FadeRise(QWidget *child, Motion motion, QWidget *parent = nullptr);
    // Empty until `setChild`: a child made inside it is styled once, where a
    // built tree moved in is styled again.
    FadeRise(Motion motion, QWidget *parent);
    // Once, on a frame made empty.
    void setChild(QWidget *child);

    QWidget *child() const { return m_child; }
    // 0 waiting .. 1 in place.
    double progress() const { return m_progress; }

private:
    void start();
    void apply(double t);

    QWidget *m_child;
    Motion m_motion;
    double m_progress = 0;
    RiseEffect *m_effect = nullptr;
};
