#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The counsellor module's routes, each with the counsellor binding.
namespace DanismanRoutes {
QList<RouteEntry> entries();
}
