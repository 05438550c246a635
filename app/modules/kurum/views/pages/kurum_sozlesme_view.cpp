/*
 * Describes the contracts page: a filterable list, two summary figures, a card for each contract
 * and an add form with linked dates. The list and the statistics are separate requests, and the
 * status and type filters go to the list request alone. Two code tables supply labels, colours and
 * icons to the cards and the choices to the filters, and the type table also fills the form. The
 * days left are worked out when a card is built, from the current clock.
 */
#include "kurum_sozlesme_view.h"

#include "finans/finans_utils.h"

#include "core/clock.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_finans_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QString kSozlesmeler = QStringLiteral("sozlesmeler");
const QString kSozlesmeIstatistik = QStringLiteral("istatistik");
// These two names link three places in sayfa(): the filters declare them, the list request reads
// their values, and a summary card sets the status one.
const QString kSozlesmeDurum = QStringLiteral("durum");
const QString kSozlesmeTip = QStringLiteral("tip");
const QString kSozlesmeEkle = QStringLiteral("ekle");
// The form's fields, its opening values and tarihDenetimi look the dates up under these two keys.
const QString kBaslangic = QStringLiteral("baslangic_tarihi");
const QString kBitis = QStringLiteral("bitis_tarihi");
const QString kSozlesmeBitisOnce = QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz");

// A null status counts as "aktif". Any other value is passed on as text, even one the table does
// not list.
QString sozlesmeDurumu(const Json &r)
{
    const Json &d = json::member(r, "durum");
    return d.is_null() ? QStringLiteral("aktif") : json::toString(d);
}

// A null type counts as "diger", the same code the add form starts with.
QString sozlesmeTipi(const Json &r)
{
    const Json &t = json::member(r, "tip");
    return t.is_null() ? QStringLiteral("diger") : json::toString(t);
}

Form sozlesmeFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Sözleşme");
    f.basari = QStringLiteral("Sözleşme eklendi");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"),
         .etiket = QStringLiteral("Sözleşme Adı *"),
         .zorunlu = QStringLiteral("Sözleşme adı zorunludur")},
        {.anahtar = QStringLiteral("taraf"), .etiket = QStringLiteral("Taraf")},
        {.tur = AlanTuru::secim,
         .anahtar = QStringLiteral("tip"),
         .etiket = QStringLiteral("Tip"),
         .baslangic = QStringLiteral("diger"),
         .secenekler = secenekler(KurumSozlesmeView::tipler())},
        {.tur = AlanTuru::tutar,
         .anahtar = QStringLiteral("tutar"),
         .etiket = QStringLiteral("Tutar"),
         .ipucu = QStringLiteral("₺")},
        {.tur = AlanTuru::tarih,
         .anahtar = kBaslangic,
         .etiket = QStringLiteral("Başlangıç"),
         .enErken = QDate(2020, 1, 1),
         .enGec = QDate(2030, 1, 1),
         .etiketSatirda = true},
        {.tur = AlanTuru::tarih,
         .anahtar = kBitis,
         .etiket = QStringLiteral("Bitiş"),
         .enGec = QDate(2030, 1, 1),
         .enErkenAlan = kBaslangic,
         .enErkenMetni = kSozlesmeBitisOnce,
         .erkenIzler = true,
         .etiketSatirda = true},
    };
    // Opens with today and the day 365 days later: 2025-03-01 gives 2026-03-01, but 2024-01-01
    // gives 2024-12-31 because of the leap day. The format has to stay the one tarihDenetimi
    // parses.
    f.acilis = [](Girdi &g, const Json &) {
        const QDate bugun = Clock::now().date();
        g[kBaslangic] = bugun.toString(QStringLiteral("yyyy-MM-dd"));
        g[kBitis] = bugun.addDays(365).toString(QStringLiteral("yyyy-MM-dd"));
    };
    // Checks both dates together and gives the same message as the end field's own rule.
    f.denetle = &KurumSozlesmeView::tarihDenetimi;
    return f;
}
} // namespace

