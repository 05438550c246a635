#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The routes of the atlas, university and ministry guidance pages.
namespace AtlasRoutes {
QList<RouteEntry> entries();
}
