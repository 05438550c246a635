#include "ogretmen_binding.h"

#include "core/di.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "sayfalar/dudi/dudi_controller.h"

namespace OgretmenBinding {

void dependencies()
{
    Di &di = Di::instance();
    OgretmenAuthController::bul();
    // One portal session for every page that shows the guidance screen.
    if (!di.isRegistered<DudiController>()) {
        di.lazyPut<DudiController>([] {
            auto c = makeController<DudiController>();
            c->init();
            return c;
        });
    }
}

} // namespace OgretmenBinding
