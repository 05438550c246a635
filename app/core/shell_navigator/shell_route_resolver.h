#pragma once

#include "core/navigation/route_entry.h"
#include "shell_navigator_controller.h"

#include <optional>

// Builds the pages of the nested navigator from the application route table.
// Only the literal name finds its entry; ":x" segments are not matched here.
namespace ShellRouteResolver {

struct ShellPage
{
    const RouteEntry *entry = nullptr;
    ShellRouteSettings settings;
};

const RouteEntry *find(const QString &name);
bool canResolve(const QString &name);

// The page route for a push of `name` with `arguments` (a ShellPush is
// dropped and gives the title); none when the table lacks the name.
std::optional<ShellPage> generate(const QString &name, const QVariant &arguments);
// A route that already carries its settings keeps their title and arguments.
std::optional<ShellPage> generate(const ShellRouteSettings &settings);

// Runs the entry's binding inside the dependency scope `scopeId`, then builds
// its page; the settings are readable through building() meanwhile.
QWidget *build(const ShellPage &page, quint64 scopeId);
// The settings of the shell page being built; nullptr outside a build.
const ShellRouteSettings *building();

} // namespace ShellRouteResolver
