/*
 * Describes the security desk as one `Sayfa`: what is read, how a row becomes a card, and what the
 * buttons do. `sayfa()` names five reads. Each of the four tabs picks its list by that name and
 * turns rows into cards with one of the static card methods, while the statistics read feeds the
 * alarm count, the entry and exit totals and the camera ring. Buttons carry a string key which is
 * looked up among the row actions or forms, so a key has to be spelled the same in both places.
 * Tabs are addressed by position: alarms 0, cameras 1, entries 2, events 3.
 */
#include "kurum_guvenlik_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// The ground of an active alarm's card; a past alarm's card leaves `zemin` unset.
const QColor kGuvenlikAcikKirmizi{0xFFFFEBEE};

// A text that comes out empty is shown as "-", so a card line or a question keeps its shape when
// the service leaves the field blank.
QString guvenlikMetni(const Json &r, const char *anahtar)
{
    const QString s = json::toString(json::member(r, anahtar));
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// Built on the first call and shared afterwards, so the reference stays good for the rest of the
// run. The rows give a code and an icon; the label and colour places are left empty.
const KodTablosu &alarmTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("yangin"), {}, {}, MaterialIcon::localFireDepartment},
            {QStringLiteral("hirsiz"), {}, {}, MaterialIcon::security},
            {QStringLiteral("gaz"), {}, {}, MaterialIcon::air},
            {QStringLiteral("su"), {}, {}, MaterialIcon::waterDamage},
        },
        MaterialIcon::warning);
    return t;
}

// These codes serve twice: for the icon on an event card and as the choices in the event form. A
// code added here therefore shows up in both.
const KodTablosu &olayTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("kaza"), {}, {}, MaterialIcon::carCrash},
            {QStringLiteral("kavga"), {}, {}, MaterialIcon::sportsMma},
            {QStringLiteral("hirsizlik"), {}, {}, MaterialIcon::removeCircle},
            {QStringLiteral("saglik"), {}, {}, MaterialIcon::localHospital},
            {QStringLiteral("diger"), {}, {}, MaterialIcon::eventNote},
        },
        MaterialIcon::eventNote);
    return t;
}

// The colour is what matters in these rows, so the icon place is empty. `olayKarti` colours its
// badge from here, and the form offers the codes in this order.
const KodTablosu &onemDereceleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("dusuk"), {}, Renkler::gri, {}},
            {QStringLiteral("normal"), {}, Renkler::mavi, {}},
            {QStringLiteral("yuksek"), {}, Renkler::turuncu, {}},
            {QStringLiteral("kritik"), {}, Renkler::kirmizi, {}},
        });
    return t;
}

// The dialog's choices show the codes themselves.
QList<Secenek> kodSecenekleri(const KodTablosu &t)
{
    QList<Secenek> out;
    for (const QString &k : t.kodlar())
        out.append({k, k});
    return out;
}

// The form's start values "diger" and "normal" have to be codes of `olayTipleri` and
// `onemDereceleri`, since the choices are made from those tables. Renaming a code there means
// changing the start value here too.
Form olayFormu()
{
    Form f;
    f.baslik = QStringLiteral("Olay Kaydet");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık *")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("olay_tipi"), .etiket = QStringLiteral("Olay Tipi"),
         .baslangic = QStringLiteral("diger"), .secenekler = kodSecenekleri(olayTipleri())},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("onem_derecesi"), .etiket = QStringLiteral("Önem Derecesi"),
         .baslangic = QStringLiteral("normal"), .secenekler = kodSecenekleri(onemDereceleri())},
    };
    // Works on the field list, so it has to come after `alanlar` is filled. "Başlık *" is the one
    // label here that carries the star.
    yildizlilarZorunlu(f);
    return f;
}

// Two steps down the statistics, as in "kamera_durumu" then "toplam". The result is a reference
// into the data passed in, so it must not be kept longer than that data.
const Json &istatistikUyesi(const Json &istatistik, const char *uye, const char *alt)
{
    return json::member(json::member(istatistik, uye), alt);
}
} // namespace

bool KurumGuvenlikView::aktifAlarm(const Json &alarm)
{
    return json::stringAt(alarm, "durum") == u"aktif";
}

