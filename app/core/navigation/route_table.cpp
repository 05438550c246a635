/*
 * Holds the function that supplies the route list; until one is installed, callers get a shared
 * empty list.
 */
#include "route_table.h"

namespace {
RouteTable::Source g_source = nullptr;
}

void RouteTable::install(Source source)
{
    g_source = source;
}

const QList<RouteEntry> &RouteTable::entries()
{
    static const QList<RouteEntry> none;
    return g_source ? g_source() : none;
}
