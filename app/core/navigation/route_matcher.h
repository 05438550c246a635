#pragma once

#include "route_entry.h"

#include <QHash>
#include <QList>
#include <QString>

// Finds the table entry of a requested path: an entry whose name equals the
// path, else the first whose ":name" segments take the path's segments.
struct RouteMatch
{
    const RouteEntry *entry = nullptr;
    QHash<QString, QString> parameters;
    explicit operator bool() const { return entry != nullptr; }
};

namespace RouteMatcher {
RouteMatch match(const QList<RouteEntry> &table, const QString &path);
// True when `path` fits `pattern`; its ":name" segments go to `parameters`.
bool matches(const QString &pattern, const QString &path, QHash<QString, QString> *parameters);
} // namespace RouteMatcher
