/*
 * Describes the canteen page as four tabs: the day's menu, the weekly menus, the stock and the
 * statistics, each fed by its own read. Replies pass through small row builders first, which add
 * marker rows or row numbers, and the card functions then turn each row into a card. Marker rows
 * carry a "_tur" value, and the card functions must test it before treating a row as a dish or a
 * stock item. The table in kategoriler() drives the add form, its body and the daily rows alike,
 * so these follow a change to it together.
 */
#include "kurum_yemekhane_view.h"

#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"


using namespace Ofis;

namespace KurumYonetim {

namespace {
// These names tie a read to the tab or section that shows its rows, and the form to the buttons
// that open it; sharing constants keeps the two ends equal.
const QString kGunluk = QStringLiteral("gunlukMenu");
const QString kHaftalik = QStringLiteral("haftalikMenuler");
const QString kStok = QStringLiteral("stok");
const QString kYemekIstatistik = QStringLiteral("istatistik");
const QString kEnBegenilen = QStringLiteral("enBegenilen");
const QString kMenuFormu = QStringLiteral("menu");
const QColor kYemekDerinTuruncu{0xFFFF5722};
const QColor kYemekAcikYesil{0xFF8BC34A};
const QColor kYemekPembe{0xFFE91E63};
const QColor kYemekKehribar{0xFFFFC107};
const QColor kYemekAcikKehribar{0xFFFFF8E1};
const QColor kYemekAcikYesilZemin{0xFFE8F5E9};
const QColor kYemekAcikKirmizi{0xFFFFEBEE};

// The kind of a daily-menu tab row, and of the stock tab's warning row.
constexpr const char *kTur = "_tur";

// The fallback is used only when the key is absent. Titles normally get a dash, while
// haftalikKart() passes an empty text for the date.
QString yemekMetni(const Json &r, const char *anahtar, const QString &eksik = QStringLiteral("-"))
{
    return json::has(r, anahtar) ? json::toString(json::member(r, anahtar)) : eksik;
}

// Keeps one decimal place, as the statistics tab does for its average, so ratings read the same
// wherever they appear.
QString birOndalik(const Json &v)
{
    return TurkishFormat::decimal(json::toDouble(v), 1);
}

// A tinted card that says something about the rows around it.
Kart notKarti(QColor zemin, IconGlyph ikon, QColor renk, const QString &baslik, const QString &alt)
{
    // No id is set, because the card stands for no stored record.
    Kart k;
    k.zemin = zemin;
    k.rozet = ikon;
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = baslik;
    k.satirlar = {{{{{}, alt, {}}}}};
    return k;
}

// The day's menu, the reply's `data` object, as the tab's rows.
void gunlukMenuSatirlari(ApiResponse &r)
{
    // A reply without data is left as it is. The rows are complete before the assignment replaces
    // the object they were read from, so the menu is not lost while it is being read.
    if (r.data)
        (*r.data)["data"] = Json(KurumYemekhaneView::menuSatirlari(r.payload()));
}

Form yemekMenuFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Menü Ekle");
    f.onay = QStringLiteral("Kaydet");
    f.basari = QStringLiteral("Menü eklendi");
    // The category code serves as the field's key, which is how menuGovdesi() finds the entered
    // text again.
    for (const QString &kod : KurumYemekhaneView::kategoriler().kodlar())
        f.alanlar.append({.anahtar = kod, .etiket = KurumYemekhaneView::kategoriler().etiket(kod)});
    return f;
}

// The body in its order: the institution, the chosen day, one object per dish.
std::optional<QString> menuGovdesi(Json &g)
{
    Json out = Json::object();
    out["kurum_id"] = json::member(g, "kurum_id");
    out["tarih"] = json::member(g, "tarih");
    // Every category gets an entry, filled in or not. A soup typed as "Mercimek" is sent as
    // "corba": {"ad": "Mercimek"}.
    for (const QString &kod : KurumYemekhaneView::kategoriler().kodlar()) {
        const std::string k = kod.toStdString();
        out[k] = Json{{"ad", json::toString(json::member(g, k)).toStdString()}};
    }
    // Replaces the form's body only once all its fields have been read.
    g = std::move(out);
    return std::nullopt;
}

// The rank stands where initials would be; rank 1 is amber and the others are grey.
Kart begenilenKarti(const Json &r, int sira)
{
    Kart k;
    k.basHarfler = QString::number(sira);
    k.fotoRenk = sira == 1 ? kYemekKehribar : Renkler::gri;
    k.baslik = yemekMetni(json::member(r, "ana_yemek"), "ad");
    k.baslikIkonu = {};
    k.deger = birOndalik(json::member(r, "ort_puan"));
    k.sagMetin = QStringLiteral("★");
    k.degerRenk = kYemekKehribar;
    return k;
}

// The figures are read from the statistics reply by path, while the ranking is a separate list
// that the same read fills from "en_begenilen" in sayfa().
Sayfa istatistikSekmesi()
{
    Sayfa s = sekmeGovdesi();
    s.ozet = {
        {.etiket = QStringLiteral("Ortalama Puan"), .renk = kYemekKehribar, .ikon = MaterialIcon::star,
         .yol = QStringLiteral("ortalama_puan"), .harita = kYemekIstatistik,
         .bicim = [](double v) { return TurkishFormat::decimal(v, 1); }},
        {.etiket = QStringLiteral("Değerlendirme"), .renk = Renkler::mavi, .ikon = MaterialIcon::rateReview,
         .yol = QStringLiteral("degerlendirme_sayisi"), .harita = kYemekIstatistik},
    };
    s.bolumler = {{.baslik = QStringLiteral("En Beğenilen Yemekler"), .liste = kEnBegenilen,
                   .bosMetin = QStringLiteral("Henüz yeterli değerlendirme yok"), .siraliKart = begenilenKarti}};
    return s;
}
} // namespace

