/*
 * Resolves a path in two passes, equal names first and patterns second, so "/a/new" wins over
 * "/a/:id" wherever it stands in the table. Among patterns, table order decides. The match points
 * into the caller's table, which must outlive it.
 */
#include "route_matcher.h"

#include <QStringList>

bool RouteMatcher::matches(const QString &pattern, const QString &path,
                           QHash<QString, QString> *parameters)
{
    // Empty parts count: "/a/:id" splits into three, "/a/42/" into four, so they do not fit.
    const QStringList want = pattern.split(u'/');
    const QStringList have = path.split(u'/');
    if (want.size() != have.size())
        return false;
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString &w = want.at(i);
        // A lone ":" names no parameter and is compared as plain text.
        if (w.startsWith(u':') && w.size() > 1) {
            if (have.at(i).isEmpty())
                return false;
            found.insert(w.mid(1), have.at(i));
        } else if (w != have.at(i)) {
            return false;
        }
    }
    // Written only on a full match, so a failed try leaves the caller's hash alone.
    if (parameters)
        *parameters = std::move(found);
    return true;
}

RouteMatch RouteMatcher::match(const QList<RouteEntry> &table, const QString &path)
{
    for (const RouteEntry &entry : table) {
        if (entry.name == path)
            return {&entry, {}};
    }
    for (const RouteEntry &entry : table) {
        if (!entry.name.contains(u':'))
            continue;
        RouteMatch m{&entry, {}};
        if (matches(entry.name, path, &m.parameters))
            return m;
    }
    return {};
}
