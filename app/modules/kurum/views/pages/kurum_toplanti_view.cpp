/*
 * Describes the meetings page: the filtered list, a strip of upcoming meetings, monthly figures, a
 * detail sheet, the rooms dialog and the form for a new meeting. sayfa() declares the readings,
 * and the other functions turn their rows into cards and details. A detail is built twice by the
 * same function, first from the list row and then from the fuller record read by id. The rooms are
 * loaded with the page and serve the summary, the dialog and the form. A new meeting passes the
 * time check and then the conversion of its room before it is sent.
 */
#include "kurum_toplanti_view.h"
#include "kurum_etkinlik_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

#include <QTime>

using namespace Ofis;

namespace {
// Keys of the loaded lists, shared by the readings and everything that shows them. The third is
// not a plain list: it is read for one meeting at a time.
const QString kToplantilar = QStringLiteral("toplantilar");
const QString kOdalar = QStringLiteral("odalar");
const QString kToplantiDetayi = QStringLiteral("toplanti_detay");

// Each end is converted on its own, so a missing end time does not hide the start.
QString saatAraligi(const Json &r)
{
    return metinYaDaTire(r, "baslangic_saati") + QStringLiteral(" - ") + metinYaDaTire(r, "bitis_saati");
}

Kart odaKarti(const Json &r)
{
    // Only the boolean true makes a room free.
    const bool musait = json::member(r, "musait") == Json(true);
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::meetingRoom;
    k.rozetRenk = Renkler::yesil;
    k.plaka = true;
    k.baslik = metinYaDaTire(r, "ad");
    k.satirlar = {{{{MaterialIcon::groups, QStringLiteral("Kapasite: ") + metinYaDaTire(r, "kapasite"), {}}}}};
    // A room whose state is missing or of another type counts as occupied, so a doubtful room is
    // never offered as free.
    k.cip = musait ? QStringLiteral("Müsait") : QStringLiteral("Dolu");
    k.cipRenk = musait ? Renkler::yesil : Renkler::kirmizi;
    return k;
}

// The short card for the strip, with the start time only. It sets no id and no status chip, unlike
// kart() for the same kind of row.
Kart yaklasanToplanti(const Json &r)
{
    Kart k;
    k.zemin = Renkler::mavi;
    k.baslikIkonu = MaterialIcon::event;
    k.baslikIkonRenk = Renkler::mavi;
    k.baslik = metinYaDaTire(r, "baslik");
    k.satirlar = {{{{MaterialIcon::calendarToday, metinYaDaTire(r, "tarih"), {}}}},
                  {{{MaterialIcon::accessTime, metinYaDaTire(r, "baslangic_saati"), {}}}}};
    return k;
}

// Opens the rooms over the page's own controller, so the dialog and the page look at the same
// list.
void odalariGoster(KurumListeController &c, QWidget *sayfa)
{
    Sayfa s;
    s.cerceve = false;
    s.liste = kOdalar;
    s.kart = odaKarti;
    s.bosMetin = QStringLiteral("Kayıtlı oda yok");
    s.bosIkon = MaterialIcon::meetingRoom;
    // The rooms as last loaded; the sheet asks nothing.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    // Goes with the empty load above: nothing is being fetched for this dialog, so it must not
    // show the page's loading state if that happens to be busy.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    OfisListeDialog::Duzen d;
    d.baslik = QStringLiteral("Toplantı Odaları");
    d.ikon = MaterialIcon::meetingRoom;
    d.kapat = QStringLiteral("Kapat");
    // The dialog gets shared ownership, so the controller cannot disappear while it is in use.
    // shared_from_this() works only if the controller is already held by a shared pointer, and
    // throws otherwise. The cast restores the list controller type, which is valid because c is
    // one.
    auto *dialog = OfisListeDialog::ac(std::static_pointer_cast<KurumListeController>(c.shared_from_this()),
                                       std::move(s), d, sayfa->window());
    dialog->setObjectName(QStringLiteral("toplantiOdalari"));
}
} // namespace

namespace KurumYonetim {

// The detail sheet takes its labels from here and the form its choices. Built on first use and
// kept, so callers may hold the reference.
const KodTablosu &KurumToplantiView::tipler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("genel"), QStringLiteral("Genel"), {}, {}},
        {QStringLiteral("yonetim"), QStringLiteral("Yönetim Kurulu"), {}, {}},
        {QStringLiteral("ogretmen"), QStringLiteral("Öğretmenler"), {}, {}},
        {QStringLiteral("veli"), QStringLiteral("Veli Toplantısı"), {}, {}},
        {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci Toplantısı"), {}, {}},
        {QStringLiteral("diger"), QStringLiteral("Diğer"), {}, {}},
    });
    return t;
}

// The same statuses as the events'.
const KodTablosu &KurumToplantiView::durumlar()
{
    // This is the events view's own table, not a copy, so a status changed there also changes the
    // cards and the filter here.
    return KurumEtkinlikView::durumlar();
}

