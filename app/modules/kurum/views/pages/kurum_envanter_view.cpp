#include "kurum_envanter_view.h"

#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kEnvanterListesi = QStringLiteral("envanter");
const QString kEnvanterKategorileri = QStringLiteral("kategoriler");

const KodTablosu &envanterDurumlari()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("aktif"), QStringLiteral("Aktif"), Renkler::yesil, {}},
        {QStringLiteral("arizali"), QStringLiteral("Arızalı"), Renkler::turuncu, {}},
        {QStringLiteral("bakim"), QStringLiteral("Bakımda"), Renkler::mavi, {}},
        {QStringLiteral("hurda"), QStringLiteral("Hurda"), Renkler::kirmizi, {}},
    });
    return t;
}

// A member as text; present but empty stays empty, missing is null.
std::optional<QString> envanterUyesi(const Json &r, const char *anahtar)
{
    if (!r.is_object() || !r.contains(anahtar) || r[anahtar].is_null())
        return std::nullopt;
    return json::toString(r[anahtar]);
}

qint64 envanterAdedi(const Json &r)
{
    const Json &adet = json::member(r, "adet");
    return adet.is_null() ? 1 : json::toInt(adet);
}

Form envanterFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Envanter");
    f.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Ad *")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori_id"), .etiket = QStringLiteral("Kategori"),
         .varsayilan = Json(nullptr), .secenekListesi = kEnvanterKategorileri, .bosBaslar = true},
        {.anahtar = QStringLiteral("barkod"), .etiket = QStringLiteral("Barkod")},
        {.anahtar = QStringLiteral("seri_no"), .etiket = QStringLiteral("Seri No")},
        {.anahtar = QStringLiteral("marka"), .etiket = QStringLiteral("Marka")},
        {.anahtar = QStringLiteral("model"), .etiket = QStringLiteral("Model"), .yanYana = true},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("birim_fiyat"), .etiket = QStringLiteral("Birim Fiyat"),
         .ipucu = QStringLiteral("₺"), .varsayilan = 0},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("adet"), .etiket = QStringLiteral("Adet"), .varsayilan = 1,
         .baslangic = QStringLiteral("1"), .yanYana = true},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum")},
    };
    f.alanlar.front().zorunlu = QStringLiteral("Ad zorunludur");
    return f;
}
} // namespace

IconGlyph KurumEnvanterView::kategoriIkonu(const QString &kategoriAdi)
{
    const QString ad = TurkishText::simpleLower(kategoriAdi);
    const std::pair<QStringList, IconGlyph> kurallar[] = {
        {{QStringLiteral("bilgisayar"), QStringLiteral("teknoloji")}, MaterialIcon::computer},
        {{QStringLiteral("mobilya")}, MaterialIcon::chair},
        {{QStringLiteral("elektronik")}, MaterialIcon::electricalServices},
        {{QStringLiteral("ofis")}, MaterialIcon::work},
        {{QStringLiteral("spor")}, MaterialIcon::sportsSoccer},
    };
    for (const auto &[parcalar, ikon] : kurallar) {
        for (const QString &p : parcalar) {
            if (ad.contains(p))
                return ikon;
        }
    }
    return MaterialIcon::inventory;
}

double KurumEnvanterView::toplamDeger(const Json &r)
{
    return json::toDouble(json::member(r, "birim_fiyat")) * double(envanterAdedi(r));
}

Kart KurumEnvanterView::kart(const Json &r)
{
    const QString durum = json::stringAt(r, "durum", QStringLiteral("aktif"));
    const QColor renk = envanterDurumlari().renk(durum);
    Kart k;
    k.id = satirId(r);
    k.rozet = kategoriIkonu(json::toString(json::member(r, "kategori_adi")));
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = envanterUyesi(r, "ad").value_or(QStringLiteral("-"));
    QStringList marka;
    for (const char *a : {"marka", "model"}) {
        if (const auto v = envanterUyesi(r, a))
            marka << *v;
    }
    k.satirlar.append({{{{}, marka.join(u' '), {}}}});
    if (const auto kod = envanterUyesi(r, "barkod") ? envanterUyesi(r, "barkod") : envanterUyesi(r, "seri_no"))
        k.satirlar.append({{{{}, *kod, Renkler::gri}}});
    k.cip = envanterDurumlari().etiket(durum);
    k.cipRenk = renk;
    k.degerAlt = QStringLiteral("%1 adet").arg(envanterAdedi(r));
    k.deger = TurkishFormat::money(toplamDeger(r));
    k.acilir = true;
    return k;
}

