/*
 * Describes the online exam page as data: a question bank and a list of exams on two tabs, each
 * with its own read, and a form for adding to either. The bank's loaded list also supplies the
 * questions offered in the exam form, so the two tabs are linked by the list name. On sending, the
 * form's values pass through a preparing step that checks or reshapes the body and puts it in the
 * service's key order. The code tables give the question form its choices and the question cards
 * their labels and colours.
 */
#include "kurum_online_sinav_view.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// The first name has two users, the bank's tab and the exam form's question picker; if they
// differed, the picker would have no questions to offer.
const QString kSorular = QStringLiteral("sorular");
const QString kSinavlar = QStringLiteral("sinavlar");
const QString kSoruFormu = QStringLiteral("soru");
const QString kSinavFormu = QStringLiteral("sinav");
const QString kCoktan = QStringLiteral("coktan_secmeli");
const QString kCevap = QStringLiteral("dogru_cevap");
// The multiple-choice answer ("A".."D") is a field of its own, shown with the options.
const QString kHarfCevap = QStringLiteral("dogru_cevap_harf");
// The order carries meaning: the position gives the letter on the form's label, and soruHazirla()
// collects the options in this order.
const QStringList kSecenekler{QStringLiteral("secenek_a"), QStringLiteral("secenek_b"), QStringLiteral("secenek_c"),
                              QStringLiteral("secenek_d")};

// This one test decides which fields are shown: the options and the letter answer use it directly,
// the free answer uses its negation, so exactly one answer field is visible at a time.
bool coktanSecmeli(const Girdi &g)
{
    return g.value(QStringLiteral("soru_tipi")) == kCoktan;
}

// The body in the service's key order, from what the form read.
Json sirali(const Json &govde, std::initializer_list<const char *> anahtarlar)
{
    // Starting from an empty object also drops every key that isn't listed. That is how the
    // separate option fields and the letter answer stay out of the question's body.
    Json out = Json::object();
    for (const char *a : anahtarlar)
        out[a] = json::member(govde, a);
    return out;
}

Form soruFormu()
{
    Form f;
    f.baslik = QStringLiteral("Soru Ekle");
    f.uyariUstte = true;
    f.alanlar = {
        {.anahtar = QStringLiteral("ders"), .etiket = QStringLiteral("Ders*")},
        {.anahtar = QStringLiteral("konu"), .etiket = QStringLiteral("Konu")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf"), .yanYana = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("soru_tipi"), .etiket = QStringLiteral("Soru Tipi"),
         .secenekler = secenekler(KurumOnlineSinavView::soruTipleri())},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("zorluk"), .etiket = QStringLiteral("Zorluk"),
         .baslangic = QStringLiteral("orta"), .secenekler = secenekler(KurumOnlineSinavView::zorluklar()),
         .yanYana = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("soru_metni"), .etiket = QStringLiteral("Soru Metni*"),
         .satir = 3},
    };
    // The label's letter comes from the index: 0 gives "A) Seçenek" and 2 gives "C) Seçenek". A
    // fifth entry in kSecenekler would get "E" here, but the answer's label names only A to D.
    for (qsizetype i = 0; i < kSecenekler.size(); ++i)
        f.alanlar.append({.anahtar = kSecenekler[i], .etiket = QStringLiteral("%1) Seçenek").arg(QChar(char16_t(u'A' + i))),
                          .gorunur = &coktanSecmeli});
    f.alanlar.append({.anahtar = kHarfCevap, .etiket = QStringLiteral("Doğru Cevap (A,B,C,D)"), .gorunur = &coktanSecmeli});
    f.alanlar.append({.anahtar = kCevap, .etiket = QStringLiteral("Doğru Cevap*"),
                      .gorunur = [](const Girdi &g) { return !coktanSecmeli(g); }});
    // Ten points is also what soruKarti() and the exam form's question list assume for a question
    // without a score, so the three should change together.
    f.alanlar.append({.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("puan"), .etiket = QStringLiteral("Puan"),
                      .varsayilan = 10, .baslangic = QStringLiteral("10")});
    f.alanlar.append({.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"),
                      .satir = 2});
    // One answer across a switch of the type: the field shown takes what the other held.
    f.degisince = [](Girdi &g, const QString &anahtar) {
        // Without this guard an edit to any other field would overwrite the visible answer with
        // the hidden one.
        if (anahtar != u"soru_tipi")
            return;
        if (coktanSecmeli(g))
            g[kHarfCevap] = g.value(kCevap);
        else
            g[kCevap] = g.value(kHarfCevap);
    };
    return f;
}

