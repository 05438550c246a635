/*
 * Gives out the installed permission service or else a desktop one that grants whatever is asked.
 * The installed pointer is not owned, so the object must stay alive until it is replaced.
 */
#include "permissions.h"

#include <utility>

namespace {
Permissions *g_installedPermissions = nullptr;
}

Permissions &Permissions::current()
{
    static DesktopPermissions desktop;
    return g_installedPermissions ? *g_installedPermissions : desktop;
}

Permissions *Permissions::install(Permissions *permissions)
{
    return std::exchange(g_installedPermissions, permissions);
}

void DesktopPermissions::request(Permission, std::function<void(Status)> done)
{
    // Runs before request() returns, so callers must be ready for the answer at once.
    done(Status::granted);
}

void DesktopPermissions::requestAll(const QList<Permission> &permissions,
                                    std::function<void(Statuses)> done)
{
    Statuses statuses;
    // A permission listed twice gives one entry, and an empty list gives an empty result.
    for (Permission permission : permissions)
        statuses.insert(permission, Status::granted);
    done(statuses);
}
