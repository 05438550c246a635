#include "desktop_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {
const bool s_registered = [] {
    static DesktopFileDialogs dialogs;
    FileDialogs::setFallback(&dialogs);
    return true;
}();
} // namespace

QStringList
DesktopFileDialogs::openFiles(const QString &title, const QString &filter, bool multiple)
{
    QWidget *parent = QApplication::activeWindow();
    if (multiple)
        return QFileDialog::getOpenFileNames(parent, title, {}, filter);
    const QString path = QFileDialog::getOpenFileName(parent, title, {}, filter);
    return path.isEmpty() ? QStringList{} : QStringList{path};
}

QString DesktopFileDialogs::saveFile(const QString &title,
                                     const QString &suggestedPath,
                                     const QString &filter)
{
    // Qt's dialog asks before replacing an existing file.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}
