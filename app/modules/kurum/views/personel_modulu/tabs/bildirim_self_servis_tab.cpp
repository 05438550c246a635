/*
 * Describes the notifications and requests tab, and the payroll panel nested inside it, as Sayfa
 * values for the shared page view. Rows come in as Json, card functions turn them into Kart
 * values, and a card's button carries a text key that has to match an entry in the page's
 * satirEylemleri. Sends are coroutines that take the controller weakly and lock it before their
 * first wait. The payroll panel is a page view of its own: veri joins staff, salary settings and
 * payslips into rows, kart draws them, and besle ties both to the properties they come from.
 */
#include "bildirim_self_servis_tab.h"

#include "personel_sekme_ortak.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"

#include <QShortcut>

#include <cmath>

using namespace Ofis;

namespace {

using BildirimC = KurumPersonelBildirimController;

// Picks the badge icon from the notification's type code. An unknown or empty code gets the plain
// bell, so a new type still shows a badge before it has an icon here.
IconGlyph tipIkonu(const QString &tip)
{
    if (tip == u"sertifika_suresi")
        return MaterialIcon::verified;
    if (tip == u"cikarma_suresi_doldu")
        return MaterialIcon::eventBusy;
    if (tip == u"izin_bekliyor")
        return MaterialIcon::beachAccess;
    return MaterialIcon::notifications;
}

// Maps a request's status code to its chip colour. Amber is the fallback, so "beklemede", "iptal"
// and unknown codes all share it.
QColor talepRengi(const QString &durum)
{
    if (durum == u"tamamlandi")
        return PersonelRenk::acikYesil;
    if (durum == u"reddedildi")
        return PersonelRenk::kirmizi;
    if (durum == u"inceleniyor")
        return PersonelRenk::mavi;
    return PersonelRenk::amber;
}

// Trimming here lets callers test isEmpty alone: a value of nothing but spaces counts as missing
// for the fallbacks and optional card lines below.
QString bsMetin(const Json &r, const char *anahtar)
{
    return json::stringAt(r, anahtar).trimmed();
}

// The body of a send over the notification controller, its parameters kept
// in the coroutine.
QCoro::Task<bool> okunduIsaretle(std::weak_ptr<BildirimC> w, qint64 id)
{
    // The locked pointer lives in the coroutine's frame, so the controller stays alive until the
    // reply is in, even if its other owners let go meanwhile. The same pattern holds in the other
    // sends below.
    const auto c = w.lock();
    if (!c)
        co_return false;
    QCoro::Task<bool> is = c->bildirimOkundu(id);
    const bool ok = co_await std::move(is);
    co_return ok;
}

// Unlike the other sends this returns no result: it is started from a page button through
// Guarded::start, so the controller's bool is awaited and dropped.
QCoro::Task<> otomatik(std::weak_ptr<BildirimC> w)
{
    const auto c = w.lock();
    if (!c)
        co_return;
    QCoro::Task<bool> is = c->otomatikOlustur();
    co_await std::move(is);
}

// Sends a new request. The body is built afresh from four named keys, so nothing else the form's
// object may hold goes along.
QCoro::Task<bool> talepGonder(std::weak_ptr<BildirimC> w, Json g)
{
    const auto c = w.lock();
    const qint64 kim = json::intAt(g, "personel_id");
    // An id below 1 means no person was chosen. Returning false here ends the save before anything
    // is sent.
    if (!c || kim < 1)
        co_return false;
    Json b = Json::object();
    b["personel_id"] = kim;
    const QString tip = bsMetin(g, "tip");
    // An empty type falls back to "oneri", the same default the form's field starts with; keep the
    // two in step.
    b["tip"] = (tip.isEmpty() ? QStringLiteral("oneri") : tip).toStdString();
    b["konu"] = bsMetin(g, "konu").toStdString();
    b["aciklama"] = bsMetin(g, "aciklama").toStdString();
    QCoro::Task<bool> is = c->talepEkle(std::move(b));
    const bool ok = co_await std::move(is);
    co_return ok;
}

// Sends the answer to a request. The row's id is read from the same object as the typed fields, so
// the saved form data has to carry the row's id too.
QCoro::Task<bool> cevapGonder(std::weak_ptr<BildirimC> w, Json g)
{
    const auto c = w.lock();
    const qint64 id = satirId(g);
    if (!c || id < 1)
        co_return false;
    // An answer without a status closes the request as "tamamlandi", the default cevapFormu also
    // sets.
    const QString durum = bsMetin(g, "durum");
    QCoro::Task<bool> is
        = c->talepCevapla(id, bsMetin(g, "cevap"), durum.isEmpty() ? QStringLiteral("tamamlandi") : durum);
    const bool ok = co_await std::move(is);
    co_return ok;
}

// Calculates the payslip of one staff member. The id is the person's, as the panel's rows are
// staff rows, not payslip rows.
QCoro::Task<bool> bordroHesapla(std::weak_ptr<KurumPersonelMaasController> w, qint64 id)
{
    const auto c = w.lock();
    if (!c || id < 1)
        co_return false;
    QCoro::Task<bool> is = c->bordroOlustur(id);
    const bool ok = co_await std::move(is);
    co_return ok;
}

// The dialog for a new request. Its person list covers all staff (Kapsam::hepsi), not just the
// active ones.
Form talepFormu(const std::shared_ptr<KurumPersonelController> &personel)
{
    Form f;
    f.baslik = QStringLiteral("Talep Oluştur");
    f.onay = QStringLiteral("Oluştur");
    f.onayRengi = PersonelRenk::yesil;
    Alan kim = PersonelSecici::alan(personel, PersonelSecici::Kapsam::hepsi, QStringLiteral("personel_id"),
                                    QStringLiteral("Personel"), QStringLiteral("Personel seçiniz"));
    kim.bosBaslar = true;
    kim.genislik = 380;
    // The field keys here are the ones talepGonder reads. Renaming one on this side alone would
    // send an empty value, or for "personel_id" stop the send.
    f.alanlar = {
        kim,
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("tip"), .etiket = QStringLiteral("Tip"),
         .varsayilan = Json("oneri"), .baslangic = QStringLiteral("oneri"),
         .secenekler = secenekler(PersonelLabel::talepTablosu())},
        {.anahtar = QStringLiteral("konu"), .etiket = QStringLiteral("Konu"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"),
         .kirp = true, .satir = 3},
    };
    return f;
}

Form cevapFormu()
{
    Form f;
    f.onay = QStringLiteral("Gönder");
    f.onayRengi = PersonelRenk::yesil;
    // The title is worked out from the row being answered: a subject "Avans" gives "Cevapla:
    // Avans", a blank one just "Cevapla".
    f.baslikMetni = [](const Json &r) {
        const QString konu = bsMetin(r, "konu");
        return konu.isEmpty() ? QStringLiteral("Cevapla") : QStringLiteral("Cevapla: ") + konu;
    };
    // "beklemede" is left out, so an answer cannot put a request back to waiting. "inceleniyor" is
    // offered, and as cevaplanir accepts it, a request given that status can be answered again.
    QList<Secenek> durumlar;
    for (const char *kod : {"inceleniyor", "tamamlandi", "reddedildi", "iptal"})
        durumlar.append({QString::fromLatin1(kod), PersonelLabel::talepSt(Json(kod))});
    f.alanlar = {
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("cevap"), .etiket = QStringLiteral("Cevap"),
         .kirp = true, .satir = 3, .genislik = 380},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("durum"), .etiket = QStringLiteral("Yeni Durum"),
         .varsayilan = Json("tamamlandi"), .baslangic = QStringLiteral("tamamlandi"), .secenekler = durumlar},
    };
    // The answer starts empty and the status at its default, whatever the row holds.
    f.acilis = [](Girdi &g, const Json &) {
        g[QStringLiteral("cevap")] = QString();
        g[QStringLiteral("durum")] = QStringLiteral("tamamlandi");
    };
    return f;
}

