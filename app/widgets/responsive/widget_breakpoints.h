#pragma once

#include "core/responsive/app_breakpoints.h"
#include "core/responsive/responsive_layout.h"

class QWidget;

// The width classes of a widget: each form reads the width of the widget's
// window when it is asked.
namespace AppBreakpoints {
// The width of `widget`'s window (0 without a widget).
int windowWidth(const QWidget *widget);
DeviceType of(const QWidget *widget);
bool isMobile(const QWidget *widget);
bool isDesktop(const QWidget *widget);
bool useShellLayout(const QWidget *widget);
} // namespace AppBreakpoints

namespace ResponsiveLayout {
// The side padding of the window of `widget`.
double horizontalPadding(const QWidget *widget);
} // namespace ResponsiveLayout
