#pragma once

#include <QString>

class QWidget;

namespace TestSupport {
// Writes `widget` as <$NUVELA_SCREENSHOTS>/<name>.png when that variable
// names a folder; otherwise does nothing. True when a file was written.
bool saveScreenshot(QWidget *widget, const QString &name);
} // namespace TestSupport
