/*
 * Describes the vehicle page as one Ofis::Sayfa value, which the constructor hands to the
 * OfisSayfaView base. sayfa() names the reads and plugs in the local builders: aracKarti makes a
 * card from a vehicle's JSON row, aracDetayi makes the sheet from the same kind of row, and
 * aracFormu gives the fields of the add dialog. One status table serves both the card's colours
 * and the filter's values. The parts find each other through string keys such as "durum" and
 * "ekle", so a key must be changed everywhere it is used.
 */
#include "kurum_arac_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const KodTablosu &durumlar()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and drawing many cards does not rebuild the table.
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("aktif"), QStringLiteral("Aktif"), Renkler::yesil, {}},
        {QStringLiteral("serviste"), QStringLiteral("Serviste"), Renkler::mavi, {}},
        {QStringLiteral("arizali"), QStringLiteral("Arızalı"), Renkler::turuncu, {}},
        {QStringLiteral("pasif"), QStringLiteral("Pasif"), Renkler::gri, {}},
    });
    return t;
}

// The comparison is exact and case-sensitive. "binek" has no branch of its own: like an empty or
// unknown type, it ends at the plain car.
IconGlyph tipIkonu(const QString &tip)
{
    if (tip == u"otobus")
        return MaterialIcon::directionsBus;
    if (tip == u"minibus")
        return MaterialIcon::airportShuttle;
    if (tip == u"kamyon")
        return MaterialIcon::localShipping;
    return MaterialIcon::directionsCar;
}

QString markaModel(const Json &r)
{
    return json::stringAt(r, "marka") + u' ' + json::stringAt(r, "model");
}

Kart aracKarti(const Json &r)
{
    // A row without a status counts as "aktif" and one without a type as "binek", so a row holding
    // just a plate gives a green car badge and the chip "Aktif".
    const QString durum = json::stringAt(r, "durum", QStringLiteral("aktif"));
    Kart k;
    k.id = satirId(r);
    k.rozet = tipIkonu(json::stringAt(r, "tip", QStringLiteral("binek")));
    k.rozetRenk = durumlar().renk(durum);
    k.baslik = json::stringAt(r, "plaka", QStringLiteral("-"));
    k.satirlar.append({{{{}, markaModel(r), {}}}});
    if (json::has(r, "sofor_adi"))
        k.satirlar.append({{{MaterialIcon::person, json::stringAt(r, "sofor_adi"), {}}}});
    k.cip = durumlar().etiket(durum);
    k.cipRenk = durumlar().renk(durum);
    // Checked first so that a vehicle without a reading shows nothing here instead of a lone "
    // km".
    if (json::has(r, "km"))
        k.sagMetin = json::stringAt(r, "km") + QStringLiteral(" km");
    k.acilir = true;
    return k;
}

Detay aracDetayi(const Json &r)
{
    Detay d;
    d.baslik = json::stringAt(r, "plaka", QStringLiteral("-"));
    d.altBaslik = markaModel(r);
    // These two rows stay even without a value: a missing year reads "Model Yılı: -". The driver,
    // insurance and inspection rows below are left out instead.
    d.satirlar = {
        {MaterialIcon::calendarToday, QStringLiteral("Model Yılı: ") + json::stringAt(r, "model_yili", QStringLiteral("-")), {}},
        {MaterialIcon::timer, QStringLiteral("Kilometre: ") + json::stringAt(r, "km", QStringLiteral("-")) + QStringLiteral(" km"), {}},
    };
    const std::pair<const char *, QString> secimli[] = {
        {"sofor_adi", QStringLiteral("Şoför: ")},
        {"sigorta_bitis", QStringLiteral("Sigorta Bitiş: ")},
        {"muayene_bitis", QStringLiteral("Muayene Bitiş: ")},
    };
    // Runs parallel to `secimli`: index 1 pairs the security icon with sigorta_bitis. A new
    // optional row needs an entry at the same place in both arrays and a higher loop bound.
    const IconGlyph ikonlar[] = {MaterialIcon::person, MaterialIcon::security, MaterialIcon::factCheck};
    for (int i = 0; i < 3; ++i) {
        if (json::has(r, secimli[i].first))
            d.satirlar.append({ikonlar[i], secimli[i].second + json::stringAt(r, secimli[i].first), {}});
    }
    d.eylemler = {
        {QStringLiteral("Bakım"), MaterialIcon::build, false, {}, QStringLiteral("Bakım kaydı geliştiriliyor")},
        {QStringLiteral("Yakıt"), MaterialIcon::localGasStation, true, {}, QStringLiteral("Yakıt kaydı geliştiriliyor")},
    };
    return d;
}