// Built on the first call and shared from then on, so the returned reference stays valid. The
// codes "aktif", "sona_erdi" and "iptal" are also written out elsewhere in this class and have to
// match.
const KodTablosu &KurumSozlesmeView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("aktif"), QStringLiteral("Aktif"), Renkler::yesil, {}},
        {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
        {QStringLiteral("sona_erdi"), QStringLiteral("Sona Erdi"), Renkler::gri, {}},
        {QStringLiteral("iptal"), QStringLiteral("İptal"), Renkler::kirmizi, {}},
    });
    return t;
}

// The filter, the add form's choices and the cards draw on this one table, so a new type added
// here reaches all three.
const KodTablosu &KurumSozlesmeView::tipler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), {}, MaterialIcon::school},
            {QStringLiteral("personel"), QStringLiteral("Personel"), {}, MaterialIcon::badge},
            {QStringLiteral("tedarikci"),
             QStringLiteral("Tedarikçi"),
             {},
             MaterialIcon::localShipping},
            {QStringLiteral("kira"), QStringLiteral("Kira"), {}, MaterialIcon::apartment},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, MaterialIcon::description},
        },
        MaterialIcon::description);
    return t;
}

// Takes the present moment as an argument, so the result depends on nothing but its inputs. At
// 15:00 on 2025-03-10, "2025-03-10" gives 0, "2025-03-10T18:00" gives 0, "2025-03-10T09:00" gives
// -1 and "2025-04-09" gives 30.
std::optional<int> KurumSozlesmeView::kalanGun(const QString &bitis, const QDateTime &simdi)
{
    const std::optional<QDateTime> an = TurkishFormat::readIsoDateTime(bitis.trimmed());
    if (!an)
        return std::nullopt;
    // A time of day that has passed today is over; a bare date lasts the day.
    const bool saatli = bitis.trimmed().size() > 10;
    // Needed for today alone, where counting days would give 0 although the hour has passed.
    // Earlier dates come out negative below without it.
    if (saatli && *an < simdi && an->date() == simdi.date())
        return -1;
    return int(simdi.date().daysTo(an->date()));
}

