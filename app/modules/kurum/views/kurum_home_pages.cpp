/*
 * Builds the page table of the institution home and answers two lookups beside it: the title of an
 * index and the question-bank user of the signed-in institution. One constant list holds index,
 * title and key, and a switch supplies the factory for an index, so a page needs an entry in the
 * list and a case in the switch. Making the table builds no page; a factory creates its widget
 * when it is called, with the parent it is given. Pages that need the signed-in institution read
 * it at that moment, not when the table is made.
 */
#include "kurum_home_pages.h"

#include "dashboard/kurum_dashboard_view.h"
#include "deneme_sinavlari/kurum_deneme_sinav_view.h"
#include "deneme_sinavlari/kurum_deneme_sonuclari_view.h"
#include "devamsizlik/kurum_devamsizlik_view.h"
#include "deneme_sinavlari/kurum_lgs_deneme_sinav_view.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_kullanici_yonetimi_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_personel_sayfalari.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "modules/kurum/views/personel_modulu/personel_modulu_view.h"
#include "modules/ortak/views/akademi/akademi_yonetim_sayfasi.h"
#include "modules/ortak/views/akademi/akademi_yonetim_view.h"
#include "modules/ortak/views/randevu_view.h"
#include "pages/kurum_arac_view.h"
#include "pages/kurum_defter_view.h"
#include "pages/kurum_finans_rapor_view.h"
#include "pages/kurum_harcama_view.h"
#include "pages/kurum_odeme_takip_view.h"
#include "pages/kurum_bakim_view.h"
#include "pages/kurum_guvenlik_view.h"
#include "pages/kurum_envanter_view.h"
#include "pages/kurum_temizlik_view.h"
#include "pages/kurum_ziyaretci_view.h"
#include "pages/kurum_servis_view.h"
#include "pages/kurum_spor_view.h"
#include "pages/kurum_yemekhane_view.h"
#include "pages/kurum_kutuphane_view.h"
#include "pages/kurum_tesisler_view.h"
#include "pages/kurum_ayarlar_view.h"
#include "pages/kurum_ders_programi_view.h"
#include "pages/kurum_kariyer_view.h"
#include "pages/kurum_not_girisi_view.h"
#include "pages/kurum_ogrenci_takip_view.h"
#include "pages/kurum_sinav_analiz_view.h"
#include "pages/kurum_sinav_takvimi_view.h"
#include "pages/kurum_sinif_duzeyleri_view.h"
#include "pages/kurum_subeler_view.h"
#include "pages/kurum_belgeler_view.h"
#include "pages/kurum_dijital_view.h"
#include "pages/kurum_duyurular_view.h"
#include "pages/kurum_etkinlikler_view.h"
#include "pages/kurum_mufredat_view.h"
#include "pages/kurum_kulupler_view.h"
#include "pages/kurum_egitim_plan_view.h"
#include "pages/kurum_odevler_view.h"
#include "pages/kurum_toplantilar_view.h"
#include "pages/kurum_mesajlar_view.h"
#include "pages/kurum_performans_view.h"
#include "pages/kurum_veli_gorusme_view.h"
#include "sayfalar/dudi/dudi_yks_ozel_view.h"
#include "sayfalar/shared/views/universiteler_view.h"
#include "modules/kurum/views/toplu_mesaj/kurum_toplu_bildirim_view.h"
#include "sayfalar/web_site/yakinda_view.h"
#include "modules/kurum/views/profile/kurum_detay_duzenle_view.h"
#include "modules/kurum/views/profile/kurum_galeri_view.h"
#include "modules/kurum/views/profile/kurum_ozellikler_view.h"
#include "modules/kurum/views/profile/kurum_profil_view.h"