// A row without a status is shown as "planli" and one without a participant count as 0, so a
// sparse row still makes a complete card.
Kart KurumToplantiView::kart(const Json &r)
{
    const QString durum = json::stringAt(r, "durum", QStringLiteral("planli"));
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::groups;
    k.rozetRenk = durumlar().renk(durum);
    k.baslik = metinYaDaTire(r, "baslik");
    k.satirlar = {
        {{{{}, metinYaDaTire(r, "toplanti_tipi"), {}}}},
        {{{MaterialIcon::calendarToday, metinYaDaTire(r, "tarih"), {}}, {MaterialIcon::accessTime, saatAraligi(r), {}}}},
        {{{MaterialIcon::meetingRoom, metinYaDaTire(r, "oda_adi"), {}},
          {MaterialIcon::groups, json::stringAt(r, "katilimci_sayisi", QStringLiteral("0")) + QStringLiteral(" katılımcı"), {}}}},
    };
    k.cip = durumlar().etiket(durum);
    k.cipRenk = durumlar().renk(durum);
    // Marks the card as one that opens; what it opens is set as s.detay in sayfa().
    k.acilir = true;
    return k;
}

// Works for both stages of the sheet. With a null or empty okunan it describes the list row, and
// once the record has been read it describes that.
Detay KurumToplantiView::detay(const Json &satir, const Json &okunan)
{
    // One source or the other is used whole; they are not merged. A member present in the row but
    // absent from the record is therefore gone after the second stage.
    const Json &r = okunan.is_object() && !okunan.empty() ? okunan : satir;
    Detay d;
    d.baslik = metinYaDaTire(r, "baslik");
    if (json::has(r, "aciklama"))
        d.altBaslik = json::stringAt(r, "aciklama");
    const QString tip = json::stringAt(r, "toplanti_tipi");
    // An absent type gives an empty text here, because looking up an empty code would not name a
    // type.
    d.satirlar = {
        {MaterialIcon::calendarToday, json::stringAt(r, "tarih") + u' ' + saatAraligi(r), {}},
        {MaterialIcon::meetingRoom, metinYaDaTire(r, "oda_adi"), {}},
        {MaterialIcon::eventNote, tip.isEmpty() ? QString() : tipler().etiket(tip), {}},
    };
    d.cipBasligi = QStringLiteral("Katılımcılar");
    d.cipHarfi = true;
    d.ciplerBos = QStringLiteral("Henüz katılımcı eklenmemiş");
    // The list row need not carry participants. Anything but an array adds no chips and leaves the
    // notice set above to explain the gap.
    if (const Json &katilimcilar = json::member(r, "katilimcilar"); katilimcilar.is_array()) {
        for (const Json &p : katilimcilar)
            d.cipler.append({{}, metinYaDaTire(p, "ad_soyad"), Renkler::mavi});
    }
    d.eylemler = {{QStringLiteral("Katılımcı Ekle"), MaterialIcon::personAdd, true, {},
                   QStringLiteral("Katılımcı ekleme geliştiriliyor")}};
    return d;
}

// Returns the message to show, or an empty text when there is nothing to object to. Times that
// cannot be parsed, an empty one included, are let through here. The form has a single date, so
// both times belong to the same day: 10:00 to 11:00 passes, 10:00 to 10:00 and 23:00 to 01:00 are
// refused.
QString KurumToplantiView::saatDenetimi(const Girdi &g)
{
    const QTime bas = QTime::fromString(g.value(QStringLiteral("baslangic_saati")), QStringLiteral("HH:mm"));
    const QTime bit = QTime::fromString(g.value(QStringLiteral("bitis_saati")), QStringLiteral("HH:mm"));
    if (bas.isValid() && bit.isValid() && bit <= bas)
        return QStringLiteral("Bitiş saati başlangıçtan sonra olmalıdır");
    return {};
}

// The form holds the room as text while the request carries a number or null: "7" becomes 7, and
// the empty choice "Oda seçilmedi" becomes null. Without the test the empty text would convert to
// 0 and look like a room id.
std::optional<QString> KurumToplantiView::odaHazirla(Json &govde)
{
    const QString oda = json::stringAt(govde, "oda_id");
    govde["oda_id"] = oda.isEmpty() ? Json() : Json(oda.toLongLong());
    return std::nullopt;
}

