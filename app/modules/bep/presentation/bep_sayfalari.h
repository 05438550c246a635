#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

namespace bep {

// The module's routes for the application's root navigator: every route runs
// the module binding (registering the module's objects once) and lets the
// module reach the root navigator.
QList<RouteEntry> modulRotalari();

} // namespace bep
