/*
 * Gathers the termination controller's lists and statistics into one JSON object (`veri`) and
 * describes the page (`sayfa`) that shows it as figures, bars, record sections and row actions.
 * The constructor joins the two: the base gets just the page, and its own controller is then fed
 * from `veri`, with the termination controller's signals passed along. Drawing thus works on
 * copied rows, while the actions reach the termination controller through a weak pointer. `veri`
 * adds the keys `dolan`, `doldu`, `pay` and `renk` for `kart` and the bars, so these must change
 * together.
 */
#include "isten_cikarma_tab.h"

#include "personel_sekme_ortak.h"

#include "core/clock.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"

#include <cmath>

using namespace Ofis;

namespace {
// `veri` numbers the colours with `% 7` and the bars index with `% 7`; both must follow when the
// count of colours changes.
const QColor kCikRenkler[] = {QColor(0xFF99C45B), QColor(0xFFB0AB9C), QColor(0xFFE3A857), QColor(0xFF6FA8B8),
                              QColor(0xFFC56C5B), QColor(0xFF8B7AB8), QColor(0xFF58544B)};
// The codes go to the controller as they stand, and their order here is the order of the options.
// "diger" must stay in the list because the form starts on it.
const char *const kCikTipleri[] = {"istifa",     "performans", "disiplin", "muddet_sonu", "karsilikli", "emeklilik",
                                   "deneme_suresi", "ekonomik", "fesih",  "olum",        "askerlik",   "diger"};

// A value as the service sent it: text as it stands, a number in its shortest form.
QString cikMetin(const Json &v)
{
    // A null figure reads "0", so the summary and the severance lines are not left blank before
    // there is an answer.
    return v.is_null() ? QStringLiteral("0") : json::toString(v);
}

// `dolan`: the expired section's rows; `doldu`: the ids past their end.
Json cikSatirlar(const QList<Json> &rows, bool dolan, const QSet<qint64> &doldu)
{
    Json out = Json::array();
    for (Json r : rows) {
        // `r` is a copy, so the flags do not reach the controller's own rows. `dolan` tells which
        // section the row is drawn in and unlocks deletion there; `doldu` tells that the waiting
        // period is over, whichever section shows the row.
        r["dolan"] = dolan;
        r["doldu"] = doldu.contains(satirId(r));
        out.push_back(std::move(r));
    }
    return out;
}

Form cikarFormu(const std::shared_ptr<KurumPersonelController> &personel)
{
    QList<Secenek> tipler;
    // Each option pairs the code that is sent with the label that is shown.
    for (const char *kod : kCikTipleri)
        tipler.append({QString::fromLatin1(kod), PersonelLabel::cikis(Json(kod))});
    Alan kim = PersonelSecici::alan(personel, PersonelSecici::Kapsam::aktifler, QStringLiteral("personel_id"),
                                    QStringLiteral("Personel"), QString());
    kim.bosBaslar = true;
    kim.genislik = 380;
    Form f;
    f.baslik = QStringLiteral("Personel İşten Çıkar");
    f.onay = QStringLiteral("Çıkar");
    f.onayRengi = PersonelRenk::kirmizi;
    f.alanlar = {kim,
                 {.tur = AlanTuru::secim,
                  .anahtar = QStringLiteral("cikis_tipi"),
                  .etiket = QStringLiteral("Çıkış Tipi"),
                  .baslangic = QStringLiteral("diger"),
                  .secenekler = tipler},
                 {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("cikis_nedeni"), .etiket = QStringLiteral("Neden"), .satir = 2},
                 {.anahtar = QStringLiteral("cikaran_kisi"),
                  .etiket = QStringLiteral("Çıkaran Kişi"),
                  .baslangic = QStringLiteral("Yönetim")}};
    return f;
}

// The form just collects the confirmation text; `sil.kaydet` in `sayfa` passes it on with the
// record's id. Enter is kept from confirming because the step cannot be undone.
Form kaliciSilFormu()
{
    Form f;
    f.baslik = QStringLiteral("⚠️ Kalıcı Silme (Geri Alınamaz)");
    f.onay = QStringLiteral("Anonimleştir");
    f.onayRengi = PersonelRenk::kirmizi;
    f.vazgec = QStringLiteral("Vazgeç");
    f.enterOnaylar = false;
    f.alanlar = {{.anahtar = QStringLiteral("onay"), .etiket = QStringLiteral("Onay metni")}};
    f.ustMetin = [](const Json &r) {
        return json::stringAt(r, "ad_soyad")
               + QStringLiteral(" kişisinin verileri KVKK uyumlu anonimleştirilecek. Devam etmek için \"KALICI SİL\" yazın.");
    };
    // Opening the form empties the field, so the text has to be typed for the record at hand.
    f.acilis = [](Girdi &g, const Json &) { g[QStringLiteral("onay")] = QString(); };
    return f;
}
} // namespace

