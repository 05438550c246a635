/*
 * Describes a payments page of three tabs: all payments, the overdue ones and statistics. sayfa()
 * names three reads whose results are stored under the keys below, and the tabs, headers and
 * charts look them up by those keys when they are drawn. The first tab is drawn with odemeKarti(),
 * while the other two bring a nested page description of their own. Taking a payment is one action
 * made by alma() and registered under the same key both on the page and on the overdue tab.
 * Category and state names and colours come from two shared code tables, and amounts pass through
 * tutarOf(), so a value that is not finite counts as zero everywhere.
 */
#include "kurum_odeme_view.h"

#include "finans/finans_utils.h"

#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_finans_api_service.h"
#include "theme/renkler.h"

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {
// A read stores its result under one of these names and the tabs find it by the same name, so a
// name changes for both at once.
const QString kOdemeler = QStringLiteral("odemeler");
const QString kGeciken = QStringLiteral("geciken");
const QString kOdemeIstatistik = QStringLiteral("istatistik");
const QString kKategoriler = QStringLiteral("kategoriler");
const QString kKategori = QStringLiteral("kategori");
const QString kDurum = QStringLiteral("durum");
// Joins the button on a payment card and the tap on an overdue row to the action in
// `satirEylemleri`.
const QString kAl = QStringLiteral("al");
const QColor kGecikenZemin{0xFFFFEBEE};

// A payment with no state counts as waiting, so it takes that state's colour and icon and still
// offers its payment button. Any other value is turned into text, even if it is not a string.
QString odemeDurumu(const Json &r)
{
    const Json &d = json::member(r, "durum");
    return d.is_null() ? QStringLiteral("bekliyor") : json::toString(d);
}

// A single NaN would otherwise spread through the overdue total, and it would pass through
// std::clamp unchanged into a bar's share.
double tutarOf(const Json &r, std::string_view anahtar)
{
    const double v = json::doubleAt(r, anahtar);
    return std::isfinite(v) ? v : 0.0;
}

Form alFormu()
{
    Form f;
    f.baslik = QStringLiteral("Ödeme Al");
    // Builds the title from the tapped row, so the dialog names whose payment is being taken.
    f.baslikMetni = [](const Json &satir) -> QString {
        return QStringLiteral("Ödeme Al - ") + metinYaDaTire(satir, "ad_soyad");
    };
    f.onay = QStringLiteral("Kaydet");
    f.alanlar = {
        {.tur = AlanTuru::tutar,
         .anahtar = QStringLiteral("tutar"),
         .etiket = QStringLiteral("Tutar"),
         .ipucu = QStringLiteral("₺"),
         .zorunlu = QStringLiteral("Tutar girin"),
         .retMetni = QStringLiteral("Tutar 0'dan büyük bir sayı olmalı.")},
        {.tur = AlanTuru::secim,
         .anahtar = QStringLiteral("odeme_yontemi"),
         .etiket = QStringLiteral("Ödeme Yöntemi"),
         .baslangic = QStringLiteral("nakit"),
         .secenekler = {{QStringLiteral("nakit"), QStringLiteral("Nakit")},
                        {QStringLiteral("kart"), QStringLiteral("Kredi Kartı")},
                        {QStringLiteral("havale"), QStringLiteral("Havale/EFT")}}},
    };
    // Looks at the value itself, beyond the field's own test that something was entered: an amount
    // of 0 is refused with this text.
    f.denetle = sifirdanBuyuk(QStringLiteral("tutar"),
                              QStringLiteral("Tutar 0'dan büyük bir sayı olmalı."));
    return f;
}

// Returns a fresh action on each call, so the page and the overdue tab each hold their own copy
// with the same form, request and messages.
SatirEylemi alma()
{
    SatirEylemi e;
    e.form = alFormu();
    e.gonderim = {.istek = [](const Json &g) { return KurumFinansApiService::odemeAl(g); },
                  .basari = QStringLiteral("Ödeme alındı"),
                  // The record's id goes as `odeme_id`, in the service's order.
                  .hazirla = [](Json &g) -> std::optional<QString> {
                      // The right side is built completely before `g` is overwritten, so the old
                      // members can still be read here. Anything else the object held is dropped.
                      g = Json{{"kurum_id", json::member(g, "kurum_id")},
                               {"odeme_id", json::member(g, "id")},
                               {"tutar", json::member(g, "tutar")},
                               {"odeme_yontemi", json::member(g, "odeme_yontemi")}};
                      return std::nullopt;
                  },
                  .basariBasligi = QStringLiteral("Başarılı")};
    return e;
}

SayfaIsi bilgiVer(QString metin)
{
    // The text is captured by copy because the job runs long after bilgiVer() has returned. The
    // widget is not used, which is why a caller may pass nullptr.
    return [metin](KurumListeController &c, QWidget *) {
        OfisBildirim::goster(c.bildirimStili(), OfisBildirim::Tur::bilgi, metin);
    };
}

Sayfa gecikenSekmesi()
{
    Sayfa s = sekmeGovdesi();
    s.ust.ikon = MaterialIcon::warning;
    s.ust.baslik = QStringLiteral("Geciken Ödemeler");
    s.ust.renk = Renkler::kirmizi800;
    s.ust.ikinciRenk = Renkler::kirmizi300;
    s.ust.listeler = {kGeciken};
    s.ust.metin = [](KurumListeController &c) -> QString {
        // The first call finds the list and the second reads its present rows. The count and the
        // total beside it both come from these rows, so they agree with the cards below.
        return QString::number(c.liste(kGeciken)().size()) + QStringLiteral(" kayıt");
    };
    s.ust.sag = [](KurumListeController &c) {
        return std::pair{
            QStringLiteral("Toplam"),
            FinansUtils::formatTL(KurumOdemeView::gecikenToplami(c.liste(kGeciken)()))};
    };
    Bolum hatirlat;
    hatirlat.isDugmesi
        = {.etiket = QStringLiteral("Tüm Velilere Hatırlatma Gönder"),
           .ikon = MaterialIcon::notificationsActive,
           .renk = Renkler::turuncu,
           .ad = QStringLiteral("hatirlatmaDugmesi"),
           .calistir = [](KurumListeController &c) -> QCoro::Task<bool> {
               OfisBildirim::goster(c.bildirimStili(),
                                    OfisBildirim::Tur::bilgi,
                                    QStringLiteral("Hatırlatma gönderme geliştiriliyor"));
               co_return true;
           }};
    Bolum liste{.liste = kGeciken,
                .kart = &KurumOdemeView::gecikenKarti,
                .bosMetin = QStringLiteral("Geciken ödeme bulunmuyor")};
    // gecikenKarti() gives its card no button, so the tap is the way to take a payment on this
    // tab. The key must be one registered on this nested page, as is done below.
    liste.dokunma = kAl;
    s.bolumler = {hatirlat, liste};
    s.satirEylemleri.insert(kAl, alma());
    return s;
}

Sayfa istatistikSekmesi()
{
    Sayfa s = sekmeGovdesi();
    const auto tl = [](double v) {
        return FinansUtils::formatTL(v);
    };
    // Each tile names a dotted path into the statistics map, so `genel.toplam_borc` is the member
    // `toplam_borc` inside `genel`.
    s.ozet = {
        {.etiket = QStringLiteral("Toplam Borç"),
         .renk = Renkler::mavi,
         .ikon = MaterialIcon::accountBalance,
         .yol = QStringLiteral("genel.toplam_borc"),
         .harita = kOdemeIstatistik,
         .bicim = tl},
        {.etiket = QStringLiteral("Tahsilat"),
         .renk = Renkler::yesil,
         .ikon = MaterialIcon::payments,
         .yol = QStringLiteral("genel.toplam_tahsilat"),
         .harita = kOdemeIstatistik,
         .bicim = tl},
        {.etiket = QStringLiteral("Bekleyen Tutar"),
         .renk = Renkler::turuncu,
         .ikon = MaterialIcon::hourglassEmpty,
         .yol = QStringLiteral("genel.bekleyen_tutar"),
         .harita = kOdemeIstatistik,
         .bicim = tl},
    };
    // This list has no read of its own; sayfa() fills it from the `kategori_dagilim` part of the
    // statistics reply.
    Bolum kategori{.baslik = QStringLiteral("Kategori Dağılımı"),
                   .liste = kKategoriler,
                   .kart = &KurumOdemeView::kategoriKarti};
    Bolum trend{.baslik = QStringLiteral("Aylık Tahsilat Trendi")};
    trend.harita = kOdemeIstatistik;
    trend.ikon = MaterialIcon::barChart;
    trend.sutunlar = true;
    trend.renk = Renkler::mavi;
    trend.boy = 150;
    trend.cubukGenisligi = 30;
    trend.degerUstte = true;
    // Reads the map when the chart asks for its bars, because nothing is loaded yet when this
    // description is built.
    trend.cubuklar = [](const KurumListeController &c) {
        return KurumOdemeView::trendCubuklari(c.haritaDegeri(kOdemeIstatistik));
    };
    s.bolumler = {kategori, trend};
    return s;
}
} // namespace

