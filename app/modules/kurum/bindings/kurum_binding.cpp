#include "kurum_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_dashboard_controller.h"

namespace {
template<typename T>
void lazily()
{
    Di &di = Di::instance();
    if (di.isRegistered<T>())
        return;
    di.lazyPut<T>([] {
        auto c = makeController<T>();
        c->init();
        return c;
    });
}
} // namespace

namespace KurumBinding {

void dependencies()
{
    KurumAuthController::bul();
    lazily<KurumDashboardController>();
    lazily<AyarlarController>();
}

} // namespace KurumBinding