Json IstenCikarmaTab::veri(const KurumPersonelCikarmaController &c)
{
    const Json &ist = c.cikarmaIstatistik();
    // The shares below are taken of this total, not of the sum of the types. With a total of 8 and
    // 3 resignations, `pay` is 0.375 and `yuzde` rounds 37.5 to 38. A total below 1 gives 0 rather
    // than a division by zero.
    const qint64 toplam = json::toInt(json::member(ist, "toplam"));
    Json dagilim = Json::array();
    int i = 0;
    for (const Json &t : json::member(ist, "tip_dagilim")) {
        const qint64 n = json::toInt(json::member(t, "sayi"));
        const double pay = toplam < 1 ? 0.0 : double(n) / double(toplam);
        dagilim.push_back(Json{{"ad", PersonelLabel::cikis(json::member(t, "cikis_tipi")).toStdString()},
                               {"sayi", n},
                               {"yuzde", std::lround(pay * 100)},
                               {"pay", pay},
                               {"renk", i++ % 7}});
    }
    Json ozet = Json::object();
    // The figures are stored as text, so the cards show them in the form the service sent.
    for (const char *k : {"toplam", "bekleyen", "suresi_dolan", "suresi_yaklasan"})
        ozet[k] = cikMetin(json::member(ist, k)).toStdString();
    // Collected before the rows are built because one record can stand in several lists. If record
    // 12 is in both the expired and the full list, its row under "tumu" gets `dolan` false and
    // `doldu` true: it reads "Süresi doldu" there but offers no permanent deletion.
    QSet<qint64> doldu;
    for (const Json &r : c.suresiDolanlar())
        doldu.insert(satirId(r));
    return Json{{"dolanlar", cikSatirlar(c.suresiDolanlar(), true, doldu)},
                {"yaklasanlar", cikSatirlar(c.suresiYaklasanlar(), false, doldu)},
                {"tumu", cikSatirlar(c.cikarmalar(), false, doldu)},
                {"dagilim", dagilim},
                {"ozet", ozet}};
}

