#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The institution module's routes, each "/kurum/" route with the
// institution binding; "/nuvela-ai" is the assistant without it.
namespace KurumRoutes {
QList<RouteEntry> entries();
}
