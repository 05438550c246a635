/*
 * Describes the pre-registration page as data: one read fills both the applications and the counts
 * per state, and the cards, state changes and application form are hung on it. A row's state
 * decides its colour, its label and the moves it offers. A tapped button names a target state, the
 * row action of that name builds the body, and the service receives it. The state codes are
 * therefore shared by the table, the cards, the filter and the actions, and must stay the same in
 * all of them.
 */
#include "kurum_on_kayit_view.h"

#include "core/clock.h"
#include "core/turkish_text.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// These names tie parts of the description together: the read fills the list and the count map
// under the first two, the summary cards and the request share the filter name, and the toolbar
// button finds its form by the last.
const QString kBasvurular = QStringLiteral("on_kayit");
const QString kOzet = QStringLiteral("ozet");
const QString kDurum = QStringLiteral("durum");
const QString kEkle = QStringLiteral("ekle");
// The state the table lists its own colour for.
const QColor kTeal{0xFF009688};

// Each code except the waiting one is also the key of a row action and the value sent as "durum",
// so a changed spelling reaches the service as well as the buttons.
const QString kBekliyor = QStringLiteral("bekliyor");
const QString kGorusme = QStringLiteral("gorusme");
const QString kKabul = QStringLiteral("kabul");
const QString kRed = QStringLiteral("red");
const QString kKayit = QStringLiteral("kayit");

Satir satirOf(const QString &metin, QColor renk = {})
{
    return {{{{}, metin, renk}}, 3};
}

// The line with a divider above it.
Satir ayracli(Satir s)
{
    s.ayracUstte = true;
    return s;
}

// A move to the state `hedef`: the institution, the row's id and the code,
// silent on success; the final ones are asked first, naming the applicant.
SatirEylemi durumEylemi(const QString &hedef, EylemSorusu soru = {})
{
    SatirEylemi e;
    e.soru = std::move(soru);
    // A row without an id shows its buttons, greyed.
    e.idsizKapali = true;
    // The target is captured by value because the action outlives this call; a reference would
    // dangle by the time a button is pressed.
    e.govde = [hedef](const Json &satir) {
        return Json{{"kurum_id", 0}, {"id", satirId(satir)}, {"durum", hedef.toStdString()}};
    };
    e.gonderim = {.istek = [](const Json &g) { return KurumIletisimApiService::onKayitDurum(g); },
                  .bildirim = Bildirim::notrUst,
                  .sessiz = true};
    return e;
}

QString adayAdi(const Json &satir)
{
    const QString ad = json::stringAt(satir, "ogrenci_adi");
    return ad.isEmpty() ? QStringLiteral("Bu öğrenci") : ad;
}

Form basvuruFormu()
{
    Form f;
    f.baslik = QStringLiteral("Ön Kayıt Başvurusu");
    f.onay = QStringLiteral("Başvur");
    f.uyariUstte = true;
    // Each `anahtar` becomes a key of the body, and basvuruHazirla() looks up "ogrenci_adi" and
    // "dogum_tarihi" by these names, so renaming a field means changing it there too.
    f.alanlar = {
        {.anahtar = QStringLiteral("ogrenci_adi"), .etiket = QStringLiteral("Öğrenci Adı*")},
        {.anahtar = QStringLiteral("ogrenci_tc"), .etiket = QStringLiteral("TC Kimlik No"), .enFazla = 11, .sayac = true,
         .yalnizRakam = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("dogum_tarihi"), .etiket = QStringLiteral("Doğum Tarihi"),
         .enErken = QDate(2000, 1, 1), .enGec = Clock::now().date(), .acilisGunu = QDate(2010, 1, 1),
         .tarihBos = QStringLiteral("Seç")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("cinsiyet"), .etiket = QStringLiteral("Cinsiyet"),
         .secenekler = {{QStringLiteral("erkek"), QStringLiteral("Erkek")}, {QStringLiteral("kiz"), QStringLiteral("Kız")}},
         .yanYana = true},
        {.anahtar = QStringLiteral("basvurulan_sinif"), .etiket = QStringLiteral("Başvurulan Sınıf")},
        {.anahtar = QStringLiteral("onceki_okul"), .etiket = QStringLiteral("Önceki Okul")},
        {.anahtar = QStringLiteral("veli_adi"), .etiket = QStringLiteral("Veli Adı")},
        {.anahtar = QStringLiteral("veli_telefon"), .etiket = QStringLiteral("Veli Telefon")},
        {.anahtar = QStringLiteral("veli_email"), .etiket = QStringLiteral("Veli E-posta")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("adres"), .etiket = QStringLiteral("Adres"), .satir = 2},
    };
    return f;
}