// Makes one card for all three record sections; the flags set by `cikSatirlar` account for the
// differences between them.
Kart IstenCikarmaTab::kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.isaret = PersonelLabel::cikis(json::member(r, "cikis_tipi"));
    k.isaretRenk = PersonelRenk::gri;
    k.satirlar.append({{{{},
                         QStringLiteral("Çıkış: %1 • Bekleme bitiş: %2")
                             .arg(json::toString(json::member(r, "cikis_tarihi")),
                                  json::toString(json::member(r, "bekleme_bitis"))),
                         PersonelRenk::gri}}});
    if (const QString neden = json::stringAt(r, "cikis_nedeni"); !neden.isEmpty())
        k.satirlar.append({{{{}, QStringLiteral("Neden: ") + neden, PersonelRenk::gri}}, 2});
    // A record that is no longer waiting ends here with a chip for its state, without bar or
    // buttons, so none of the row actions is offered for it.
    if (!KurumPersonelCikarmaController::bekliyor(r)) {
        const bool geri = json::stringAt(r, "durum") == u"aktife_alindi";
        k.cip = TurkishText::upper(PersonelLabel::cikarmaSt(json::member(r, "durum")));
        k.cipRenk = geri ? PersonelRenk::yesil : PersonelRenk::gri;
        return k;
    }
    const bool dolan = json::boolAt(r, "dolan");
    const std::optional<qint64> gun = KurumPersonelCikarmaController::kalanGun(r, Clock::now());
    // The bar shows the part of the waiting period that has passed: if the period is 180 days and
    // 45 are left, 1 - 45 / 180 gives 0.75. Days below zero would push it over 1, hence the clamp.
    // Without a day count the bar stays empty.
    k.pay = gun ? std::clamp(1.0 - double(*gun) / KurumPersonelCikarmaController::kBeklemeGunu, 0.0, 1.0) : 0.0;
    k.payRenk = dolan ? PersonelRenk::kirmizi : PersonelRenk::amber;
    // Past its end a record reads "Süresi doldu" wherever it is listed.
    const bool doldu = dolan || json::boolAt(r, "doldu");
    k.cip = doldu ? QStringLiteral("Süresi doldu") : QStringLiteral("%1 gün kaldı").arg(gun.value_or(0));
    k.cipRenk = doldu ? PersonelRenk::kirmizi : PersonelRenk::amber;
    // The last text of each button is the key under which `sayfa` registers the action in
    // `satirEylemleri`; the two must match.
    k.altDugmeler = {{QStringLiteral("Aktife Al"), MaterialIcon::refresh, PersonelRenk::yesil, QStringLiteral("aktifeAl")},
                     {QStringLiteral("Tazminat"), MaterialIcon::payments, PersonelRenk::mavi, QStringLiteral("tazminat")}};
    // Tied to the section and not to `doldu`, so permanent deletion is offered just among the
    // expired records, even where the same record is listed again below.
    if (dolan)
        k.altDugmeler.append({QStringLiteral("Kalıcı Sil"), MaterialIcon::delete_, PersonelRenk::kirmizi, QStringLiteral("kaliciSil")});
    return k;
}

// Used twice for one window: `sayfa` first calls it with an empty object, which makes the amounts
// read "0", and names it again as `okundu` for the data that has been read. It must therefore cope
// with missing fields.
Detay IstenCikarmaTab::tazminat(const Json &r, const Json &t)
{
    Detay d;
    d.pencere = true;
    d.baslik = QStringLiteral("Kıdem Tazminatı — ") + json::stringAt(r, "ad_soyad");
    // The lambda holds `t` by reference, which is sound because it is used up before the function
    // returns.
    const auto satir = [&t](const char *etiket, const char *anahtar, const char *birim) {
        return Parca{{}, QStringLiteral("%1: %2%3").arg(QString::fromUtf8(etiket), cikMetin(json::member(t, anahtar)),
                                                         QString::fromUtf8(birim)), {}};
    };
    d.satirlar = {satir("Brüt Maaş", "brut_maas", " ₺"),
                  satir("Çalışma Süresi", "calisma_yil", " yıl"),
                  satir("Tazminat Esas", "tazminat_brut_esas", " ₺/yıl"),
                  Parca{{}, QStringLiteral("TOPLAM TAZMİNAT: %1 ₺").arg(cikMetin(json::member(t, "toplam_tazminat"))),
                        PersonelRenk::yesil},
                  Parca{{}, QStringLiteral("* 2026 tavanı 48.000 ₺/yıl esas alınmıştır."), PersonelRenk::gri}};
    // Counts the three lines above the total, so it has to move when a line is added or removed
    // before "TOPLAM TAZMİNAT".
    d.ayracOnce = 3;
    return d;
}

