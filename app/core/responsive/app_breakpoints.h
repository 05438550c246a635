#pragma once

#include "device_type.h"

// Width classes of a width in logical pixels: mobile below 600, tablet to
// 1023, desktop to 1439, large desktop from 1440. The forms that take a
// widget are in widgets/responsive/widget_breakpoints.h.
namespace AppBreakpoints {

inline constexpr int kTablet = 600;
inline constexpr int kDesktop = 1024;
inline constexpr int kLargeDesktop = 1440;

DeviceType of(double width);
bool isMobile(double width);
bool isDesktop(double width);
bool useShellLayout(double width);

} // namespace AppBreakpoints