// The texts go as typed; an empty name sends nothing and says nothing, and
// no birth date chosen is null.
std::optional<QString> basvuruHazirla(Json &govde)
{
    // An empty QString is still a value in the optional, which is how a silent stop differs from
    // std::nullopt, the answer that lets the body go out.
    if (json::stringAt(govde, "ogrenci_adi").isEmpty())
        return QString();
    if (json::stringAt(govde, "dogum_tarihi").isEmpty())
        govde["dogum_tarihi"] = nullptr;
    return std::nullopt;
}
} // namespace

// The table is built once, on the first call, and shared by reference afterwards. sayfa() makes a
// count card for each code in it, so a state added here gets its card by itself; its buttons in
// basvuruKarti() and its row action in sayfa() have to be added by hand.
const KodTablosu &KurumOnKayitView::durumlar()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {kBekliyor, QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
        {kGorusme, QStringLiteral("Görüşme"), Renkler::mavi, {}},
        {kKabul, QStringLiteral("Kabul"), Renkler::yesil, {}},
        {kRed, QStringLiteral("Reddedildi"), Renkler::kirmizi, {}},
        {kKayit, QStringLiteral("Kayıt Yapıldı"), kTeal, {}},
    });
    return t;
}

// Only null becomes the waiting state; other values pass through as text. A code the table doesn't
// list therefore stays visible on the card and gets no buttons, since basvuruKarti() finds no
// match for it.
QString KurumOnKayitView::durumu(const Json &satir)
{
    const Json &d = json::member(satir, "durum");
    return d.is_null() ? kBekliyor : json::toString(d);
}

Kart KurumOnKayitView::basvuruKarti(const Json &satir)
{
    const QString durum = durumu(satir);
    const KodTablosu &t = durumlar();
    // One colour, taken from the state, is used for both the round badge and the chip, so the two
    // can't disagree.
    const QColor renk = t.renk(durum);
    const QString ad = json::stringAt(satir, "ogrenci_adi");
    Kart k;
    k.id = satirId(satir);
    // A name such as "ayşe" gives "A"; a row without a name gives "?" instead of an empty circle.
    k.basHarfler = ad.isEmpty() ? QStringLiteral("?") : TurkishText::upper(ad.left(1));
    k.fotoRenk = renk;
    k.baslik = ad;
    // Ten characters keep the day of a timestamp: "2024-05-01T09:30:00" becomes "2024-05-01", and
    // a shorter text stays whole. Both values go into a single arg() call, so a "%2" inside the
    // class name is not taken for a placeholder.
    k.satirlar = {satirOf(QStringLiteral("%1 • %2").arg(json::stringAt(satir, "basvurulan_sinif"),
                                                         json::stringAt(satir, "basvuru_tarihi").left(10)))};
    k.cip = t.etiket(durum);
    k.cipRenk = renk;

    // These lines are present on every card, whatever the row holds, so opened cards keep the same
    // order of facts; the address, the source and the special note below are added only when they
    // have text.
    k.acilan = {
        satirOf(QStringLiteral("Doğum Tarihi: ") + metinYaDaTire(satir, "dogum_tarihi")),
        satirOf(QStringLiteral("Cinsiyet: ")
                + (json::stringAt(satir, "cinsiyet") == u"erkek" ? QStringLiteral("Erkek") : QStringLiteral("Kız"))),
        satirOf(QStringLiteral("Önceki Okul: ") + metinYaDaTire(satir, "onceki_okul")),
        ayracli(satirOf(QStringLiteral("Veli: ") + metinYaDaTire(satir, "veli_adi"))),
        satirOf(QStringLiteral("Telefon: ") + metinYaDaTire(satir, "veli_telefon")),
        satirOf(QStringLiteral("E-posta: ") + metinYaDaTire(satir, "veli_email")),
    };
    if (const QString adres = json::stringAt(satir, "adres"); !adres.isEmpty())
        k.acilan.append(satirOf(QStringLiteral("Adres: ") + adres));
    if (const QString duydu = json::stringAt(satir, "nasil_duydunuz"); !duydu.isEmpty())
        k.acilan.append(satirOf(QStringLiteral("Nasıl Duydu: ") + duydu));
    if (const QString ozel = json::stringAt(satir, "ozel_durum"); !ozel.isEmpty())
        k.acilan.append(ayracli(satirOf(QStringLiteral("Özel Durum: ") + ozel, Renkler::turuncu)));

    // The buttons spell out the allowed path: waiting leads to interview or rejection, interview
    // to acceptance or rejection, acceptance to enrolment alone. Rejected and enrolled rows match
    // no branch and stay without buttons. The last member of each button is the target code, under
    // which sayfa() registers the action.
    const KartEylemi reddet{QStringLiteral("Reddet"), {}, Renkler::kirmizi, kRed};
    if (durum == kBekliyor)
        k.altDugmeler = {reddet, {QStringLiteral("Görüşme"), {}, Renkler::mavi, kGorusme}};
    else if (durum == kGorusme)
        k.altDugmeler = {reddet, {QStringLiteral("Kabul"), {}, Renkler::yesil, kKabul}};
    else if (durum == kKabul)
        k.altDugmeler = {{QStringLiteral("Kayıt Yap"), {}, kTeal, kKayit}};
    return k;
}

