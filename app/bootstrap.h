#pragma once

class QApplication;
class QWidget;

namespace Bootstrap {
// Runs the start-up sequence and the event loop; returns the exit code.
int runApplication(QApplication &app);
// Runs the start-up sequence; the root view is placed into `view` once made.
void startInto(QWidget *view);
// Registers the asset fonts again (fonts changed while running).
void reloadFonts();
} // namespace Bootstrap
