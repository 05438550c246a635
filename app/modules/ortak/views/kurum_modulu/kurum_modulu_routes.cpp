/*
 * Builds the table that maps the module's routes to page factories. Each factory reads the
 * arguments of the active navigator when it is run and passes them to the new page; the hub gets
 * them raw, the other pages get them as KurumModuluArgs.
 */
#include "kurum_modulu_routes.h"

#include "core/navigation/app_navigator.h"
#include "kurum_belge_gonder_view.h"
#include "kurum_duyurular_view.h"
#include "kurum_etkinlikler_view.h"
#include "kurum_iletisim_view.h"
#include "kurum_modulu_hub_view.h"
#include "kurum_modulu_ortak.h"
#include "kurum_sikayet_view.h"
#include "kurum_toplantilar_view.h"
#include "kurum_yemekhane_view.h"

namespace {
QVariant routeArguments()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments() : QVariant();
}

// A page opened without a map loads for institution 0 as "diger".
template<typename Page>
std::function<QWidget *()> sayfa()
{
    // The arguments are read inside the lambda, so each opening sees its own; read outside, they
    // would be fixed when entries() runs.
    return [] {
        return new Page(KurumModuluArgs::fromRoute(routeArguments()).value_or(KurumModuluArgs{}));
    };
}
} // namespace

QList<RouteEntry> KurumModuluRoutes::entries()
{
    using namespace KurumModulu;
    const auto slide = RouteTransition::slide;
    return {
        {hubRota, [] { return new KurumModuluHubView(std::nullopt, routeArguments()); }, {}, slide},
        {iletisimRota, sayfa<KurumIletisimView>(), {}, slide},
        {sikayetRota, sayfa<KurumSikayetView>(), {}, slide},
        {yemekhaneRota, sayfa<KurumYemekhaneView>(), {}, slide},
        {belgeRota, sayfa<KurumBelgeGonderView>(), {}, slide},
        {duyurularRota, sayfa<KurumDuyurularView>(), {}, slide},
        {etkinliklerRota, sayfa<KurumEtkinliklerView>(), {}, slide},
        {toplantilarRota, sayfa<KurumToplantilarView>(), {}, slide},
    };
}
