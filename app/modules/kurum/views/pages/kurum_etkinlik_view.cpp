#include "kurum_etkinlik_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kEtkinlikler = QStringLiteral("etkinlikler");
const QString kEtkinlikDetayi = QStringLiteral("etkinlik_detay");

QString etkinlikKategorisi(const Json &r)
{
    return json::stringAt(r, "kategori", QStringLiteral("genel"));
}

QString katilimciMetni(const Json &r)
{
    const QString n = json::stringAt(r, "katilimci_sayisi", QStringLiteral("0"));
    if (!json::has(r, "kapasite"))
        return n + QStringLiteral(" katılımcı");
    return n + QStringLiteral(" / ") + json::stringAt(r, "kapasite");
}
} // namespace

namespace KurumYonetim {

const KodTablosu &KurumEtkinlikView::kategoriler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("genel"), QStringLiteral("Genel"), Renkler::koyuMor, MaterialIcon::event},
            {QStringLiteral("egitim"), QStringLiteral("Eğitim"), Renkler::mavi, MaterialIcon::school},
            {QStringLiteral("sosyal"), QStringLiteral("Sosyal"), Renkler::mor, MaterialIcon::groups},
            {QStringLiteral("kultur"), QStringLiteral("Kültür"), Renkler::turuncu, MaterialIcon::theaterComedy},
            {QStringLiteral("spor"), QStringLiteral("Spor"), Renkler::yesil, MaterialIcon::sports},
            {QStringLiteral("bilim"), QStringLiteral("Bilim"), Renkler::camgobegi, MaterialIcon::science},
            {QStringLiteral("sanat"), QStringLiteral("Sanat"), Renkler::pembe, MaterialIcon::palette},
        },
        MaterialIcon::event, Renkler::koyuMor);
    return t;
}

const KodTablosu &KurumEtkinlikView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("planli"), QStringLiteral("Planlı"), Renkler::mavi, {}},
        {QStringLiteral("devam"), QStringLiteral("Devam Ediyor"), Renkler::yesil, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), Renkler::gri, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal"), Renkler::kirmizi, {}},
    });
    return t;
}

Kart KurumEtkinlikView::kart(const Json &r)
{
    const QString kod = etkinlikKategorisi(r);
    const QString durum = json::stringAt(r, "durum", QStringLiteral("planli"));
    Kart k;
    k.id = satirId(r);
    k.rozet = kategoriler().ikon(kod);
    k.rozetRenk = kategoriler().renk(kod);
    k.baslik = metinYaDaTire(r, "ad");
    k.satirlar.append({{{{}, kategoriler().etiket(kod), {}}}});
    Satir zaman{{{MaterialIcon::calendarToday, metinYaDaTire(r, "baslangic_tarihi"), {}}}};
    if (json::has(r, "baslangic_saati"))
        zaman.parcalar.append({MaterialIcon::accessTime, json::stringAt(r, "baslangic_saati"), {}});
    k.satirlar.append(zaman);
    Satir yer;
    if (!json::stringAt(r, "konum").isEmpty())
        yer.parcalar.append({MaterialIcon::place, json::stringAt(r, "konum"), {}});
    yer.parcalar.append({MaterialIcon::groups, katilimciMetni(r), {}});
    k.satirlar.append(yer);
    k.cip = durumlar().etiket(durum);
    k.cipRenk = durumlar().renk(durum);
    k.acilir = true;
    return k;
}

Kart KurumEtkinlikView::yaklasanKarti(const Json &r)
{
    const QString kod = etkinlikKategorisi(r);
    Kart k;
    k.zemin = kategoriler().renk(kod);
    k.baslikIkonu = kategoriler().ikon(kod);
    k.baslikIkonRenk = kategoriler().renk(kod);
    k.baslik = metinYaDaTire(r, "ad");
    k.satirlar = {{{{MaterialIcon::calendarToday, metinYaDaTire(r, "baslangic_tarihi"), {}}}},
                  {{{MaterialIcon::place, metinYaDaTire(r, "konum"), {}}}}};
    return k;
}

Detay KurumEtkinlikView::detay(const Json &satir, const Json &okunan)
{
    const Json &r = okunan.is_object() && !okunan.empty() ? okunan : satir;
    Detay d;
    d.baslik = metinYaDaTire(r, "ad");
    if (json::has(r, "aciklama"))
        d.altBaslik = json::stringAt(r, "aciklama");
    d.satirlar = {
        {MaterialIcon::calendarToday,
         metinYaDaTire(r, "baslangic_tarihi") + u' ' + json::stringAt(r, "baslangic_saati"), {}},
        {MaterialIcon::place, metinYaDaTire(r, "konum"), {}},
        {MaterialIcon::groups, json::stringAt(r, "katilimci_sayisi", QStringLiteral("0")) + QStringLiteral(" katılımcı"), {}},
    };
    if (const Json &liste = json::member(r, "katilimcilar"); liste.is_array() && !liste.empty()) {
        d.cipBasligi = QStringLiteral("Katılımcılar");
        d.cipHarfi = true;
        for (const Json &p : liste)
            d.cipler.append({{}, metinYaDaTire(p, "ad_soyad"), Renkler::mor});
    }
    d.eylemler = {{QStringLiteral("Katılımcı Ekle"), MaterialIcon::personAdd, true, QStringLiteral("katilimci")}};
    return d;
}

