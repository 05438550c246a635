/*
 * Declares the academic calendar page for the shared page view: what it reads, how an entry
 * becomes a card and a grid mark, and the form that adds one. sayfa() puts these together and the
 * constructor hands the result to the base class. The code table in turler() is the one source of
 * type names and colours, used by the cards, the grid, the form's choices and the colour sent with
 * a new entry. The page steps by month, and the read asks for the year and month of the day shown.
 */
#include "kurum_akademik_takvim_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"


#include <algorithm>

using namespace Ofis;

namespace {
// The read, the page's list and the month grid all name this key, which is how the grid and the
// cards show the same entries.
const QString kTakvimKayitlari = QStringLiteral("kayitlar");
const QString kTakvimDiger = QStringLiteral("diger");
constexpr int kTakvimNoktasi = 3;
// The start date's range: a year back, two years ahead.
constexpr int kTakvimGeriGun = -365;
constexpr int kTakvimIleriGun = 730;

// Only the first ten characters count: "2025-03-14 09:00" gives 14 March 2025. A missing, shorter
// or impossible date gives nullopt.
std::optional<QDate> baslangicGunu(const Json &kayit)
{
    // A date alone, or a date and a time.
    const QDate d = QDate::fromString(json::stringAt(kayit, "baslangic_tarihi").left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

Kart takvimKarti(const Json &r)
{
    const QString tur = KurumAkademikTakvimView::turu(r);
    const QColor renk = KurumAkademikTakvimView::turler().renk(tur);
    const QString baslangic = json::stringAt(r, "baslangic_tarihi");
    const QString bitis = json::stringAt(r, "bitis_tarihi");
    Kart k;
    k.baslik = json::stringAt(r, "baslik");
    // An entry of one day shows one date. The comparison is on the text as received: "2025-03-01"
    // and "2025-03-05" become "2025-03-01 - 2025-03-05", while an empty or equal end leaves the
    // start alone.
    const QString tarihler = bitis.isEmpty() || bitis == baslangic ? baslangic : QStringLiteral("%1 - %2").arg(baslangic, bitis);
    k.satirlar = {{{{{}, tarihler, {}}}}};
    k.cip = KurumAkademikTakvimView::turler().etiket(tur);
    k.cipRenk = renk;
    k.cipDolu = true;
    k.serit = renk;
    k.zemin = renk;
    return k;
}

QList<Secenek> takvimTurleri()
{
    return secenekler(KurumAkademikTakvimView::turler());
}

Form takvimFormu()
{
    // The pickers' limits are counted from the day on which the form is built.
    const QDate bugun = Clock::now().date();
    Form f;
    f.baslik = QStringLiteral("Takvim Kaydı Ekle");
    f.onay = QStringLiteral("Ekle");
    // The keys are the member names used elsewhere here: hazirla looks up "bitis_tarihi" and
    // "tur", and the cards read the same names back. The end date has no fixed earliest day; it
    // names the start field as its lower limit.
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık*")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tur"), .etiket = QStringLiteral("Tür"),
         .baslangic = QStringLiteral("etkinlik"), .secenekler = takvimTurleri()},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Başlangıç Tarihi"),
         .zorunlu = QStringLiteral("Başlangıç Tarihi zorunludur"), .enErken = bugun.addDays(kTakvimGeriGun),
         .enGec = bugun.addDays(kTakvimIleriGun)},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis_tarihi"),
         .etiket = QStringLiteral("Bitiş Tarihi (opsiyonel)"), .enGec = bugun.addDays(kTakvimIleriGun),
         .enErkenAlan = QStringLiteral("baslangic_tarihi"), .erkenIzler = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
    };
    // Works on the fields already in the form, so it has to come after they are filled in.
    yildizlilarZorunlu(f);
    return f;
}
} // namespace

const KodTablosu &KurumAkademikTakvimView::turler()
{
    // Built on first use and kept for the program's life, so the returned reference stays valid.
    // The last argument is the grey for codes outside the table, the same as that of "diger".
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("donem_baslangici"), QStringLiteral("Dönem Başlangıcı"), QColor(0x4C, 0xAF, 0x50), {}},
            {QStringLiteral("donem_sonu"), QStringLiteral("Dönem Sonu"), QColor(0xF4, 0x43, 0x36), {}},
            {QStringLiteral("tatil"), QStringLiteral("Tatil"), QColor(0x21, 0x96, 0xF3), {}},
            {QStringLiteral("sinav"), QStringLiteral("Sınav Dönemi"), QColor(0xFF, 0x98, 0x00), {}},
            {QStringLiteral("kayit"), QStringLiteral("Kayıt Dönemi"), QColor(0x9C, 0x27, 0xB0), {}},
            {QStringLiteral("etkinlik"), QStringLiteral("Etkinlik"), QColor(0x00, 0x96, 0x88), {}},
            {kTakvimDiger, QStringLiteral("Diğer"), QColor(0x9E, 0x9E, 0x9E), {}},
        },
        {}, QColor(0x9E, 0x9E, 0x9E));
    return t;
}

