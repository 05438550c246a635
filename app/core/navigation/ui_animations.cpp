#include "ui_animations.h"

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