// Built once on the first call, so the reference stays valid. The order of the entries is the
// order of the form's fields and of the dishes in the daily tab.
const KodTablosu &KurumYemekhaneView::kategoriler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("corba"), QStringLiteral("Çorba"), Renkler::turuncu, MaterialIcon::soupKitchen},
            {QStringLiteral("ana_yemek"), QStringLiteral("Ana Yemek"), Renkler::kirmizi, MaterialIcon::restaurant},
            {QStringLiteral("yan_yemek"), QStringLiteral("Yan Yemek"), Renkler::yesil, MaterialIcon::riceBowl},
            {QStringLiteral("salata"), QStringLiteral("Salata"), kYemekAcikYesil, MaterialIcon::eco},
            {QStringLiteral("tatli"), QStringLiteral("Tatlı"), kYemekPembe, MaterialIcon::cake},
            {QStringLiteral("icecek"), QStringLiteral("İçecek"), Renkler::mavi, MaterialIcon::localDrink},
        },
        MaterialIcon::restaurant);
    return t;
}

// An unknown meal code is returned unchanged, so the card shows the code and not a blank.
QString KurumYemekhaneView::ogunAdi(const QString &kod)
{
    if (kod == u"sabah")
        return QStringLiteral("Kahvaltı");
    if (kod == u"ogle")
        return QStringLiteral("Öğle Yemeği");
    if (kod == u"aksam")
        return QStringLiteral("Akşam Yemeği");
    return kod;
}

// The limit itself counts as critical: with a minimum of 5, a quantity of 5 is critical and 6 is
// not. The warning row's count and each card's colour both use this test, so they cannot disagree.
bool KurumYemekhaneView::kritik(const Json &stok)
{
    return json::toDouble(json::member(stok, "miktar")) <= json::toDouble(json::member(stok, "min_miktar"));
}

// Flattens one menu object into rows in a fixed order: the rating, the dishes by category, then
// the calorie total. A menu with a rating, a soup and a total gives three rows marked "puan",
// "yemek" and "toplam".
QList<Json> KurumYemekhaneView::menuSatirlari(const Json &menu)
{
    QList<Json> out;
    // With no menu for the day the list stays empty, which leaves the tab to its empty text and
    // its add button.
    if (!menu.is_object() || menu.empty())
        return out;
    if (json::has(menu, "ort_puan"))
        out.append(Json{{kTur, "puan"}, {"ort_puan", json::member(menu, "ort_puan")},
                        {"degerlendirme_sayisi", json::member(menu, "degerlendirme_sayisi")}});
    for (const QString &kod : kategoriler().kodlar()) {
        const Json &v = json::member(menu, kod.toStdString());
        // A category that is missing, null or an empty object gets no row, so the tab shows no
        // nameless dishes.
        if (v.is_null() || (v.is_object() && v.empty()))
            continue;
        // The dish is kept whole under "deger", since it may be an object or a plain value;
        // gunlukKart() tells them apart.
        out.append(Json{{kTur, "yemek"}, {"kod", kod.toStdString()}, {"deger", v}});
    }
    if (json::has(menu, "toplam_kalori"))
        out.append(Json{{kTur, "toplam"}, {"toplam_kalori", json::member(menu, "toplam_kalori")}});
    return out;
}

