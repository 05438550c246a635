/*
 * Builds the table that ties each teacher path to a page factory, a binding and a transition. The
 * factories only run when called, so making the table creates no page.
 */
#include "ogretmen_routes.h"

#include "modules/ogretmen/bindings/ogretmen_binding.h"
#include "modules/ogretmen/views/auth/ogretmen_login_view.h"
#include "modules/ogretmen/views/auth/ogretmen_register_view.h"
#include "modules/ogretmen/views/ogretmen_home_pages.h"
#include "modules/ogretmen/views/ogretmen_home_view.h"

namespace OgretmenRoutes {

QList<RouteEntry> entries()
{
    const auto binding = &OgretmenBinding::dependencies;
    // The login and home paths repeat kLoginRoute and kHomeRoute of OgretmenAuthController, so a
    // path must be changed in both places.
    return {
        {QStringLiteral("/ogretmen/login"),
         [] { return new OgretmenLoginView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/ogretmen/register"),
         [] { return new OgretmenRegisterView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/ogretmen/home"),
         [] { return new OgretmenHomeView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/ogretmen/dudi"),
         [] { return OgretmenHomePages::dudi(true); },
         binding,
         RouteTransition::fade},
    };
}

} // namespace OgretmenRoutes
