/*
 * Builds the page table of the teacher's home together with the pieces of it that other routes
 * reuse. An entry pairs a tab index with a title, a key and a factory, and table() puts its own
 * entries in front of those from sharedPages(). The factories look up the signed-in teacher when
 * they run, not when the table is made, so a page built again picks up the current record. The
 * question bank and message entries get their data from the same public functions that callers
 * outside can use.
 */
#include "ogretmen_home_pages.h"

#include "dashboard/ogretmen_dashboard_view.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ortak/views/akademi/akademi_yonetim_sayfasi.h"
#include "modules/ortak/views/randevu_view.h"
#include "pages/ogretmen_deneme_sonuc_view.h"
#include "pages/ogretmen_profil_view.h"
#include "sayfalar/dudi/dudi_rehberlik_view.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/shared/views/taban_puanlar_view.h"
#include "sayfalar/shared/views/universiteler_view.h"
#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "sayfalar/web_site/yakinda_view.h"
#include "widgets/app_shell.h"

namespace {
using A = OgretmenAuthController;

// Gives a factory for a placeholder page whose way back is the home route. The title is captured
// by value because the factory is called after this function has returned.
HomePage::Factory yakinda(const QString &title)
{
    return [title](QWidget *) {
        return YakindaView::forPage(title, A::kHomeRoute);
    };
}

// The academy page of the last opening.
QWidget *akademi()
{
    // The controller stays in a local for the whole function, because user refers into it and the
    // page is given the controller itself.
    const auto auth = A::bul();
    const std::optional<OgretmenModel> &user = auth->currentUser();
    // Stays empty when nobody is signed in; the page is still created, just without an uploader.
    std::optional<AkademiYonetimSayfasi::Yukleyen> yukleyen;
    if (user)
        yukleyen = {AkademiYukleyenRol::ogretmen, user->id, user->adSoyad};
    return AkademiYonetimSayfasi::olustur(*auth, QStringLiteral("ogretmen-akademi"), yukleyen);
}

// Without a signed-in teacher the view still opens, with id 0 and empty texts. The record is read
// once, at creation, which is why the home rebuilds this tab when the user changes.
QWidget *randevular()
{
    const auto &user = A::bul()->currentUser();
    return new RandevuView(A::kRole,
                           user ? user->id : 0,
                           user ? user->adSoyad : QString(),
                           user ? user->email : QString());
}

// The pages both layouts show at an index.
QList<HomePage> sharedPages()
{
    // An entry carries its own index, so the order of the list does not matter: 5 comes right
    // after the profile entry. The literals 5, 6 and 7 are repeated in the sidebar of the home
    // view and must be changed in both places. These factories ignore their argument and return
    // widgets without a parent, so the caller has to take them over.
    return {
        {A::kProfilTab,
         QStringLiteral("Profil"),
         QStringLiteral("profil"),
         [](QWidget *) {
             return new OgretmenProfilView;
         }},
        {5,
         QStringLiteral("Üniversiteler"),
         QStringLiteral("universiteler"),
         [](QWidget *) {
             return new UniversitelerView(true);
         }},
        {6,
         QStringLiteral("Puan Hesaplama"),
         QStringLiteral("puanHesaplama"),
         [](QWidget *) {
             return new PuanHesaplaView(true);
         }},
        {7,
         QStringLiteral("Taban Puanlar"),
         QStringLiteral("tabanPuanlar"),
         [](QWidget *) {
             return new TabanPuanlarView(true);
         }},
        {A::kDudiTab,
         QStringLiteral("DUDI EBA"),
         QStringLiteral("dudi"),
         [](QWidget *) {
             // Asks for the bare screen, since the framed form would put a second shell inside the
             // home.
             return OgretmenHomePages::dudi(false);
         }},
        {A::kDenemeTab,
         QStringLiteral("Deneme Sonuçları"),
         QStringLiteral("denemeSonuc"),
         [](QWidget *) {
             return new OgretmenDenemeSonucView;
         }},
        {A::kRandevuTab,
         QStringLiteral("Randevularım"),
         QStringLiteral("randevular"),
         [](QWidget *) {
             return randevular();
         }},
        {A::kOgrencilerTab,
         QStringLiteral("Öğrencilerim"),
         QStringLiteral("ogrencilerim"),
         yakinda(QStringLiteral("Öğrencilerim"))},
        {A::kMesajlarTab,
         QStringLiteral("Mesajlar"),
         QStringLiteral("mesajlar"),
         [](QWidget *) {
             return new MesajlarView(false, OgretmenHomePages::mesajlar());
         }},
        {A::kAyarlarTab,
         QStringLiteral("Ayarlar"),
         QStringLiteral("ayarlar"),
         yakinda(QStringLiteral("Ayarlar"))},
    };
}
} // namespace