// One line of the opened payslip, such as "NET:  1500.00 ₺". Label and value go into a single arg
// call, so a percent sign followed by a digit in either is not taken for another placeholder.
Parca ssSatir(const QString &etiket, const QString &deger, QColor renk = PersonelRenk::koyu)
{
    return {{}, QStringLiteral("%1:  %2").arg(etiket, deger), renk};
}
} // namespace

// Puts a made-up banner row in front of the notifications. With three rows of which two are unread
// the result has four, the first being {"bant": true, "sayi": 2}; the real rows keep their order.
QList<Json> BildirimSelfServisTab::bildirimSatirlari(const QList<Json> &bildirimler)
{
    const qsizetype n = std::ranges::count_if(bildirimler, &BildirimC::okunmamis);
    // With nothing unread the list goes back as it came, so an empty list also stays empty and the
    // tab can show its empty text.
    if (n == 0)
        return bildirimler;
    QList<Json> out;
    out.reserve(bildirimler.size() + 1);
    // The "bant" flag is how bildirimKarti tells this row from a notification. It has no id of its
    // own.
    out.append(Json{{"bant", true}, {"sayi", n}});
    out.append(bildirimler);
    return out;
}

Kart BildirimSelfServisTab::bildirimKarti(const Json &r)
{
    Kart k;
    // Checked before anything else, because the banner row has no type, title or message to read.
    // Returning here also leaves it without a read button.
    if (json::boolAt(r, "bant")) {
        k.baslik = QStringLiteral("🔔 %1 okunmamış bildirim").arg(json::intAt(r, "sayi"));
        k.baslikRenk = PersonelRenk::amber;
        k.zemin = PersonelRenk::amber;
        k.kenar = PersonelRenk::amber;
        return k;
    }
    k.id = satirId(r);
    k.rozet = tipIkonu(json::stringAt(r, "tip"));
    k.rozetRenk = PersonelRenk::yesil;
    k.plaka = true;
    k.baslik = metinYaDaTire(r, "baslik");
    k.satirlar.append({{{{}, metinYaDaTire(r, "mesaj"), PersonelRenk::gri}}, 3});
    // The date line is added only when there is a date, so a notification without one ends with
    // its message.
    if (const QString tarih = json::stringAt(r, "tetik_tarihi"); !tarih.isEmpty())
        k.satirlar.append({{{{}, tarih, PersonelRenk::acikGri}}});
    // Only an unread notification gets the tinted ground and the button. "okundu" must stay equal
    // to the action key registered in sayfa.
    if (BildirimC::okunmamis(r)) {
        k.zemin = PersonelRenk::soluk;
        k.dugme = MaterialIcon::doneAll;
        k.dugmeRenk = PersonelRenk::acikYesil;
        k.dugmeIpucu = QStringLiteral("Okundu olarak işaretle");
        k.dugmeEylemi = QStringLiteral("okundu");
    }
    return k;
}

