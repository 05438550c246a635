#pragma once

#include <QString>
#include <QStringList>

// The platform's file pickers. The desktop implementation shows Qt's file
// dialogs; tests install one that answers from a queue.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // Paths the user picked, empty when cancelled. `filter` is a Qt name
    // filter ("PDF (*.pdf)").
    virtual QStringList openFiles(const QString &title, const QString &filter, bool multiple) = 0;
    // The path to save to, empty when cancelled. `suggestedPath` holds the
    // proposed folder and file name.
    virtual QString
    saveFile(const QString &title, const QString &suggestedPath, const QString &filter)
        = 0;

    // The installed dialogs, else the fallback; never null once the
    // application module is loaded.
    static FileDialogs *current();
    // The previous one is returned; nullptr uninstalls.
    static FileDialogs *install(FileDialogs *dialogs);
    static void setFallback(FileDialogs *dialogs);
};
