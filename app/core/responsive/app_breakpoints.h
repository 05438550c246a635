#pragma once

#include "device_type.h"

class QWidget;

// Width classes of a width in logical pixels: mobile below 600, tablet to
// 1023, desktop to 1439, large desktop from 1440. The widget forms read the
// width of the widget's window each time they are asked.
namespace AppBreakpoints {

inline constexpr int kTablet = 600;
inline constexpr int kDesktop = 1024;
inline constexpr int kLargeDesktop = 1440;

DeviceType of(double width);
bool isMobile(double width);
bool isDesktop(double width);
bool useShellLayout(double width);

// The width of `widget`'s window (0 without a widget).
int windowWidth(const QWidget *widget);
DeviceType of(const QWidget *widget);
bool isMobile(const QWidget *widget);
bool isDesktop(const QWidget *widget);
bool useShellLayout(const QWidget *widget);

} // namespace AppBreakpoints
