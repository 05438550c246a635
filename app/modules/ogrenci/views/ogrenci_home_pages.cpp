/*
 * Lists the pages of the student home as data: a tab index, a title, a key and a factory for each.
 * Building the table creates no page; a page comes into being when its factory is called. The
 * indexes are what the drawer passes to changeTab(), so the two have to agree. Besides the list,
 * the table carries one extra entry with index -1 that builds the dashboard too.
 */
#include "ogrenci_home_pages.h"

#include "pages/ogrenci_ilanlar_view.h"

#include "akademi/ogrenci_akademi_view.h"
#include "dashboard/ogrenci_dashboard_view.h"
#include "ders_programi/ogrenci_ders_programim_view.h"
#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"
#include "modules/ortak/views/danisman/danismanlar/danismanlar_view.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "modules/ortak/views/mesajlar_view.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ortak/views/randevu_view.h"
#include "pages/ogrenci_ayarlar_view.h"
#include "pages/ogrenci_calisma_plani_view.h"
#include "pages/ogrenci_deneme_sonuc_view.h"
#include "pages/ogrenci_devamsizliklar_view.h"
#include "pages/ogrenci_kesfet_view.h"
#include "pages/ogrenci_profil_view.h"
#include "pages/ogrenci_sayfa_rolu.h"
#include "pages/ogrenci_sinav_takip_view.h"
#include "pages/ogrenci_soru_bankasi_page.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/shared/views/taban_puanlar_view.h"
#include "sayfalar/shared/views/universiteler_view.h"

// An entry is identified by its index and not by its position: the numbers run from 0 to 18 and
// then jump to 70 and 80. A new page needs an index that is not yet taken.
HomePageTable OgrenciHomePages::table()
{
    // Named because two entries share it, index 0 and the extra one at the end. It is the one
    // factory that passes `home` on; the others ignore their argument.
    const HomePage::Factory dashboard = [](QWidget *home) {
        return new OgrenciDashboardView(home);
    };
    QList<HomePage> pages{
        {0, QStringLiteral("Ana Sayfa"), QStringLiteral("dashboard"), dashboard},
        {1,
         QStringLiteral("Danışmanlar"),
         QStringLiteral("danismanlar"),
         [](QWidget *) {
             // The page is created without the home as parent, so whoever calls the factory has to
             // place it. The drawer reaches this entry through tab(1).
             return new DanismanlarView(OgrenciSayfaRolu::danismanSayfalari());
         }},
        {2,
         QStringLiteral("İlanlar"),
         QStringLiteral("ilanlar"),
         [](QWidget *) {
             return new OgrenciIlanlarView;
         }},
        {3,
         QStringLiteral("Keşfet"),
         QStringLiteral("kesfet"),
         [](QWidget *) {
             return new OgrenciKesfetView;
         }},
        {4,
         QStringLiteral("Profil"),
         QStringLiteral("profil"),
         [](QWidget *) {
             return new OgrenciProfilView;
         }},
        {5,
         QStringLiteral("Çalışma Planı"),
         QStringLiteral("calismaPlani"),
         [](QWidget *) {
             // The drawer's entry of the same title does not come here; it pushes
             // "/ogrenci/calisma-plani" as a page of its own.
             return new OgrenciCalismaPlaniView(false);
         }},
        {6,
         QStringLiteral("Sınav Takip"),
         QStringLiteral("sinavTakip"),
         [](QWidget *) {
             return new OgrenciSinavTakipView(false);
         }},
        {7,
         QStringLiteral("Mesajlar"),
         QStringLiteral("mesajlar"),
         [](QWidget *) {
             return new MesajlarView(false, OgrenciSayfaRolu::mesajlar());
         }},
        {8,
         QStringLiteral("Ayarlar"),
         QStringLiteral("ayarlar"),
         [](QWidget *) {
             return new OgrenciAyarlarView(false);
         }},
        {9,
         QStringLiteral("Harita"),
         QStringLiteral("harita"),
         [](QWidget *) {
             // Uses the same OgrenciSayfaRolu::danismanSayfalari() as the counsellor list at index
             // 1, so a change there affects both tabs.
             return new DanismanHaritaView(false, OgrenciSayfaRolu::danismanSayfalari());
         }},
        {10,
         QStringLiteral("Üniversiteler"),
         QStringLiteral("universiteler"),
         [](QWidget *) {
             return new UniversitelerView(true);
         }},
        {11,
         QStringLiteral("Puan Hesaplama"),
         QStringLiteral("puanHesaplama"),
         [](QWidget *) {
             return new PuanHesaplaView(true);
         }},
        {12,
         QStringLiteral("Taban Puanlar"),
         QStringLiteral("tabanPuanlar"),
         [](QWidget *) {
             return new TabanPuanlarView(true);
         }},
        {13,
         QStringLiteral("Deneme Sonuçlarım"),
         QStringLiteral("denemeSonuclarim"),
         [](QWidget *) {
             // The drawer opens this tab with the literal 13, so renumbering the entry means
             // changing the drawer as well.
             return new OgrenciDenemeSonucView(false);
         }},
        {OgrenciAuthController::kAkademiTab,
         QStringLiteral("Akademi"),
         QStringLiteral("akademi"),
         [](QWidget *) {
             // The index comes from the controller's constant, which the drawer uses too, so this
             // pair cannot drift apart. The drawer's video and PDF entries push the academy route
             // instead of using this tab.
             return new OgrenciAkademiView;
         }},
        {15,
         QStringLiteral("Ders Programım"),
         QStringLiteral("dersProgramim"),
         [](QWidget *) {
             // With `standalone` false the view lays out its body directly, without the AppShell
             // title and actions. No student id is passed, so it follows the signed-in student,
             // and it starts loading as soon as it is constructed.
             return new OgrenciDersProgramimView(false);
         }},
        {16,
         QStringLiteral("Devamsızlıklar"),
         QStringLiteral("devamsizliklar"),
         [](QWidget *) {
             return new OgrenciDevamsizliklarView(false);
         }},
        {17,
         QStringLiteral("Nuvela AI"),
         QStringLiteral("nuvela_ai"),
         [](QWidget *) {
             return new KurumAiView;
         }},
        {18,
         QStringLiteral("Soru Bankası"),
         QStringLiteral("soruBankasi"),
         [](QWidget *) {
             return new OgrenciSoruBankasiPage(false);
         }},
        {70,
         QStringLiteral("DUDI"),
         QStringLiteral("dudiYksOzel"),
         [](QWidget *) {
             // The role constant is handed over because the view itself lies outside the student
             // module.
             return new DudiYksOzelView(false, OgrenciAuthController::kRole);
         }},
        {80,
         QStringLiteral("Randevularım"),
         QStringLiteral("randevularim"),
         [](QWidget *) {
             // The user is read when the tab is created, not when the table is built, and the page
             // keeps the values of that moment. The controller must exist by then, as the result
             // of bul() is dereferenced directly. Without a signed-in user the page gets id 0 and
             // empty strings.
             const auto user = OgrenciAuthController::bul()->currentUser();
             return new RandevuView(OgrenciAuthController::kRole,
                                    user ? user->id : 0,
                                    user ? user->adSoyad : QString(),
                                    user ? user->email : QString());
         }},
    };
    // The extra entry has its own title, "Panel", but shares key and factory with index 0. Its -1
    // lies outside the indexes used in the list, so it cannot be mistaken for one of those tabs.
    return {pages, {-1, QStringLiteral("Panel"), QStringLiteral("dashboard"), dashboard}};
}
