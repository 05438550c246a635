/*
 * Builds the table that maps tab indexes to the counsellor home's pages, each with a title, a key
 * and a factory. Calling table() creates no page: the factories run later, when a page is wanted,
 * and those that need the signed-in counsellor read the auth controller at that moment. A page
 * built this way keeps the identity it was given, which is why the home view has some of them
 * rebuilt when the record changes. The indexes are shared with the sidebar, the drawer and the
 * dashboard.
 */
#include "danisman_home_pages.h"

#include "core/di.h"
#include "dashboard/danisman_dashboard_view.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/ortak/views/akademi/akademi_yonetim_sayfasi.h"
#include "modules/ortak/views/randevu_view.h"
#include "modules/ortak/views/ayarlar_view.h"
#include "modules/ortak/views/ders_programi/danisman_ders_programi_view.h"
#include "pages/danisman_mesajlar_rolu.h"
#include "pages/danisman_psikolojik_testler_view.h"
#include "pages/danisman_soru_bankasi_page.h"
#include "modules/ortak/views/danisman/danismanlar/danismanlar_view.h"
#include "pages/degerlendirmeler_view.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "modules/ortak/views/danisman/ilanlar/ilanlar_view.h"
#include "pages/ilanlar/ilanlarim_view.h"
#include "pages/istatistikler_view.h"
#include "pages/kesfet/kesfet_view.h"
#include "pages/profil/danisman_profil_view.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/shared/views/taban_puanlar_view.h"
#include "sayfalar/shared/views/universiteler_view.h"

namespace {
// The signed-in counsellor's academy page, opened as the last akademiAc asked.
QWidget *akademi()
{
    // The shared pointer is held for the whole function, because user below refers to a value
    // reached through the controller. Without a signed-in counsellor yukleyen stays empty and the
    // page is still created.
    const auto auth = DanismanAuthController::bul();
    const std::optional<DanismanModel> &user = auth->currentUser();
    std::optional<AkademiYonetimSayfasi::Yukleyen> yukleyen;
    if (user)
        yukleyen = {AkademiYukleyenRol::danisman, user->id, user->adSoyad};
    return AkademiYonetimSayfasi::olustur(*auth, QStringLiteral("akademi"), yukleyen);
}

// Makes a factory for pages whose constructor takes one flag, passed here as false. The home
// argument is ignored and the page starts without a parent, so whoever runs the factory has to
// place it in one.
template<typename Page>
HomePage::Factory embedded()
{
    return [](QWidget *) {
        return new Page(false);
    };
}
} // namespace

HomePageTable DanismanHomePages::table()
{
    // home is the dashboard's first parameter, the widget it measures to choose its layout, and
    // not its Qt parent, which stays null here.
    const HomePage::Factory dashboard = [](QWidget *home) {
        return new DanismanDashboardView(home);
    };
    // The index is what the rest of the program uses to name a page: tab(11) in the sidebar means
    // the entry with 11 here. Renumbering an entry means changing the sidebar rows, the drawer,
    // the dashboard's tab calls and the rebuild lists too. The numbers run from 0 to 19 and then
    // jump to 70.
    QList<HomePage> pages{
        {0, QStringLiteral("Ana Sayfa"), QStringLiteral("dashboard"), dashboard},
        {1,
         QStringLiteral("Danışmanlar"),
         QStringLiteral("danismanlar"),
         [](QWidget *) {
             return new DanismanlarView;
         }},
        {2,
         QStringLiteral("İlanlar"),
         QStringLiteral("ilanlar"),
         [](QWidget *) {
             return new IlanlarView;
         }},
        {3,
         QStringLiteral("Keşfet"),
         QStringLiteral("kesfet"),
         [](QWidget *) {
             return new KesfetView;
         }},
        {4,
         QStringLiteral("Profil"),
         QStringLiteral("profil"),
         [](QWidget *) {
             return new DanismanProfilView;
         }},
        {5, QStringLiteral("İlanlarım"), QStringLiteral("ilanlarim"), embedded<IlanlarimView>()},
        {6,
         QStringLiteral("Randevularım"),
         QStringLiteral("randevularim"),
         [](QWidget *) {
             // auto makes a copy of the optional record, so it stays valid after the temporary
             // controller pointer is gone. When nobody is signed in the page gets id 0 and empty
             // texts.
             const auto user = DanismanAuthController::bul()->currentUser();
             return new RandevuView(QStringLiteral("danisman"),
                                    user ? user->id : 0,
                                    user ? user->adSoyad : QString(),
                                    user ? user->email : QString());
         }},
        {7,
         QStringLiteral("Mesajlar"),
         QStringLiteral("mesajlar"),
         [](QWidget *) { return new MesajlarView(false, DanismanMesajlarRolu::rol()); }},
        {8,
         QStringLiteral("Değerlendirmeler"),
         QStringLiteral("degerlendirmeler"),
         embedded<DegerlendirmelerView>()},
        {9,
         QStringLiteral("İstatistikler"),
         QStringLiteral("istatistikler"),
         embedded<IstatistiklerView>()},
        {kAyarlarTab,
         QStringLiteral("Ayarlar"),
         QStringLiteral("ayarlar"),
         embedded<AyarlarView>()},
        {11, QStringLiteral("Harita"), QStringLiteral("harita"), embedded<DanismanHaritaView>()},
        {12,
         QStringLiteral("Üniversiteler"),
         QStringLiteral("universiteler"),
         // The atlas pages are built inside the home, so their first layout
         // already has the window's width.
         [](QWidget *home) {
             return new UniversitelerView(true, home);
         }},
        {13,
         QStringLiteral("Puan Hesaplama"),
         QStringLiteral("puanHesaplama"),
         [](QWidget *home) {
             return new PuanHesaplaView(true, home);
         }},
        {14,
         QStringLiteral("Taban Puanlar"),
         QStringLiteral("tabanPuanlar"),
         [](QWidget *home) {
             return new TabanPuanlarView(true, home);
         }},
        {15,
         QStringLiteral("Ders Programı"),
         QStringLiteral("dersProgrami"),
         embedded<DanismanDersProgramiView>()},
        {16,
         QStringLiteral("Akademi"),
         QStringLiteral("akademi"),
         [](QWidget *) {
             return akademi();
         }},
        {17,
         QStringLiteral("Nuvela AI"),
         QStringLiteral("nuvela_ai"),
         [](QWidget *) {
             return new KurumAiView;
         }},
        {18,
         QStringLiteral("Psikolojik Testler"),
         QStringLiteral("psikolojik_testler"),
         [](QWidget *) {
             return new DanismanPsikolojikTestlerView;
         }},
        {19,
         QStringLiteral("Soru Bankası"),
         QStringLiteral("soruBankasi"),
         embedded<DanismanSoruBankasiPage>()},
        {70,
         QStringLiteral("DUDI"),
         QStringLiteral("dudiYksOzel"),
         [](QWidget *) {
             return new DudiYksOzelView(false, QStringLiteral("danisman"));
         }},
    };
    // The extra entry carries index -1, which no listed page has, and reuses the factory of page
    // 0, so it leads to the same dashboard under another title.
    HomePageTable table{pages,
                        {-1, QStringLiteral("Panel"), QStringLiteral("dashboard"), dashboard}};
    // Its switches follow the settings; the contact rows go with the record.
    table.keep(kAyarlarTab);
    return table;
}
