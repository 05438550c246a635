/*
 * Declares the survey page, its creation form and the dialog with a survey's results. Tapping a
 * card or its results button calls the ac callback, which starts sonuclariAc(): it reads the
 * results into the page's controller and opens the dialog only when that succeeds. The dialog
 * works on the same controller, where sonucSatirlari() flattens questions into answer rows and
 * sonucKarti() draws each row. The view's constructors share a guarded pointer with the callback,
 * because the page has to be declared before the view itself exists.
 */
#include "kurum_anket_view.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "services/api_services/kurum_iletisim_api_service.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {
const QString kAnketler = QStringLiteral("anketler");
const QString kAnketSonuclari = QStringLiteral("anket_sonuclari");
// Both the member's name in the reply and the name under which the controller keeps the total; the
// dialog reads it through tam().
const QString kKatilimci = QStringLiteral("katilimci_sayisi");
const QString kOlustur = QStringLiteral("olustur");
// Shared by the title check and the rule on the least number of questions, so either failure shows
// the same text.
const QString kEksik = QStringLiteral("Başlık ve en az 1 soru gerekli");

// A count read from its text form: a whole number, else 0.
qint64 cevapSayisi(const Json &cevap)
{
    bool ok = false;
    const qint64 n = json::stringAt(cevap, "sayi").toLongLong(&ok);
    return ok ? n : 0;
}

// Drops the dialog pointer to give a plain task for Guarded::start(). The arguments are taken by
// value because the coroutine can outlive the call that started it, and a reference to the
// caller's row could dangle.
QCoro::Task<> anketSonucuAc(std::shared_ptr<KurumListeController> c, Json anket, QPointer<QWidget> pencere)
{
    co_await KurumYonetim::KurumAnketView::sonuclariAc(std::move(c), std::move(anket), std::move(pencere));
}

// The dialog needs a loading step; this one ends at once, so opening it does not read the results
// a second time.
QCoro::Task<> anketSonucuYuklenmis(KurumListeController &)
{
    co_return; // read before the dialog opened
}
} // namespace

namespace KurumYonetim {

const KodTablosu &KurumAnketView::hedefKitleler()
{
    // All groups share one colour; the table serves for the labels, the order and the form's
    // choices.
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("ogrenci"), QStringLiteral("Öğrenci"), Renkler::mavi, {}},
            {QStringLiteral("veli"), QStringLiteral("Veli"), Renkler::mavi, {}},
            {QStringLiteral("ogretmen"), QStringLiteral("Öğretmen"), Renkler::mavi, {}},
            {QStringLiteral("personel"), QStringLiteral("Personel"), Renkler::mavi, {}},
            {QStringLiteral("tumu"), QStringLiteral("Tümü"), Renkler::mavi, {}},
        },
        {}, Renkler::mavi);
    return t;
}

Kart KurumAnketView::kart(const Json &r)
{
    const QString kod = json::stringAt(r, "hedef_kitle");
    Kart k;
    k.id = satirId(r);
    k.baslik = json::stringAt(r, "baslik");
    // The code is looked up first so that a missing or unknown one reads "Tümü" and its raw code
    // is not shown on the chip.
    k.cip = hedefKitleler().kodlar().contains(kod) ? hedefKitleler().etiket(kod) : QStringLiteral("Tümü");
    k.cipRenk = Renkler::mavi;
    // An empty description adds no line, so the card has no gap.
    if (const QString aciklama = json::stringAt(r, "aciklama"); !aciklama.isEmpty())
        k.satirlar.append({{{{}, aciklama, {}}}, 2});
    Satir alt{{{MaterialIcon::people,
                QStringLiteral("%1 katılımcı").arg(json::stringAt(r, "katilimci_sayisi", QStringLiteral("0"))),
                Renkler::yesil}}};
    if (Bayrak::yalnizBir(json::member(r, "anonim")))
        alt.parcalar.append({MaterialIcon::visibilityOff, QStringLiteral("Anonim"), Renkler::gri});
    k.satirlar.append(alt);
    // The key "sonuc" ties the button to the entry of that name in sayfa()'s satirEylemleri.
    k.altDugmeler = {{QStringLiteral("Sonuçlar"), MaterialIcon::barChart, Renkler::mavi, QStringLiteral("sonuc")}};
    return k;
}

// Turns the nested reply, questions each with a list of answers, into one flat list with a row per
// answer. Members beginning with an underscore are worked out here and are not in the reply: _soru
// and _sira serve the dialog's grouping, _oran the bar and the percentage.
QList<Json> KurumAnketView::sonucSatirlari(const QList<Json> &sonuclar, qint64 katilimci)
{
    QList<Json> out;
    int sira = 0;
    for (const Json &s : sonuclar) {
        // Counted before the skip below, so a question keeps its place: if the second has no
        // answer list, the third one's rows still carry 3.
        ++sira;
        const QString soru = json::stringAt(json::member(s, "soru"), "soru");
        const Json &dagilim = json::member(s, "cevap_dagilimi");
        // A question whose distribution is missing or is not a list gives no rows, and so no
        // group.
        if (!dagilim.is_array())
            continue;
        for (const Json &cevap : dagilim) {
            const qint64 n = cevapSayisi(cevap);
            // The share is of participants, not of the answers given: 8 of 20 is 0.4. Answers to
            // one question need not add up to 1, for instance 15 and 10 of 20 give 0.75 and 0.5.
            // Without participants the share is 0, which avoids dividing by zero.
            const double oran = katilimci > 0 ? double(n) / double(katilimci) : 0.0;
            out.append(Json{{"cevap", json::stringAt(cevap, "cevap").toStdString()},
                            {"sayi", n},
                            {"_soru", soru.toStdString()},
                            {"_sira", sira},
                            {"_oran", oran}});
        }
    }
    return out;
}

