#pragma once

#include <QString>

class QWidget;

namespace TestSupport {
// Saves `widget` as <NUVELA_SCREENSHOTS>/<name>.png when that variable names
// a folder; does nothing otherwise. True when a file was written.
bool saveScreenshot(QWidget *widget, const QString &name);
// Shows `widget` at each width (500, 900, 1400) and height `height`, and
// saves <name>_<width>.png for each.
void saveScreenshots(QWidget *widget, const QString &name, int height = 800);
} // namespace TestSupport
