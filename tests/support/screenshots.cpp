#include "screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

namespace TestSupport {

bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    if (folder.isEmpty() || !widget)
        return false;
    QDir().mkpath(folder);
    return widget->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

void saveScreenshots(QWidget *widget, const QString &name, int height)
{
    if (qEnvironmentVariable("NUVELA_SCREENSHOTS").isEmpty() || !widget)
        return;
    for (int width : {500, 900, 1400}) {
        widget->resize(width, height);
        widget->show();
        QApplication::processEvents();
        QTest::qWait(50);
        saveScreenshot(widget, name + u'_' + QString::number(width));
    }
}

} // namespace TestSupport