std::optional<QString> KurumEtkinlikView::katilimciHazirla(Json &govde)
{
    Json g = Json::object();
    g["etkinlik_id"] = json::member(govde, "id");
    g["ad_soyad"] = json::stringAt(govde, "ad_soyad").toStdString();
    g["telefon"] = json::stringAt(govde, "telefon").toStdString();
    govde = std::move(g);
    return std::nullopt;
}

Sayfa KurumEtkinlikView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Etkinlik Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    s.liste = kEtkinlikler;
    s.sira = Sira::birlikte;
    s.okumalar = {
        {s.liste,
         [](const Baglam &b) {
             return KurumIletisimApiService::etkinlikler(b.kurumId, b.filtre(QStringLiteral("kategori")),
                                                         b.filtre(QStringLiteral("durum")));
         }},
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumIletisimApiService::etkinlikIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .ekHedefler = {{QStringLiteral("yaklasan"), "yaklasan"}}},
        {.liste = kEtkinlikDetayi,
         .kaynak = Kaynak::butun,
         .uye = "data",
         .eksik = Eksik::bosaltilir,
         .parametreli = [](const Baglam &b, const Json &id) {
             return KurumIletisimApiService::etkinlikDetay(b.kurumId, json::toInt(id));
         }},
    };
    s.ozet = {
        {QStringLiteral("Toplam"), Renkler::mavi, MaterialIcon::event, QStringLiteral("etkinlik_ozet.toplam")},
        {QStringLiteral("Planlı"), Renkler::turuncu, MaterialIcon::schedule, QStringLiteral("etkinlik_ozet.planli")},
        {QStringLiteral("Katılımcı"), Renkler::yesil, MaterialIcon::groups, QStringLiteral("toplam_katilimci")},
    };
    s.filtreler = {{QStringLiteral("kategori"), filtreDegerleri(kategoriler())},
                   {QStringLiteral("durum"), filtreDegerleri(durumlar())}};
    s.serit = {QStringLiteral("Yaklaşan Etkinlikler"), QStringLiteral("yaklasan"), yaklasanKarti, 200};
    s.kart = kart;
    s.detay = [](const Json &r) {
        Detay d = detay(r, Json());
        d.okuma = kEtkinlikDetayi;
        d.okundu = detay;
        return d;
    };
    SatirEylemi katilimci;
    Form kf;
    kf.baslik = QStringLiteral("Katılımcı Ekle");
    kf.basari = QStringLiteral("Katılımcı eklendi");
    kf.alanlar = {
        {.anahtar = QStringLiteral("ad_soyad"), .etiket = QStringLiteral("Ad Soyad")},
        {.anahtar = QStringLiteral("telefon"), .etiket = QStringLiteral("Telefon"), .yalnizRakam = true},
    };
    katilimci.form = kf;
    katilimci.gonderim.istek = [](const Json &g) { return KurumIletisimApiService::etkinlikKatilimciEkle(g); };
    katilimci.gonderim.basari = kf.basari;
    katilimci.gonderim.kurumIdYaz = false;
    katilimci.gonderim.bildirim = Bildirim::notrAlt;
    katilimci.gonderim.hazirla = katilimciHazirla;
    s.satirEylemleri = {{QStringLiteral("katilimci"), katilimci}};
    s.eylemler = {
        {MaterialIcon::calendarMonth, QStringLiteral("Takvim"), {}, QStringLiteral("Takvim görünümü geliştiriliyor")},
        {MaterialIcon::add, QStringLiteral("Etkinlik Ekle"), QStringLiteral("ekle")},
    };
    s.bosDugmesi = {QStringLiteral("Etkinlik Ekle"), MaterialIcon::add, {}, QStringLiteral("ekle")};
    Form f;
    f.baslik = QStringLiteral("Yeni Etkinlik");
    f.onay = QStringLiteral("Oluştur");
    f.basari = QStringLiteral("Etkinlik oluşturuldu");
    QList<Secenek> kodlar;
    for (const QString &kod : kategoriler().kodlar())
        kodlar.append({kod, kategoriler().etiket(kod)});
    const QDate bugun = Clock::now().date();
    f.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Etkinlik Adı")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("genel"), .secenekler = kodlar},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Tarih"),
         .enErken = bugun, .enGec = bugun.addDays(365)},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("baslangic_saati"), .etiket = QStringLiteral("Saat"),
         .baslangic = QStringLiteral("10:00"), .yanYana = true},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kapasite"), .etiket = QStringLiteral("Kapasite (opsiyonel)")},
    };
    f.acilis = [](Girdi &g, const Json &) {
        g[QStringLiteral("baslangic_tarihi")] = Clock::now().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    };
    s.formlar.insert(QStringLiteral("ekle"),
                     {f, {.istek = [](const Json &g) { return KurumIletisimApiService::etkinlikEkle(g); }}, {}});
    s.bosMetin = QStringLiteral("Etkinlik bulunamadı");
    s.bosIkon = MaterialIcon::eventBusy;
    return s;
}

KurumEtkinlikView::KurumEtkinlikView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumEtkinlikView"));
}

} // namespace KurumYonetim