// Chooses the card by the marker that menuSatirlari() wrote: "puan" and "toplam" become tinted
// notes, and whatever remains is drawn as a dish.
Kart KurumYemekhaneView::gunlukKart(const Json &r)
{
    const QString tur = json::stringAt(r, kTur);
    Kart k;
    if (tur == u"puan")
        return notKarti(kYemekAcikKehribar, MaterialIcon::star, kYemekKehribar,
                        QStringLiteral("Ortalama Puan: ") + birOndalik(json::member(r, "ort_puan")),
                        QString::number(json::toInt(json::member(r, "degerlendirme_sayisi"))) + QStringLiteral(" değerlendirme"));
    if (tur == u"toplam")
        return notKarti(kYemekAcikYesilZemin, MaterialIcon::localFireDepartment, kYemekDerinTuruncu,
                        QStringLiteral("Toplam: ") + json::toString(json::member(r, "toplam_kalori")) + QStringLiteral(" kcal"),
                        QStringLiteral("Günlük kalori değeri"));
    const QString kod = json::stringAt(r, "kod");
    const Json &v = json::member(r, "deger");
    k.rozet = kategoriler().ikon(kod);
    k.rozetRenk = kategoriler().renk(kod);
    k.plakaDaire = true;
    // An object gives its "ad", with a dash if it has none; a plain value is itself the dish's
    // name.
    k.baslik = v.is_object() ? yemekMetni(v, "ad") : json::toString(v);
    k.satirlar = {{{{{}, kategoriler().etiket(kod), {}}}}};
    // Only the object form can carry calories, so a plain dish gets no chip.
    if (v.is_object() && json::has(v, "kalori")) {
        k.cip = json::toString(json::member(v, "kalori")) + QStringLiteral(" kcal");
        k.cipRenk = Renkler::yesil;
    }
    return k;
}

Kart KurumYemekhaneView::haftalikKart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    // The row number comes from the weekly tab's satirlar step in sayfa(), not from the service.
    k.basHarfler = json::stringAt(r, "_sira");
    k.fotoRenk = kYemekDerinTuruncu;
    k.baslik = yemekMetni(r, "tarih", {});
    // A menu that names no meal is shown as lunch.
    k.satirlar = {{{{{}, ogunAdi(json::stringAt(r, "ogun", QStringLiteral("ogle"))), {}}}}};
    // The expanded part lists just these three categories, chosen by hand, so a new entry in
    // kategoriler() does not appear here by itself.
    for (const QString &kod : {QStringLiteral("corba"), QStringLiteral("ana_yemek"), QStringLiteral("yan_yemek")}) {
        const std::string a = kod.toStdString();
        if (json::has(r, a))
            k.acilan.append({{{kategoriler().ikon(kod), yemekMetni(json::member(r, a), "ad"), {}}}});
    }
    return k;
}

// Puts one warning row ahead of the stock when something is critical: ten items with two critical
// ones give eleven rows, the first holding the count 2. Otherwise the list passes through
// unchanged.
QList<Json> KurumYemekhaneView::stokSatirlari(const QList<Json> &stok)
{
    const auto sayi = std::count_if(stok.begin(), stok.end(), [](const Json &s) { return kritik(s); });
    QList<Json> out;
    // Leaves room for the possible warning row, so the list is allocated once.
    out.reserve(stok.size() + 1);
    if (sayi > 0)
        out.append(Json{{kTur, "uyari"}, {"sayi", sayi}});
    out.append(stok);
    return out;
}

Kart KurumYemekhaneView::stokKarti(const Json &r)
{
    Kart k;
    // This must come before the stock fields are read, because the warning row has no quantity or
    // minimum to compare.
    if (json::stringAt(r, kTur) == u"uyari")
        return notKarti(kYemekAcikKirmizi, MaterialIcon::warning, Renkler::kirmizi,
                        QString::number(json::toInt(json::member(r, "sayi"))) + QStringLiteral(" ürün kritik stok seviyesinde"),
                        QStringLiteral("Stok takibi yapmanız önerilir"));
    const bool kr = kritik(r);
    const QString birim = json::stringAt(r, "birim");
    k.id = satirId(r);
    // An invalid QColor means that no tint is set, so only critical items stand out.
    k.zemin = kr ? kYemekAcikKirmizi : QColor();
    k.rozet = kr ? MaterialIcon::warning : MaterialIcon::inventory;
    k.rozetRenk = kr ? Renkler::kirmizi : Renkler::mavi;
    k.plakaDaire = true;
    k.baslik = yemekMetni(r, "ad");
    // A missing unit is named "adet" on this line.
    k.satirlar = {{{{{}, QStringLiteral("%1 • %2").arg(yemekMetni(r, "kategori"), birim.isEmpty() ? QStringLiteral("adet") : birim), {}}}}};
    k.deger = QStringLiteral("%1 %2").arg(json::toString(json::member(r, "miktar")).isEmpty() ? QStringLiteral("0")
                                                                                              : json::toString(json::member(r, "miktar")),
                                          birim);
    k.degerRenk = kr ? Renkler::kirmizi : QColor();
    // A missing minimum is shown as 0.
    k.degerAlt = QStringLiteral("Min: ") + (json::has(r, "min_miktar") ? json::toString(json::member(r, "min_miktar")) : QStringLiteral("0"));
    return k;
}

