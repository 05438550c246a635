/*
 * Keeps one process-wide pointer that redirects clipboard access, with the system clipboard as the
 * default.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// Not owned: an installed object must stay alive until install() replaces it.
Clipboard *g_installedClipboard = nullptr;
}

Clipboard &Clipboard::current()
{
    static DesktopClipboard desktop;
    return g_installedClipboard ? *g_installedClipboard : desktop;
}

Clipboard *Clipboard::install(Clipboard *clipboard)
{
    return std::exchange(g_installedClipboard, clipboard);
}

void DesktopClipboard::setText(const QString &text)
{
    if (QClipboard *board = QGuiApplication::clipboard())
        board->setText(text);
}

QString DesktopClipboard::text() const
{
    const QClipboard *board = QGuiApplication::clipboard();
    return board ? board->text() : QString();
}
