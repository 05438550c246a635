#include "ogrenci_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"

namespace OgrenciBinding {

void dependencies()
{
    Di &di = Di::instance();
    OgrenciAuthController::bul();
    if (!di.isRegistered<AyarlarController>()) {
        di.lazyPut<AyarlarController>([] {
            auto c = makeController<AyarlarController>();
            c->init();
            return c;
        });
    }
}

} // namespace OgrenciBinding