// Matches the two open codes exactly. "tamamlandi", "reddedildi", "iptal", an empty status and any
// unknown one all give false, so new codes are closed until added here.
bool BildirimSelfServisTab::cevaplanir(const Json &t)
{
    const QString durum = json::stringAt(t, "durum");
    return durum == u"beklemede" || durum == u"inceleniyor";
}

// Draws a request: who and what in the title, the status as a chip, then type and date, with
// description and answer following when they hold text.
Kart BildirimSelfServisTab::talepKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslik = QStringLiteral("%1 - %2").arg(metinYaDaTire(r, "ad_soyad"), metinYaDaTire(r, "konu"));
    // The raw code chooses the colour while the chip's text goes through the label table, so
    // rewording a label cannot change a colour.
    const QString durum = json::stringAt(r, "durum");
    k.cip = PersonelLabel::talepSt(json::member(r, "durum"));
    k.cipRenk = talepRengi(durum);
    k.satirlar.append({{{{},
                         QStringLiteral("Tip: %1 • %2")
                             .arg(PersonelLabel::talep(json::member(r, "tip")), metinYaDaTire(r, "tarih")),
                         PersonelRenk::gri}}});
    if (const QString aciklama = bsMetin(r, "aciklama"); !aciklama.isEmpty())
        k.satirlar.append({{{{}, aciklama, PersonelRenk::koyu}}, 3});
    // The answer block depends on the answer's text, not on the status: a request closed without
    // words shows its new chip but no answer lines and no tinted ground.
    if (const QString cevap = bsMetin(r, "cevap"); !cevap.isEmpty()) {
        k.satirlar.append({{{MaterialIcon::rateReview,
                             QStringLiteral("Cevap (%1 - %2)")
                                 .arg(metinYaDaTire(r, "cevaplayan"), metinYaDaTire(r, "cevap_tarihi")),
                             PersonelRenk::yesil}}});
        k.satirlar.append({{{{}, cevap, PersonelRenk::koyu}}, 3});
        k.zemin = PersonelRenk::soluk;
    }
    // The id is checked too, since cevapGonder refuses ids below 1 and the button on such a row
    // could do nothing.
    if (cevaplanir(r) && k.id > 0)
        k.altDugmeler.append({QStringLiteral("Cevapla"), MaterialIcon::rateReview, PersonelRenk::yesil, QStringLiteral("cevapla")});
    return k;
}

