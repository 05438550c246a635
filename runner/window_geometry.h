#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window rectangle in physical pixels: origin and size in logical
// pixels scaled by dpi / 96, each truncated towards zero.
QRect scaledWindowRect(const QPoint &origin, const QSize &size, int dpi);
