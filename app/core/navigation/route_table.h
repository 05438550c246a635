#pragma once

#include "route_entry.h"

#include <QList>

// The application's route table as the routes layer installs it at start-up,
// for the code below that layer that looks routes up by name.
namespace RouteTable {
using Source = const QList<RouteEntry> &(*)();

void install(Source source);
// The installed table; empty before install().
const QList<RouteEntry> &entries();
} // namespace RouteTable