// Puts together the whole tab: a header counting both lists, the page-wide "Otomatik" action,
// three inner tabs, the floating button with its form, and the row actions the cards refer to.
Sayfa BildirimSelfServisTab::sayfa(const std::shared_ptr<KurumPersonelBildirimController> &c,
                                   const std::shared_ptr<KurumPersonelController> &personel,
                                   const std::shared_ptr<KurumPersonelMaasController> &maas)
{
    Sayfa s = PersonelSekme::sayfa("Bildirim & Self-Servis");
    s.duzen = Duzen::sekmeli;
    s.liste = QStringLiteral("bildirimler");
    s.ust.ikon = MaterialIcon::notificationsActive;
    s.ust.baslik = QStringLiteral("Bildirim & Self-Servis");
    s.ust.listeler = {QStringLiteral("bildirimler"), QStringLiteral("talepler")};
    // The cast relies on the page running on a BildirimC, which the constructor ensures by handing
    // the same controller to the base class and to this function.
    s.ust.metin = [](KurumListeController &kc) {
        const auto &b = static_cast<const BildirimC &>(kc);
        return QStringLiteral("%1 okunmamış bildirim • %2 bekleyen talep")
            .arg(b.okunmamisSayisi())
            .arg(b.bekleyenTalepSayisi());
    };
    s.ust.eylemli = true;
    // The closures stored in the page hold the controllers weakly, so the page description by
    // itself does not prolong their life. Each closure has to cope with a failed lock.
    const std::weak_ptr<BildirimC> wc = c;
    // "Otomatik" over every inner tab; a second press while it runs sends nothing.
    s.eylemler = {{.ikon = MaterialIcon::autoAwesome,
                   .ipucu = QStringLiteral("Otomatik"),
                   .calistir = [wc](KurumListeController &, QWidget *) { Guarded::start(otomatik(wc)); },
                   .metin = [](const KurumListeController &) { return QStringLiteral("Otomatik"); },
                   .kapali = [](const KurumListeController &kc) { return kc.gonderiliyor(); }}};

    const std::weak_ptr<KurumPersonelMaasController> wm = maas;
    const std::weak_ptr<KurumPersonelController> wp = personel;
    // The order sets the tab indexes used further down: 0 notifications, 1 requests, 2
    // self-service. The first two draw rows with card functions, while the third supplies a widget
    // through govde.
    s.sekmeler = {
        {.baslik = QStringLiteral("Bildirimler"), .ikon = MaterialIcon::notifications,
         .liste = QStringLiteral("bildirimler"), .kart = &bildirimKarti, .bosMetin = QStringLiteral("Bildirim yok"),
         .satirlar = &bildirimSatirlari},
        {.baslik = QStringLiteral("Talepler"), .ikon = MaterialIcon::inbox, .liste = QStringLiteral("talepler"),
         .kart = &talepKarti, .bosMetin = QStringLiteral("Talep yok")},
        {.baslik = QStringLiteral("Self-Servis"), .ikon = MaterialIcon::person, .liste = QStringLiteral("selfServis"),
         .govde = [wm, wp](KurumListeController &, QWidget *parent) -> QWidget * {
             const auto m = wm.lock();
             const auto p = wp.lock();
             // The panel's constructor reads both controllers directly, so it is not built unless
             // both are still there.
             if (!m || !p)
                 return nullptr;
             auto *panel = new SelfServisPaneli(m, p, parent);
             // The tab's F5 reloads it all; a second one would make the key ambiguous.
             for (auto *k : panel->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
                 k->setEnabled(false);
             return panel;
         }},
    };
    s.yuzen = {QStringLiteral("Talep Oluştur"), MaterialIcon::add, PersonelRenk::yesil, QStringLiteral("talep")};
    // Index 1 is the "Talepler" tab in the list above. Reordering or inserting tabs means changing
    // this number as well.
    s.yuzen.goster = [](KurumListeController &kc) { return kc.seciliSekme() == 1; };
    s.formlar.insert(QStringLiteral("talep"),
                     {talepFormu(personel), {}, [wc](Json g) { return talepGonder(wc, std::move(g)); }});

    // The two row actions differ: "okundu" runs at once on the row, while "cevapla" has a form and
    // sends what kaydet receives from it.
    SatirEylemi okundu;
    okundu.calistir = [wc](const Json &r) { return okunduIsaretle(wc, satirId(r)); };
    SatirEylemi cevapla;
    cevapla.form = cevapFormu();
    cevapla.kaydet = [wc](Json g) { return cevapGonder(wc, std::move(g)); };
    s.satirEylemleri = {{QStringLiteral("okundu"), okundu}, {QStringLiteral("cevapla"), cevapla}};
    s.bosIkon = MaterialIcon::notifications;
    return s;
}

// The pointers are copied, not moved, into the base call: c is used by both of its arguments, and
// the order in which arguments are evaluated is not fixed.
BildirimSelfServisTab::BildirimSelfServisTab(std::shared_ptr<KurumPersonelBildirimController> c,
                                             std::shared_ptr<KurumPersonelController> personel,
                                             std::shared_ptr<KurumPersonelMaasController> maas, QWidget *parent)
    : OfisSayfaView(c, sayfa(c, personel, maas), parent)
{
    setObjectName(QStringLiteral("bildirimSelfServisTab"));
}

// Only null becomes "-". A stored zero is a real amount and shows as "0.00 ₺", and 1234.5 shows as
// "1234.50 ₺" whatever the system's locale.
QString SelfServisPaneli::tutar(const Json &deger)
{
    if (deger.is_null())
        return QStringLiteral("-");
    return QString::number(json::toDouble(deger), 'f', 2) + QStringLiteral(" ₺");
}

// Joins each active staff row with that person's salary setting and payslip, then adds the
// banner's figures. It sends nothing and works only from what the two controllers already hold.
Json SelfServisPaneli::veri(const KurumPersonelMaasController &maas, const KurumPersonelController &personel)
{
    Json kartlar = Json::array();
    const QList<Json> aktifler = PersonelSekme::aktifSatirlar(personel);
    // Each row is taken by value: the fields added below change the copy, and moving it into the
    // result leaves aktifler whole for the count after the loop.
    for (Json r : aktifler) {
        const qint64 id = satirId(r);
        const std::optional<Json> ayar = maas.ayarGetir(id);
        const std::optional<Json> bordro = maas.bordroGetir(id);
        // The department's code is replaced by its display text in the copy, so kart can print the
        // field as it is.
        r["departman"] = personel.depText(json::stringAt(r, "departman")).toStdString();
        // Whether a setting exists is kept apart from its gross amount, because kart offers
        // "Hesapla" on the setting alone, even when the amount is missing.
        r["ayar"] = ayar.has_value();
        r["brut_maas"] = ayar ? json::member(*ayar, "brut_maas") : Json();
        // Null stands for no payslip. kart branches on this being an object, so the key must not
        // hold an empty object instead.
        r["bordro"] = bordro ? *bordro : Json();
        kartlar.push_back(std::move(r));
    }
    const qsizetype aktif = aktifler.size();
    const qsizetype bordroSayisi = maas.bordrolar().size();
    // The divisor is at least 1, so a period without payslips divides by 1 and not by zero. A
    // total of 90000 over 4 payslips gives "22500 ₺". It counts the payslips held, not the active
    // staff.
    const double ortalama = maas.toplamNet() / double(std::max<qsizetype>(1, bordroSayisi));
    return Json{{"satirlar", kartlar},
                {"ozet",
                 {{"aktif", aktif},
                  {"bordro", bordroSayisi},
                  {"ortNet", QString::number(std::round(ortalama), 'f', 0).toStdString() + " ₺"},
                  {"donem", QStringLiteral("%1/%2").arg(maas.seciliAy()).arg(maas.seciliYil()).toStdString()}}}};
}

// Draws one staff member in one of two forms: with a payslip the amounts and paid state, without
// one the gross from the setting and, where possible, the button to calculate.
Kart SelfServisPaneli::kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    const QString ad = json::stringAt(r, "ad_soyad");
    k.basHarfler = TurkishFormat::firstLetter(ad);
    k.fotoRenk = PersonelRenk::avatar;
    k.baslik = metinYaDaTire(r, "ad_soyad");
    k.satirlar.append(
        {{{{}, QStringLiteral("%1 • %2").arg(metinYaDaTire(r, "pozisyon"), metinYaDaTire(r, "departman")), PersonelRenk::gri}}});
    const Json &b = json::member(r, "bordro");
    if (b.is_object()) {
        // The net beside the name appears only above zero and rounded to whole lira; the NET line
        // further down shows the exact amount in either case.
        if (const double net = json::toDouble(json::member(b, "net")); net > 0) {
            k.deger = QString::number(std::round(net), 'f', 0) + QStringLiteral(" ₺ net");
            k.degerRenk = PersonelRenk::yesil;
        }
        const bool odendi = KurumPersonelMaasController::odendi(b);
        k.cip = odendi ? QStringLiteral("ÖDENDİ") : QStringLiteral("BEKLİYOR");
        k.cipRenk = odendi ? PersonelRenk::yesil : PersonelRenk::amber;
        const auto f = [&b](const char *a) { return json::member(b, a); };
        // Deductions are stored without a sign and get their minus here: 750 becomes "-750.00 ₺".
        // A null is sent through tutar alone, so it stays a single "-".
        const auto eksi = [&f](const char *a) {
            return f(a).is_null() ? tutar(Json()) : QStringLiteral("-") + tutar(f(a));
        };
        k.acilan.append({{ssSatir(QStringLiteral("Brüt Maaş"), tutar(f("brut")))}});
        k.acilan.append({{ssSatir(QStringLiteral("SGK Kesinti"), eksi("sgk_kesinti"), PersonelRenk::kirmizi)}});
        k.acilan.append({{ssSatir(QStringLiteral("Gelir Vergisi"), eksi("vergi"), PersonelRenk::kirmizi)}});
        // Overtime is the one optional line: zero or missing leaves it out, while the other
        // amounts keep their line and show "-" when null.
        if (json::toDouble(f("fazla_mesai")) > 0)
            k.acilan.append({{ssSatir(QStringLiteral("Fazla Mesai"), QStringLiteral("+") + tutar(f("fazla_mesai")), PersonelRenk::acikYesil)}});
        k.acilan.append({{ssSatir(QStringLiteral("NET"), tutar(f("net")), PersonelRenk::yesil)}});
        k.acilan.append({{ssSatir(QStringLiteral("İşveren Maliyet"), tutar(f("isveren_maliyet")), PersonelRenk::amber)}});
        // Leaving here is what keeps "Hesapla" off any row that already has a payslip, paid or
        // still waiting.
        return k;
    }
    if (const double brut = json::toDouble(json::member(r, "brut_maas")); brut > 0)
        k.acilan.append({{ssSatir(QStringLiteral("Brüt (ayar)"), QString::number(std::round(brut), 'f', 0) + QStringLiteral(" ₺"))}});
    k.acilan.append({{{MaterialIcon::receiptLong, QStringLiteral("Bu dönem bordro hesaplanmamış."), PersonelRenk::gri}}});
    // Calculated only from a salary setting; a paid payslip is never calculated again.
    if (json::boolAt(r, "ayar"))
        k.altDugmeler.append({QStringLiteral("Hesapla"), MaterialIcon::receiptLong, PersonelRenk::yesil, QStringLiteral("hesapla")});
    k.altDugmelerAcilinca = true;
    return k;
}