// Built once on the first call. The cards and the category filter both draw on it, and the filter
// compares these codes with a row's `kategori`, so they must be spelled as the rows spell them.
const KodTablosu &KurumOdemeView::kategoriler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("egitim_ucreti"), QStringLiteral("Eğitim Ücreti"), Renkler::mavi, {}},
            {QStringLiteral("kayit_ucreti"), QStringLiteral("Kayıt Ücreti"), Renkler::mor, {}},
            {QStringLiteral("kitap"), QStringLiteral("Kitap/Materyal"), Renkler::mor, {}},
            {QStringLiteral("yemek"), QStringLiteral("Yemek"), Renkler::turuncu, {}},
            {QStringLiteral("servis"), QStringLiteral("Servis"), Renkler::yesil, {}},
            {QStringLiteral("etut"), QStringLiteral("Etüt"), Renkler::mor, {}},
            {QStringLiteral("kurs"), QStringLiteral("Kurs"), Renkler::mor, {}},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), Renkler::mor, {}},
        },
        {},
        Renkler::mor);
    return t;
}

// These codes also supply the values of the state filter, which goes out with the list request, so
// they have to be the codes the service uses.
const KodTablosu &KurumOdemeView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("bekliyor"),
             QStringLiteral("Bekliyor"),
             Renkler::kirmizi,
             MaterialIcon::pending},
            {QStringLiteral("kismi_odendi"),
             QStringLiteral("Kısmi Ödendi"),
             Renkler::turuncu,
             MaterialIcon::timelapse},
            {QStringLiteral("odendi"),
             QStringLiteral("Ödendi"),
             Renkler::yesil,
             MaterialIcon::checkCircle},
        },
        MaterialIcon::pending,
        Renkler::kirmizi);
    return t;
}

