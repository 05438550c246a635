#pragma once

#include "core/navigation/route_entry.h"

#include <QList>

// The application's route table, made on first use and never changed.
namespace AppPages {
const QList<RouteEntry> &pages();
}
