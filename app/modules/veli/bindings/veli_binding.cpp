#include "veli_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/veli/controllers/veli_auth_controller.h"

namespace VeliBinding {

void dependencies()
{
    Di &di = Di::instance();
    VeliAuthController::bul();
    if (!di.isRegistered<AyarlarController>()) {
        di.lazyPut<AyarlarController>([] {
            auto c = makeController<AyarlarController>();
            c->init();
            return c;
        });
    }
}

} // namespace VeliBinding