Sayfa KurumOnKayitView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Kayıt & Ön Kayıt");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    s.liste = kBasvurular;
    // The rows and the counts per state come in one reply.
    s.okumalar = {{.liste = kBasvurular,
                   .istek = [](const Baglam &b) {
                       // The chosen state travels with the request, so the service is the one that
                       // narrows the rows; nothing here filters the loaded ones.
                       return KurumIletisimApiService::onKayitlarGetir(b.kurumId, b.filtre(kDurum));
                   },
                   .eksik = Eksik::bosaltilir,
                   .ekHedefler = {{kOzet, "ozet", true}}}};
    // A card per state, no card for "Tümü": a tap chooses its state, a tap
    // on the chosen one gives "Tümü" back.
    for (const QString &kod : durumlar().kodlar())
        s.ozet.append({.etiket = durumlar().etiket(kod), .renk = durumlar().renk(kod), .yol = kod, .harita = kOzet,
                       .filtre = kDurum, .filtreDegeri = kod});
    s.kart = &basvuruKarti;
    // These two moves pass no question, as a later step can still follow them.
    s.satirEylemleri.insert(kGorusme, durumEylemi(kGorusme));
    s.satirEylemleri.insert(kKabul, durumEylemi(kKabul));
    // Nothing leads back from a rejection or an enrolment.
    s.satirEylemleri.insert(kRed, durumEylemi(kRed, {.baslik = QStringLiteral("Başvuru Reddedilsin mi?"),
                                                     .metin = [](const Json &satir) {
                                                         return QStringLiteral("%1 adlı öğrencinin başvurusu reddedilecek. Bu işlem geri alınamaz.")
                                                             .arg(adayAdi(satir));
                                                     },
                                                     .dugme = QStringLiteral("Reddet")}));
    s.satirEylemleri.insert(kKayit, durumEylemi(kKayit, {.baslik = QStringLiteral("Kayıt Yapılsın mı?"),
                                                         .metin = [](const Json &satir) {
                                                             return QStringLiteral("%1 adlı öğrencinin kaydı yapılacak. Bu işlem geri alınamaz.")
                                                                 .arg(adayAdi(satir));
                                                         },
                                                         .dugme = QStringLiteral("Kayıt Yap"),
                                                         .yikici = false}));
    s.eylemler = {{.ikon = MaterialIcon::personAdd, .ipucu = QStringLiteral("Ön Kayıt Başvurusu"), .form = kEkle}};
    // basvuruHazirla() gets the body before it is sent and may change it in place or stop it.
    s.formlar.insert(kEkle, {basvuruFormu(),
                             {.istek = [](const Json &g) { return KurumIletisimApiService::onKayitEkle(g); },
                              .hazirla = &basvuruHazirla,
                              .bildirim = Bildirim::notrUst,
                              .sessiz = true},
                             {}});
    s.bosMetin = QStringLiteral("Başvuru bulunamadı");
    s.bosIkon = MaterialIcon::assignmentInd;
    s.bildirimUstte = true;
    return s;
}

// No controller is passed here, unlike pages built over one of their own: the reads and sends
// inside the description call the service directly.
KurumOnKayitView::KurumOnKayitView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumOnKayitView"));
}
