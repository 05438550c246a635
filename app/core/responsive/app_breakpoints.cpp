#include "app_breakpoints.h"

#include <QWidget>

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

int AppBreakpoints::windowWidth(const QWidget *widget)
{
    return widget ? widget->window()->width() : 0;
}

DeviceType AppBreakpoints::of(const QWidget *widget)
{
    return of(windowWidth(widget));
}

bool AppBreakpoints::isMobile(const QWidget *widget)
{
    return isMobile(windowWidth(widget));
}

bool AppBreakpoints::isDesktop(const QWidget *widget)
{
    return isDesktop(windowWidth(widget));
}

bool AppBreakpoints::useShellLayout(const QWidget *widget)
{
    return useShellLayout(windowWidth(widget));
}
