/*
 * Chooses the print service in use: the installed one, or the fallback when none is installed.
 * Both are plain pointers that are never deleted here.
 */
#include "print_service.h"

namespace {
PrintService *s_installed = nullptr;
PrintService *s_fallback = nullptr;
} // namespace

PrintService *PrintService::current()
{
    return s_installed ? s_installed : s_fallback;
}

PrintService *PrintService::install(PrintService *service)
{
    PrintService *previous = s_installed;
    s_installed = service;
    return previous;
}

void PrintService::setFallback(PrintService *service)
{
    s_fallback = service;
}