Detay KurumEnvanterView::detay(const Json &r)
{
    const QString durum = json::stringAt(r, "durum");
    Detay d;
    d.baslik = envanterUyesi(r, "ad").value_or(QStringLiteral("-"));
    d.altBaslik = durum.isEmpty() ? QString() : envanterDurumlari().etiket(durum);
    const auto satir = [&](IconGlyph ikon, const QString &etiket, const QString &metin) {
        d.satirlar.append({ikon, etiket + metin, {}});
    };
    const auto istege = [&](IconGlyph ikon, const QString &etiket, const char *anahtar) {
        if (const auto v = envanterUyesi(r, anahtar))
            satir(ikon, etiket, *v);
    };
    satir(MaterialIcon::folder, QStringLiteral("Kategori: "), envanterUyesi(r, "kategori_adi").value_or(QStringLiteral("-")));
    istege(MaterialIcon::business, QStringLiteral("Marka: "), "marka");
    istege(MaterialIcon::info, QStringLiteral("Model: "), "model");
    istege(MaterialIcon::numbers, QStringLiteral("Barkod: "), "barkod");
    istege(MaterialIcon::numbers, QStringLiteral("Seri No: "), "seri_no");
    satir(MaterialIcon::inventory, QStringLiteral("Adet: "), QString::number(envanterAdedi(r)));
    satir(MaterialIcon::payments, QStringLiteral("Birim Fiyat: "),
          TurkishFormat::money(json::toDouble(json::member(r, "birim_fiyat"))));
    istege(MaterialIcon::place, QStringLiteral("Konum: "), "konum");
    istege(MaterialIcon::person, QStringLiteral("Zimmetli: "), "zimmetli_kisi");
    istege(MaterialIcon::verified, QStringLiteral("Garanti Bitiş: "), "garanti_bitis");
    d.eylemler = {
        {QStringLiteral("Zimmet"), MaterialIcon::badge, false, {}, QStringLiteral("Zimmet işlemi geliştiriliyor")},
        {QStringLiteral("Düzenle"), MaterialIcon::edit, true, {}, QStringLiteral("Düzenleme ekranı geliştiriliyor")},
    };
    return d;
}

Sayfa KurumEnvanterView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Envanter / Demirbaş");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Kurum")};
    s.liste = kEnvanterListesi;
    s.sira = Sira::birlikte;
    s.okumalar = {
        {.liste = kEnvanterListesi,
         .istek =
             [](const Baglam &b) {
                 return KurumTesisApiService::envanterListele(b.kurumId, b.filtre(QStringLiteral("kategori")),
                                                             b.filtre(QStringLiteral("durum")),
                                                             b.filtre(QStringLiteral("arama")));
             }},
        {.liste = kEnvanterKategorileri,
         .istek = [](const Baglam &b) { return KurumTesisApiService::envanterKategoriler(b.kurumId); }},
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::envanterIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun},
    };
    s.arama = {.ipucu = QStringLiteral("Envanter ara (ad, barkod, seri no)..."),
               .parametre = QStringLiteral("arama"),
               .yazildigiGibi = true,
               .tetik = AramaTetigi::enter};
    Filtre kategori{QStringLiteral("kategori"), {{kTumu, kTumu, Renkler::indigo}}};
    kategori.degerListesi = kEnvanterKategorileri;
    kategori.degerEtiketi = [](const Json &r) { return envanterUyesi(r, "ad").value_or(QStringLiteral("-")); };
    s.filtreler = {kategori, {QStringLiteral("durum"), filtreDegerleri(envanterDurumlari())}};
    s.ozet = {
        {.etiket = QStringLiteral("Toplam"), .renk = Renkler::indigo, .ikon = MaterialIcon::inventory,
         .yol = QStringLiteral("genel.toplam")},
        {.etiket = QStringLiteral("Aktif"), .renk = Renkler::indigo, .ikon = MaterialIcon::checkCircle,
         .yol = QStringLiteral("genel.aktif")},
        {.etiket = QStringLiteral("Değer"), .renk = Renkler::indigo, .ikon = MaterialIcon::payments,
         .yol = QStringLiteral("genel.toplam_deger"), .bicim = [](double v) { return TurkishFormat::money(v); }},
    };
    s.ozetGradyani = Renkler::indigo;
    s.kart = kart;
    s.detay = detay;
    s.eylemler = {
        {.ikon = MaterialIcon::qrCodeScanner, .ipucu = QStringLiteral("Barkod Tara"), .bilgi = QStringLiteral("Barkod tarama geliştiriliyor")},
        {.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Ekle"), .form = QStringLiteral("ekle")},
    };
    s.formlar.insert(QStringLiteral("ekle"),
                     {envanterFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::envanterEkle(g); },
                       .basari = QStringLiteral("Envanter eklendi"),
                       // The chosen category goes out as its id, none as null.
                       .hazirla = [](Json &govde) -> std::optional<QString> {
                           const Json &k = json::member(govde, "kategori_id");
                           govde["kategori_id"] = json::toString(k).isEmpty() ? Json(nullptr) : Json(json::toInt(k));
                           return std::nullopt;
                       }},
                      {}});
    s.bosMetin = QStringLiteral("Envanter bulunamadı");
    s.bosIkon = MaterialIcon::inventory;
    return s;
}

KurumEnvanterView::KurumEnvanterView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumEnvanterView"));
}