Sayfa IstenCikarmaTab::sayfa(const std::shared_ptr<KurumPersonelCikarmaController> &cikarma,
                             const std::shared_ptr<KurumPersonelController> &personel)
{
    Sayfa s = PersonelSekme::sayfa("İşten Çıkarma");
    s.duzen = Duzen::kolon;
    s.ustKayar = true;
    s.kart = &kart;
    s.ozet = {PersonelSekme::stat("Toplam", "toplam", MaterialIcon::logout, PersonelRenk::acikGri),
              PersonelSekme::stat("Bekleyen", "bekleyen", MaterialIcon::hourglassEmpty, PersonelRenk::amber),
              PersonelSekme::stat("Süresi Dolan", "suresi_dolan", MaterialIcon::timer, PersonelRenk::kirmizi),
              PersonelSekme::stat("Yaklaşan (30g)", "suresi_yaklasan", MaterialIcon::event, PersonelRenk::mavi)};
    Bolum dagilim{.baslik = QStringLiteral("Çıkış Tipi Dağılımı"), .liste = QStringLiteral("dagilim")};
    dagilim.cubuklar = [](const KurumListeController &c) {
        QList<Cubuk> out;
        // `liste` is called through a cast because the callback receives a const controller; the
        // rows are just read. The `% 7` keeps the stored colour number inside the array.
        for (const Json &r : const_cast<KurumListeController &>(c).liste(QStringLiteral("dagilim"))())
            out.append({json::stringAt(r, "ad"),
                        QStringLiteral("%1 kişi (%2%)").arg(json::intAt(r, "sayi")).arg(json::intAt(r, "yuzde")),
                        json::doubleAt(r, "pay"), kCikRenkler[json::intAt(r, "renk") % 7]});
        return out;
    };
    dagilim.gorunur = [](const KurumListeController &c) { return !const_cast<KurumListeController &>(c).liste(QStringLiteral("dagilim"))().isEmpty(); };
    dagilim.ikon = MaterialIcon::analytics;
    Bolum cikar;
    cikar.dugme.etiket = QStringLiteral("Personel İşten Çıkar");
    cikar.dugme.ikon = MaterialIcon::personRemove;
    cikar.dugme.renk = PersonelRenk::kirmizi;
    // The view is taken from the widget passed in, so the page description holds no pointer to it.
    // A widget of another type is ignored. "cikar" is the key of the form registered below.
    cikar.dugme.calistir = [](KurumListeController &, QWidget *sayfa) {
        if (auto *v = qobject_cast<OfisSayfaView *>(sayfa))
            v->formAc(QStringLiteral("cikar"));
    };
    Bolum dolan{.baslik = QStringLiteral("🔴 Süresi Dolanlar (Kalıcı silme yapılabilir)"),
                .liste = QStringLiteral("dolanlar")};
    Bolum yaklasan{.baslik = QStringLiteral("🟠 Süresi Yaklaşan (30 gün)"), .liste = QStringLiteral("yaklasanlar")};
    Bolum tumu{.baslik = QStringLiteral("Tüm Çıkarma Kayıtları"), .liste = QStringLiteral("tumu")};
    Bolum bilgi;
    bilgi.liste = QStringLiteral("tumu");
    bilgi.metin = [](const KurumListeController &) {
        return QStringLiteral("ℹ️ İşten çıkarılan personel 6 ay (180 gün) bekleme sürecine alınır. Bu süreçte aktife "
                              "alınabilir veya bekleme bitince kalıcı olarak anonimleştirilebilir (KVKK).");
    };
    s.bolumler = {dagilim, cikar, dolan, yaklasan, tumu, bilgi};

    // Captured weakly, so the page does not extend the controller's life. Once it is gone, the
    // actions report false.
    const std::weak_ptr<KurumPersonelCikarmaController> w = cikarma;
    s.formlar.insert(QStringLiteral("cikar"), {cikarFormu(personel), {}, [w](Json g) -> QCoro::Task<bool> {
                                                   // The lock is taken before the first wait and `c` is
                                                   // held until `cikar` has answered, so the controller
                                                   // cannot disappear halfway.
                                                   const auto c = w.lock();
                                                   if (!c)
                                                       co_return false;
                                                   // The body is built anew from four named values, so
                                                   // anything else in the form's values stays behind.
                                                   // The person's id is turned into a number and the
                                                   // two free texts are trimmed.
                                                   Json b = Json::object();
                                                   b["personel_id"] = json::toInt(json::member(g, "personel_id"));
                                                   b["cikis_tipi"] = json::member(g, "cikis_tipi");
                                                   for (const char *k : {"cikis_nedeni", "cikaran_kisi"})
                                                       b[k] = json::stringAt(g, k).trimmed().toStdString();
                                                   co_return co_await c->cikar(std::move(b));
                                               }});
    SatirEylemi aktif;
    aktif.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        // With the controller gone, `&&` stops before the call and the result is false.
        co_return c && co_await c->aktifeAl(satirId(r));
    };
    SatirEylemi sil;
    sil.form = kaliciSilFormu();
    sil.kaydet = [w](Json g) -> QCoro::Task<bool> {
        const auto c = w.lock();
        // The record's id is read from the form's values, so these must carry the row's id beside
        // the typed text.
        co_return c && co_await c->kaliciSil(satirId(g), json::stringAt(g, "onay").trimmed());
    };
    SatirEylemi tazminatEylemi;
    // This action runs nothing itself: it opens `s.detay`, whose `okuma` names the read set up
    // below.
    tazminatEylemi.detayAcar = true;
    s.satirEylemleri = {{QStringLiteral("aktifeAl"), aktif},
                        {QStringLiteral("kaliciSil"), sil},
                        {QStringLiteral("tazminat"), tazminatEylemi}};
    // The severance is read by the record's id, for its staff member.
    s.okumalar = {{.liste = QStringLiteral("tazminat"),
                   .kaynak = Kaynak::butun,
                   .uye = "data",
                   .eksik = Eksik::bosaltilir,
                   .parametreli = [w](const Baglam &b, const Json &id) {
                       // The row's id is that of the termination record, while the request needs
                       // the staff member's. For record 7 with `personel_id` 42 the request is
                       // built with 42. The controller's current list is searched at the time of
                       // the read, and the id stays 0 when no record matches.
                       qint64 personelId = 0;
                       if (const auto c = w.lock()) {
                           for (const Json &r : c->cikarmalar()) {
                               if (satirId(r) == json::toInt(id))
                                   personelId = json::toInt(json::member(r, "personel_id"));
                           }
                       }
                       return KurumPersonelCikarmaController::tazminatIstegi(b.kurumId, personelId);
                   }}};
    s.detay = [](const Json &r) {
        // Shown until the read answers. `okuma` must equal the `liste` name of the entry in
        // `okumalar`.
        Detay d = tazminat(r, Json::object());
        d.okuma = QStringLiteral("tazminat");
        d.okundu = &tazminat;
        return d;
    };
    s.yukle = PersonelSekme::yukleme(w.lock());
    // A constant: the page does not pass on the termination controller's loading state.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    return s;
}

IstenCikarmaTab::IstenCikarmaTab(std::shared_ptr<KurumPersonelCikarmaController> cikarma,
                                 std::shared_ptr<KurumPersonelController> personel,
                                 QWidget *parent)
    : OfisSayfaView(sayfa(cikarma, personel), parent)
{
    setObjectName(QStringLiteral("istenCikarmaTab"));
    // `controller()` belongs to the base, so the feeding can start just here, after the base is
    // built. `cikarma` is read again at this point, which is why it is not moved into the base.
    // The names at the end must match the arrays that `veri` returns; `ozet` is an object and is
    // not among them.
    PersonelSekme::besle(this, *controller(), {cikarma->cikarmalar.notifier(), cikarma->cikarmaIstatistik.notifier()},
                         PersonelSekme::kaynak(&veri, cikarma), {"dolanlar", "yaklasanlar", "tumu", "dagilim"});
}