namespace OgretmenHomePages {

HomePageTable table()
{
    // The one factory in the table that uses its argument: the dashboard is constructed with the
    // home widget.
    const HomePage::Factory dashboard = [](QWidget *home) {
        return new OgretmenDashboardView(home);
    };
    QList<HomePage> pages{
        {0, QStringLiteral("Ana Sayfa"), QStringLiteral("dashboard"), dashboard},
        // Pages of the counsellor's home the teacher's does not have yet.
        {1,
         QStringLiteral("Panel"),
         QStringLiteral("danismanlar"),
         yakinda(QStringLiteral("Danışmanlar"))},
        {2, QStringLiteral("Panel"), QStringLiteral("ilanlar"), yakinda(QStringLiteral("İlanlar"))},
        {3, QStringLiteral("Panel"), QStringLiteral("kesfet"), yakinda(QStringLiteral("Keşfet"))},
        {A::kAkademiTab,
         QStringLiteral("Akademi"),
         QStringLiteral("ogretmen-akademi"),
         [](QWidget *) {
             return akademi();
         }},
        {A::kAiTab,
         QStringLiteral("Nuvela AI"),
         QStringLiteral("nuvela_ai"),
         [](QWidget *) {
             return new KurumAiView;
         }},
        {A::kSoruBankasiTab,
         QStringLiteral("Soru Bankası"),
         QStringLiteral("soruBankasi"),
         [](QWidget *) {
             return new SoruBankasiRolSayfasi(
                 A::kRole, OgretmenHomePages::soruBankasiKullanicisi(), false);
         }},
        {A::kYksOzelTab,
         QStringLiteral("YKS Özel"),
         QStringLiteral("dudiYksOzel"),
         [](QWidget *) {
             return new DudiYksOzelView(false, A::kRole);
         }},
    };
    pages.append(sharedPages());
    // The placeholder with index -1 is handed over beside the list, not as one of its pages.
    return {
        pages,
        {-1, QStringLiteral("Panel"), QStringLiteral("sayfa"), yakinda(QStringLiteral("Sayfa"))}};
}

std::optional<SoruBankasiKullanici> soruBankasiKullanicisi()
{
    const auto &user = A::bul()->currentUser();
    if (!user)
        return std::nullopt;
    // An institution id below 1 means the teacher has none: 0 becomes an empty optional, while 7
    // is passed on as 7.
    return SoruBankasiKullanici{user->id,
                                user->adSoyad,
                                user->kurumId >= 1 ? std::optional<qint64>(user->kurumId)
                                                   : std::nullopt,
                                std::nullopt,
                                {}};
}

MesajlarView::Rol mesajlar()
{
    MesajlarView::Rol rol;
    rol.rol = A::kRole;
    rol.kokBaslik = QStringLiteral("Öğretmen");
    // Looks the teacher up again on each call, so the answer follows a sign-in or sign-out without
    // a new Rol. It is empty when nobody is signed in.
    rol.kim = [] {
        std::optional<MesajlarView::Kim> kim;
        if (const auto &user = A::bul()->currentUser())
            kim = MesajlarView::Kim{
                user->id, user->kurumId >= 1 ? std::optional<qint64>(user->kurumId) : std::nullopt};
        return kim;
    };
    // Tells the view when the answer of kim may have changed.
    rol.degisti = A::bul()->currentUser.notifier();
    return rol;
}

QWidget *dudi(bool framed)
{
    // The screen is made without a frame of its own in both cases; the framed variant gets its
    // title and breadcrumb from the AppShell below.
    auto *screen = new DudiRehberlikView(DudiRehberlikView::Frame::none);
    if (!framed)
        return screen;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ogretmenDudiSayfasi"));
    AppShell::Config config;
    config.title = QStringLiteral("DUDI Rehberlik");
    config.breadcrumb = {QStringLiteral("Öğretmen"), QStringLiteral("Akademik")};
    config.role = UserRole::ogretmen;
    config.body = screen;
    AppShell::fill(page, config);
    return page;
}

} // namespace OgretmenHomePages
