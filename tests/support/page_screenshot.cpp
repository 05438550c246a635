/*
 * Shows a page at a fixed size, runs the event loop for at least 50 ms and grabs it to a PNG if a
 * folder is set.
 */
#include "page_screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

bool TestSupport::saveScreenshot(QWidget *page, const QString &name, int width, int height)
{
    const QString folder = qEnvironmentVariable("NUVELA_SCREENSHOTS");
    page->resize(width, height);
    page->show();
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    // Checked only after the layout passes, so the page is shown and laid out even when no picture
    // is wanted.
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    return page->grab().save(
        QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(name).arg(width)));
}
