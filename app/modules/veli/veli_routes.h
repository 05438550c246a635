#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The parent's routes, each with the parent binding.
namespace VeliRoutes {
QList<RouteEntry> entries();
}
