#pragma once

#include <QString>

class QWidget;

namespace TestSupport {
// Writes `widget` as <$NUVELA_SCREENSHOTS>/<name>.png when that variable
// names a folder; otherwise does nothing. True when a file was written.
bool saveScreenshot(QWidget *widget, const QString &name);
// Lays `page` out at `width` x `height`, lets pending work run and writes
// <folder>/<name>_<width>.png the same way.
bool saveScreenshot(QWidget *page, const QString &name, int width, int height = 900);
} // namespace TestSupport
