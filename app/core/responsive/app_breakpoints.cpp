/*
 * Maps a width to its class by comparing it with the thresholds in the header. The other width
 * tests build on that class, except the shell test, which compares with kTablet directly.
 */
#include "app_breakpoints.h"

QString deviceTypeText(DeviceType type)
{
    switch (type) {
    case DeviceType::tablet: return QStringLiteral("DeviceType.tablet");
    case DeviceType::desktop: return QStringLiteral("DeviceType.desktop");
    case DeviceType::largeDesktop: return QStringLiteral("DeviceType.largeDesktop");
    case DeviceType::mobile: break;
    }
    return QStringLiteral("DeviceType.mobile");
}

DeviceType AppBreakpoints::of(double width)
{
    // A NaN fails every comparison and lands on mobile.
    if (width >= kLargeDesktop)
        return DeviceType::largeDesktop;
    // Widest first, so the first hit is right: 1100 misses 1440, passes 1024 and is desktop.
    if (width >= kDesktop)
        return DeviceType::desktop;
    if (width >= kTablet)
        return DeviceType::tablet;
    return DeviceType::mobile;
}

bool AppBreakpoints::isMobile(double width)
{
    return of(width) == DeviceType::mobile;
}

bool AppBreakpoints::isDesktop(double width)
{
    const DeviceType type = of(width);
    return type == DeviceType::desktop || type == DeviceType::largeDesktop;
}

bool AppBreakpoints::useShellLayout(double width)
{
    return width >= kTablet;
}
