/*
 * Describes the scholarship page as data: one read fills both the cards and the summary figures,
 * and the status filter is sent with it. A pending card offers two buttons whose keys lead to the
 * row actions set up in sayfa. Both actions end in the same service call, and karar reshapes their
 * bodies into one form just before sending. The status table supplies the filter chips, the card
 * colours and the labels, so its codes must agree with those the decisions send.
 */
#include "kurum_burs_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {
const QString kBasvurular = QStringLiteral("basvurular");
// The whole list reply, for its `ozet`.
const QString kBursYaniti = QStringLiteral("yanit");
// Names the filter and is also what the read asks for through b.filtre, so one constant keeps the
// two in step.
const QString kBursDurum = QStringLiteral("durum");
const QString kBursEkle = QStringLiteral("ekle");
// These two keys tie the card's buttons to the row actions in sayfa.
const QString kOnayla = QStringLiteral("onayla");
const QString kReddet = QStringLiteral("reddet");

// An application with no status counts as pending, so it gets the pending colour and the decision
// buttons. Only null is replaced; other values pass through as text.
QString bursDurumu(const Json &r)
{
    const Json &d = json::member(r, "durum");
    return d.is_null() ? QStringLiteral("bekliyor") : json::toString(d);
}

// NaN and infinity are shown as 0, so a broken figure does not reach the card as text.
QString bursTutari(const Json &r, std::string_view anahtar)
{
    const double v = json::doubleAt(r, anahtar);
    return TurkishFormat::plainLira(std::isfinite(v) ? v : 0.0);
}

// Used in the rejection question, whose sentence needs a subject. The card's title shows the name
// as it is, even when empty.
QString ogrenciAdi(const Json &r)
{
    const QString ad = json::stringAt(r, "ogrenci_adi");
    return ad.isEmpty() ? QStringLiteral("Bu öğrenci") : ad;
}

Satir bursSatiri(const QString &metin)
{
    return {{{{}, metin, {}}}, 3};
}

// The decision in the service's key order.
std::function<std::optional<QString>(Json &)> karar(const char *durum)
{
    // Only the pointer is captured, so `durum` must outlive the form. The callers pass string
    // literals, which last for the whole program.
    return [durum](Json &g) -> std::optional<QString> {
        // The new object is complete before it replaces `g`, so reading the old values inside it
        // is sound. Other keys are dropped. A rejection has no amount field, so its body gets
        // "onaylanan_tutar" 0, while an approval keeps the amount entered.
        g = Json{
            {"kurum_id", json::member(g, "kurum_id")},
            {"id", json::member(g, "id")},
            {"durum", durum},
            {"onaylanan_tutar", g.contains("onaylanan_tutar") ? g["onaylanan_tutar"] : Json(0)}};
        return std::nullopt;
    };
}

// Approval and rejection share this request and differ only in the status sent and the success
// text.
Gonderim degerlendirme(const char *durum, QString basari)
{
    return {.istek = [](const Json &g) { return KurumIletisimApiService::bursDegerlendir(g); },
            .basari = std::move(basari),
            .hazirla = karar(durum),
            .basariBasligi = QStringLiteral("Başarılı")};
}

// The amount's key must match the one karar copies; under another name the approval would be sent
// with 0.
Form onayFormu()
{
    Form f;
    f.baslik = QStringLiteral("Burs Onayla");
    f.onay = QStringLiteral("Onayla");
    f.ustMetin = [](const Json &satir) -> QString {
        return QStringLiteral("Öğrenci: ") + json::stringAt(satir, "ogrenci_adi");
    };
    f.alanlar = {{.tur = AlanTuru::tutar,
                  .anahtar = QStringLiteral("onaylanan_tutar"),
                  .etiket = QStringLiteral("Onaylanan Tutar (₺)"),
                  .zorunlu = QStringLiteral("Onaylanan tutar 0'dan büyük olmalı."),
                  .retMetni = QStringLiteral("Onaylanan tutar 0'dan büyük olmalı.")}};
    // The amount asked for, "0" when none.
    f.acilis = [](Girdi &g, const Json &satir) {
        // A request for 5000 opens with 5000 filled in, ready to confirm or lower. One without an
        // amount opens with "0", which the check below answers with its message until it is
        // changed.
        const Json &t = json::member(satir, "talep_tutar");
        g[QStringLiteral("onaylanan_tutar")]
            = t.is_null() ? QStringLiteral("0") : TurkishFormat::plainText(t);
    };
    f.denetle = sifirdanBuyuk(QStringLiteral("onaylanan_tutar"),
                              QStringLiteral("Onaylanan tutar 0'dan büyük olmalı."));
    return f;
}

