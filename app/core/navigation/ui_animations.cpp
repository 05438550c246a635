/*
 * Holds the global animation switch and builds animations that swing between two values. The
 * switch acts through enabled() and duration(); pingPong uses `ms` as given and leaves starting to
 * the caller.
 */
#include "ui_animations.h"

#include <QEasingCurve>
#include <QVariantAnimation>

namespace {
bool g_enabled = true;
}

bool UiAnimations::enabled()
{
    return g_enabled;
}

void UiAnimations::setEnabled(bool on)
{
    g_enabled = on;
}

int UiAnimations::duration(int ms)
{
    return g_enabled ? ms : 0;
}

QVariantAnimation *
UiAnimations::pingPong(QObject *parent, double from, double to, int ms, const QEasingCurve &curve)
{
    auto *animation = new QVariantAnimation(parent);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    // finished comes at the end of a leg, and turning round there makes 0 to 1 run back from 1 to
    // 0. A stop() midway does not emit it, which ends the loop.
    QObject::connect(animation, &QVariantAnimation::finished, animation, [animation] {
        animation->setDirection(animation->direction() == QAbstractAnimation::Forward
                                    ? QAbstractAnimation::Backward
                                    : QAbstractAnimation::Forward);
        animation->start();
    });
    return animation;
}
