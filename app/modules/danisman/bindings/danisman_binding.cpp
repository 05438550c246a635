/*
 * Registers the controllers that the counsellor pages look up in Di. The checks let it run again
 * on later routes without replacing live controllers, and it restores those that a sign-out
 * removed.
 */
#include "danisman_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"

namespace DanismanBinding {

void dependencies()
{
    Di &di = Di::instance();
    // Comes first because the dashboard controller looks up the session in its constructor.
    DanismanAuthController::bul();
    if (!di.isRegistered<DanismanDashboardController>()) {
        // The factory runs at the first lookup, so init() and the loading it starts wait until
        // then.
        di.lazyPut<DanismanDashboardController>([] {
            auto c = makeController<DanismanDashboardController>();
            c->init();
            return c;
        });
    }
    if (!di.isRegistered<DanismanProfileController>()) {
        di.lazyPut<DanismanProfileController>([] {
            auto c = makeController<DanismanProfileController>();
            c->init();
            return c;
        });
    }
    if (!di.isRegistered<AyarlarController>()) {
        di.lazyPut<AyarlarController>([] {
            auto c = makeController<AyarlarController>();
            c->init();
            return c;
        });
    }
}

} // namespace DanismanBinding