Form basvuruFormu()
{
    Form f;
    f.baslik = QStringLiteral("Burs Başvurusu");
    f.onay = QStringLiteral("Başvur");
    f.basari = QStringLiteral("Başvuru eklendi");
    // Only the student's name carries a required message. The amounts and the sibling count have 0
    // as their default, and the sibling count also has 0 as its lower limit.
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"),
         .etiket = QStringLiteral("Öğrenci Adı*"),
         .zorunlu = QStringLiteral("Öğrenci adı zorunludur")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf")},
        {.tur = AlanTuru::secim,
         .anahtar = QStringLiteral("burs_turu"),
         .etiket = QStringLiteral("Burs Türü"),
         .baslangic = QStringLiteral("basari"),
         .secenekler = secenekler(KurumBursView::turler())},
        {.tur = AlanTuru::tutar,
         .anahtar = QStringLiteral("talep_tutar"),
         .etiket = QStringLiteral("Talep Tutar (₺)"),
         .varsayilan = 0},
        {.tur = AlanTuru::tutar,
         .anahtar = QStringLiteral("aile_geliri"),
         .etiket = QStringLiteral("Aile Geliri (₺)"),
         .varsayilan = 0},
        {.tur = AlanTuru::tamSayi,
         .anahtar = QStringLiteral("kardes_sayisi"),
         .etiket = QStringLiteral("Kardeş Sayısı"),
         .varsayilan = 0,
         .enAz = 0},
        {.anahtar = QStringLiteral("veli_meslek"), .etiket = QStringLiteral("Veli Mesleği")},
        {.tur = AlanTuru::satirlar,
         .anahtar = QStringLiteral("aciklama"),
         .etiket = QStringLiteral("Açıklama"),
         .satir = 2},
    };
    return f;
}
} // namespace

// The filter chips are made from this table, so a status added here also appears among them.
// "onaylandi" and "reddedildi" are the codes degerlendirme is given, and "bekliyor" is what
// bursDurumu falls back to.
const KodTablosu &KurumBursView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
            {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı"), Renkler::yesil, {}},
            {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), Renkler::kirmizi, {}},
        },
        {},
        Renkler::turuncu);
    return t;
}

// Serves both the form's options and the card's label, so a new type needs adding only here. The
// form starts on "basari", which must remain one of the codes.
const KodTablosu &KurumBursView::turler()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("basari"), QStringLiteral("Başarı Bursu"), {}, {}},
        {QStringLiteral("ihtiyac"), QStringLiteral("İhtiyaç Bursu"), {}, {}},
        {QStringLiteral("spor"), QStringLiteral("Spor Bursu"), {}, {}},
        {QStringLiteral("sanat"), QStringLiteral("Sanat Bursu"), {}, {}},
        {QStringLiteral("ozel"), QStringLiteral("Özel Burs"), {}, {}},
    });
    return t;
}

// The status is resolved once through bursDurumu, so the badge, the chip and the buttons agree
// even for a row that has none.
Kart KurumBursView::kart(const Json &r)
{
    const QString durum = bursDurumu(r);
    const QColor renk = durumlar().renk(durum);
    const QString tur = json::stringAt(r, "burs_turu");
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::school;
    k.rozetRenk = renk;
    k.baslik = json::stringAt(r, "ogrenci_adi");
    // An empty type shows "-" and is not looked up in the table.
    k.satirlar = {bursSatiri(json::stringAt(r, "sinif") + QStringLiteral(" • ")
                             + (tur.isEmpty() ? QStringLiteral("-") : turler().etiket(tur)))};
    k.deger = bursTutari(r, "talep_tutar");
    k.degerRenk = Renkler::finansKoyuYazi;
    k.cip = durumlar().etiket(durum);
    k.cipRenk = renk;
    k.cipDolu = true;
    k.acilan = {bursSatiri(QStringLiteral("Aile Geliri: ") + bursTutari(r, "aile_geliri")),
                bursSatiri(QStringLiteral("Kardeş Sayısı: ")
                           + QString::number(json::intAt(r, "kardes_sayisi"))),
                bursSatiri(QStringLiteral("Veli Meslek: ") + metinYaDaTire(r, "veli_meslek"))};
    // Unlike the fixed lines above it, the description is added only when there is one.
    if (const QString aciklama = json::stringAt(r, "aciklama"); !aciklama.isEmpty())
        k.acilan.append(bursSatiri(QStringLiteral("Açıklama: ") + aciklama));
    // A decided application gets no buttons, so it cannot be decided again from its card.
    if (durum == u"bekliyor") {
        k.altDugmeler = {{QStringLiteral("Reddet"), MaterialIcon::close, Renkler::kirmizi, kReddet},
                         {QStringLiteral("Onayla"), MaterialIcon::check, Renkler::yesil, kOnayla}};
        k.altDugmelerAcilinca = true;
    }
    return k;
}

