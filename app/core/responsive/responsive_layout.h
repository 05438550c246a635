#pragma once

class QWidget;

namespace ResponsiveLayout {
// Side padding of a page: 16, 24, 32 or 48 by the width class.
double horizontalPadding(double width);
// The same for the window of `widget`.
double horizontalPadding(const QWidget *widget);
} // namespace ResponsiveLayout
