#pragma once

#include <QString>

class QWidget;

namespace TestSupport {
// Lays `page` out at `width` x `height`, lets pending work run and, when
// NUVELA_SCREENSHOTS names a folder, writes <folder>/<name>_<width>.png.
// False when no folder is set.
bool saveScreenshot(QWidget *page, const QString &name, int width, int height = 900);
} // namespace TestSupport