// Keeps the incoming order and drops only past alarms beyond the limit. With 2 active and 13 past
// alarms the result has 12 rows: both active ones, wherever they stand, and the first 10 past
// ones.
QList<Json> KurumGuvenlikView::gosterilenAlarmlar(const QList<Json> &alarmlar)
{
    QList<Json> out;
    int gecmis = 0;
    for (const Json &a : alarmlar) {
        // The order of the two tests matters: `||` stops at an active alarm, so the counter moves
        // for past ones alone. Swapped, active alarms would use up places meant for past ones.
        if (aktifAlarm(a) || gecmis++ < kGecmisAlarm)
            out.append(a);
    }
    return out;
}

double KurumGuvenlikView::kameraPayi(const Json &istatistik)
{
    const double toplam = json::toDouble(istatistikUyesi(istatistik, "kamera_durumu", "toplam"));
    // Written as a negation so that a NaN total also gives 0, along with zero and negative totals;
    // the division below then has a positive divisor.
    if (!(toplam > 0))
        return 0;
    // 3 active of 4 gives 0.75. Should the service report 5 active of 4, the share stops at 1.
    return std::clamp(json::toDouble(istatistikUyesi(istatistik, "kamera_durumu", "aktif")) / toplam, 0.0, 1.0);
}

// An active alarm differs from a past one in its red badge, its ground and its "Kapat" button. A
// past alarm has no button, so the closing question cannot be reached from its card.
Kart KurumGuvenlikView::alarmKarti(const Json &r)
{
    const bool aktif = aktifAlarm(r);
    Kart k;
    k.id = satirId(r);
    k.rozet = alarmTipleri().ikon(json::stringAt(r, "tip"));
    k.rozetRenk = aktif ? Renkler::kirmizi : Renkler::gri;
    k.baslik = guvenlikMetni(r, "baslik");
    k.satirlar = {{{{{}, guvenlikMetni(r, "konum"), {}}}}, {{{{}, guvenlikMetni(r, "olusturma_zamani"), Renkler::gri}}}};
    if (aktif) {
        k.zemin = kGuvenlikAcikKirmizi;
        // The last value is the key of the row action registered in `sayfa()`, not a label.
        k.altDugmeler = {{QStringLiteral("Kapat"), MaterialIcon::close, Renkler::kirmizi, QStringLiteral("kapat")}};
    }
    return k;
}

// The flag decides three things together: badge colour, chip text and chip colour. The viewing
// button is there for passive cameras as well.
Kart KurumGuvenlikView::kameraKarti(const Json &r)
{
    const bool aktif = Bayrak::yalnizBir(json::member(r, "aktif"));
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::videocam;
    k.rozetRenk = aktif ? Renkler::yesil : Renkler::kirmizi;
    k.baslik = guvenlikMetni(r, "ad");
    k.satirlar = {{{{{}, guvenlikMetni(r, "konum"), {}}}}};
    k.cip = aktif ? QStringLiteral("Aktif") : QStringLiteral("Pasif");
    k.cipRenk = aktif ? Renkler::yesil : Renkler::kirmizi;
    k.dugme = MaterialIcon::visibility;
    k.dugmeIpucu = QStringLiteral("Canlı İzle");
    k.dugmeEylemi = QStringLiteral("izle");
    return k;
}

// Only "giris" counts as an entry; any other value of `islem` is drawn as an exit. The time goes
// through `saatKesiti` to the right of the card.
Kart KurumGuvenlikView::girisKarti(const Json &r)
{
    const bool giris = json::stringAt(r, "islem") == u"giris";
    Kart k;
    k.id = satirId(r);
    k.rozet = giris ? MaterialIcon::login : MaterialIcon::logout;
    k.rozetRenk = giris ? Renkler::yesil : Renkler::kirmizi;
    k.baslik = guvenlikMetni(r, "ad_soyad");
    k.satirlar = {{{{{}, guvenlikMetni(r, "kisi_tipi"), {}}}}};
    k.sagMetin = saatKesiti(json::toString(json::member(r, "zaman")));
    return k;
}

