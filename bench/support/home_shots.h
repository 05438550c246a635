#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <functional>

// With NUVELA_SCREENSHOTS naming a folder: `home` at each width, each page of
// `indices` selected by `select` and left to settle, saved as
// <folder>/<prefix>_<width>_<index>.png.
inline void saveHomeShots(const std::function<QWidget *()> &makeHome,
                          const std::function<void(int)> &select,
                          const QList<int> &indices,
                          const QString &prefix)
{
    const QString dir = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const auto wait = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    for (int width : {500, 900, 1400}) {
        QWidget *home = makeHome();
        home->resize(width, 900);
        home->show();
        wait(200);
        for (int index : indices) {
            select(index);
            wait(600);
            home->grab().save(
                QStringLiteral("%1/%2_%3_%4.png").arg(dir, prefix).arg(width).arg(index));
        }
        delete home;
    }
}
