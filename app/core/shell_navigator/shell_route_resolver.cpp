/*
 * Turns a route name into a page description and then into a widget. generate pairs the table
 * entry with its settings, and build creates the widget while building() exposes those settings to
 * the code being run.
 */
#include "shell_route_resolver.h"

#include "core/di.h"
#include "route_titles.h"
#include "core/navigation/route_table.h"

namespace {
const ShellRouteSettings *g_building = nullptr;
}

const RouteEntry *ShellRouteResolver::find(const QString &name)
{
    for (const RouteEntry &entry : RouteTable::entries()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

bool ShellRouteResolver::canResolve(const QString &name)
{
    return find(name) != nullptr;
}

std::optional<ShellRouteResolver::ShellPage> ShellRouteResolver::generate(const QString &name,
                                                                         const QVariant &arguments)
{
    const RouteEntry *entry = find(name);
    if (!entry)
        return std::nullopt;
    ShellPage page{entry, {name, arguments, {}}};
    // A ShellPush only carries the title, so the page sees no arguments; other arguments pass
    // through unchanged.
    if (arguments.metaType() == QMetaType::fromType<ShellPush>()) {
        page.settings.arguments = QVariant();
        page.settings.title = arguments.value<ShellPush>().title;
    }
    if (page.settings.title.isEmpty())
        page.settings.title = RouteTitles::titleFor(name);
    return page;
}

std::optional<ShellRouteResolver::ShellPage> ShellRouteResolver::generate(
    const ShellRouteSettings &settings)
{
    const RouteEntry *entry = find(settings.name);
    if (!entry)
        return std::nullopt;
    return ShellPage{entry, settings};
}

QWidget *ShellRouteResolver::build(const ShellPage &page, quint64 scopeId)
{
    // Keeps the outer page's settings so that a build started within another restores them
    // afterwards. The pointer borrows from `page`, so it must not be kept past this call.
    const ShellRouteSettings *outer = std::exchange(g_building, &page.settings);
    Di::instance().beginScope(scopeId);
    // The binding runs before the page, in the same scope, so its registrations are in place when
    // the page is made.
    if (page.entry->binding)
        page.entry->binding();
    QWidget *widget = page.entry->page ? page.entry->page() : nullptr;
    Di::instance().endScope();
    g_building = outer;
    return widget;
}

const ShellRouteSettings *ShellRouteResolver::building()
{
    return g_building;
}
