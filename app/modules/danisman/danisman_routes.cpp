#include "danisman_routes.h"

#include "modules/danisman/bindings/danisman_binding.h"
#include "modules/danisman/views/auth/danisman_forgot_password_view.h"
#include "modules/danisman/views/auth/danisman_login_view.h"
#include "modules/danisman/views/auth/danisman_register_view.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/danisman/views/pages/ayarlar_view.h"
#include "modules/danisman/views/pages/degerlendirmeler_view.h"
#include "modules/danisman/views/pages/istatistikler_view.h"
#include "modules/danisman/views/pages/mesajlar_view.h"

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
        // The home, and the pages that are also its tabs in their framed form.
        {QStringLiteral("/danisman/home"),
         [] { return new DanismanHomeView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/danisman/mesajlar"),
         [] { return new MesajlarView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/mesajlar-sayfa"),
         [] { return new MesajlarView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/degerlendirmeler"),
         [] { return new DegerlendirmelerView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/istatistikler"),
         [] { return new IstatistiklerView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/ayarlar"),
         [] { return new AyarlarView(true); },
         binding,
         RouteTransition::slide},
    };
}

} // namespace DanismanRoutes