QString KurumAkademikTakvimView::turu(const Json &kayit)
{
    const QString tur = json::stringAt(kayit, "tur");
    return tur.isEmpty() ? kTakvimDiger : tur;
}

QString KurumAkademikTakvimView::renkKodu(const QString &tur)
{
    // Each channel is padded to two digits: 0x00, 0x96, 0x88 gives "#009688". Unpadded, the first
    // channel would shrink to one digit and the text to five.
    const QColor c = turler().renk(tur);
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'));
}

// An entry without a readable start gives an invalid date, which matches no day of the month.
AyIzgarasi KurumAkademikTakvimView::izgara()
{
    // A day is marked by the entries that start on it.
    return {.liste = kTakvimKayitlari,
            .gun = [](const Json &r) { return baslangicGunu(r).value_or(QDate()); },
            .renk = [](const Json &r) { return turler().renk(turu(r)); },
            .enFazla = kTakvimNoktasi,
            .erisimAdi = QStringLiteral("Ay takvimi")};
}

Sayfa KurumAkademikTakvimView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Akademik Takvim");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.bildirimUstte = true;
    s.liste = kTakvimKayitlari;
    s.okumalar = {{.liste = s.liste,
                   .istek = [](const Baglam &b) {
                       // Only the year and month of the day are sent, so every day of one month
                       // asks for the same entries.
                       return KurumIletisimApiService::akademikTakvimGetir(b.kurumId, b.gun.year(), b.gun.month());
                   },
                   .eksik = Eksik::bosaltilir}};
    // The step matches the read, which covers one month.
    s.gunAdimi = GunAdimi::ay;
    s.gunAdimiOrtali = true;
    s.kart = takvimKarti;
    s.ayIzgarasi = izgara();
    s.alanBoyu = 200;
    s.eylemler = {{.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Takvim Kaydı Ekle"), .form = QStringLiteral("ekle")}};
    SayfaFormu ekle{takvimFormu(),
                    {.istek = [](const Json &g) { return KurumIletisimApiService::akademikTakvimEkle(g); },
                     // No end goes out as null; the type's colour follows.
                     .hazirla = [](Json &govde) -> std::optional<QString> {
                         // The form leaves an unset end as empty text; the request carries an
                         // explicit null in its place.
                         if (json::stringAt(govde, "bitis_tarihi").isEmpty())
                             govde["bitis_tarihi"] = nullptr;
                         // The user is not asked for a colour. It is worked out from the chosen
                         // type, so "etkinlik" goes out with "#009688".
                         govde["renk"] = renkKodu(json::stringAt(govde, "tur")).toStdString();
                         return std::nullopt;
                     },
                     .sessiz = true},
                    {}};
    // The start offered is the calendar's day (today, or the first day of the
    // month shown), within the range its picker allows.
    ekle.baglamdan = [](Girdi &g, const Baglam &b) {
        const QDate bugun = Clock::now().date();
        // With today at 2025-03-10, a calendar standing on 2028-01-01 offers 2027-03-10, the last
        // day allowed. The lower limit is always before the upper one, as std::clamp requires.
        const QDate gun = std::clamp(b.gun, bugun.addDays(kTakvimGeriGun), bugun.addDays(kTakvimIleriGun));
        // The same form of date that baslangicGunu() reads.
        g[QStringLiteral("baslangic_tarihi")] = gun.toString(QStringLiteral("yyyy-MM-dd"));
    };
    // The key must equal the form name in s.eylemler, or the add button would point at no form.
    // The insert takes a copy, so baglamdan has to be set before it.
    s.formlar.insert(QStringLiteral("ekle"), ekle);
    s.bosMetin = QStringLiteral("Bu ayda etkinlik yok");
    s.bosIkon = MaterialIcon::event;
    return s;
}

// sayfa() runs before the base class exists, which is why it is static and touches no member.
KurumAkademikTakvimView::KurumAkademikTakvimView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumAkademikTakvimView"));
}
