/*
 * Shares through the installed service or, on the desktop, through the clipboard or the file
 * manager.
 */
#include "share_service.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {
ShareService *g_installedShareService = nullptr;
}

ShareService &ShareService::current()
{
    static DesktopShareService desktop;
    return g_installedShareService ? *g_installedShareService : desktop;
}

ShareService *ShareService::install(ShareService *service)
{
    return std::exchange(g_installedShareService, service);
}

QString DesktopShareService::share(const QStringList &files, const QString &text)
{
    if (files.isEmpty() && !text.isEmpty()) {
        // A text alone (a link) goes to the clipboard, where the user pastes it.
        QGuiApplication::clipboard()->setText(text);
        return {};
    }
    // Reached with no files only when the text is empty too.
    if (files.isEmpty())
        return QStringLiteral("Paylaşılacak dosya yok");
    // Only the first file counts, and `text` is not used when there are files.
    const QFileInfo file(files.first());
    if (!file.exists())
        return QStringLiteral("Dosya bulunamadı: ") + file.fileName();
    // absolutePath() leaves out the file name, so for /tmp/a.pdf the folder /tmp is opened.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath())))
        return QStringLiteral("Dosyanın klasörü açılamadı");
    return {};
}
