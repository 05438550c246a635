/*
 * Registers the controllers of the institution screens with the process-wide Di container. The
 * session controller is fetched directly; the others are handed over as factories that create a
 * controller and call its init(). Personnel sub-controllers also give PersonelModuleController a
 * lookup function, through which the hub reaches whatever is registered at that moment.
 * dependencies() can be run repeatedly, because an existing registration is kept and a type joins
 * the hub once per process.
 */
#include "kurum_binding.h"

#include "core/di.h"
#include "core/settings/ayarlar_controller.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_belge_controller.h"
#include "modules/kurum/controllers/kurum_dashboard_controller.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/controllers/kurum_defter_controller.h"
#include "modules/kurum/controllers/kurum_ders_programi_controller.h"
#include "modules/kurum/controllers/kurum_duyuru_controller.h"
#include "modules/kurum/controllers/kurum_envanter_controller.h"
#include "modules/kurum/controllers/kurum_etkinlik_controller.h"
#include "modules/kurum/controllers/kurum_finans_rapor_controller.h"
#include "modules/kurum/controllers/kurum_harcama_controller.h"
#include "modules/kurum/controllers/kurum_maas_bordro_controller.h"
#include "modules/kurum/controllers/kurum_odeme_takip_controller.h"
#include "modules/kurum/controllers/kurum_mufredat_controller.h"
#include "modules/kurum/controllers/kurum_not_controller.h"
#include "modules/kurum/controllers/kurum_odev_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/controllers/kurum_personel_not_controller.h"
#include "modules/kurum/controllers/kurum_personel_onboarding_controller.h"
#include "modules/kurum/controllers/kurum_sinav_takvimi_controller.h"
#include "modules/kurum/controllers/kurum_toplanti_controller.h"
#include "modules/kurum/controllers/kurum_toplu_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_veli_gorusme_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/controllers/kurum_devamsizlik_controller.h"

namespace {
// An existing registration is left alone, so a repeated call neither replaces a controller in use
// nor loses the state it holds.
template<typename T>
void lazily()
{
    Di &di = Di::instance();
    if (di.isRegistered<T>())
        return;
    // Just the factory is handed over here; creating the controller and its init() wait until the
    // container calls it.
    di.lazyPut<T>([] {
        auto c = makeController<T>();
        // init() follows construction as a step of its own: shared_from_this() and
        // weak_from_this() work only once a shared_ptr owns the object, so start-up work that
        // needs them cannot sit in a constructor.
        c->init();
        return c;
    });
}

// A personnel sub-controller joins the hub once, by the lookup of the registered one.
template<typename T>
void altController()
{
    // Stands outside the static below, so it runs on each call and can restore a registration that
    // has been removed since.
    lazily<T>();
    // A static in a function template exists once per T and is initialised once, so repeated calls
    // do not add the same type to the hub twice.
    static const bool katildi = [] {
        PersonelModuleController::katil([]() -> std::shared_ptr<PersonelAltController> {
            Di &di = Di::instance();
            // The hub receives a lookup and not an instance, so it does not hold on to a
            // controller that was replaced. With nothing registered the answer is null, which the
            // hub has to expect.
            return di.isRegistered<T>() ? di.find<T>() : nullptr;
        });
        return true;
    }();
    // The variable exists for the side effect of its initialiser; this line quiets the
    // unused-variable warning.
    Q_UNUSED(katildi);
}
} // namespace

namespace KurumBinding {

void dependencies()
{
    KurumAuthController::bul();
    lazily<KurumDashboardController>();
    lazily<AyarlarController>();
    // The back office's list controllers the screens share; the digital
    // resources, career, student tracking and facilities screens register
    // theirs themselves.
    lazily<KurumDersProgramiController>();
    lazily<KurumOdevController>();
    lazily<KurumNotController>();
    lazily<KurumSinavTakvimiController>();
    lazily<KurumDenemeSinavController>();
    lazily<KurumDevamsizlikController>();
    lazily<KurumVeliGorusmeController>();
    lazily<KurumDuyuruController>();
    lazily<KurumEtkinlikController>();
    lazily<KurumEnvanterController>();
    lazily<KurumBelgeController>();
    lazily<KurumToplantiController>();
    lazily<KurumMufredatController>();
    lazily<KurumPersonelController>();
    lazily<KurumPersonelIzinController>();
    // katil() is a static call, so the sub-controllers below can join before a hub object exists.
    lazily<PersonelModuleController>();
    // A new personnel sub-controller belongs in this group: altController() registers it as well,
    // while lazily() alone would leave it unknown to the hub.
    altController<KurumPersonelMesaiController>();
    altController<KurumPersonelMaasController>();
    altController<KurumPersonelSigortaController>();
    altController<KurumPersonelCikarmaController>();
    altController<KurumPersonelPerformansController>();
    altController<KurumPersonelEgitimController>();
    altController<KurumPersonelOnboardingController>();
    altController<KurumPersonelBildirimController>();
    altController<KurumPersonelAnalitikController>();
    altController<KurumPersonelNotController>();
    lazily<KurumGelirController>();
    lazily<KurumGiderController>();
    lazily<KurumFinansRaporController>();
    lazily<KurumHarcamaController>();
    lazily<KurumOdemeTakipController>();
    // Listed only; no screen asks for it.
    lazily<KurumMaasBordroController>();
    // The notification centre (page 26).
    lazily<KurumTopluBildirimController>();
}

} // namespace KurumBinding
