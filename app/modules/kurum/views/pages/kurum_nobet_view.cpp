/*
 * Builds the duty roster as a page description: sayfa() fills one Sayfa with the read, the week
 * table, the card strip and the form, and the base view works from it. The read fills a single
 * list, and each loaded duty goes through nobetYeri() for its table cell and through nobetKarti()
 * for its card in the strip. The shift table from nobetTurleri() ties these together, because its
 * order gives both the table's rows and the row number of a cell. The lambdas take the shown day
 * from the Baglam they are given, so the view keeps no state of its own.
 */
#include "kurum_nobet_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/models/ofis/ofis_hazirlik.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "theme/renkler.h"
#include "widgets/day_stepper.h"

using namespace Ofis;

namespace {
// The read stores its rows under this name, and the table and the strip look them up by it.
const QString kNobetler = QStringLiteral("nobetler");
// Writes the form's starting date and also parses `tarih` in nobetYeri(), so both change together.
const QString kNobetGunBicimi = QStringLiteral("yyyy-MM-dd");
// The calendar offers a month back and three months ahead.
constexpr int kNobetGeriGun = -30;
constexpr int kNobetIleriGun = 90;
// A filled dot before the shift on its card (glyphs.h has only the outlined one).
constexpr IconGlyph kNobetNoktasi{IconFont::faSolid, 0xF111};

Form nobetFormu()
{
    // Taken once, when sayfa() builds the form, so the starting date and both limits stay fixed
    // for that description. Built on 10 May, the calendar runs from 10 April to 8 August.
    const QDate bugun = Clock::now().date();
    Form f;
    f.baslik = QStringLiteral("Nöbet Ekle");
    f.onay = QStringLiteral("Ekle");
    f.alanlar = {
        {.anahtar = QStringLiteral("ogretmen_adi"), .etiket = QStringLiteral("Öğretmen Adı*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("nobet_turu"), .etiket = QStringLiteral("Nöbet Türü"),
         .baslangic = QStringLiteral("sabah"), .secenekler = secenekler(KurumNobetView::nobetTurleri())},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
         .zorunlu = QStringLiteral("Tarih zorunludur"), .baslangic = bugun.toString(kNobetGunBicimi),
         .enErken = bugun.addDays(kNobetGeriGun), .enGec = bugun.addDays(kNobetIleriGun),
         .tarihBicimi = QStringLiteral("d/M/yyyy - dddd")},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum/Alan")},
    };
    // Works on the form as filled so far, so it has to follow the field list.
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

// Built on the first call and shared by reference afterwards. The order matters: nobetYeri() uses
// a code's position as its row and sayfa() adds the rows from the same list, so `aksam`, third
// here, is row 2 in both.
const KodTablosu &KurumNobetView::nobetTurleri()
{
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("sabah"), QStringLiteral("Sabah"), Renkler::turuncu, {}},
            {QStringLiteral("oglen"), QStringLiteral("Öğlen"), Renkler::mavi, {}},
            {QStringLiteral("aksam"), QStringLiteral("Akşam"), Renkler::mor, {}},
            {QStringLiteral("gece"), QStringLiteral("Gece"), Renkler::indigo, {}},
        },
        {QStringLiteral("sabah"), QStringLiteral("Sabah"), Renkler::turuncu, {}});
    return t;
}

