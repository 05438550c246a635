/*
 * Describes the pages of the parent's home: table() pairs each index with a title, a string key
 * and a factory, and adds a fallback page for the remaining indices. Building the table creates no
 * page; a factory does so when it is called, and reads the signed-in parent at that moment if it
 * needs one. The settings page is registered as kept and gets a callback that reloads its absence
 * choices. soruBankasiKullanicisi() turns the parent record into the form the question bank
 * expects and is used by that page's factory.
 */
#include "veli_home_pages.h"

#include "core/guarded.h"
#include "dashboard/veli_dashboard_view.h"
#include "modules/ortak/views/danisman/ilanlar/ilanlar_view.h"
#include "modules/ortak/views/mesajlar_view.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_belge_gonder_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_duyurular_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_etkinlikler_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_iletisim_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_modulu_hub_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_sikayet_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_toplantilar_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_yemekhane_view.h"
#include "modules/ortak/views/randevu_view.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/controllers/veli_bildirim_tercihleri.h"
#include "pages/veli_ayarlar_view.h"
#include "pages/veli_cocuk_sayfalari.h"
#include "pages/veli_danismanlar_view.h"
#include "pages/veli_deneme_sonuc_view.h"
#include "pages/veli_profil_view.h"
#include "sayfalar/dudi/dudi_rehberlik_view.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/shared/views/taban_puanlar_view.h"
#include "sayfalar/shared/views/universiteler_view.h"
#include "veli_sayfa_rolu.h"
#include "widgets/empty_state.h"

namespace {
// The question bank of the parent comes with the question-bank work.

template<typename Page>
HomePage::Factory member()
{
    // Serves the institution pages that differ only in their class. The arguments are fetched
    // inside the lambda, so each new page gets those valid when it opens and not those from when
    // the table was built. The parent widget offered by the home is ignored.
    return [](QWidget *) {
        return new Page(VeliSayfaRolu::kurumArgs());
    };
}

// An index no entry of the home leads to.
QWidget *placeholder(const QString &title)
{
    // The title is put in front of a fixed text: "Sayfa" becomes "Sayfa yakında eklenecek".
    auto *page = new EmptyState(title + QStringLiteral(" yakında eklenecek"), Fa::fileLines);
    page->setObjectName(QStringLiteral("veliYakinda"));
    return page;
}
} // namespace

