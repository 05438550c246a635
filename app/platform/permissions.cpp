#include "permissions.h"

#include <utility>

namespace {
Permissions *g_installed = nullptr;
}

Permissions &Permissions::current()
{
    static DesktopPermissions desktop;
    return g_installed ? *g_installed : desktop;
}

Permissions *Permissions::install(Permissions *permissions)
{
    return std::exchange(g_installed, permissions);
}

void DesktopPermissions::request(Permission, std::function<void(Status)> done)
{
    done(Status::granted);
}

void DesktopPermissions::requestAll(const QList<Permission> &permissions,
                                    std::function<void(Statuses)> done)
{
    Statuses statuses;
    for (Permission permission : permissions)
        statuses.insert(permission, Status::granted);
    done(statuses);
}