Sayfa KurumBursView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Burs Yönetimi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    s.duzen = Duzen::kolon;
    s.liste = kBasvurular;
    // The extra target keeps the whole reply next to the list, so the figures need no request of
    // their own and come from the same answer as the rows.
    s.okumalar = {{.liste = kBasvurular,
                   .istek =
                       [](const Baglam &b) {
                           return KurumIletisimApiService::bursBasvurularGetir(
                               b.kurumId, b.filtre(kBursDurum));
                       },
                   .ekHedefler = {{kBursYaniti, {}, true}}}};
    // Each path is looked up in the stored reply. The approved branch is read twice: "sayi" for
    // the number of applications and "tutar" for the money, which is why only the last card has a
    // lira format.
    s.ozet = {
        {.etiket = QStringLiteral("Bekleyen"),
         .renk = Renkler::turuncu,
         .ikon = MaterialIcon::hourglassEmpty,
         .yol = QStringLiteral("ozet.bekliyor.sayi"),
         .harita = kBursYaniti,
         .renkli = true},
        {.etiket = QStringLiteral("Onaylanan"),
         .renk = Renkler::yesil,
         .ikon = MaterialIcon::checkCircle,
         .yol = QStringLiteral("ozet.onaylandi.sayi"),
         .harita = kBursYaniti,
         .renkli = true},
        {.etiket = QStringLiteral("Toplam Burs"),
         .renk = Renkler::mavi,
         .ikon = MaterialIcon::payments,
         .yol = QStringLiteral("ozet.onaylandi.tutar"),
         .harita = kBursYaniti,
         .bicim = [](double v) { return TurkishFormat::plainLira(v); },
         .renkli = true},
    };
    s.filtreler = {{.ad = kBursDurum, .degerler = filtreDegerleri(durumlar())}};
    s.kart = &kart;
    // Rejecting asks a question and has no form, so its body comes from `govde`. Approving opens
    // onayFormu, which supplies the amount.
    SatirEylemi reddet;
    reddet.soru = {.baslik = QStringLiteral("Başvuru reddedilsin mi?"),
                   .metin =
                       [](const Json &satir) {
                           return QStringLiteral("%1 adlı öğrencinin burs başvurusu reddedilecek.")
                               .arg(ogrenciAdi(satir));
                       },
                   .dugme = QStringLiteral("Reddet")};
    // Holds the two keys that karar carries over; the status and the amount are added there.
    reddet.govde = [](const Json &satir) {
        return Json{{"kurum_id", 0}, {"id", satirId(satir)}};
    };
    reddet.gonderim = degerlendirme("reddedildi", QStringLiteral("Başvuru reddedildi"));
    s.satirEylemleri.insert(kReddet, reddet);
    SatirEylemi onayla;
    onayla.form = onayFormu();
    onayla.gonderim = degerlendirme("onaylandi", QStringLiteral("Burs onaylandı"));
    s.satirEylemleri.insert(kOnayla, onayla);
    s.eylemler = {{.ikon = MaterialIcon::add,
                   .ipucu = QStringLiteral("Burs Başvurusu Ekle"),
                   .form = kBursEkle}};
    // Stored under the key the add action names, so the two must change together.
    s.formlar.insert(
        kBursEkle,
        {basvuruFormu(),
         {.istek = [](const Json &g) { return KurumIletisimApiService::bursBasvuruEkle(g); },
          .basari = QStringLiteral("Başvuru eklendi"),
          .basariBasligi = QStringLiteral("Başarılı")},
         {}});
    s.bosMetin = QStringLiteral("Burs başvurusu bulunamadı");
    s.bosIkon = MaterialIcon::school;
    return s;
}

KurumBursView::KurumBursView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumBursView"));
}
