#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The administrator's routes: login, registration and the home.
namespace AdminRoutes {
QList<RouteEntry> entries();
}
