/*
 * Picks the side padding from the class `AppBreakpoints::of` gives, so 1023 yields 24 and 1024
 * yields 32.
 */
#include "responsive_layout.h"

#include "app_breakpoints.h"

double ResponsiveLayout::horizontalPadding(double width)
{
    switch (AppBreakpoints::of(width)) {
    case DeviceType::tablet: return 24;
    case DeviceType::desktop: return 32;
    case DeviceType::largeDesktop: return 48;
    case DeviceType::mobile: break;
    }
    return 16;
}
