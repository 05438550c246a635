/*
 * Builds the admin route table, in which each entry joins a path constant from the session
 * controller to a view factory, one shared binding and a transition.
 */
#include "admin_routes.h"

#include "modules/admin/bindings/admin_binding.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_home_view.h"
#include "modules/admin/views/auth/admin_login_view.h"
#include "modules/admin/views/auth/admin_register_view.h"

namespace AdminRoutes {

QList<RouteEntry> entries()
{
    // Only the function's address is taken, so building the table creates no controller; likewise
    // a view is created only when its lambda is called.
    const auto binding = &AdminBinding::dependencies;
    return {
        {AdminAuthController::kLoginRoute,
         [] { return new AdminLoginView; },
         binding,
         RouteTransition::slide},
        {AdminAuthController::kRegisterRoute,
         [] { return new AdminRegisterView; },
         binding,
         RouteTransition::slide},
        {AdminAuthController::kHomeRoute,
         [] { return new AdminHomeView; },
         binding,
         RouteTransition::fade},
    };
}

} // namespace AdminRoutes
