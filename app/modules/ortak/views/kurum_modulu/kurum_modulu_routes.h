#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The routes of the member institution module: the hub and its seven pages,
// each opened with the map form of KurumModuluArgs as its arguments.
namespace KurumModuluRoutes {
QList<RouteEntry> entries();
} // namespace KurumModuluRoutes
