/*
 * Describes the internship page as data for OfisSayfaView to run. sayfa() names two reads made
 * with the institution's id, and each list feeds one tab, where yerKarti or atamaKarti turns a row
 * into a card. The places list has a second use as the choices of the assignment form, so both
 * depend on the same key. The add menu reaches the forms by name through formuAc, and a confirmed
 * form goes to KurumIletisimApiService as a JSON body, which the assignment form first reorders.
 */
#include "kurum_staj_view.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// These keys tie the page together: the read that fills a list, the tab that shows it and the form
// field that offers it as choices must all use the same one.
const QString kStajYerleri = QStringLiteral("yerler");
const QString kStajAtamalari = QStringLiteral("atamalar");

// The table is built on the first call and shared by every card after it, so the returned
// reference stays valid. A state such as "iptal" matches neither row and takes the fallback's
// label, colour and icon.
const KodTablosu &atamaDurumlari()
{
    // Anything but the two known states is waiting.
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), Renkler::yesil, MaterialIcon::checkCircle},
            {QStringLiteral("devam"), QStringLiteral("Devam"), Renkler::mavi, MaterialIcon::work},
        },
        {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, Fa::hourglass});
    return t;
}

// Gives the detail rows a visible "-" as their fallback, so a label such as "Telefon: " has
// something after it.
QString stajMetni(const Json &r, std::string_view anahtar)
{
    return json::stringAt(r, anahtar, QStringLiteral("-"));
}

// The slot for initials carries the number of active interns instead, and the quota becomes the
// chip: a kontenjan of 2 reads "2 kont.". The fallback of 30 days matches the starting value of
// the duration field in yerFormu, so change both together.
Kart yerKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.basHarfler = json::stringAt(r, "aktif_stajyer", QStringLiteral("0"));
    k.fotoRenk = Renkler::indigo;
    k.baslik = json::stringAt(r, "firma_adi");
    k.satirlar.append({{{{}, json::stringAt(r, "sektor") + QStringLiteral(" • ") + json::stringAt(r, "il"), {}}}});
    k.cip = json::stringAt(r, "kontenjan", QStringLiteral("0")) + QStringLiteral(" kont.");
    k.cipRenk = Renkler::indigo;
    k.acilan = {
        {{{MaterialIcon::place, QStringLiteral("Adres: ") + stajMetni(r, "adres"), {}}}, 2},
        {{{MaterialIcon::person, QStringLiteral("Yetkili: ") + stajMetni(r, "yetkili_adi"), {}}}},
        {{{MaterialIcon::phone, QStringLiteral("Telefon: ") + stajMetni(r, "yetkili_telefon"), {}}}},
        {{{MaterialIcon::mail, QStringLiteral("E-posta: ") + stajMetni(r, "yetkili_email"), {}}}},
        {{{MaterialIcon::timer,
           QStringLiteral("Staj Süresi: ") + json::stringAt(r, "staj_suresi_gun", QStringLiteral("30")) + QStringLiteral(" gün"),
           {}}}},
    };
    // The fee row exists only when ucretMetni finds a positive amount; a fee of 0 or a text such
    // as "abc" leaves the card without it.
    if (const QString ucret = KurumStajView::ucretMetni(json::member(r, "ucret")); !ucret.isEmpty())
        k.acilan.append({{{MaterialIcon::payments, QStringLiteral("Ücret: ") + ucret, {}}}});
    return k;
}

Kart atamaKarti(const Json &r)
{
    // The fallback is the same code as the table's own fallback row, so a row without a state
    // looks just like one with an unknown state.
    const QString durum = json::stringAt(r, "durum", QStringLiteral("bekliyor"));
    Kart k;
    k.id = satirId(r);
    k.rozet = atamaDurumlari().ikon(durum);
    k.rozetRenk = atamaDurumlari().renk(durum);
    k.baslik = json::stringAt(r, "ogrenci_adi");
    k.satirlar = {{{{{}, json::stringAt(r, "firma_adi"), {}}}},
                  {{{{}, json::stringAt(r, "baslangic_tarihi") + QStringLiteral(" - ") + json::stringAt(r, "bitis_tarihi"), {}}}}};
    // The class above the state's chip.
    k.degerAlt = json::stringAt(r, "sinif");
    k.cip = atamaDurumlari().etiket(durum);
    k.cipRenk = atamaDurumlari().renk(durum);
    k.cipDolu = true;
    return k;
}

// The keys double as the field names of the body sent to the service, and yerKarti reads the same
// names back. The two number fields state their default twice, as a number and as the text first
// shown (2 and "2", 30 and "30"), and the pairs must agree.
Form yerFormu()
{
    Form f;
    f.baslik = QStringLiteral("Staj Yeri Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("firma_adi"), .etiket = QStringLiteral("Firma Adı*")},
        {.anahtar = QStringLiteral("sektor"), .etiket = QStringLiteral("Sektör")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("adres"), .etiket = QStringLiteral("Adres"), .satir = 2},
        {.anahtar = QStringLiteral("il"), .etiket = QStringLiteral("İl")},
        {.anahtar = QStringLiteral("yetkili_adi"), .etiket = QStringLiteral("Yetkili Kişi")},
        {.anahtar = QStringLiteral("yetkili_telefon"), .etiket = QStringLiteral("Telefon")},
        {.anahtar = QStringLiteral("yetkili_email"), .etiket = QStringLiteral("E-posta")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kontenjan"), .etiket = QStringLiteral("Kontenjan"),
         .varsayilan = 2, .baslangic = QStringLiteral("2")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("staj_suresi_gun"), .etiket = QStringLiteral("Süre (gün)"),
         .varsayilan = 30, .baslangic = QStringLiteral("30"), .yanYana = true},
    };
    // Called last because it works on the finished field list, including the stars in the labels.
    yildizlilarZorunlu(f);
    return f;
}

