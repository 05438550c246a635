/*
 * Lists the parent's pages as route entries, each joining a path, a factory for the page, the
 * shared binding and a transition. The factories run later, when a page is wanted, so building the
 * list creates no widget.
 */
#include "veli_routes.h"

#include "modules/ortak/views/danisman/detay/danisman_detay_view.h"
#include "modules/veli/bindings/veli_binding.h"
#include "modules/veli/views/auth/veli_login_view.h"
#include "modules/veli/views/auth/veli_register_view.h"
#include "modules/veli/views/profile/veli_profil_duzenle_view.h"
#include "modules/veli/views/veli_home_view.h"
#include "modules/veli/views/veli_sayfa_rolu.h"

namespace VeliRoutes {

QList<RouteEntry> entries()
{
    // The address of the function is stored, not its result: nothing is registered while the list
    // is built.
    const auto binding = &VeliBinding::dependencies;
    const auto slide = RouteTransition::slide;
    return {
        {QStringLiteral("/veli/login"),
         [] { return new VeliLoginView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/veli/register"), [] { return new VeliRegisterView; }, binding, slide},
        {QStringLiteral("/veli/home"),
         [] { return new VeliHomeView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/veli/profil-duzenle"),
         [] { return new VeliProfilDuzenleView; },
         binding,
         slide},
        // A counsellor's public profile as the parent sees it.
        {QStringLiteral("/veli/danisman-detay/:id"),
         [] {
             // The ":id" part of the path is read when the factory runs, so each page takes the id
             // of the route being opened. The second argument supplies the parent's variant of the
             // counsellor pages.
             return new DanismanDetayView(DanismanDetayView::routeId(),
                                          VeliSayfaRolu::danismanSayfalari());
         },
         binding,
         RouteTransition::slideFade},
    };
}

} // namespace VeliRoutes
