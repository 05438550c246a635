/*
 * Holds two borrowed pointers, which are not deleted here; the installed dialogs win over the
 * fallback in current().
 */
#include "file_dialogs.h"

#include <utility>

namespace {
FileDialogs *g_installed = nullptr;
FileDialogs *g_fallback = nullptr;
} // namespace

FileDialogs *FileDialogs::current()
{
    return g_installed ? g_installed : g_fallback;
}

FileDialogs *FileDialogs::install(FileDialogs *dialogs)
{
    return std::exchange(g_installed, dialogs);
}

void FileDialogs::setFallback(FileDialogs *dialogs)
{
    g_fallback = dialogs;
}