namespace {
// One row of the page list. The index is what tab changes and titleFor refer to, not the row's
// position: 4 and 33 are absent, so "Öğrenciler" with index 5 is the fifth row. Indices have to be
// unique, since titleFor stops at the first match while table() would add both rows.
struct Entry
{
    int index;
    // UTF-8 bytes with Turkish letters; read them with QString::fromUtf8, as Latin-1 would split a
    // letter such as "ğ" into two characters.
    const char *title;
    // Plain ASCII, because table() reads it as Latin-1. The spelling is not uniform
    // ("kurum-akademi", "soruBankasi", "ders_programi"), so a key cannot be derived from its title
    // or from a pattern.
    const char *key;
};

// Every page of the back office with its title and key, in index order.
constexpr Entry kEntries[] = {
    {0, "Dashboard", "dashboard"},
    {1, "Kullanıcı Yönetimi", "kullanici_yonetimi"},
    {2, "Mesajlar", "mesajlar"},
    {3, "Profil", "profil"},
    {5, "Öğrenciler", "ogrenciler"},
    {6, "Danışmanlar", "danismanlar"},
    {7, "Tüm Mesajlar", "tum_mesajlar"},
    {8, "İstatistikler", "istatistikler"},
    {9, "Ayarlar", "ayarlar"},
    {10, "Üniversiteler", "universiteler"},
    {11, "Veliler", "veliler"},
    {12, "YKS Deneme", "deneme_sinav"},
    {13, "Şube Yönetimi", "subeler"},
    {14, "Devamsızlık", "devamsizlik"},
    {15, "Deneme Sonuçları", "deneme_sonuclari"},
    {16, "Detay Düzenle", "detay_duzenle"},
    {17, "Galeri", "galeri"},
    {18, "Özellikler", "ozellikler"},
    {19, "Öğretmenler", "ogretmen_yonetimi"},
    {20, "Ders Programı", "ders_programi"},
    {21, "Ödevler", "odevler"},
    {22, "Not Girişi", "not_girisi"},
    {23, "Sınav Takvimi", "sinav_takvimi"},
    {24, "Veli Görüşmeleri", "veli_gorusme"},
    {25, "Duyurular", "duyurular"},
    {26, "Toplu Bildirim", "toplu_bildirim"},
    {27, "Etkinlikler", "etkinlikler"},
    {28, "Personel", "personel_modulu"},
    {29, "Personel İzin", "personel_izin"},
    {30, "Gelir", "gelir"},
    {31, "Gider", "gider"},
    {32, "Ödeme Takibi", "odeme_takip"},
    {34, "Finansal Özet", "finans_rapor"},
    {35, "Envanter", "envanter"},
    {36, "Belgeler", "belgeler"},
    {37, "Toplantılar", "toplantilar"},
    {38, "Müfredat", "mufredat"},
    {39, "Yemekhane", "yemekhane"},
    {40, "Kütüphane", "kutuphane"},
    {41, "Tesisler", "tesisler"},
    {42, "Spor", "spor"},
    {43, "Araçlar", "arac"},
    {44, "Bakım", "bakim"},
    {45, "Temizlik", "temizlik"},
    {46, "Güvenlik", "guvenlik"},
    {47, "Ziyaretçi", "ziyaretci"},
    {48, "Servis", "servis"},
    {49, "Dijital Kaynaklar", "dijital"},
    {50, "Performans", "performans"},
    {51, "Harcamalar", "harcama"},
    {52, "Kariyer & Staj", "kariyer"},
    {53, "Kulüpler", "kulupler"},
    {54, "Sınav Analizi", "sinav_analiz"},
    {55, "Eğitim Planları", "egitim_plan"},
    {56, "Öğrenci Takip", "ogrenci_takip"},
    {57, "LGS Deneme", "lgs_deneme"},
    {58, "Sınıf Düzeyleri", "sinif_duzeyleri"},
    {59, "Nuvela AI", "nuvela_ai"},
    {60, "Akademi", "kurum-akademi"},
    {61, "Soru Bankası", "soruBankasi"},
    {70, "Dudi YKS Özel", "dudiYksOzel"},
    {80, "Randevular", "randevular"},
};

// Makes a factory for the placeholder page. The title is captured by value because the factory is
// called long after the caller's string, a loop variable in table(), has gone; a reference would
// dangle.
HomePage::Factory yakinda(const QString &title)
{
    return [title](QWidget *in) {
        return YakindaView::forPage(title, QStringLiteral("/kurum/home"), in);
    };
}

// The academy management page of the last opening.
QWidget *akademi(QWidget *in)
{
    // The shared handle is kept in a local so that the controller outlives both the reference
    // taken from it on the next line and the call at the end.
    const auto auth = KurumAuthController::bul();
    const std::optional<KurumModel> &kurum = auth->currentKurum();
    // Stays empty when no institution is signed in. The page is still created then, just without
    // an uploader, so callers get a widget either way.
    std::optional<AkademiYonetimSayfasi::Yukleyen> yukleyen;
    if (kurum)
        yukleyen = {AkademiYukleyenRol::kurum, kurum->id, kurum->kurumAdi};
    return AkademiYonetimSayfasi::olustur(*auth, QStringLiteral("kurum-akademi"), yukleyen, in);
}

// Chooses the factory for an index. The lambdas capture nothing, apart from the placeholder's
// title, so they can be stored and called again, each call making or fetching a page under the
// parent passed in. The order of the cases has no effect; they are grouped by area. A case whose
// index has no row in kEntries is never asked for, because table() passes only the indices of the
// rows and 0. The title matters in the default branch alone.
HomePage::Factory factoryOf(int index, const QString &title)
{
    switch (index) {
    case 0:
        return [](QWidget *in) {
            return new KurumDashboardView(in);
        };
    // User management: the four-tab page and the staff lists.
    case 1:
        return [](QWidget *in) {
            return new KurumKullaniciYonetimiView(0, in);
        };
    case 6:
        return [](QWidget *in) {
            return new KurumDanismanlarView(false, in);
        };
    case 11:
        return [](QWidget *in) {
            return new KurumVelilerView(in);
        };
    case 19:
        return [](QWidget *in) {
            return new KurumOgretmenlerView(in);
        };
    case 5:
        return [](QWidget *in) {
            // Held in a variable because the object name is set after construction; the other
            // factories here return their page directly.
            auto *page = new KurumOgrencilerGelismisView(false, in);
            page->setObjectName(QStringLiteral("ogrenciler"));
            return page;
        };
    case 9:
        return [](QWidget *in) {
            return new KurumAyarlarView(false, in);
        };
    case 10:
        return [](QWidget *in) {
            return new UniversitelerView(true, in);
        };
    // The academic controller pages and the back office, built in place:
    // moved into the home later, every widget would be styled again.
    case 20:
        return [](QWidget *in) {
            return new KurumDersProgramiView(in);
        };
    case 22:
        return [](QWidget *in) {
            return new KurumNotGirisiView(in);
        };
    case 23:
        return [](QWidget *in) {
            return new KurumSinavTakvimiView(in);
        };
    case 52:
        return [](QWidget *in) {
            return new KurumKariyerView(in);
        };
    case 56:
        return [](QWidget *in) {
            return new KurumOgrenciTakipView(in);
        };
    case 59:
        return [](QWidget *in) {
            return new KurumAiView(in);
        };
    // The back office on the kit of views/ofis.
    case 21:
        return [](QWidget *in) { return new KurumOdevlerView(in); };
    case 58:
        return [](QWidget *in) { return new KurumSinifDuzeyleriView(in); };
    case 13:
        return [](QWidget *in) { return new KurumSubelerView(in); };
    case 25:
        return [](QWidget *in) { return new KurumYonetim::KurumDuyurularView(in); };
    case 26:
        return [](QWidget *in) { return new KurumTopluBildirimView(in); };
    case 27:
        return [](QWidget *in) { return new KurumYonetim::KurumEtkinliklerView(in); };
    case 36:
        return [](QWidget *in) { return new KurumYonetim::KurumBelgelerView(in); };
    case 37:
        return [](QWidget *in) { return new KurumYonetim::KurumToplantilarView(in); };
    case 41:
        return [](QWidget *in) { return new KurumTesislerView(in); };
    case 43:
        return [](QWidget *in) { return new KurumAracView(in); };
    case 12:
        return [](QWidget *in) { return new KurumDenemeSinavView(in); };
    case 15:
        return [](QWidget *in) { return new KurumDenemeSonuclariView(in); };
    case 14:
        return [](QWidget *in) { return new KurumDevamsizlikView(in); };
    case 57:
        return [](QWidget *in) { return new KurumLgsDenemeSinavView(in); };
    case 54:
        return [](QWidget *in) { return new KurumSinavAnalizView(in); };
    case 30:
        return [](QWidget *in) { return new KurumGelirView(in); };
    case 31:
        return [](QWidget *in) { return new KurumGiderView(in); };
    case 34:
        return [](QWidget *in) { return new KurumFinansRaporView(in); };
    case 51:
        return [](QWidget *in) { return new KurumHarcamaView(in); };
    case 32:
        return [](QWidget *in) { return new KurumOdemeTakipView(in); };
    case 44:
        return [](QWidget *in) { return new KurumBakimView(in); };
    case 46:
        return [](QWidget *in) { return new KurumGuvenlikView(in); };
    case 35:
        return [](QWidget *in) { return new KurumEnvanterView(in); };
    case 45:
        return [](QWidget *in) { return new KurumTemizlikView(in); };
    case 47:
        return [](QWidget *in) { return new KurumZiyaretciView(in); };
    case 48:
        return [](QWidget *in) { return new KurumServisView(in); };
    case 42:
        return [](QWidget *in) { return new KurumSporView(in); };
    case 39:
        return [](QWidget *in) { return new KurumYonetim::KurumYemekhaneView(in); };
    case 40:
        return [](QWidget *in) { return new KurumKutuphaneView(in); };
    // The personnel module, on the tab chosen last from either entry.
    case 28:
    case 29:
        // Indices 28 and 29 keep separate titles and keys in the list but open the same module, so
        // a change here affects both entries.
        return [](QWidget *in) { return PersonelModuluView::olustur(in); };
    case 49:
        return [](QWidget *in) { return new KurumYonetim::KurumDijitalView(in); };
    case 38:
        return [](QWidget *in) { return new KurumMufredatView(in); };
    case 53:
        return [](QWidget *in) { return new KurumKuluplerView(in); };
    case 55:
        return [](QWidget *in) { return new KurumEgitimPlanView(in); };
    // The controller's own constant stands here in place of a literal, so that the home view,
    // which rebuilds this page by the same constant, and this switch agree. The academy row of
    // kEntries carries the literal 60: were the constant changed alone, that row would fall
    // through to the placeholder. A value that already has a case would not compile.
    case KurumAuthController::kAkademiTab:
        return [](QWidget *in) {
            return akademi(in);
        };
    case 70:
        return [](QWidget *in) {
            return new DudiYksOzelView(false, QStringLiteral("kurum"), in);
        };
    case 61:
        // The user is worked out inside the lambda, at opening time. Asking for it while the table
        // is being made would freeze the institution of that moment into the factory, and a later
        // sign-in would not show. Without an institution the page receives an empty optional.
        return [](QWidget *in) {
            return new SoruBankasiRolSayfasi(
                QStringLiteral("kurum"), KurumHomePages::soruBankasiKullanicisi(), false, in);
        };
    case 80:
        return [](QWidget *in) {
            // Declared without a reference, so this is a copy of the record and its fields do not
            // depend on the controller handle, which is a temporary. With no institution signed in
            // the page gets id 0 and null strings, so 0 here means "none".
            const auto kurum = KurumAuthController::bul()->currentKurum();
            return new RandevuView(QStringLiteral("kurum"),
                                   kurum ? kurum->id : 0,
                                   kurum ? kurum->kurumAdi : QString(),
                                   kurum ? kurum->email : QString(),
                                   in);
        };
    // The institution's own profile and its detail, gallery and feature pages.
    // The conversations (2, 7 and the narrow tab share one controller) and the statistics.
    case 2:
    case 7:
        // "Mesajlar" and "Tüm Mesajlar" are the same view built with the same arguments; only the
        // title and key of their rows tell them apart.
        return [](QWidget *in) { return new KurumYonetim::KurumMesajlarView(false, in); };
    case 8:
        return [](QWidget *in) { return new KurumYonetim::KurumIstatistiklerView(false, in); };
    case 24:
        return [](QWidget *in) { return new KurumYonetim::KurumVeliGorusmeView(in); };
    case 50:
        return [](QWidget *in) { return new KurumYonetim::KurumPerformansView(in); };
    case 3:
        return [](QWidget *in) { return new KurumProfilView(in); };
    case 16:
        // The place argument is an enum of the view's own class. This page and the gallery and
        // feature pages below each have a separate one, so the value cannot be shared between
        // them.
        return [](QWidget *in) { return new KurumDetayDuzenleView(KurumDetayDuzenleView::Yer::sayfa, in); };
    case 17:
        return [](QWidget *in) { return new KurumGaleriView(KurumGaleriView::Yer::sayfa, in); };
    case 18:
        return [](QWidget *in) { return new KurumOzelliklerView(KurumOzelliklerView::Yer::sayfa, in); };
    default:
        // An entry without a case still yields a working factory, so a row may be added to the
        // list before its page exists.
        return yakinda(title);
    }
}
} // namespace