Kart KurumAnketView::sonucKarti(const Json &r)
{
    const double oran = json::toDouble(json::member(r, "_oran"));
    Kart k;
    k.baslik = json::stringAt(r, "cevap");
    // The percentage is rounded to a whole number before it is formatted: 1 of 3 becomes 33. The
    // bar below keeps the unrounded share.
    k.sagMetin = QStringLiteral("%1 (%2)").arg(json::stringAt(r, "sayi"),
                                               TurkishFormat::percentAfter(std::round(oran * 100), 0));
    k.pay = oran;
    k.payRenk = Renkler::mavi;
    return k;
}

// Gives the opened dialog, or null when there is nothing to open: no whole-number id, a failed
// read, or a window closed meanwhile. The controller is held by shared pointer, so it stays alive
// through the wait.
QCoro::Task<OfisListeDialog *> KurumAnketView::sonuclariAc(std::shared_ptr<KurumListeController> c, Json anket,
                                                           QPointer<QWidget> pencere)
{
    // A reference into anket, which is the coroutine's own copy, so it is still valid while the
    // read below is awaited.
    const Json &idUyesi = json::member(anket, "id");
    // An id given as text, such as "12", is refused as well as a missing one; only a JSON integer
    // goes on to the request.
    if (!idUyesi.is_number_integer())
        co_return nullptr;
    const bool basarili = co_await c->iste(kAnketSonuclari, idUyesi);
    // The window may be destroyed while the read runs; the QPointer is then null and the dialog
    // would have no parent.
    if (!basarili || !pencere)
        co_return nullptr; // a failed read opens nothing
    Sayfa s;
    s.liste = kAnketSonuclari;
    s.ust.ikon = MaterialIcon::people;
    s.ust.baslik = QStringLiteral("Katılımcılar");
    s.ust.metin = [](KurumListeController &k) { return QStringLiteral("%1 katılımcı").arg(k.tam(kKatilimci)()); };
    s.ust.listeler = {kAnketSonuclari};
    // The controller's list holds questions while the dialog shows answers, so the rows are worked
    // out from the list and the participant total.
    s.satirHesabi = [](KurumListeController &k) {
        return sonucSatirlari(k.liste(kAnketSonuclari)(), k.tam(kKatilimci)());
    };
    // Grouped by the question's number, not its text, so two questions worded alike stay apart.
    // The text serves only as the heading.
    s.grup = [](const Json &r) {
        return Grup{.anahtar = json::stringAt(r, "_sira"), .baslik = json::stringAt(r, "_soru"), .birim = QStringLiteral("cevap")};
    };
    s.kart = &sonucKarti;
    s.yukle = &anketSonucuYuklenmis;
    s.yukleniyor = [](const KurumListeController &k) { return k.isteniyor(kAnketSonuclari); };
    s.bosMetin = QStringLiteral("Henüz cevap yok");
    OfisListeDialog::Duzen d;
    const QString baslik = json::stringAt(anket, "baslik");
    d.baslik = json::has(anket, "baslik") ? baslik : QStringLiteral("Sonuçlar");
    d.ikon = MaterialIcon::barChart;
    d.genislik = 560;
    d.enFazlaYukseklik = 600;
    d.kapat = QStringLiteral("Kapat");
    // The moves come last: c, s and d are not used after this.
    co_return OfisListeDialog::ac(std::move(c), std::move(s), std::move(d), pencere);
}

