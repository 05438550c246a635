#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The student's routes: sign-in pages, the home, and the pages that are
// also tabs of the home in their framed form.
namespace OgrenciRoutes {
QList<RouteEntry> entries();
}