QList<TabloSutunu> KurumNobetView::haftaSutunlari(QDate pazartesi, QDate bugun)
{
    // Three letters would read "Paz" for Monday and Sunday, "Cum" for Friday and Saturday.
    static const char *const basliklar[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
    // addDays() carries over a month end: a Monday on 29/9 gives columns from "29/9" to "5/10".
    QList<TabloSutunu> out;
    for (int i = 0; i < 7; ++i) {
        const QDate d = pazartesi.addDays(i);
        out.append({QString::fromUtf8(basliklar[i]), QStringLiteral("%1/%2").arg(d.day()).arg(d.month()),
                    d.day() == bugun.day() && d.month() == bugun.month()});
    }
    return out;
}

std::optional<TabloYeri> KurumNobetView::nobetYeri(const Json &nobet, QDate pazartesi)
{
    // A code outside the table gives -1 and so no cell. The fallback to "Sabah" does not apply
    // here, though the duty's card still uses it.
    const int satir = int(nobetTurleri().kodlar().indexOf(json::stringAt(nobet, "nobet_turu")));
    // The day alone: a `tarih` with a time matches no day.
    const QDate gun = QDate::fromString(json::stringAt(nobet, "tarih"), kNobetGunBicimi);
    // An invalid date needs its own -1, because daysTo() answers 0 for one and the duty would land
    // on Monday. With Monday 29/9, a duty on 1/10 gives 2, the Wednesday column, while 28/9 gives
    // -1 and 6/10 gives 7, both outside the week.
    const qint64 sutun = gun.isValid() ? pazartesi.daysTo(gun) : -1;
    if (satir < 0 || sutun < 0 || sutun > 6)
        return std::nullopt;
    return TabloYeri{satir, int(sutun)};
}

QString KurumNobetView::haftaNotu(QDate gun, QDate bugun)
{
    // Compares the starts of the two weeks, not the days, so moving within the current week never
    // brings up the note.
    if (DayStepper::weekStart(gun) == DayStepper::weekStart(bugun))
        return {};
    return QStringLiteral("Servis yalnızca bu haftanın nöbetlerini veriyor; bu haftanın kayıtları burada gösterilemiyor.");
}

Kart KurumNobetView::nobetKarti(const Json &r)
{
    // The default covers a duty with no shift given; an unknown code is left to the table's own
    // fallback.
    const QString tur = json::stringAt(r, "nobet_turu", QStringLiteral("sabah"));
    const QColor renk = nobetTurleri().renk(tur);
    Kart k;
    k.id = satirId(r);
    k.baslik = json::stringAt(r, "ogretmen_adi");
    k.satirlar = {{{{kNobetNoktasi, nobetTurleri().etiket(tur), renk}}},
                  {{{{}, json::stringAt(r, "tarih"), {}}}}};
    // The place is optional, so without one the card ends after the date and has no blank line.
    if (const QString konum = json::stringAt(r, "konum"); !konum.isEmpty())
        k.satirlar.append({{{{}, konum, {}}}});
    k.serit = renk;
    return k;
}

Sayfa KurumNobetView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Nöbet Çizelgesi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    // One read; the week shown only decides which of its duties the table shows.
    s.okumalar = {{.liste = kNobetler,
                   .istek = [](const Baglam &b) { return KurumPersonelApiService::nobetlerGetir(b.kurumId); }}};
    s.liste = kNobetler;
    s.gunAdimi = GunAdimi::hafta;
    s.filtreRengi = Renkler::indigo;
    // The clock is read inside the lambdas, so the mark on today's column and the note follow the
    // day at each call, unlike the form's dates.
    s.tablo = {.liste = kNobetler,
               .koseBasligi = QStringLiteral("Nöbet"),
               .sutunlar = [](const Baglam &b) { return haftaSutunlari(DayStepper::weekStart(b.gun), Clock::now().date()); },
               .yer = [](const Json &r, const Baglam &b) { return nobetYeri(r, DayStepper::weekStart(b.gun)); },
               .cip = [](const Json &r) { return json::stringAt(r, "ogretmen_adi"); },
               .vurguRengi = Renkler::indigo,
               .yoksaNot = [](const Baglam &b) { return haftaNotu(b.gun, Clock::now().date()); }};
    // Has to come after the assignment above, which replaces the whole table description and would
    // drop rows added earlier.
    for (const QString &kod : nobetTurleri().kodlar())
        s.tablo.satirlar.append({kod, nobetTurleri().etiket(kod), nobetTurleri().renk(kod)});
    // Every loaded duty, whatever its day.
    s.serit = {.liste = kNobetler,
               .kart = nobetKarti,
               .genislik = 150,
               .bosMetin = QStringLiteral("Bu hafta nöbet kaydı yok"),
               .boy = 150,
               .altta = true};
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Nöbet Ekle"), .form = QStringLiteral("ekle")}};
    // The key is the one the add action names. The list of keys repeats the four field names of
    // nobetFormu() and adds `kurum_id`, so a field renamed there must be renamed here too.
    s.formlar.insert(QStringLiteral("ekle"),
                     {nobetFormu(),
                      {.istek = [](const Json &g) { return KurumPersonelApiService::nobetEkle(g); },
                       .hazirla = sirayla({"kurum_id", "ogretmen_adi", "tarih", "nobet_turu", "konum"}),
                       .sessiz = true},
                      {}});
    s.bosIkon = MaterialIcon::schedule;
    return s;
}

// sayfa() is static, so it can run here before this object's own part is constructed.
KurumNobetView::KurumNobetView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumNobetView"));
}
