/*
 * Forwards a route push to the active navigator, short-circuiting to false when it is null.
 */
#include "page_routes.h"

bool PageRoutes::push(const QString &route,
                      const QVariant &arguments,
                      AppNavigator::ResultCallback onResult)
{
    AppNavigator *nav = AppNavigator::active();
    return nav && nav->push(route, arguments, std::move(onResult));
}