Form KurumAnketView::olusturmaFormu()
{
    const KodTablosu &kitle = hedefKitleler();
    Form f;
    f.baslik = QStringLiteral("Anket Oluştur");
    f.onay = QStringLiteral("Oluştur");
    f.uyariUstte = true;
    f.enterOnaylar = false;
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Anket Başlığı*")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"), .satir = 2},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("hedef_kitle"), .etiket = QStringLiteral("Hedef Kitle"),
         .baslangic = QStringLiteral("tumu"), .secenekler = secenekler(kitle)},
        {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("anonim"), .etiket = QStringLiteral("Anonim"),
         .baslangic = QStringLiteral("1"), .yanYana = true},
    };
    // The title is not trimmed: blanks are a title.
    f.denetle = [](const Girdi &g) {
        // Only the title is checked here; the "at least one question" half of the message belongs
        // to enAz below.
        return g.value(QStringLiteral("baslik")).isEmpty() ? QString(kEksik) : QString();
    };
    // A reference, so the lines below fill the form's own question section.
    Ogeler &o = f.ogeler;
    o.anahtar = QStringLiteral("sorular");
    o.baslik = QStringLiteral("Sorular");
    o.ekle = QStringLiteral("Soru Ekle");
    o.ogeBasligi = QStringLiteral("Soru %1");
    o.metinAnahtari = "soru";
    o.metinEtiketi = QStringLiteral("Soru*");
    o.turAnahtari = "soru_tipi";
    o.turEtiketi = QStringLiteral("Soru Tipi");
    o.turler = {
        {QStringLiteral("tek_secim"), QStringLiteral("Tek Seçim")},
        {QStringLiteral("coklu_secim"), QStringLiteral("Çoklu Seçim")},
        {QStringLiteral("metin"), QStringLiteral("Metin")},
        {QStringLiteral("puan"), QStringLiteral("Puan (1-5)")},
        {QStringLiteral("evet_hayir"), QStringLiteral("Evet/Hayır")},
    };
    o.ilkTur = QStringLiteral("tek_secim");
    o.altAnahtari = "secenekler";
    o.altBaslik = QStringLiteral("Seçenekler:");
    o.altIpucu = QStringLiteral("Seçenek %1");
    o.altEkle = QStringLiteral("+ Seçenek Ekle");
    // Only the two choice types carry options; text, score and yes/no questions have none. altEnAz
    // sets the least number of options at two.
    o.altliTurler = {QStringLiteral("tek_secim"), QStringLiteral("coklu_secim")};
    o.altEnAz = 2;
    // The form has no switch for this, so each question is sent with "zorunlu" as true.
    o.ekUyeler = Json{{"zorunlu", true}};
    o.enAz = 1;
    o.enAzMetni = kEksik;
    return f;
}

// Takes the opening action from outside, so the declaration needs no view. The same ac serves a
// tap on the card and the results button.
Sayfa KurumAnketView::sayfa(std::function<void(KurumListeController &c, const Json &anket)> ac)
{
    Sayfa s;
    s.baslik = QStringLiteral("Anket Sistemi");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Yönetim")};
    s.bildirimUstte = true;
    s.liste = kAnketler;
    // The first read needs only the page's context. The second also takes an id, the one
    // sonuclariAc() passes to iste(), and is therefore made per survey.
    s.okumalar = {
        {.liste = kAnketler,
         .istek = [](const Baglam &b) { return KurumIletisimApiService::anketlerGetir(b.kurumId); },
         .eksik = Eksik::bosaltilir},
        // One survey's results, asked as its dialog opens.
        {.liste = kAnketSonuclari,
         .tamSayilar = {{"katilimci_sayisi", kKatilimci}},
         .parametreli = [](const Baglam &b, const Json &id) {
             // sonuclariAc() has already made sure that the id is an integer before it gets here.
             return KurumIletisimApiService::anketSonucGetir(b.kurumId, json::toInt(id));
         }},
    };
    s.kart = &kart;
    s.dokunus = ac;
    // The id is not demanded at this point, as sonuclariAc() tests it and opens nothing without
    // one.
    s.satirEylemleri = {{QStringLiteral("sonuc"), {.idGerekir = false, .sayfada = ac}}};
    s.eylemler = {{.ikon = MaterialIcon::addChart, .ipucu = QStringLiteral("Anket Oluştur"), .form = kOlustur}};
    s.bosMetin = QStringLiteral("Henüz anket oluşturulmadı");
    s.bosIkon = MaterialIcon::poll;
    s.bosDugmesi = {QStringLiteral("Anket Oluştur"), MaterialIcon::add, {}, kOlustur};
    // The add action and the empty page's button both name kOlustur, so the form has to be stored
    // under that key.
    s.formlar.insert(kOlustur, {olusturmaFormu(),
                                {.istek = [](const Json &g) { return KurumIletisimApiService::anketOlustur(g); },
                                 .sessiz = true}, {}});
    return s;
}

// Makes the empty shared pointer first and passes it to the other constructor, which needs it both
// in the callback and in its body.
KurumAnketView::KurumAnketView(QWidget *parent)
    : KurumAnketView(std::make_shared<QPointer<KurumAnketView>>(), parent)
{}

// The base class takes the finished page, so the callback is made before the view can be pointed
// at. It captures the shared holder by value, and the body fills it in afterwards.
KurumAnketView::KurumAnketView(std::shared_ptr<QPointer<KurumAnketView>> hedef, QWidget *parent)
    : OfisSayfaView(sayfa([hedef](KurumListeController &c, const Json &anket) {
                        // Null until the constructor body has run and again once the view is
                        // destroyed; in both cases a tap does nothing.
                        if (*hedef)
                            Guarded::start(anketSonucuAc(
                                std::static_pointer_cast<KurumListeController>(c.shared_from_this()), anket,
                                (*hedef)->window()));
                    }),
                    parent)
{
    *hedef = this;
    setObjectName(QStringLiteral("kurumAnketView"));
}

} // namespace KurumYonetim
