#pragma once

namespace ResponsiveLayout {
// Side padding of a page: 16, 24, 32 or 48 by the width class.
double horizontalPadding(double width);
} // namespace ResponsiveLayout
