#pragma once

#include "file_dialogs.h"

class QFileDialog;
class QWidget;

// Qt's file dialogs over the active window.
class DesktopFileDialogs : public FileDialogs
{
public:
    QStringList openFiles(const QString &title, const QString &filter, bool multiple) override;
    QString
    saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;

    // A dialog at `path` whose own file list (when Qt draws the dialog, not
    // the desktop) writes dates and sizes in the application's Turkish locale.
    static QFileDialog *
    create(QWidget *parent, const QString &title, const QString &path, const QString &filter);
};
