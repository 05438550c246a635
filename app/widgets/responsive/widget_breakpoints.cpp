/*
 * Widget forms of the width checks: each reads the width of the widget's top-level window, not of
 * the widget itself, and passes it to the overload that takes a number. A null widget counts as
 * width 0.
 */
#include "widget_breakpoints.h"

#include <QWidget>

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

double ResponsiveLayout::horizontalPadding(const QWidget *widget)
{
    return horizontalPadding(AppBreakpoints::windowWidth(widget));
}
