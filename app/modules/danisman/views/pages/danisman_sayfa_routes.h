#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The routes of the timetable builder, its preview and the test viewers.
namespace DanismanSayfaRoutes {
QList<RouteEntry> entries();
}
