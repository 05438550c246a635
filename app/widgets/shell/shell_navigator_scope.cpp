/*
 * Looks up the controller of a marked widget by climbing the parent chain, the asking widget
 * included, in one hash shared by the whole program.
 */
#include "shell_navigator_scope.h"

#include <QHash>
#include <QWidget>

namespace {
QHash<const QWidget *, ShellNavigatorController *> &scopes()
{
    // The hash owns neither side, so an entry stays until detach() or an attach() with a null
    // controller removes it.
    static QHash<const QWidget *, ShellNavigatorController *> marked;
    return marked;
}
} // namespace

ShellNavigatorController *ShellNavigatorScope::maybeOf(const QWidget *widget)
{
    const auto &marked = scopes();
    if (marked.isEmpty())
        return nullptr;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *controller = marked.value(w))
            return controller;
    }
    return nullptr;
}

void ShellNavigatorScope::attach(const QWidget *host, ShellNavigatorController *controller)
{
    if (controller)
        scopes().insert(host, controller);
    else
        scopes().remove(host);
}

void ShellNavigatorScope::detach(const QWidget *host)
{
    scopes().remove(host);
}