// An empty result means the dates are accepted. Equal dates pass, and so does a pair in which
// either date is empty or unreadable, since there is nothing to compare. Only the first ten
// characters count, so a time of day has no effect.
QString KurumSozlesmeView::tarihDenetimi(const Girdi &g)
{
    const QDate bas = QDate::fromString(g.value(kBaslangic).left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate bit = QDate::fromString(g.value(kBitis).left(10), QStringLiteral("yyyy-MM-dd"));
    if (bas.isValid() && bit.isValid() && bit < bas)
        return kSozlesmeBitisOnce;
    return QString();
}

Kart KurumSozlesmeView::kart(const Json &r)
{
    const QString durum = sozlesmeDurumu(r);
    const QString tip = sozlesmeTipi(r);
    Kart k;
    k.id = satirId(r);
    k.rozet = tipler().ikon(tip);
    k.rozetRenk = durumlar().renk(durum);
    k.baslik = metinYaDaTire(r, "baslik");
    k.satirlar
        = {{{{{}, metinYaDaTire(r, "taraf") + QStringLiteral(" • ") + tipler().etiket(tip), {}}}}};
    Satir tarihler{{{MaterialIcon::calendarToday,
                     metinYaDaTire(r, "baslangic_tarihi") + QStringLiteral(" - ")
                         + metinYaDaTire(r, "bitis_tarihi"),
                     {}}}};
    k.satirlar.append(tarihler);
    // A null amount leaves the line out, while an amount of 0 is still shown.
    if (const Json &t = json::member(r, "tutar"); !t.is_null())
        k.satirlar.append({{{MaterialIcon::payments,
                             FinansUtils::formatTL(json::toDouble(t)),
                             Renkler::finansKoyuYazi}}});
    k.cip = durumlar().etiket(durum);
    k.cipRenk = durumlar().renk(durum);
    const std::optional<int> kalan = kalanGun(json::stringAt(r, "bitis_tarihi"), Clock::now());
    // From 0 to 30 days the badge counts down, orange at 8 and red from 7; at 31 there is none.
    // The contract's status plays no part in this branch.
    if (kalan && *kalan >= 0 && *kalan <= 30)
        k.cipler.append({MaterialIcon::timer,
                         QString::number(*kalan) + QStringLiteral(" gün"),
                         *kalan > 7 ? Renkler::turuncu : Renkler::kirmizi});
    else if (kalan && *kalan < 0 && durum != u"sona_erdi" && durum != u"iptal")
        k.cipler.append({MaterialIcon::warning, QStringLiteral("Süresi doldu"), Renkler::kirmizi});
    return k;
}

Sayfa KurumSozlesmeView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Sözleşme Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    s.liste = kSozlesmeler;
    s.sira = Sira::birlikte;
    // The statistics request is given the institution alone, so choosing a filter does not change
    // what it asks for.
    s.okumalar = {
        {.liste = kSozlesmeler,
         .istek =
             [](const Baglam &b) {
                 return KurumFinansApiService::sozlesmeler(
                     b.kurumId, b.filtre(kSozlesmeDurum), b.filtre(kSozlesmeTip));
             }},
        {.liste = kSozlesmeIstatistik,
         .istek
         = [](const Baglam &b) { return KurumFinansApiService::sozlesmeIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun},
    };
    // The paths are dotted keys into the statistics answer. The second card also sets the status
    // filter, so its value has to be a code from durumlar().
    s.ozet = {
        {.etiket = QStringLiteral("Aktif"),
         .renk = Renkler::yesil,
         .ikon = MaterialIcon::checkCircle,
         .yol = QStringLiteral("genel.aktif")},
        {.etiket = QStringLiteral("Yakın Bitiş"),
         .renk = Renkler::turuncu,
         .ikon = MaterialIcon::warning,
         .yol = QStringLiteral("genel.yakin_bitis"),
         .filtre = kSozlesmeDurum,
         .filtreDegeri = QStringLiteral("aktif")},
    };
    s.filtreler = {{.ad = kSozlesmeDurum,
                    .degerler = filtreDegerleri(durumlar()),
                    .baslik = QStringLiteral("Durum")},
                   {.ad = kSozlesmeTip,
                    .degerler = filtreDegerleri(tipler()),
                    .baslik = QStringLiteral("Tip")}};
    s.kart = &kart;
    s.dokunus = [](KurumListeController &c, const Json &) {
        OfisBildirim::goster(c.bildirimStili(),
                             OfisBildirim::Tur::bilgi,
                             QStringLiteral("Sözleşme detay geliştiriliyor"));
    };
    s.yuzen = {QStringLiteral("Yeni Sözleşme"), MaterialIcon::add, {}, kSozlesmeEkle};
    s.eylemler = {{.ikon = MaterialIcon::analytics,
                   .ipucu = QStringLiteral("İstatistikler"),
                   .bilgi = QStringLiteral("İstatistik ekranı geliştiriliyor")}};
    // The key is the one the floating button names; a different key here would leave the button
    // without its form.
    s.formlar.insert(
        kSozlesmeEkle,
        {sozlesmeFormu(),
         {.istek = [](const Json &g) { return KurumFinansApiService::sozlesmeEkle(g); },
          .basari = QStringLiteral("Sözleşme eklendi"),
          .basariBasligi = QStringLiteral("Başarılı")},
         {}});
    s.bosMetin = QStringLiteral("Sözleşme bulunamadı");
    s.bosIkon = MaterialIcon::description;
    return s;
}

// No controller is passed, because the page description carries its own requests.
KurumSozlesmeView::KurumSozlesmeView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumSozlesmeView"));
}