Kart KurumOdemeView::odemeKarti(const Json &r)
{
    const QString durum = odemeDurumu(r);
    const QColor renk = durumlar().renk(durum);
    const double net = tutarOf(r, "net_tutar");
    const double odenen = tutarOf(r, "odenen_tutar");
    Kart k;
    k.id = satirId(r);
    k.rozet = durumlar().ikon(durum);
    k.rozetRenk = renk;
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.satirlar = {{{{{},
                     metinYaDaTire(r, "sinif") + QStringLiteral(" • ")
                         + kategoriler().etiket(json::stringAt(r, "kategori")),
                     {}}}},
                  {{{MaterialIcon::event,
                     QStringLiteral("Son Ödeme: ") + metinYaDaTire(r, "son_odeme_tarihi"),
                     {}}}}};
    // The large figure is what is left to pay and the one below it the whole: net 1000 with 250
    // paid shows 750 over 1000.
    k.deger = FinansUtils::formatTL(net - odenen);
    k.degerRenk = renk;
    k.degerAlt = QStringLiteral("/ ") + FinansUtils::formatTL(net);
    // The test avoids a division by zero for a payment with no net amount. With net 1000, 250 paid
    // gives 0.25, and 1200 paid would give 1.2 but is held at 1 so the bar stays within its track.
    k.pay = net > 0 ? std::clamp(odenen / net, 0.0, 1.0) : 0.0;
    k.payRenk = renk;
    // Decided by the state and not by the amounts, so a partly paid, unknown or missing state
    // keeps the button.
    if (durum != u"odendi")
        k.altDugmeler = {{QStringLiteral("Ödeme Al"), MaterialIcon::payments, renk, kAl}};
    return k;
}