Sayfa KurumYemekhaneView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Yemekhane Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::birlikte;
    // Only the first read depends on the chosen day; the other three ask for the institution
    // alone.
    s.okumalar = {
        {.liste = kGunluk,
         .istek = [](const Baglam &b) { return KurumTesisApiService::yemekhaneMenuler(b.kurumId, b.gunMetni()); },
         .eksik = Eksik::bosaltilir,
         .bicimler = {{"data"}},
         .okunus = gunlukMenuSatirlari},
        {.liste = kHaftalik,
         .istek = [](const Baglam &b) { return KurumTesisApiService::yemekhaneHaftalikMenu(b.kurumId); },
         .eksik = Eksik::bosaltilir},
        {.liste = kStok,
         .istek = [](const Baglam &b) { return KurumTesisApiService::yemekhaneStok(b.kurumId); },
         .eksik = Eksik::bosaltilir},
        {.liste = kYemekIstatistik,
         .istek = [](const Baglam &b) { return KurumTesisApiService::yemekhaneIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .eksik = Eksik::bosaltilir,
         .ekHedefler = {{kEnBegenilen, "en_begenilen"}}},
    };
    s.sekmeler = {
        {.baslik = QStringLiteral("Günlük Menü"), .ikon = MaterialIcon::today, .liste = kGunluk, .kart = gunlukKart,
         .bosMetin = QStringLiteral("Bu tarih için menü bulunmuyor"), .bosDugmesi = QStringLiteral("Menü Ekle"),
         .bosDugmesiIkonu = MaterialIcon::add, .bosFormu = kMenuFormu},
        {.baslik = QStringLiteral("Haftalık"), .ikon = MaterialIcon::calendarViewWeek, .liste = kHaftalik,
         .kart = haftalikKart, .bosMetin = QStringLiteral("Haftalık menü bulunmuyor"),
         .satirlar = [](const QList<Json> &menuler) {
             // Works on a copy, since the rows passed in are const.
             QList<Json> out = menuler;
             for (int i = 0; i < out.size(); ++i)
                 out[i]["_sira"] = QString::number(i + 1).toStdString();
             return out;
         }},
        {.baslik = QStringLiteral("Stok"), .ikon = MaterialIcon::inventory, .liste = kStok, .kart = stokKarti,
         .bosMetin = QStringLiteral("Stok kaydı bulunmuyor"), .satirlar = stokSatirlari},
        {.baslik = QStringLiteral("İstatistik"), .ikon = MaterialIcon::analytics, .liste = kYemekIstatistik,
         .sayfa = istatistikSekmesi},
    };
    s.gunAdimi = GunAdimi::onceSonra;
    // This is the position of the daily tab in s.sekmeler, the one tab whose read uses the day;
    // reordering the tabs means changing it too.
    s.gunAdimiSekmesi = 0;
    s.filtreRengi = kYemekDerinTuruncu;
    s.eylemler = {{.ikon = MaterialIcon::addCircle, .ipucu = QStringLiteral("Menü Ekle"), .form = kMenuFormu}};
    // The dish form has no date field, so menuGovdesi() takes the day from "tarih", the key named
    // here as gunAnahtari. The two must match.
    s.formlar.insert(kMenuFormu, {yemekMenuFormu(),
                                  {.istek = [](const Json &g) { return KurumTesisApiService::yemekhaneMenuEkle(g); },
                                   .basari = QStringLiteral("Menü eklendi"),
                                   .hazirla = menuGovdesi,
                                   .basariBasligi = QStringLiteral("Başarılı"),
                                   .gunAnahtari = "tarih"},
                                  {}});
    s.bosMetin = QStringLiteral("Kayıt yok");
    return s;
}

KurumYemekhaneView::KurumYemekhaneView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumYemekhaneView"));
}

} // namespace KurumYonetim