// Puts the page together. Several parts meet only by name: "yaklasan" is filled by the statistics
// reading and shown by the strip, and "ekle" joins the floating button to its form.
Sayfa KurumToplantiView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Toplantı Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("İletişim")};
    s.liste = kToplantilar;
    s.sira = Sira::birlikte;
    // Three readings need only the page's context; the last also takes a meeting id and is named
    // by the detail sheet as its source. The statistics answer is kept whole, and its
    // "yaklasan_toplantilar" member is also stored as "yaklasan", so the strip needs no request of
    // its own.
    s.okumalar = {
        {s.liste,
         [](const Baglam &b) { return KurumTesisApiService::toplantiListele(b.kurumId, b.filtre(QStringLiteral("durum"))); }},
        {.liste = kOdalar,
         .istek = [](const Baglam &b) { return KurumTesisApiService::toplantiOdalar(b.kurumId); },
         .bagli = {kOdalar}},
        {.liste = QStringLiteral("istatistik"),
         .istek = [](const Baglam &b) { return KurumTesisApiService::toplantiIstatistik(b.kurumId); },
         .kaynak = Kaynak::butun,
         .ekHedefler = {{QStringLiteral("yaklasan"), "yaklasan_toplantilar"}}},
        {.liste = kToplantiDetayi,
         .kaynak = Kaynak::butun,
         .uye = "data",
         .eksik = Eksik::bosaltilir,
         .parametreli = [](const Baglam &b, const Json &id) {
             return KurumTesisApiService::toplantiDetay(b.kurumId, json::toInt(id));
         }},
    };
    // Made separately because it takes its figure from a list, while the other two cards name a
    // path inside the statistics, such as "genel.bu_ay".
    OzetKart odalar{QStringLiteral("Odalar"), Renkler::yesil, MaterialIcon::meetingRoom};
    odalar.liste = kOdalar;
    s.ozet = {
        {QStringLiteral("Bu Ay"), Renkler::mavi, MaterialIcon::calendarMonth, QStringLiteral("genel.bu_ay")},
        {QStringLiteral("Yaklaşan"), Renkler::turuncu, MaterialIcon::schedule, QStringLiteral("genel.yaklasan")},
        odalar,
    };
    s.filtreler = {{QStringLiteral("durum"), filtreDegerleri(durumlar())}};
    s.serit = {QStringLiteral("Yaklaşan Toplantılar"), QStringLiteral("yaklasan"), yaklasanToplanti, 200};
    s.kart = kart;
    // The first description uses the row with a null record, so the sheet has content at once.
    // okuma names the reading to run, and okundu is the same function, applied when the result is
    // there.
    s.detay = [](const Json &r) {
        Detay d = detay(r, Json());
        d.okuma = kToplantiDetayi;
        d.okundu = detay;
        return d;
    };
    s.eylemler = {{MaterialIcon::meetingRoom, QStringLiteral("Toplantı Odaları"), {}, {}, odalariGoster}};
    s.yuzen = {QStringLiteral("Yeni Toplantı"), MaterialIcon::add, {}, QStringLiteral("ekle")};
    Form f;
    f.baslik = QStringLiteral("Yeni Toplantı");
    f.onay = QStringLiteral("Oluştur");
    f.basari = QStringLiteral("Toplantı oluşturuldu");
    // Taken from the table rather than written out, so a new meeting type needs only one change.
    QList<Secenek> tipKodlari;
    for (const QString &kod : tipler().kodlar())
        tipKodlari.append({kod, tipler().etiket(kod)});
    // Today is the earliest date the form accepts and 365 days later the last. Both are worked out
    // when sayfa() runs.
    const QDate bugun = Clock::now().date();
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık *"),
         .zorunlu = QStringLiteral("Başlık zorunludur")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("toplanti_tipi"), .etiket = QStringLiteral("Toplantı Tipi"),
         .baslangic = QStringLiteral("genel"), .secenekler = tipKodlari},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("oda_id"), .etiket = QStringLiteral("Toplantı Odası"),
         .secenekler = {{QString(), QStringLiteral("Oda seçilmedi")}}, .secenekListesi = kOdalar,
         .secenekMetni = [](const Json &r) { return metinYaDaTire(r, "ad"); }},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("tarih"), .etiket = QStringLiteral("Tarih"),
         .enErken = bugun, .enGec = bugun.addDays(365)},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("baslangic_saati"), .etiket = QStringLiteral("Başlangıç"),
         .baslangic = QStringLiteral("10:00")},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("bitis_saati"), .etiket = QStringLiteral("Bitiş"),
         .baslangic = QStringLiteral("11:00"), .yanYana = true},
    };
    // Suggests tomorrow, which lies inside the limits above. addDays() carries over month and year
    // ends, so the last day of a year suggests the first of the next. The value is stored as text
    // because the form's inputs are texts.
    f.acilis = [](Girdi &g, const Json &) {
        g[QStringLiteral("tarih")] = Clock::now().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    };
    // Compares the two time fields under the keys used above; renaming a key there without
    // changing saatDenetimi() would silently switch the check off, since a missing time is not
    // compared.
    f.denetle = saatDenetimi;
    Gonderim g;
    g.istek = [](const Json &govde) { return KurumTesisApiService::toplantiEkle(govde); };
    g.hazirla = odaHazirla;
    s.formlar.insert(QStringLiteral("ekle"), {f, g, {}});
    s.bosMetin = QStringLiteral("Toplantı bulunamadı");
    s.bosIkon = MaterialIcon::eventBusy;
    return s;
}

// The description is complete before the base is built, since the static sayfa() needs no object.
KurumToplantiView::KurumToplantiView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumToplantiView"));
}

} // namespace KurumYonetim