// The panel's page. Its list and figures are read by name from what veri returns: the cards from
// "satirlar", the banner and period from "ozet".
Sayfa SelfServisPaneli::sayfa(const std::shared_ptr<KurumPersonelMaasController> &maas)
{
    Sayfa s = PersonelSekme::karoluSayfa("Self-Servis", &kart);
    s.ust.ikon = MaterialIcon::person;
    s.ust.baslik = QStringLiteral("Self-Servis Yönetim Paneli");
    s.ust.renk = PersonelRenk::acikYesil;
    s.ust.ikinciRenk = PersonelRenk::yesil;
    s.ust.listeler = {QStringLiteral("satirlar")};
    // The period is the salaries tab's; this tab has no selector of its own.
    s.ust.metin = [](KurumListeController &kc) {
        return QStringLiteral("Aşağıdaki panelden her personelin bordro özetini görüntüleyebilirsiniz. Dönem: %1")
            .arg(json::stringAt(kc.harita(QStringLiteral("ozet"))(), "donem"));
    };
    // The second argument of each figure is its key inside "ozet", so these three must match the
    // names veri writes.
    OzetKart aktif = PersonelSekme::stat("Aktif Personel", "aktif", MaterialIcon::people, PersonelRenk::acikYesil);
    OzetKart bordro = PersonelSekme::stat("Aylık Bordro", "bordro", MaterialIcon::receipt, PersonelRenk::mavi);
    OzetKart ort = PersonelSekme::stat("Ort. Net", "ortNet", MaterialIcon::payments, PersonelRenk::yesil);
    s.ozet = {aktif, bordro, ort};
    s.listeBasligi = QStringLiteral("Personel Bordro Özeti");
    s.bosMetin = QStringLiteral("Aktif personel yok");
    s.bosIkon = MaterialIcon::person;
    const std::weak_ptr<KurumPersonelMaasController> wm = maas;
    SatirEylemi hesapla;
    hesapla.calistir = [wm](const Json &r) { return bordroHesapla(wm, satirId(r)); };
    s.satirEylemleri = {{QStringLiteral("hesapla"), hesapla}};
    s.yukle = PersonelSekme::yukleme(wm.lock());
    // The panel computes its rows from data the controllers already hold, so it does not report a
    // loading state of its own.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    return s;
}

// The base gets only the page here, no controller of the caller's; the panel's own is then filled
// through controller().
SelfServisPaneli::SelfServisPaneli(std::shared_ptr<KurumPersonelMaasController> maas,
                                   std::shared_ptr<KurumPersonelController> personel, QWidget *parent)
    : OfisSayfaView(sayfa(maas), parent)
{
    setObjectName(QStringLiteral("selfServisPaneli"));
    // These notifiers stand for what veri draws on: staff, salary settings, payslips and the
    // chosen year and month. If veri starts to read another property, its notifier belongs here
    // too, or a change to it alone would leave the cards stale.
    PersonelSekme::besle(this,
                         *controller(),
                         {personel->personeller.notifier(), maas->maasAyarlari.notifier(), maas->bordrolar.notifier(),
                          maas->seciliYil.notifier(), maas->seciliAy.notifier()},
                         PersonelSekme::kaynak(&veri, maas, personel),
                         {"satirlar"});
}
