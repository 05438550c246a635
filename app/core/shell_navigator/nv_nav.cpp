/*
 * Sends a route to the active shell when there is one that can resolve it, otherwise to the app
 * navigator; going back prefers the shell while it can pop.
 */
#include "nv_nav.h"

#include "core/navigation/app_navigator.h"
#include "shell_navigator_controller.h"
#include "shell_route_resolver.h"

#include <QPointer>

namespace {
// Turns null by itself when the controller is destroyed, so no dangling shell is called.
QPointer<ShellNavigatorController> g_active;
}

ShellNavigatorController *NvNav::active()
{
    return g_active.data();
}

void NvNav::setActive(ShellNavigatorController *controller)
{
    g_active = controller;
}

void NvNav::clearActive(ShellNavigatorController *controller)
{
    // A shell that closes late must not clear the one that has since become active.
    if (g_active == controller)
        g_active = nullptr;
}

void NvNav::go(const QString &route, ResultCallback onResult)
{
    if (g_active && ShellRouteResolver::canResolve(route)) {
        g_active->push(route, std::move(onResult));
        return;
    }
    auto *navigator = AppNavigator::active();
    // A callback the navigator took is called when the page leaves.
    auto shared = std::make_shared<ResultCallback>(std::move(onResult));
    const bool opened = navigator
                        && navigator->push(route, {}, [shared](const QVariant &r) {
                               if (*shared)
                                   (*shared)(r);
                           });
    // No navigator, or a push it refused: the caller still gets an answer, an empty QVariant.
    if (!opened && *shared)
        (*shared)(QVariant());
}

void NvNav::backGlobal()
{
    if (g_active && g_active->canPop()) {
        g_active->pop();
        return;
    }
    if (auto *navigator = AppNavigator::active())
        navigator->back();
}