// An empty subject, text or answer sends nothing and says nothing; the
// options close up over the empty ones, and only a multiple choice has any.
std::optional<QString> soruHazirla(Json &govde)
{
    // The answer is read from the field the chosen type shows, so text left in the hidden one
    // can't satisfy the check below.
    const bool coktan = json::stringAt(govde, "soru_tipi") == kCoktan;
    const QString cevap = json::stringAt(govde, coktan ? "dogru_cevap_harf" : "dogru_cevap");
    // The empty string returned here is a value and stops the sending without a message;
    // std::nullopt at the end is what lets the body go.
    if (json::stringAt(govde, "ders").isEmpty() || json::stringAt(govde, "soru_metni").isEmpty() || cevap.isEmpty())
        return QString();
    Json secenekler = Json::array();
    for (const QString &s : kSecenekler) {
        if (const QString metin = json::stringAt(govde, s.toStdString()); coktan && !metin.isEmpty())
            secenekler.push_back(metin.toStdString());
    }
    govde["secenekler"] = std::move(secenekler);
    // Both kinds of answer go out under the one key. This has to come before sirali(), which drops
    // "dogru_cevap_harf" and would copy whatever "dogru_cevap" held until then.
    govde["dogru_cevap"] = cevap.toStdString();
    govde = sirali(govde, {"kurum_id", "ders", "konu", "sinif", "soru_tipi", "zorluk", "soru_metni", "secenekler",
                           "dogru_cevap", "aciklama", "puan"});
    return std::nullopt;
}

Form sinavFormu()
{
    // Both bounds are worked out when the form is described: the start may lie from today to 365
    // days ahead, and the end shares that last day while taking its first day from the chosen
    // start.
    const QDate bugun = Clock::now().date();
    const QDate sonGun = bugun.addDays(365);
    Form f;
    f.baslik = QStringLiteral("Sınav Oluştur");
    f.onay = QStringLiteral("Oluştur");
    f.uyariUstte = true;
    f.alanlar = {
        {.anahtar = QStringLiteral("sinav_adi"), .etiket = QStringLiteral("Sınav Adı*")},
        {.anahtar = QStringLiteral("ders"), .etiket = QStringLiteral("Ders")},
        {.anahtar = QStringLiteral("sinif"), .etiket = QStringLiteral("Sınıf"), .yanYana = true},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("sure_dk"), .etiket = QStringLiteral("Süre (dk)"),
         .varsayilan = 60, .baslangic = QStringLiteral("60")},
        {.tur = AlanTuru::tamSayi, .anahtar = QStringLiteral("gecme_notu"), .etiket = QStringLiteral("Geçme Notu"),
         .varsayilan = 50, .baslangic = QStringLiteral("50"), .yanYana = true},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Başlangıç"),
         .zorunlu = QStringLiteral("Başlangıç tarihini seçin"), .enErken = bugun, .enGec = sonGun},
        // An end passed by its start moves with it, so its calendar never opens before its first day.
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis_tarihi"), .etiket = QStringLiteral("Bitiş"),
         .zorunlu = QStringLiteral("Bitiş tarihini seçin"), .enGec = sonGun,
         .enErkenAlan = QStringLiteral("baslangic_tarihi"), .erkenIzler = true},
        {.tur = AlanTuru::isaretler, .anahtar = QStringLiteral("soru_idler"), .etiket = QStringLiteral("Sorular"),
         .secenekListesi = kSorular, .secenekEtiketi = "soru_metni",
         .bosListeMetni = QStringLiteral("Önce soru bankasına soru eklemeniz gerekiyor"),
         .secenekAltMetni = [](const Json &s) {
             // A question of the subject "Fizik" without a score reads "Fizik • 10 puan".
             return QStringLiteral("%1 • %2 puan").arg(json::stringAt(s, "ders")).arg(json::intAt(s, "puan", 10));
         }},
    };
    // The opening values are set from a fresh reading of the clock: a form opened on 2025-03-28
    // proposes that day as the start and 2025-04-04 as the end. The text format is the one both
    // date fields are filled with.
    f.acilis = [](Girdi &g, const Json &) {
        const QDate bugun = Clock::now().date();
        g[QStringLiteral("baslangic_tarihi")] = bugun.toString(QStringLiteral("yyyy-MM-dd"));
        g[QStringLiteral("bitis_tarihi")] = bugun.addDays(7).toString(QStringLiteral("yyyy-MM-dd"));
    };
    // An empty string means the form passes; otherwise the text is the warning. The dates are
    // absent from this check because each date field carries its own message for a missing value.
    f.denetle = [](const Girdi &g) {
        return g.value(QStringLiteral("sinav_adi")).isEmpty() || g.value(QStringLiteral("soru_idler")).isEmpty()
                   ? QStringLiteral("Sınav adı ve en az 1 soru gerekli")
                   : QString();
    };
    return f;
}