Kart KurumOdemeView::gecikenKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.kutu = 44;
    k.kutuUst = QString::number(json::intAt(r, "gecikme_gun"));
    k.kutuAlt = QStringLiteral("gün");
    k.rozetRenk = Renkler::kirmizi;
    k.plaka = true;
    k.zemin = Renkler::kirmizi;
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.satirlar = {{{{{},
                     metinYaDaTire(r, "sinif") + QStringLiteral(" • ")
                         + kategoriler().etiket(json::stringAt(r, "kategori")),
                     {}}}}};
    // The debt is taken as the service states it, not worked out from net and paid as in
    // odemeKarti(). gecikenToplami() adds the same member, so the header's total is the sum of
    // these figures.
    k.deger = FinansUtils::formatTL(tutarOf(r, "kalan_borc"));
    k.degerRenk = Renkler::kirmizi;
    k.degerAlt = QString::number(json::intAt(r, "gecikme_gun")) + QStringLiteral(" gün");
    return k;
}

// An empty list gives 0, and a row whose amount is not finite adds nothing.
double KurumOdemeView::gecikenToplami(const QList<Json> &geciken)
{
    double toplam = 0;
    for (const Json &r : geciken)
        toplam += tutarOf(r, "kalan_borc");
    return toplam;
}

Kart KurumOdemeView::kategoriKarti(const Json &r)
{
    const double toplam = tutarOf(r, "toplam");
    const double odenen = tutarOf(r, "odenen");
    // A percentage from 0 upwards, not a share: 500 collected of 2000 gives 25. A category with no
    // total gives 0 and avoids the division.
    const double pay = toplam > 0 ? odenen / toplam * 100 : 0.0;
    const QString kod = json::stringAt(r, "kategori");
    Kart k;
    k.baslik = kategoriler().etiket(kod);
    k.deger = TurkishFormat::percentBefore(pay);
    k.degerRenk = Renkler::gri;
    k.satirlar = {{{{{}, QStringLiteral("Tahsil: ") + FinansUtils::formatTL(odenen), {}},
                    {{}, QStringLiteral("Toplam: ") + FinansUtils::formatTL(toplam), {}}}}};
    // Only the bar is limited. If 2500 is collected of 2000, the text still says 125 percent while
    // the bar stops at full.
    k.pay = std::clamp(pay / 100, 0.0, 1.0);
    k.payRenk = kategoriler().renk(kod);
    return k;
}

QString KurumOdemeView::ayEtiketi(const QString &ay)
{
    // Skips the five characters of the year and its dash, so "2030-03" becomes "03". Text of five
    // characters or fewer is returned whole, which keeps a bare "03" readable where cutting would
    // leave nothing.
    return ay.size() > 5 ? ay.mid(5) : ay;
}

