/*
 * Grabs a widget into a PNG once pending events have run, so that outstanding layout work is in
 * the picture.
 */
#include "screenshots.h"

#include <QCoreApplication>
#include <QDir>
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
