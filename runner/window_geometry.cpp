/*
 * Scales position and size separately, so at 144 dpi a width of 11 becomes 16.
 */
#include "window_geometry.h"

QRect scaledWindowRect(const QPoint &origin, const QSize &size, int dpi)
{
    const double scale = dpi / 96.0;
    return QRect(int(origin.x() * scale), int(origin.y() * scale), int(size.width() * scale),
                 int(size.height() * scale));
}
