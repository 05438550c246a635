#include "ogrenci_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/ortak/controllers/danisman_ilan_controller.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"

namespace {
// The directory, the map and the listings the student sees load this many.
constexpr int kSayfaBoyu = 20;

// The counsellors' shared list controller, made for the student's page size.
template<class C>
void ogrenciSayfasi(Di &di)
{
    if (di.isRegistered<C>()) {
        if (di.find<C>()->sayfaBoyu() == kSayfaBoyu)
            return;
        di.remove<C>();
    }
    di.lazyPut<C>([] {
        auto c = makeController<C>(kSayfaBoyu);
        c->init();
        return c;
    });
}
} // namespace

namespace OgrenciBinding {

void dependencies()
{
    Di &di = Di::instance();
    OgrenciAuthController::bul();
    ogrenciSayfasi<DanismanProfileController>(di);
    ogrenciSayfasi<DanismanIlanController>(di);
    if (!di.isRegistered<AyarlarController>()) {
        di.lazyPut<AyarlarController>([] {
            auto c = makeController<AyarlarController>();
            c->init();
            return c;
        });
    }
}

} // namespace OgrenciBinding