// Only the plate carries a `zorunlu` text, so the other fields may stay blank. The codes offered
// for "tip" are the ones tipIkonu() is asked about later, so a new type belongs in both places.
Form aracFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Araç");
    f.basari = QStringLiteral("Araç eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("plaka"), .etiket = QStringLiteral("Plaka *"),
         .zorunlu = QStringLiteral("Plaka zorunludur")},
        {.anahtar = QStringLiteral("marka"), .etiket = QStringLiteral("Marka")},
        {.anahtar = QStringLiteral("model"), .etiket = QStringLiteral("Model"), .yanYana = true},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("model_yili"), .etiket = QStringLiteral("Yıl")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"), .etiket = QStringLiteral("Tip"),
         .secenekler = {{QStringLiteral("binek"), {}}, {QStringLiteral("otobus"), {}},
                        {QStringLiteral("minibus"), {}}, {QStringLiteral("kamyon"), {}}},
         .yanYana = true},
    };
    return f;
}
} // namespace

Sayfa KurumAracView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Araç Takip");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    // Set before `okumalar`, because the first read takes its key from s.liste; in the other order
    // that key would be empty.
    s.liste = QStringLiteral("araclar");
    s.sira = Sira::birlikte;
    // The lambdas capture nothing and get the institution and filter from `b`, so they remain
    // valid after the local `s` has been returned.
    s.okumalar = {
        {s.liste, [](const Baglam &b) {
             return KurumTesisApiService::aracListele(b.kurumId, b.filtre(QStringLiteral("durum")));
         }},
        {QStringLiteral("istatistik"),
         [](const Baglam &b) { return KurumTesisApiService::aracIstatistik(b.kurumId); }, Kaynak::butun},
    };
    s.arama = {.ipucu = QStringLiteral("Araç ara (plaka, marka, şoför)..."),
               .alanlar = {"plaka", "marka", "model", "sofor_adi"}};
    // The name must equal the one given to b.filtre() in the list's read, or the chosen status
    // would not reach the service.
    s.filtreler = {{QStringLiteral("durum"), filtreDegerleri(durumlar())}};
    s.ozet = {
        {QStringLiteral("Toplam"), Renkler::mavi, MaterialIcon::directionsCar, QStringLiteral("genel.toplam")},
        {QStringLiteral("Aktif"), Renkler::yesil, MaterialIcon::checkCircle, QStringLiteral("genel.aktif")},
        {QStringLiteral("Bakım"), Renkler::turuncu, MaterialIcon::build, QStringLiteral("genel.bakim_gerekli")},
    };
    s.kart = aracKarti;
    s.detay = aracDetayi;
    s.yuzen = {QStringLiteral("Araç Ekle"), MaterialIcon::add, {}, QStringLiteral("ekle")};
    s.eylemler = {{MaterialIcon::map, QStringLiteral("Harita"), {}, QStringLiteral("Harita geliştiriliyor")}};
    // "ekle" is the key that s.yuzen carries, which is how the add button and this form belong
    // together. The form's values go to aracKaydet as they come.
    s.formlar.insert(QStringLiteral("ekle"),
                     {aracFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::aracKaydet(g); }}, {}});
    s.bosMetin = QStringLiteral("Araç bulunamadı");
    s.bosIkon = MaterialIcon::directionsCar;
    return s;
}

// sayfa() runs before the base class exists, which works because it is static and touches no
// member.
KurumAracView::KurumAracView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumAracView"));
}
