#include "danisman_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"

void DanismanBinding::dependencies()
{
    Di &di = Di::instance();
    DanismanAuthController::bul();
    if (!di.isRegistered<DanismanDashboardController>())
        di.lazyPut<DanismanDashboardController>(
            [] { return makeController<DanismanDashboardController>(); });
    if (!di.isRegistered<AyarlarController>())
        di.lazyPut<AyarlarController>([] { return makeController<AyarlarController>(); });
}
