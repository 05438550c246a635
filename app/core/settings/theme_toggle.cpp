/*
 * Keeps one process-wide theme switch with its owner and runs it on request; a new install
 * replaces the earlier one.
 */
#include "theme_toggle.h"

namespace {
struct Installed
{
    const void *owner = nullptr;
    std::function<void()> toggle;
};

Installed &installed()
{
    static Installed current;
    return current;
}
} // namespace

void ThemeToggle::install(const void *owner, std::function<void()> toggle)
{
    installed() = {owner, std::move(toggle)};
}

void ThemeToggle::uninstall(const void *owner)
{
    // An owner whose switch was already replaced leaves the newer one in place.
    if (installed().owner == owner)
        installed() = {};
}

bool ThemeToggle::toggle()
{
    // A copy: the toggle may install another switch while it runs.
    const std::function<void()> current = installed().toggle;
    if (!current)
        return false;
    current();
    return true;
}