// The dates are worked out anew at each call from a single reading of the clock. With today as day
// 0, the start begins at day 0 and may go up to day 365, while the end begins at day 30 with the
// same upper limit. The end's lower limit is not fixed: it names the start field, so it depends on
// the date chosen there.
Form stajAtamaFormu()
{
    const QDate bugun = Clock::now().date();
    const QString gun = QStringLiteral("yyyy-MM-dd");
    Form f;
    f.baslik = QStringLiteral("Stajyer Ata");
    f.onay = QStringLiteral("Ata");
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("staj_yeri_id"), .etiket = QStringLiteral("Staj Yeri"),
         .secenekListesi = kStajYerleri, .secenekEtiketi = "firma_adi",
         .bosListeMetni = QStringLiteral("Önce staj yeri eklemeniz gerekiyor")},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Başlangıç"),
         .baslangic = bugun.toString(gun), .enErken = bugun, .enGec = bugun.addDays(365)},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis_tarihi"), .etiket = QStringLiteral("Bitiş"),
         .baslangic = bugun.addDays(30).toString(gun), .enGec = bugun.addDays(365), .yanYana = true,
         .enErkenAlan = QStringLiteral("baslangic_tarihi"), .erkenIzler = true},
    };
    yildizlilarZorunlu(f);
    return f;
}

// Opens the page's form `ad` from its action menu.
SayfaIsi formuAc(QString ad)
{
    // The name is captured by value because the action runs long after this function has returned.
    // A widget that is not an OfisSayfaView fails the cast and nothing opens.
    return [ad](KurumListeController &, QWidget *sayfa) {
        if (auto *p = qobject_cast<OfisSayfaView *>(sayfa))
            p->formAc(ad);
    };
}
} // namespace

QString KurumStajView::ucretMetni(const Json &ucret)
{
    // The amount and its text are kept apart: the number only decides whether there is a fee, and
    // the text is what gets shown. The string " 250.5 " is trimmed, read as 250.5 and returned as
    // "250.5 ₺". Null, objects and other types leave the amount at 0 and give an empty result.
    double deger = 0;
    QString metin;
    if (ucret.is_number()) {
        deger = ucret.get<double>();
        metin = TurkishFormat::plainText(ucret);
    } else if (ucret.is_string()) {
        metin = json::toString(ucret).trimmed();
        bool ok = false;
        deger = metin.toDouble(&ok);
        if (!ok)
            deger = 0;
    }
    return deger > 0 ? metin + QStringLiteral(" ₺") : QString();
}

Sayfa KurumStajView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Staj Takibi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.bildirimUstte = true;
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::sirayla;
    // Both reads take the institution from the context they are handed, so the page description
    // itself holds no id.
    s.okumalar = {
        {kStajYerleri, [](const Baglam &b) { return KurumIletisimApiService::stajYerleriGetir(b.kurumId); }},
        {kStajAtamalari, [](const Baglam &b) { return KurumIletisimApiService::stajAtamaGetir(b.kurumId); }},
    };
    s.sekmeler = {
        {.baslik = QStringLiteral("Staj Yerleri"), .ikon = MaterialIcon::business, .liste = kStajYerleri, .sayiRozeti = true,
         .kart = yerKarti, .bosMetin = QStringLiteral("Henüz staj yeri eklenmedi")},
        {.baslik = QStringLiteral("Stajyerler"), .ikon = MaterialIcon::people, .liste = kStajAtamalari, .sayiRozeti = true,
         .kart = atamaKarti, .bosMetin = QStringLiteral("Henüz stajyer atanmadı")},
    };
    s.kart = yerKarti;
    // The names passed to formuAc must match the keys inserted into formlar below, "yer" and
    // "atama".
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Ekle"),
                   .menu = {{QStringLiteral("Staj Yeri Ekle"), formuAc(QStringLiteral("yer"))},
                            {QStringLiteral("Stajyer Ata"), formuAc(QStringLiteral("atama"))}}}};
    s.formlar.insert(QStringLiteral("yer"),
                     {yerFormu(),
                      {.istek = [](const Json &g) { return KurumIletisimApiService::stajYeriEkle(g); },
                       .basari = QStringLiteral("Staj yeri eklendi")},
                      {}});
    s.formlar.insert(QStringLiteral("atama"),
                     {stajAtamaFormu(),
                      {.istek = [](const Json &g) { return KurumIletisimApiService::stajAtamaEkle(g); },
                       .basari = QStringLiteral("Stajyer atandı"),
                       // The place goes first, as its id.
                       .hazirla = [](Json &govde) -> std::optional<QString> {
                           // Builds the body again with the institution and the place at the
                           // front. The place is read through intAt, so it is sent as a number
                           // even when the form holds it as text: "7" becomes 7.
                           Json sirali = Json::object();
                           sirali["kurum_id"] = govde["kurum_id"];
                           sirali["staj_yeri_id"] = json::intAt(govde, "staj_yeri_id");
                           for (auto it = govde.begin(); it != govde.end(); ++it) {
                               // Skips the two keys already written; without this test the loop
                               // would put the form's own staj_yeri_id back over the converted
                               // number.
                               if (!sirali.contains(it.key()))
                                   sirali[it.key()] = it.value();
                           }
                           govde = std::move(sirali);
                           return std::nullopt;
                       }},
                      {}});
    return s;
}

// sayfa() is static, so it can be called here before the object itself exists.
KurumStajView::KurumStajView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumStajView"));
}
