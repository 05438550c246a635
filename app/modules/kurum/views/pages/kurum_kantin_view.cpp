/*
 * Describes the canteen page as data: two reads fill two lists, each list feeds a tab, and static
 * functions turn every Json row into a card and a group. Adding goes through two forms, opened
 * from one menu, whose filled bodies are handed to the service calls. Lists, tabs, menu entries
 * and forms are joined by equal text keys, so a key has to be changed at both ends. The functions
 * keep no state of their own apart from the constant category table.
 */
#include "kurum_kantin_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"
#include "widgets/day_stepper.h"

using namespace Ofis;

namespace {
// Both keys are used twice in sayfa(), once by the read that fills the list and once by the tab
// that shows it.
const QString kUrunler = QStringLiteral("urunler");
const QString kKantinMenuleri = QStringLiteral("menuler");
const QColor kKantinTuruncu{0xFFFF5722}; // deep orange

// The last label is the fallback: "aksam", an empty text and an unknown code all come out as the
// evening meal.
QString ogunEtiketi(const QString &ogun)
{
    if (ogun == u"kahvalti")
        return QStringLiteral("🌅 Kahvaltı");
    if (ogun == u"ogle")
        return QStringLiteral("☀️ Öğle");
    return QStringLiteral("🌙 Akşam");
}

// The field keys are the names urunKarti reads back from the loaded rows, so renaming one here
// means renaming it there as well.
Form urunFormu()
{
    Form f;
    f.baslik = QStringLiteral("Ürün Ekle");
    f.basari = QStringLiteral("Ürün eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("urun_adi"), .etiket = QStringLiteral("Ürün Adı*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("yemek"), .secenekler = secenekler(KurumKantinView::kategoriler())},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("fiyat"), .etiket = QStringLiteral("Fiyat (₺)"),
         .varsayilan = 0.0, .enAz = 0},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kalori"), .etiket = QStringLiteral("Kalori"),
         .varsayilan = 0, .enAz = 0},
    };
    // Has to come after the fields are assigned, since it works on the form as it stands at the
    // call.
    yildizlilarZorunlu(f);
    return f;
}

// The meal codes offered here are the ones ogunEtiketi tests; a new meal needs a branch there too,
// or its card would be headed as the evening one.
Form menuFormu()
{
    // Read once, so the start value and both limits rest on the same day even if midnight passes
    // meanwhile. Opened on the 1st of a 30-day month, the form accepts days up to the 1st of the
    // next.
    const QDate bugun = Clock::now().date();
    Form f;
    f.baslik = QStringLiteral("Günlük Menü Ekle");
    f.basari = QStringLiteral("Menü eklendi");
    f.alanlar = {
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
         .baslangic = bugun.toString(QStringLiteral("yyyy-MM-dd")), .enErken = bugun, .enGec = bugun.addDays(30)},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("ogun"), .etiket = QStringLiteral("Öğün"),
         .baslangic = QStringLiteral("ogle"),
         .secenekler = {{QStringLiteral("kahvalti"), QStringLiteral("Kahvaltı")},
                        {QStringLiteral("ogle"), QStringLiteral("Öğle")},
                        {QStringLiteral("aksam"), QStringLiteral("Akşam")}}},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("menu"), .etiket = QStringLiteral("Menü*"),
         .ipucu = QStringLiteral("Çorba, Ana Yemek, Salata..."), .satir = 3},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("kalori_toplam"), .etiket = QStringLiteral("Toplam Kalori"),
         .varsayilan = 0, .enAz = 0},
    };
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

// Built at the first call and kept for the rest of the run, so the returned reference stays valid.
// The colour slots are empty because urunKarti takes just the icon from here and colours the badge
// by availability.
const KodTablosu &KurumKantinView::kategoriler()
{
    static const KodTablosu t = KodTablosu::digerli(
        {
            {QStringLiteral("yemek"), QStringLiteral("Yemek"), {}, MaterialIcon::restaurant},
            {QStringLiteral("icecek"), QStringLiteral("İçecek"), {}, MaterialIcon::localDrink},
            {QStringLiteral("atistirmalik"), QStringLiteral("Atıştırmalık"), {}, MaterialIcon::cookie},
            {QStringLiteral("tatli"), QStringLiteral("Tatlı"), {}, MaterialIcon::cake},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, MaterialIcon::fastfood},
        },
        MaterialIcon::fastfood);
    return t;
}

