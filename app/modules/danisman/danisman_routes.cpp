#include "danisman_routes.h"

#include "modules/danisman/bindings/danisman_binding.h"
#include "modules/danisman/views/auth/danisman_forgot_password_view.h"
#include "modules/danisman/views/auth/danisman_login_view.h"
#include "modules/danisman/views/auth/danisman_register_view.h"

namespace DanismanRoutes {

QList<RouteEntry> entries()
{
    const auto binding = &DanismanBinding::dependencies;
    return {
        {QStringLiteral("/danisman/login"),
         [] { return new DanismanLoginView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/danisman/register"),
         [] { return new DanismanRegisterView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/forgot-password"),
         [] { return new DanismanForgotPasswordView; },
         binding,
         RouteTransition::slide},
    };
}

} // namespace DanismanRoutes
