#include "screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

bool TestSupport::saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (folder.isEmpty() || !widget)
        return false;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

bool TestSupport::saveScreenshot(QWidget *page, const QString &name, int width, int height)
{
    page->resize(width, height);
    page->show();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    return saveScreenshot(page, QStringLiteral("%1_%2").arg(name).arg(width));
}
