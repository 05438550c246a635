#pragma once

#include "file_dialogs.h"

// Qt's file dialogs over the active window.
class DesktopFileDialogs : public FileDialogs
{
public:
    QStringList openFiles(const QString &title, const QString &filter, bool multiple) override;
    QString
    saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;
};