// Wraps a form's name in a job that a menu entry can run. The name is captured by value since the
// job runs long after this call, and a widget that isn't an OfisSayfaView makes the job do
// nothing.
SayfaIsi formuAc(QString ad)
{
    return [ad](KurumListeController &, QWidget *sayfa) {
        if (auto *page = qobject_cast<OfisSayfaView *>(sayfa))
            page->formAc(ad);
    };
}
} // namespace

// The codes are sent as "soru_tipi" exactly as written here and are matched against the rows to
// find their labels, so altering the spelling of one, "eslestime" included, changes both. The
// colours are left empty because soruKarti() takes only the label.
const KodTablosu &KurumOnlineSinavView::soruTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {kCoktan, QStringLiteral("Çoktan Seçmeli"), {}, {}},
        {QStringLiteral("dogru_yanlis"), QStringLiteral("Doğru/Yanlış"), {}, {}},
        {QStringLiteral("bosluk_doldurma"), QStringLiteral("Boşluk Doldurma"), {}, {}},
        {QStringLiteral("eslestime"), QStringLiteral("Eşleştirme"), {}, {}},
        {QStringLiteral("acik_uclu"), QStringLiteral("Açık Uçlu"), {}, {}},
    });
    return t;
}

// The second argument is the entry used for a code outside the three. It repeats the "orta" row,
// which is also the form's opening choice, so a question without a known difficulty shows as
// medium.
const KodTablosu &KurumOnlineSinavView::zorluklar()
{
    static const KodTablosu t = KodTablosu::sabitYedekli(
        {
            {QStringLiteral("kolay"), QStringLiteral("Kolay"), Renkler::yesil, {}},
            {QStringLiteral("orta"), QStringLiteral("Orta"), Renkler::turuncu, {}},
            {QStringLiteral("zor"), QStringLiteral("Zor"), Renkler::kirmizi, {}},
        },
        {QStringLiteral("orta"), QStringLiteral("Orta"), Renkler::turuncu, {}});
    return t;
}

// The subject serves as both the group's key and its title. Questions without one gather under
// "Diğer", together with any whose subject is literally that word.
Grup KurumOnlineSinavView::dersGrubu(const Json &soru)
{
    QString ders = json::stringAt(soru, "ders");
    if (ders.isEmpty())
        ders = QStringLiteral("Diğer");
    return {ders, ders, true, QStringLiteral("soru")};
}

// The round badge shows the score where other cards show initials, so 15 points reads "15" and a
// missing score "10". The difficulty colours both the badge and the chip.
Kart KurumOnlineSinavView::soruKarti(const Json &soru)
{
    const QString zorluk = json::stringAt(soru, "zorluk");
    Kart k;
    k.id = satirId(soru);
    k.basHarfler = QString::number(json::intAt(soru, "puan", 10));
    k.fotoRenk = zorluklar().renk(zorluk);
    k.baslik = json::stringAt(soru, "soru_metni");
    k.satirlar = {{{{{}, QStringLiteral("%1 • %2").arg(json::stringAt(soru, "konu"),
                                                      soruTipleri().etiket(json::stringAt(soru, "soru_tipi"))), {}}}}};
    k.cip = zorluklar().etiket(zorluk);
    k.cipRenk = zorluklar().renk(zorluk);
    return k;
}

