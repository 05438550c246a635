#pragma once

class QApplication;

namespace Bootstrap {
// Runs the start-up sequence and the event loop; returns the exit code.
int runApplication(QApplication &app);
} // namespace Bootstrap
