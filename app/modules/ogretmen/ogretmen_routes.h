#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The teacher's routes ("/ogretmen/..."), each with the teacher binding.
namespace OgretmenRoutes {
QList<RouteEntry> entries();
} // namespace OgretmenRoutes
