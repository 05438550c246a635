#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>

namespace TestSupport {
// Reads the process's standard error (or `channel`) into `seen` until it
// holds `text`, the process ends or `ms` pass; whether `text` arrived.
inline bool waitForOutput(QProcess &process,
                          const QByteArray &text,
                          QByteArray &seen,
                          int ms = 20000,
                          QProcess::ProcessChannel channel = QProcess::StandardError)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains(text) && timer.elapsed() < ms) {
        process.waitForReadyRead(100);
        seen += channel == QProcess::StandardError ? process.readAllStandardError()
                                                   : process.readAllStandardOutput();
        if (process.state() == QProcess::NotRunning)
            break;
    }
    return seen.contains(text);
}
} // namespace TestSupport