Kart KurumOnlineSinavView::sinavKarti(const Json &sinav)
{
    // This flag picks both the badge's icon and its colour, so a running exam is always green with
    // the play sign and any other grey with the pause sign.
    const bool aktif = Bayrak::yalnizBir(json::member(sinav, "aktif"));
    Kart k;
    k.id = satirId(sinav);
    k.rozet = aktif ? IconGlyph(MaterialIcon::playArrow) : IconGlyph(MaterialIcon::pause);
    k.rozetRenk = aktif ? Renkler::yesil : Renkler::gri;
    k.baslik = json::stringAt(sinav, "sinav_adi");
    k.satirlar = {{{{{}, QStringLiteral("%1 • %2").arg(json::stringAt(sinav, "ders"), json::stringAt(sinav, "sinif")), {}}}},
                  {{{{}, QStringLiteral("%1 dk • Geçme: %2").arg(json::intAt(sinav, "sure_dk", 60))
                                                              .arg(json::intAt(sinav, "gecme_notu", 50)), {}}}}};
    // A date shorter than its day part shows as sent.
    k.deger = json::stringAt(sinav, "baslangic_tarihi").left(10);
    k.degerAlt = json::stringAt(sinav, "bitis_tarihi").left(10);
    return k;
}

Sayfa KurumOnlineSinavView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Online Sınav");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Akademik")};
    // The bank, then the exams.
    s.sekmeler = {
        {.baslik = QStringLiteral("Soru Bankası"), .ikon = MaterialIcon::quiz, .liste = kSorular, .sayiRozeti = true,
         .kart = &soruKarti, .bosMetin = QStringLiteral("Soru bankası boş"),
         .okuma = Okuma{.istek = [](const Baglam &b) { return KurumEgitimApiService::soruBankasiGetir(b.kurumId); }},
         .grup = &dersGrubu},
        {.baslik = QStringLiteral("Sınavlar"), .ikon = MaterialIcon::assignment, .liste = kSinavlar, .sayiRozeti = true,
         .kart = &sinavKarti, .bosMetin = QStringLiteral("Henüz sınav oluşturulmadı"),
         .okuma = Okuma{.istek = [](const Baglam &b) { return KurumEgitimApiService::onlineSinavlarGetir(b.kurumId); }}},
    };
    // One button serves both forms through its menu; the names given to formuAc() must be the keys
    // under which the forms are inserted below.
    s.eylemler = {{.ikon = MaterialIcon::add,
                   .ipucu = QStringLiteral("Ekle"),
                   .menu = {{QStringLiteral("Soru Ekle"), formuAc(kSoruFormu)},
                            {QStringLiteral("Sınav Oluştur"), formuAc(kSinavFormu)}}}};
    s.formlar.insert(kSoruFormu, {soruFormu(),
                                  {.istek = [](const Json &g) { return KurumEgitimApiService::soruEkle(g); },
                                   .hazirla = &soruHazirla,
                                   .bildirim = Bildirim::notrUst,
                                   .sessiz = true},
                                  {}});
    s.formlar.insert(kSinavFormu, {sinavFormu(),
                                   {.istek = [](const Json &g) { return KurumEgitimApiService::onlineSinavOlustur(g); },
                                    .hazirla = [](Json &govde) -> std::optional<QString> {
                                        // No check is made at this point, since the form's own
                                        // `denetle` already asks for a name and at least one
                                        // question; this step only picks and orders the keys. A
                                        // field added to the form must be listed here as well, or
                                        // it is left out of the request.
                                        govde = sirali(govde, {"kurum_id", "sinav_adi", "ders", "sinif", "soru_idler",
                                                               "sure_dk", "baslangic_tarihi", "bitis_tarihi", "gecme_notu"});
                                        return std::nullopt;
                                    },
                                    .bildirim = Bildirim::notrUst,
                                    .sessiz = true},
                                   {}});
    s.bildirimUstte = true;
    return s;
}

// sayfa() runs before the base class is constructed, so it has to remain static and can't rely on
// anything of this widget.
KurumOnlineSinavView::KurumOnlineSinavView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumOnlineSinavView"));
}