QList<Cubuk> KurumOdemeView::trendCubuklari(const Json &istatistik)
{
    QList<Cubuk> out;
    const Json &l = json::member(istatistik, "aylik_trend");
    // Anything but an array, such as the null of statistics not loaded yet, is replaced by an
    // empty array. Looping over an object would instead walk its member values as if they were
    // months.
    const Json liste = l.is_array() ? l : Json::array();
    // The largest month has to be known before any bar can be scaled, hence two passes. Starting
    // from 0 means that months without a positive total leave it at 0, and the bars then get
    // height 0 with no division.
    double enBuyuk = 0;
    for (const Json &r : liste)
        enBuyuk = std::max(enBuyuk, tutarOf(r, "toplam"));
    for (const Json &r : liste) {
        const double toplam = tutarOf(r, "toplam");
        // Heights are shares of the largest month: totals of 500 and 2000 give 0.25 and 1. A
        // negative total is held at 0.
        out.append({ayEtiketi(json::stringAt(r, "ay")),
                    TurkishFormat::shortAmount(toplam),
                    enBuyuk > 0 ? std::clamp(toplam / enBuyuk, 0.0, 1.0) : 0.0,
                    Renkler::mavi});
    }
    return out;
}

Sayfa KurumOdemeView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Ödeme Takip");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::birlikte;
    s.okumalar = {
        {.liste = kOdemeler,
         .istek =
             [](const Baglam &b) {
                 // The chosen state travels with the request, so the service does this filtering,
                 // unlike the category.
                 return KurumFinansApiService::odemeListele(b.kurumId, b.filtre(kDurum));
             }},
        {.liste = kGeciken,
         .istek =
             [](const Baglam &b) {
                 // Takes the institution alone, so neither filter has any effect on the overdue
                 // rows.
                 return KurumFinansApiService::gecikenOdemeler(b.kurumId);
             }},
        {.liste = kOdemeIstatistik,
         .istek = [](const Baglam &b) { return KurumFinansApiService::odemeIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .ekHedefler = {{kKategoriler, "kategori_dagilim"}}},
    };
    // Both filters act on the payment list alone, so they are shown only on its tab. The 0 is that
    // tab's position in `sekmeler` below and has to follow it if the tabs are reordered.
    const auto ilkSekmede = [](KurumListeController &c) {
        return c.seciliSekme() == 0;
    };
    Filtre kategori{.ad = kKategori,
                    .degerler = filtreDegerleri(kategoriler()),
                    .baslik = QStringLiteral("Kategori")};
    // The list request has no category: the chip narrows the loaded rows.
    kategori.yerel = uyeEsit("kategori");
    kategori.gorunur = ilkSekmede;
    Filtre durum{
        .ad = kDurum, .degerler = filtreDegerleri(durumlar()), .baslik = QStringLiteral("Durum")};
    durum.degerler.front().renk = Renkler::kirmizi;
    durum.gorunur = ilkSekmede;
    s.filtreler = {kategori, durum};
    // The first tab gives a card function and uses this page's own actions and filters. The other
    // two give a function that builds a nested page, with its own sections and actions.
    s.sekmeler = {
        {.baslik = QStringLiteral("Ödemeler"),
         .ikon = MaterialIcon::list,
         .liste = kOdemeler,
         .kart = &odemeKarti,
         .bosMetin = QStringLiteral("Ödeme kaydı bulunamadı")},
        {.baslik = QStringLiteral("Geciken"),
         .ikon = MaterialIcon::warning,
         .liste = kGeciken,
         .sayfa = gecikenSekmesi},
        {.baslik = QStringLiteral("İstatistik"),
         .ikon = MaterialIcon::analytics,
         .liste = kOdemeIstatistik,
         .sayfa = istatistikSekmesi},
    };
    s.bosIkon = MaterialIcon::payments;
    s.dokunus = [](KurumListeController &c, const Json &) {
        bilgiVer(QStringLiteral("Ödeme detay ekranı geliştiriliyor"))(c, nullptr);
    };
    // Serves the button on the first tab's cards; the overdue tab registers its own copy under the
    // same key.
    s.satirEylemleri.insert(kAl, alma());
    s.eylemler = {{.ikon = MaterialIcon::add,
                   .ipucu = QStringLiteral("Ödeme Ekle"),
                   .bilgi = QStringLiteral("Ödeme ekleme ekranı geliştiriliyor")}};
    return s;
}

// No controller is passed along, since the requests are named in the description itself.
KurumOdemeView::KurumOdemeView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumOdemeView"));
}