// A row without a category falls back to "diger", the same fallback as in urunKarti, so a card's
// icon agrees with the heading above it.
Grup KurumKantinView::urunGrubu(const Json &r)
{
    const QString kod = json::stringAt(r, "kategori", QStringLiteral("diger"));
    return {kod, kategoriler().etiket(kod)};
}

Grup KurumKantinView::menuGrubu(const Json &r)
{
    const QString tarih = json::stringAt(r, "tarih");
    // The first ten characters are the day, so a text that goes on with a time still parses. The
    // parsed day serves the heading alone; the group's key keeps the text as it came.
    const QDate gun = QDate::fromString(tarih.left(10), QStringLiteral("yyyy-MM-dd"));
    return {tarih, gun.isValid() ? DayStepper::weekdayName(gun) : tarih};
}

Kart KurumKantinView::urunKarti(const Json &r)
{
    const QString kod = json::stringAt(r, "kategori", QStringLiteral("diger"));
    Kart k;
    k.id = satirId(r);
    k.rozet = kategoriler().ikon(kod);
    // Availability shows in the badge's colour and nowhere else on the card: a product that fails
    // the test turns grey but stays in the list.
    k.rozetRenk = Bayrak::yalnizBir(json::member(r, "mevcut")) ? Renkler::yesil : Renkler::gri;
    k.baslik = json::stringAt(r, "urun_adi");
    // Zero, which is also the form's default, leaves the line out; 250 gives "250 kcal".
    if (const qint64 kalori = json::toInt(json::member(r, "kalori")); kalori > 0)
        k.satirlar = {{{{{}, QString::number(kalori) + QStringLiteral(" kcal"), {}}}}};
    k.deger = fiyatMetni(json::toDouble(json::member(r, "fiyat")));
    return k;
}

Kart KurumKantinView::menuKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.serit = kKantinTuruncu;
    k.baslik = ogunEtiketi(json::stringAt(r, "ogun"));
    k.satirlar = {{{{{}, json::stringAt(r, "menu"), {}}}, 3}};
    // Appended after the assignment above, which would otherwise replace it, so the dishes stay
    // first and the calories follow in grey.
    if (const qint64 kalori = json::toInt(json::member(r, "kalori_toplam")); kalori > 0)
        k.satirlar.append({{{{}, QString::number(kalori) + QStringLiteral(" kcal"), Renkler::gri}}});
    return k;
}

Sayfa KurumKantinView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Kantin & Yemekhane");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::sirayla;
    s.okumalar = {
        {.liste = kUrunler, .istek = [](const Baglam &b) { return KurumTesisApiService::kantinUrunler(b.kurumId); }},
        {.liste = kKantinMenuleri,
         .istek = [](const Baglam &b) { return KurumTesisApiService::gunlukMenuGetirFiltreli(b.kurumId); }},
    };
    s.sekmeler = {
        {.baslik = QStringLiteral("Ürünler"), .ikon = MaterialIcon::restaurantMenu, .liste = kUrunler, .kart = urunKarti,
         .bosMetin = QStringLiteral("Henüz ürün eklenmedi"), .grup = urunGrubu},
        {.baslik = QStringLiteral("Haftalık Menü"), .ikon = MaterialIcon::calendarMonth, .liste = kKantinMenuleri,
         .kart = menuKarti, .bosMetin = QStringLiteral("Haftalık menü eklenmedi"), .grup = menuGrubu},
    };
    s.eylemler = {{.ikon = MaterialIcon::add,
                   .ipucu = QStringLiteral("Ekle"),
                   .menu = {{.etiket = QStringLiteral("Ürün Ekle"), .form = QStringLiteral("urun")},
                            {.etiket = QStringLiteral("Menü Ekle"), .form = QStringLiteral("menu")}}}};
    // The key must equal the .form text of the menu entry above; the same holds for "menu" below.
    s.formlar.insert(QStringLiteral("urun"),
                     {urunFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::kantinUrunEkle(g); }}, {}});
    s.formlar.insert(QStringLiteral("menu"),
                     {menuFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::yemekhaneMenuEkle(g); }}, {}});
    s.bosIkon = MaterialIcon::restaurantMenu;
    return s;
}

// sayfa() is static, so it can run here before the base class exists.
KurumKantinView::KurumKantinView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumKantinView"));
}