// Scans the list from the top and returns the first row with this index. For example, 57 gives
// "LGS Deneme", while the gap 4 or a negative index runs through the whole list and gives "Panel".
QString KurumHomePages::titleFor(int index)
{
    for (const Entry &e : kEntries) {
        if (e.index == index)
            return QString::fromUtf8(e.title);
    }
    return QStringLiteral("Panel");
}

// Copies what the question bank needs into a value of its own, so the result stays as it was when
// the institution record changes later. Callers that want the current institution have to ask
// again, as the page factory does on each opening.
std::optional<SoruBankasiKullanici> KurumHomePages::soruBankasiKullanicisi()
{
    const std::optional<KurumModel> &kurum = KurumAuthController::bul()->currentKurum();
    if (!kurum)
        return std::nullopt;
    SoruBankasiKullanici k;
    k.id = kurum->id;
    k.ad = kurum->kurumAdi;
    // The same id goes into both fields because the institution acts here as the user and as the
    // institution that user belongs to.
    k.kurumId = kurum->id;
    return k;
}

// Joins each row with its factory, keeping the order of the list. The result is a value with no
// link to the signed-in account, so it can be made before anyone has signed in.
HomePageTable KurumHomePages::table()
{
    QList<HomePage> pages;
    for (const Entry &e : kEntries) {
        const QString title = QString::fromUtf8(e.title);
        pages.append({e.index, title, QString::fromLatin1(e.key), factoryOf(e.index, title)});
    }
    // The extra page after the list has index -1, which no row uses, and opens the dashboard. Its
    // title "Panel" is the one titleFor gives for an unknown index, so the two have to be changed
    // together. The empty title passed to factoryOf is harmless because case 0 does not read it.
    return {pages,
            {-1, QStringLiteral("Panel"), QStringLiteral("dashboard"), factoryOf(0, QString())}};
}
