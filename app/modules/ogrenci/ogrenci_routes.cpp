/*
 * Returns the student side's route table: each entry holds a path, a factory that makes the page,
 * a binding function and a transition. Nothing is built when the table is made, because a view
 * comes into being only when its factory is called. The factories capture nothing, so they can be
 * stored and called long after entries() has returned. The shared message, map and counsellor
 * pages are given a role from OgrenciSayfaRolu as they are constructed.
 */
#include "ogrenci_routes.h"

#include "modules/ortak/views/danisman/detay/danisman_detay_view.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "modules/ortak/views/mesajlar_view.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/ogrenci/bindings/ogrenci_binding.h"
#include "modules/ogrenci/views/akademi/ogrenci_akademi_view.h"
#include "modules/ogrenci/views/auth/ogrenci_forgot_password_view.h"
#include "modules/ogrenci/views/auth/ogrenci_login_view.h"
#include "modules/ogrenci/views/auth/ogrenci_register_view.h"
#include "modules/ogrenci/views/ders_programi/ogrenci_calisma_istatistik_view.h"
#include "modules/ogrenci/views/ders_programi/ogrenci_ders_programim_view.h"
#include "modules/ogrenci/views/ogrenci_home_view.h"
#include "modules/ogrenci/views/pages/ogrenci_ayarlar_view.h"
#include "modules/ogrenci/views/pages/ogrenci_calisma_plani_view.h"
#include "modules/ogrenci/views/pages/ogrenci_deneme_sonuc_view.h"
#include "modules/ogrenci/views/pages/ogrenci_devamsizliklar_view.h"
#include "modules/ogrenci/views/pages/ogrenci_sayfa_rolu.h"
#include "modules/ogrenci/views/pages/ogrenci_sinav_takip_view.h"
#include "modules/ogrenci/views/profile/ogrenci_profil_duzenle_view.h"

namespace OgrenciRoutes {

// The list is made afresh on each call and handed over by value, so a caller may change its copy
// without touching another's. Paths are literals here except for the study statistics page, whose
// path is the view's own kRoute, so that table and view cannot drift apart.
QList<RouteEntry> entries()
{
    // Only the address of the function is taken; it does not run while the table is built. Every
    // entry below carries this same binding.
    const auto binding = &OgrenciBinding::dependencies;
    // Login and home use fade and the counsellor's profile slideFade; the remaining entries take
    // this one.
    const auto slide = RouteTransition::slide;
    QList<RouteEntry> routes{
        {QStringLiteral("/ogrenci/login"),
         [] { return new OgrenciLoginView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/ogrenci/register"),
         [] { return new OgrenciRegisterView; },
         binding,
         slide},
        {QStringLiteral("/ogrenci/forgot-password"),
         [] { return new OgrenciForgotPasswordView; },
         binding,
         slide},
        {QStringLiteral("/ogrenci/home"),
         [] { return new OgrenciHomeView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/ogrenci/mesajlar-sayfa"),
         [] { return new MesajlarView(true, OgrenciSayfaRolu::mesajlar()); },
         binding,
         slide},
        {QStringLiteral("/ogrenci/ayarlar"),
         [] { return new OgrenciAyarlarView(true); },
         binding,
         slide},
        {QStringLiteral("/ogrenci/harita"),
         [] { return new DanismanHaritaView(true, OgrenciSayfaRolu::danismanSayfalari()); },
         binding,
         slide},
        {QStringLiteral("/ogrenci/profil-duzenle"),
         [] { return new OgrenciProfilDuzenleView; },
         binding,
         slide},
        // A counsellor's public profile as the student sees it.
        {QStringLiteral("/ogrenci/danisman-detay/:id"),
         [] {
             // routeId() is read inside the factory, thus at each opening of the page. Read
             // outside, it would be fixed once when the table is built, and every profile would
             // get the same id.
             return new DanismanDetayView(DanismanDetayView::routeId(),
                                          OgrenciSayfaRolu::danismanSayfalari());
         },
         binding,
         RouteTransition::slideFade},
        // Study tools.
        {QStringLiteral("/ogrenci/ders-programim"),
         [] { return new OgrenciDersProgramimView(true); },
         binding,
         slide},
        {OgrenciCalismaIstatistikView::kRoute,
         [] { return new OgrenciCalismaIstatistikView; },
         binding,
         slide},
        {QStringLiteral("/ogrenci/devamsizliklar"),
         [] { return new OgrenciDevamsizliklarView(true); },
         binding,
         slide},
        {QStringLiteral("/ogrenci/deneme-sonuclarim"),
         [] { return new OgrenciDenemeSonucView(true); },
         binding,
         slide},
        {QStringLiteral("/ogrenci/sinav-takip"),
         [] { return new OgrenciSinavTakipView(true); },
         binding,
         slide},
        {QStringLiteral("/ogrenci/calisma-plani"),
         [] { return new OgrenciCalismaPlaniView(true); },
         binding,
         slide},
        // The academy as a page of its own (narrow windows).
        {QStringLiteral("/ogrenci/akademi"),
         [] { return new OgrenciAkademiView({}, true); },
         binding,
         slide},
        // The assistant over the whole window (narrow windows).
        {QStringLiteral("/ogrenci/nuvela-ai"), [] { return new KurumAiView; }, binding, slide},
    };
    return routes;
}

} // namespace OgrenciRoutes
