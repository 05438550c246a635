#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>

namespace TestSupport {
// Reads the process's standard error into `seen` until it holds `text`, the
// process ends or `ms` pass; whether `text` arrived.
inline bool
waitForStandardError(QProcess &process, const QByteArray &text, QByteArray &seen, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains(text) && timer.elapsed() < ms) {
        process.waitForReadyRead(100);
        seen += process.readAllStandardError();
        if (process.state() == QProcess::NotRunning)
            break;
    }
    return seen.contains(text);
}
} // namespace TestSupport
