/*
 * Supplies the program's file dialogs and registers them as the fallback when the program loads.
 * Opening and saving both build a dialog with create(), set its mode and hand it to run(), which
 * shows it, collects the paths and deletes it. A proxy model rewrites the size and date columns in
 * Turkish where Qt draws the list.
 */
#include "desktop_file_dialogs.h"

#include "core/turkish_format.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>

namespace {
// The variable exists just to run this at static initialisation, normally before main() and so
// before there is a QApplication. The dialogs object is static because setFallback() is given its
// address.
const bool s_registered = [] {
    static DesktopFileDialogs dialogs;
    FileDialogs::setFallback(&dialogs);
    return true;
}();

// Qt's file list writes sizes and dates in the system locale; the program
// speaks Turkish whatever the system's language.
class LocalisedFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // Other roles, such as icons and alignment, pass through untouched, as does a source that
        // is no QFileSystemModel.
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // The file model knows only its own indexes, so the proxy's index has to be mapped before
        // asking for size or date.
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSize:
            if (files->isDir(source))
                break;
            return QLocale(QLocale::Turkish, QLocale::Turkey)
                .formattedDataSize(files->size(source));
        case kModified: {
            const QDateTime modified = files->lastModified(source);
            if (modified.isValid())
                return TurkishFormat::dateTime(modified);
            break;
        }
        default:
            break;
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kSize = 1;
    static constexpr int kModified = 3;
};

// The chosen paths; none when cancelled or when the window went meanwhile.
QStringList run(QFileDialog *dialog)
{
    const QPointer<QFileDialog> alive(dialog);
    // exec() runs a nested event loop, in which the parent may be destroyed and take the dialog
    // along. The guarded pointer is then null, and reading or deleting the dialog would touch
    // freed memory.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!alive)
        return {};
    const QStringList chosen = accepted ? dialog->selectedFiles() : QStringList{};
    delete dialog;
    return chosen;
}
} // namespace

QFileDialog *DesktopFileDialogs::create(QWidget *parent,
                                        const QString &title,
                                        const QString &path,
                                        const QString &filter)
{
    auto *dialog = new QFileDialog(parent, title, path, filter);
    dialog->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    // A no-op where the desktop draws the dialog.
    dialog->setProxyModel(new LocalisedFileList(dialog));
    return dialog;
}

QStringList
DesktopFileDialogs::openFiles(const QString &title, const QString &filter, bool multiple)
{
    // With no active window the parent is null; run() still deletes the dialog.
    QFileDialog *dialog = create(QApplication::activeWindow(), title, {}, filter);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    return run(dialog);
}

QString DesktopFileDialogs::saveFile(const QString &title,
                                     const QString &suggestedPath,
                                     const QString &filter)
{
    QFileDialog *dialog = create(QApplication::activeWindow(), title, suggestedPath, filter);
    // Qt's dialog asks before replacing an existing file.
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Allows a name that doesn't exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList chosen = run(dialog);
    // Cancelling gives an empty string.
    return chosen.isEmpty() ? QString() : chosen.first();
}