namespace VeliHomePages {

// Each entry holds index, title, key and factory, in that order. Some indices are constants of the
// controller and others plain numbers, yet both share one range, so a new page needs a number that
// neither group uses. For the profile, the exam results and the fallback, the key equals the
// object name the page gives itself; renaming one means renaming the other.
HomePageTable table()
{
    using T = VeliAuthController;
    QList<HomePage> pages{
        {T::kDashboardTab,
         QStringLiteral("Ana Sayfa"),
         QStringLiteral("veliDashboardView"),
         [](QWidget *home) {
             // Receives the home as its parent at construction, unlike most pages here, which are
             // created without one.
             return new VeliDashboardView(home);
         }},
        {T::kDanismanlarTab,
         QStringLiteral("Danışmanlar"),
         QStringLiteral("danismanlar"),
         [](QWidget *) {
             return new VeliDanismanlarView;
         }},
        {2,
         QStringLiteral("İlanlar"),
         QStringLiteral("ilanlar"),
         [](QWidget *) {
             return new IlanlarView(VeliSayfaRolu::danismanSayfalari());
         }},
        {T::kProfilTab,
         QStringLiteral("Profil"),
         QStringLiteral("veliProfilView"),
         [](QWidget *) {
             return new VeliProfilView;
         }},
        {5,
         QStringLiteral("Üniversiteler"),
         QStringLiteral("universiteler"),
         // The atlas pages are built inside the home, so their first layout
         // already has the window's width.
         [](QWidget *home) {
             return new UniversitelerView(true, home);
         }},
        {6,
         QStringLiteral("Puan Hesaplama"),
         QStringLiteral("puanHesaplama"),
         [](QWidget *home) {
             return new PuanHesaplaView(true, home);
         }},
        {7,
         QStringLiteral("Taban Puanlar"),
         QStringLiteral("tabanPuanlar"),
         [](QWidget *home) {
             return new TabanPuanlarView(true, home);
         }},
        {T::kDenemeTab,
         QStringLiteral("Deneme Sonuçları"),
         QStringLiteral("denemeSonuc"),
         [](QWidget *) {
             return new VeliDenemeSonucView;
         }},
        {T::kDersProgramiTab,
         QStringLiteral("Çocuğumun Ders Programı"),
         QStringLiteral("cocukDersProgrami"),
         [](QWidget *) {
             return new VeliCocukDersProgramiView;
         }},
        {T::kIstatistikTab,
         QStringLiteral("Çocuğumun İstatistikleri"),
         QStringLiteral("cocukIstatistik"),
         [](QWidget *) {
             return new VeliCocukIstatistikView;
         }},
        {T::kDevamsizlikTab,
         QStringLiteral("Çocuğumun Devamsızlıkları"),
         QStringLiteral("cocukDevamsizlik"),
         [](QWidget *) {
             return new VeliCocukDevamsizliklarView;
         }},
        {T::kRandevuTab,
         QStringLiteral("Randevularım"),
         QStringLiteral("randevular"),
         [](QWidget *) {
             // A copy of the record, read when the page opens. Without a signed-in parent the page
             // still opens, with id 0 and empty name and email.
             const auto user = VeliAuthController::bul()->currentUser();
             return new RandevuView(T::kRole,
                                    user ? user->id : 0,
                                    user ? user->adSoyad : QString(),
                                    user ? user->email : QString());
         }},
        {T::kMesajlarTab,
         QStringLiteral("Mesajlar"),
         QStringLiteral("mesajlar"),
         [](QWidget *) {
             return new MesajlarView(false, VeliSayfaRolu::mesajlar());
         }},
        {T::kAyarlarTab,
         QStringLiteral("Ayarlar"),
         QStringLiteral("ayarlar"),
         [](QWidget *) {
             return new VeliAyarlarView;
         }},
        {T::kAiTab,
         QStringLiteral("Nuvela AI"),
         QStringLiteral("nuvela_ai"),
         [](QWidget *) {
             return new KurumAiView;
         }},
        {16,
         QStringLiteral("Soru Bankası"),
         QStringLiteral("soruBankasi"),
         [](QWidget *) {
             // The user is worked out at the moment the page is created and may be empty, which
             // happens when no parent is signed in.
             return new SoruBankasiRolSayfasi(
                 QStringLiteral("veli"), VeliHomePages::soruBankasiKullanicisi(), false);
         }},
        {17,
         QStringLiteral("DUDI Rehberlik"),
         QStringLiteral("dudi"),
         [](QWidget *) {
             return new DudiRehberlikView;
         }},
        {T::kKurumHubTab,
         QStringLiteral("Kurumum"),
         QStringLiteral("kmodHub"),
         [](QWidget *) {
             // Does the same as member() would for this class: it fetches the arguments anew for
             // each page and ignores the parent widget.
             return new KurumModuluHubView(VeliSayfaRolu::kurumArgs());
         }},
        {21,
         QStringLiteral("Kurum İletişim"),
         QStringLiteral("kmodIletisim"),
         member<KurumIletisimView>()},
        {22,
         QStringLiteral("Şikayet & Öneri"),
         QStringLiteral("kmodSikayet"),
         member<KurumSikayetView>()},
        {23,
         QStringLiteral("Yemekhane"),
         QStringLiteral("kmodYemek"),
         member<KurumYemekhaneView>()},
        {24,
         QStringLiteral("Belge Gönder"),
         QStringLiteral("kmodBelge"),
         member<KurumBelgeGonderView>()},
        {25,
         QStringLiteral("Duyurular"),
         QStringLiteral("kmodDuyuru"),
         member<KurumDuyurularView>()},
        {26,
         QStringLiteral("Etkinlikler"),
         QStringLiteral("kmodEtkinlik"),
         member<KurumEtkinliklerView>()},
        {27,
         QStringLiteral("Toplantılar"),
         QStringLiteral("kmodToplanti"),
         member<KurumToplantilarView>()},
        {70,
         QStringLiteral("DUDI YKS Özel"),
         QStringLiteral("dudiYksOzel"),
         [](QWidget *) {
             return new DudiYksOzelView(false, T::kRole);
         }},
    };
    // The second argument is the fallback page. Its index of -1 lies outside the numbers used for
    // real pages, so it cannot be mistaken for one of them.
    HomePageTable table{pages,
                        {-1, QStringLiteral("Panel"), QStringLiteral("veliYakinda"), [](QWidget *) {
                             return placeholder(QStringLiteral("Sayfa"));
                         }}};
    // Kept: the absence choices are read again on each visit.
    table.keep(T::kAyarlarTab, [](QWidget *page) {
        // A kept page is not constructed again, so its constructor cannot fetch fresh data; this
        // callback does it instead. findChild() searches the whole widget tree below the page and
        // returns null when there is no such object, in which case nothing is loaded.
        if (auto *tercihler = page->findChild<VeliBildirimTercihleri *>())
            Guarded::start(tercihler->yukle());
    });
    return table;
}

// Returns nothing without a signed-in parent, so callers have to handle the empty case. The result
// carries the parent's own id and name together with those of the child.
std::optional<SoruBankasiKullanici> soruBankasiKullanicisi()
{
    const auto &user = VeliAuthController::bul()->currentUser();
    if (!user)
        return std::nullopt;
    // An institution id counts only when it is above zero: 12 is passed on as 12, while 0 becomes
    // an empty optional, so the receiver sees "no institution" and not an institution numbered 0.
    // The fields are filled by position, so their order has to match the struct.
    return SoruBankasiKullanici{user->id,
                                user->adSoyad,
                                user->kurumId > 0 ? std::optional<qint64>(user->kurumId)
                                                  : std::nullopt,
                                user->cocukId,
                                user->cocukAdi};
}

} // namespace VeliHomePages