Kart KurumGuvenlikView::olayKarti(const Json &r)
{
    const QString onem = json::stringAt(r, "onem_derecesi");
    Kart k;
    k.id = satirId(r);
    k.rozet = olayTipleri().ikon(json::stringAt(r, "olay_tipi"));
    // The table is asked first whether it knows the code, so a missing or unknown severity gets
    // grey here and does not depend on the table's own answer.
    k.rozetRenk = onemDereceleri().icerir(onem) ? onemDereceleri().renk(onem) : Renkler::gri;
    k.baslik = guvenlikMetni(r, "baslik");
    // The description line appears only if the row has the key. `r` is const, so the subscript
    // cannot add a missing key and the test has to come first.
    if (r.is_object() && r.contains("aciklama"))
        k.satirlar.append({{{{}, json::toString(r["aciklama"]), {}}}, 2});
    k.satirlar.append({{{{}, guvenlikMetni(r, "olay_zamani"), Renkler::gri}}});
    return k;
}

// Builds a plain description with no controller at hand; whatever needs live data is a lambda that
// receives the controller or the row later.
Sayfa KurumGuvenlikView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Güvenlik");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.duzen = Duzen::sekmeli;
    s.sira = Sira::birlikte;
    s.gunAdimi = GunAdimi::gun;
    // The `liste` names are what the tabs below refer to. Of the five reads only "girisler" passes
    // the chosen day; the others depend on the institution alone.
    s.okumalar = {
        {.liste = QStringLiteral("kameralar"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::guvenlikKameralar(b.kurumId); }},
        {.liste = QStringLiteral("olaylar"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::guvenlikOlaylar(b.kurumId); }},
        {.liste = QStringLiteral("girisler"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::guvenlikGirisCikis(b.kurumId, b.gunMetni()); }},
        {.liste = QStringLiteral("alarmlar"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::guvenlikAlarmlar(b.kurumId); }},
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::guvenlikIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .tamSayilar = {{"aktif_alarm", QStringLiteral("aktif_alarm")}}},
    };
    // The order here fixes the numbers compared with `seciliSekme()` and set in `gunAdimiSekmesi`
    // below. Moving or inserting a tab means changing those numbers as well.
    s.sekmeler = {
        {.baslik = QStringLiteral("Alarmlar"), .ikon = MaterialIcon::warning, .liste = QStringLiteral("alarmlar"),
         .sayiRozeti = true, .kart = alarmKarti, .bosMetin = QStringLiteral("Geçmiş alarm yok"),
         .toplam = QStringLiteral("aktif_alarm"),
         .grup = [](const Json &r) {
             // The first text of each group is its key and the second its heading. The test is the
             // one `gosterilenAlarmlar` uses, so the grouping and the limit agree on what is past.
             return aktifAlarm(r) ? Grup{QStringLiteral("aktif"), QStringLiteral("Aktif Alarm")}
                                  : Grup{QStringLiteral("gecmis"), QStringLiteral("Geçmiş Alarmlar")};
         },
         .satirlar = gosterilenAlarmlar},
        {.baslik = QStringLiteral("Kameralar"), .ikon = MaterialIcon::videocam, .liste = QStringLiteral("kameralar"),
         .kart = kameraKarti, .bosMetin = QStringLiteral("Kayıtlı kamera yok")},
        {.baslik = QStringLiteral("Giriş/Çıkış"), .ikon = MaterialIcon::swapVert, .liste = QStringLiteral("girisler"),
         .kart = girisKarti, .bosMetin = QStringLiteral("Bu gün için kayıt yok")},
        {.baslik = QStringLiteral("Olaylar"), .ikon = MaterialIcon::eventNote, .liste = QStringLiteral("olaylar"),
         .kart = olayKarti, .bosMetin = QStringLiteral("Kayıtlı olay yok")},
    };
    // Today's entries and exits, read without a day: they stay while the day moves.
    s.ozet = {
        {.etiket = QStringLiteral("Giriş"), .renk = Renkler::yesil, .ikon = MaterialIcon::login,
         .yol = QStringLiteral("bugunku_giris_cikis.giris")},
        {.etiket = QStringLiteral("Çıkış"), .renk = Renkler::kirmizi, .ikon = MaterialIcon::logout,
         .yol = QStringLiteral("bugunku_giris_cikis.cikis")},
    };
    // The cameras tab's summary: the working cameras' share as a ring.
    Bolum kameralar;
    // Reads the counts as whole numbers for both the ring and its text: 3 and 4 give "3 / 4 Kamera
    // Aktif".
    kameralar.oran = [](KurumListeController &c) {
        const Json &i = c.harita(QStringLiteral("istatistik"))();
        const int aktif = int(json::toInt(istatistikUyesi(i, "kamera_durumu", "aktif")));
        const int toplam = int(json::toInt(istatistikUyesi(i, "kamera_durumu", "toplam")));
        return OranDurumu{aktif, toplam, QStringLiteral("%1 / %2 Kamera Aktif").arg(aktif).arg(toplam)};
    };
    // One colour for every share; the ratio passed in is ignored.
    kameralar.oranRengi = [](double) { return Renkler::mavi; };
    // The ring's figures come from the statistics map, so that map's notifier is the signal named
    // here.
    kameralar.degisimler = [](KurumListeController &c) {
        return QList<const RxSignal *>{c.harita(QStringLiteral("istatistik")).notifier()};
    };
    kameralar.gorunur = [](const KurumListeController &c) { return c.seciliSekme() == 1; };
    // The list takes a copy, so all the fields of `kameralar` have to be set before this line.
    s.bolumler = {kameralar};
    // The day and today's totals belong to the entries tab.
    s.gunAdimiSekmesi = 2;
    // Runs over the cards already in `ozet`; a card appended after this loop would lack the
    // condition and not be tied to the entries tab.
    for (OzetKart &k : s.ozet)
        k.gorunur = [](KurumListeController &c) { return c.seciliSekme() == 2; };
    s.eylemler = {
        {.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Olay Kaydet"), .form = QStringLiteral("olay")},
        {.ikon = MaterialIcon::videocam, .ipucu = QStringLiteral("Kamera Ekle"),
         .bilgi = QStringLiteral("Kamera ekleme geliştiriliyor")},
    };
    // The key is the one the "Olay Kaydet" action names in its `form`.
    s.formlar.insert(QStringLiteral("olay"),
                     {olayFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::guvenlikOlayKaydet(g); },
                       .basari = QStringLiteral("Olay kaydedildi")},
                      {}});
    s.satirEylemleri.insert(
        QStringLiteral("kapat"),
        {.soru = {.baslik = QStringLiteral("Alarm kapatılsın mı?"),
                  .metin = [](const Json &r) {
                      // Both texts go in with a single `arg` call, so a title that itself contains
                      // "%2" is not replaced by the place.
                      return QStringLiteral("%1 (%2) alarmı kapatılacak.").arg(guvenlikMetni(r, "baslik"), guvenlikMetni(r, "konum"));
                  },
                  .dugme = QStringLiteral("Kapat"),
                  .yikici = false},
         // The institution's id goes first; the send fills it in.
         .govde = [](const Json &r) { return Json{{"kurum_id", 0}, {"alarm_id", satirId(r)}}; },
         .gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::guvenlikAlarmKapat(g); },
                      .basari = QStringLiteral("Alarm kapatıldı")}});
    // Live viewing has no service operation yet.
    s.satirEylemleri.insert(QStringLiteral("izle"), {.calistir = [](const Json &) -> QCoro::Task<bool> {
                                                        OfisBildirim::bilgi(QStringLiteral("Canlı izleme geliştiriliyor"),
                                                                            OfisBildirim::Yer::alt);
                                                        // No request is sent on this path, and the result is
                                                        // false.
                                                        co_return false;
                                                    }});
    // Only the events tab answers a tap; on the other three nothing happens.
    s.dokunus = [](KurumListeController &c, const Json &) {
        if (c.seciliSekme() == 3)
            OfisBildirim::bilgi(QStringLiteral("Olay detay geliştiriliyor"), OfisBildirim::Yer::alt);
    };
    return s;
}

// `sayfa()` is static, so it can be called here before the base class exists.
KurumGuvenlikView::KurumGuvenlikView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumGuvenlikView"));
}
