/*
 * Describes a page with five inner tabs for courses, course assignments, certificates, contracts
 * and a document archive. The first four turn their rows into cards whose buttons carry a text
 * key, and that key is looked up in the page's satirEylemleri, where ebEylem has paired a question
 * with a controller call. One floating button serves the page: two lists parallel to the tabs give
 * its label and the form it opens. Each form's save builds a fresh body from named keys and sends
 * it through a weakly held controller, giving false when that controller is gone.
 */
#include "egitim_belgeler_tab.h"
#include "personel_sekme_ortak.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"
#include "services/api_services/kurum_personel_api_service.h"

using namespace Ofis;

namespace {

using Egitim = KurumPersonelEgitimController;

QString ebMetin(const Json &r, std::string_view a)
{
    return metinYaDaTire(r, a);
}

// A row action through the controller by the row's id, asked first.
SatirEylemi ebEylem(std::weak_ptr<Egitim> w, QCoro::Task<bool> (Egitim::*is)(qint64), QString baslik,
                    std::function<QString(const Json &)> soru, QString dugme, bool yikici)
{
    SatirEylemi e;
    e.soru = {std::move(baslik), std::move(soru), std::move(dugme), yikici};
    // This lambda is itself a coroutine, so its captures and r are reached through objects it does
    // not own. They are read only before the wait, while c sits in the frame and keeps the
    // controller alive through it. Code added after the co_await should use copies.
    e.calistir = [w, is](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        // The && stops at a controller that is gone: no call is made and the action ends as false.
        // The method pointer lets one helper serve every action of the form bool-by-id.
        co_return c && co_await (c.get()->*is)(satirId(r));
    };
    return e;
}

// The person field shared by the assign, contract and document forms. Its key "personel_id" is
// what their saves read; the scope is left to the caller because the document form lists active
// staff only.
Alan ebPersonel(const std::shared_ptr<KurumPersonelController> &p, PersonelSecici::Kapsam kapsam)
{
    Alan a = PersonelSecici::alan(p, kapsam, QStringLiteral("personel_id"), QStringLiteral("Personel"),
                                  QStringLiteral("Personel seçiniz"));
    a.bosBaslar = true;
    a.genislik = 340;
    return a;
}

// Reads a form value for sending. Spaces alone come out empty, which is what the fallbacks and the
// optional end date below test for.
QString ebTrim(const Json &b, std::string_view a)
{
    return json::stringAt(b, a).trimmed();
}
} // namespace

// Draws a course of the catalogue. A mandatory one stands out three times: a red warning badge, a
// suffix on the detail line and the "ZORUNLU" mark.
Kart EgitimBelgelerTab::egitimKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    // Worked out once through the controller's own rule, so badge, suffix and mark cannot
    // disagree.
    const bool zorunlu = Egitim::zorunlu(r);
    k.rozet = zorunlu ? IconGlyph(MaterialIcon::priorityHigh) : IconGlyph(MaterialIcon::school);
    k.rozetRenk = zorunlu ? PersonelRenk::kirmizi : PersonelRenk::yesil;
    k.plaka = true;
    k.baslik = ebMetin(r, "ad");
    QString satir = QStringLiteral("%1 • %2 sa").arg(PersonelLabel::egitim(json::member(r, "kategori")),
                                                      TurkishFormat::plainText(json::member(r, "sure_saat")));
    if (zorunlu)
        satir += QStringLiteral(" • Zorunlu");
    k.satirlar.append({{{{}, satir, PersonelRenk::gri}}});
    if (zorunlu) {
        k.isaret = QStringLiteral("ZORUNLU");
        k.isaretRenk = PersonelRenk::kirmizi;
    }
    k.dugme = MaterialIcon::deleteOutline;
    k.dugmeRenk = PersonelRenk::kirmizi;
    k.dugmeIpucu = QStringLiteral("Sil");
    // This key has to equal the one in satirEylemleri at the end of sayfa; the same holds for the
    // keys on the other cards.
    k.dugmeEylemi = QStringLiteral("egitim_sil");
    return k;
}

// Draws the assignment of a course to a person, titled "person → course", with its status as a
// chip and the assigned and due dates below.
Kart EgitimBelgelerTab::atamaKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.rozet = MaterialIcon::assignmentInd;
    k.rozetRenk = PersonelRenk::yesil;
    k.plaka = true;
    k.baslik = QStringLiteral("%1 → %2").arg(ebMetin(r, "ad_soyad"), ebMetin(r, "egitim_adi"));
    k.cip = PersonelLabel::atama(json::member(r, "durum"));
    k.cipRenk = PersonelRenk::yesil;
    k.satirlar.append({{{{}, QStringLiteral("Atama: %1 • Son: %2").arg(ebMetin(r, "atama_tarihi"), ebMetin(r, "son_tarih")),
                         PersonelRenk::gri}}});
    // The test is for not being completed, so every other status, even an empty or unknown one,
    // still offers "Tamamla".
    if (json::stringAt(r, "durum") != u"tamamlandi")
        k.altDugmeler = {{QStringLiteral("Tamamla"), MaterialIcon::check, PersonelRenk::acikYesil, QStringLiteral("atama_tamamla")}};
    return k;
}

// Draws a certificate coloured by how its validity stands: red when expired, amber when close to
// it, green otherwise.
Kart EgitimBelgelerTab::sertifikaKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    // The time is read once and given to both tests, so a certificate on the boundary is judged
    // against the same moment by each.
    const QDateTime simdi = Clock::now();
    const bool doldu = Egitim::sertifikaDoldu(r, simdi);
    const bool yaklasiyor = Egitim::sertifikaYaklasiyor(r, simdi);
    // Expired is asked first and wins: if both tests held, the card would be red and read "Süresi
    // doldu", as the mark below follows the same order.
    const QColor renk = doldu ? PersonelRenk::kirmizi : yaklasiyor ? PersonelRenk::amber : PersonelRenk::yesil;
    k.rozet = MaterialIcon::verified;
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = QStringLiteral("%1 - %2").arg(ebMetin(r, "ad_soyad"), ebMetin(r, "ad"));
    k.satirlar.append({{{{}, QStringLiteral("%1 • Alım: %2 • Geçerlilik: %3")
                                  .arg(ebMetin(r, "veren_kurum"), ebMetin(r, "alim_tarihi"),
                                       ebMetin(r, "gecerlilik_tarihi")),
                         doldu || yaklasiyor ? renk : PersonelRenk::gri}}});
    // Border and mark appear only for a certificate that needs attention. A valid one keeps its
    // green badge, with the detail line in grey.
    if (doldu || yaklasiyor) {
        k.kenar = renk;
        k.isaret = doldu ? QStringLiteral("Süresi doldu") : QStringLiteral("Süresi yaklaşıyor");
        k.isaretRenk = renk;
    }
    k.dugme = MaterialIcon::deleteOutline;
    k.dugmeRenk = PersonelRenk::kirmizi;
    k.dugmeIpucu = QStringLiteral("Sil");
    k.dugmeEylemi = QStringLiteral("sertifika_sil");
    return k;
}

// Draws a contract with its type, status and period. Everything not "aktif" is toned down to grey,
// whatever the reason it ended.
Kart EgitimBelgelerTab::sozlesmeKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    const bool aktif = json::stringAt(r, "durum") == u"aktif";
    k.rozet = MaterialIcon::description;
    k.rozetRenk = aktif ? PersonelRenk::yesil : PersonelRenk::acikGri;
    k.plaka = true;
    k.baslik = QStringLiteral("%1 - %2").arg(ebMetin(r, "ad_soyad"), PersonelLabel::sozlesme(json::member(r, "sozlesme_tipi")));
    k.cip = PersonelLabel::sozlesmeSt(json::member(r, "durum"));
    k.cipRenk = aktif ? PersonelRenk::acikYesil : PersonelRenk::acikGri;
    k.satirlar.append({{{{}, QStringLiteral("%1 → %2").arg(ebMetin(r, "baslangic_tarihi"), ebMetin(r, "bitis_tarihi")),
                         PersonelRenk::gri}}});
    // Only an active contract can be terminated, so the button is absent for every other status
    // code.
    if (aktif)
        k.altDugmeler = {{QStringLiteral("Feshet"), MaterialIcon::cancel, PersonelRenk::kirmizi, QStringLiteral("sozlesme_feshet")}};
    return k;
}

// Builds the page: the tabs, the floating button that follows them, four forms with their saves,
// and the row actions. It runs before the view exists, so whatever needs the view or the current
// tab is put in closures.
Sayfa EgitimBelgelerTab::sayfa(const std::shared_ptr<Egitim> &c, const std::shared_ptr<KurumPersonelController> &personel)
{
    Sayfa s = PersonelSekme::sayfa("Eğitim & Belgeler");
    // The position in this list is the index the floating button works with. The archive tab sets
    // no card function, just a list name and its empty text.
    s.sekmeler = {
        {.baslik = QStringLiteral("Eğitimler"), .ikon = MaterialIcon::school, .liste = QStringLiteral("egitimler"),
         .kart = &egitimKarti, .bosMetin = QStringLiteral("Katalogda eğitim yok")},
        {.baslik = QStringLiteral("Atamalar"), .ikon = MaterialIcon::assignmentInd, .liste = QStringLiteral("atamalar"),
         .kart = &atamaKarti, .bosMetin = QStringLiteral("Atanmış eğitim yok")},
        {.baslik = QStringLiteral("Sertifikalar"), .ikon = MaterialIcon::verified, .liste = QStringLiteral("sertifikalar"),
         .kart = &sertifikaKarti, .bosMetin = QStringLiteral("Kayıtlı sertifika yok")},
        {.baslik = QStringLiteral("Sözleşmeler"), .ikon = MaterialIcon::description, .liste = QStringLiteral("sozlesmeler"),
         .kart = &sozlesmeKarti, .bosMetin = QStringLiteral("Kayıtlı sözleşme yok")},
        {.baslik = QStringLiteral("Belge Arşivi"), .ikon = MaterialIcon::folder, .liste = QStringLiteral("belgeler"),
         .bosMetin = kArsivMetni},
    };
    // Form keys by tab index: 0 "egitim", 1 "ata", 3 "sozlesme", 4 "belge". Index 2, the
    // certificates, is empty and so has no add button. Being static, the lists can be used by the
    // closures below without capture and outlive this call.
    static const QStringList formlar{QStringLiteral("egitim"), QStringLiteral("ata"), QString(),
                                     QStringLiteral("sozlesme"), QStringLiteral("belge")};
    // Runs parallel to formlar. A tab added or moved needs its entry in both lists, or label and
    // form would belong to different tabs.
    static const QStringList etiketler{QStringLiteral("Eğitim Ekle"), QStringLiteral("Eğitim Ata"), QString(),
                                       QStringLiteral("Sözleşme"), QStringLiteral("Belge Ekle")};
    s.yuzen = {QStringLiteral("Eğitim Ekle"), MaterialIcon::add, PersonelRenk::yesil};
    // value() gives an empty string for an index outside the list, so with no tab chosen the
    // button is hidden and nothing is read out of range.
    s.yuzen.goster = [](KurumListeController &kc) { return !formlar.value(kc.seciliSekme()).isEmpty(); };
    s.yuzen.etiketHesabi = [](const KurumListeController &kc) { return etiketler.value(kc.seciliSekme()); };
    // The page's widget arrives as a plain QWidget; the cast fails to null for anything but an
    // OfisSayfaView, and then nothing opens. The form is looked up at the press, so it is the one
    // of the tab shown then.
    s.yuzen.calistir = [](KurumListeController &kc, QWidget *sayfa) {
        if (auto *v = qobject_cast<OfisSayfaView *>(sayfa); v && !formlar.value(kc.seciliSekme()).isEmpty())
            v->formAc(formlar.value(kc.seciliSekme()));
    };
    s.bosIkon = MaterialIcon::folder;

    // The closures below are stored in the page and hold the controller weakly, so the description
    // does not keep it alive. Each locks it at the moment of use.
    const std::weak_ptr<Egitim> wc = c;
    // "Eğitim Ekle": the hours read as a number (empty: 8), the switch as a boolean.
    Form egitim;
    egitim.baslik = QStringLiteral("Eğitim Ekle");
    egitim.onayRengi = PersonelRenk::yesil;
    // The keys match those the save below reads. Category and hours start filled in, and the hours
    // may not go below 0.
    egitim.alanlar = {
        {.anahtar = QStringLiteral("ad"), .etiket = QStringLiteral("Eğitim Adı"), .zorunlu = QStringLiteral("Eğitim adı zorunludur"),
         .kirp = true, .genislik = 340},
        {.anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"), .kirp = true,
         .varsayilan = Json("Genel"), .baslangic = QStringLiteral("Genel")},
        {.tur = AlanTuru::tutar, .anahtar = QStringLiteral("sure_saat"), .etiket = QStringLiteral("Süre (saat)"),
         .varsayilan = Json(8.0), .baslangic = QStringLiteral("8"), .enAz = 0.0},
        {.tur = AlanTuru::anahtar, .anahtar = QStringLiteral("zorunlu"), .etiket = QStringLiteral("Zorunlu Eğitim")},
    };
    // The save copies the form's values one by one into a new body. False tells the caller that
    // nothing was added.
    s.formlar.insert(QStringLiteral("egitim"), {egitim, {}, [wc](Json g) -> QCoro::Task<bool> {
                                                    const auto c = wc.lock();
                                                    if (!c)
                                                        co_return false;
                                                    Json b = Json::object();
                                                    b["ad"] = ebTrim(g, "ad").toStdString();
                                                    b["kategori"] = ebTrim(g, "kategori").toStdString();
                                                    b["sure_saat"] = json::doubleAt(g, "sure_saat");
                                                    // Comparing with a JSON true makes the field a real
                                                    // boolean: a switch never touched, a null or any
                                                    // other value is sent as false.
                                                    b["zorunlu"] = json::member(g, "zorunlu") == Json(true);
                                                    co_return co_await c->egitimEkle(std::move(b));
                                                }});

    Form ata;
    ata.baslik = QStringLiteral("Eğitim Ata");
    ata.onay = QStringLiteral("Ata");
    ata.onayRengi = PersonelRenk::yesil;
    Alan hangi{.tur = AlanTuru::secim, .anahtar = QStringLiteral("egitim_id"), .etiket = QStringLiteral("Eğitim"),
               .ipucu = QStringLiteral("Eğitim seçiniz"), .zorunlu = QStringLiteral("Eğitim seçiniz")};
    // The choices come from a function, not a fixed list, so each call reads the catalogue as it
    // stands then, including courses added after the page was built. Without a controller the list
    // is empty.
    hangi.secenekKaynagi = [wc] {
        QList<Secenek> out;
        if (const auto c = wc.lock()) {
            for (const Json &e : c->egitimler()) {
                // A course without a valid id is left out, since the save below would refuse it.
                // The option's value is the id as text, such as "12" for 12.
                if (const qint64 id = satirId(e); id > 0)
                    out.append({QString::number(id), ebMetin(e, "ad")});
            }
        }
        return out;
    };
    hangi.bosBaslar = true;
    hangi.bosListeMetni = QStringLiteral("Önce katalogda bir eğitim olmalı");
    ata.alanlar = {ebPersonel(personel, PersonelSecici::Kapsam::hepsi), hangi};
    // Both ids must be at least 1. If either is missing the save ends as false and the controller
    // is not called.
    s.formlar.insert(QStringLiteral("ata"), {ata, {}, [wc](Json g) -> QCoro::Task<bool> {
                                                 const auto c = wc.lock();
                                                 const qint64 kim = json::intAt(g, "personel_id");
                                                 const qint64 ne = json::intAt(g, "egitim_id");
                                                 if (!c || kim < 1 || ne < 1)
                                                     co_return false;
                                                 co_return co_await c->ata(kim, ne);
                                             }});

    // The contract form. The type is preset to open-ended, which goes with an end date that may
    // stay empty.
    Form soz;
    soz.baslik = QStringLiteral("Sözleşme Ekle");
    soz.onayRengi = PersonelRenk::yesil;
    // Both dates share the same outer limits, and the end date also names the start field as its
    // lower bound, so the period cannot run backwards.
    soz.alanlar = {
        ebPersonel(personel, PersonelSecici::Kapsam::hepsi),
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("sozlesme_tipi"), .etiket = QStringLiteral("Tip"),
         .varsayilan = Json("belirsiz_sureli"), .baslangic = QStringLiteral("belirsiz_sureli"),
         .secenekler = secenekler(PersonelLabel::sozlesmeTablosu())},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Başlangıç"),
         .zorunlu = QStringLiteral("Başlangıç tarihi zorunludur"), .enErken = QDate(1990, 1, 1), .enGec = QDate(2100, 1, 1)},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis_tarihi"), .etiket = QStringLiteral("Bitiş (opsiyonel)"),
         .ipucu = QStringLiteral("Belirsiz süreli"), .enErken = QDate(1990, 1, 1), .enGec = QDate(2100, 1, 1),
         .yanYana = true, .enErkenAlan = QStringLiteral("baslangic_tarihi")},
    };
    // The start date is set when the form opens, not when the page is built, so a page left open
    // overnight still offers the current day. The form holds dates as text, such as "2030-01-05".
    soz.acilis = [](Girdi &g, const Json &) {
        g[QStringLiteral("baslangic_tarihi")] = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd"));
    };
    s.formlar.insert(QStringLiteral("sozlesme"), {soz, {}, [wc](Json g) -> QCoro::Task<bool> {
                                                      const auto c = wc.lock();
                                                      const qint64 kim = json::intAt(g, "personel_id");
                                                      if (!c || kim < 1)
                                                          co_return false;
                                                      Json b = Json::object();
                                                      b["personel_id"] = kim;
                                                      const QString tip = ebTrim(g, "sozlesme_tipi");
                                                      // The fallback repeats the preset of the type field,
                                                      // so a contract is not sent with an empty type.
                                                      b["sozlesme_tipi"] = (tip.isEmpty() ? QStringLiteral("belirsiz_sureli") : tip).toStdString();
                                                      b["baslangic_tarihi"] = ebTrim(g, "baslangic_tarihi").toStdString();
                                                      // An empty end date leaves the key out of the body
                                                      // altogether, so an open-ended contract is sent
                                                      // without an end instead of with an empty string.
                                                      if (const QString bitis = ebTrim(g, "bitis_tarihi"); !bitis.isEmpty())
                                                          b["bitis_tarihi"] = bitis.toStdString();
                                                      co_return co_await c->sozlesmeEkle(std::move(b));
                                                  }});

    // The archive's add goes through the controller's one send: nothing at
    // institution 0, busy until the reply, a refusal keeps the dialog.
    Form belge;
    belge.baslik = QStringLiteral("Belge Ekle");
    belge.onay = QStringLiteral("Kaydet");
    belge.onayRengi = PersonelRenk::yesil;
    // Only active staff are offered here, unlike the assign and contract forms, which list
    // everyone. Title, location and notes carry no required text, so they may be left empty.
    belge.alanlar = {
        ebPersonel(personel, PersonelSecici::Kapsam::aktifler),
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("belge_turu"), .etiket = QStringLiteral("Belge Türü"),
         .varsayilan = Json("diger"), .baslangic = QStringLiteral("diger"), .secenekler = secenekler(PersonelLabel::belgeTablosu())},
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık"), .kirp = true},
        {.anahtar = QStringLiteral("dosya_url"), .etiket = QStringLiteral("Dosya URL / Konum"), .kirp = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("notlar"), .etiket = QStringLiteral("Notlar"), .kirp = true,
         .satir = 2},
    };
    // Of all the fields only the person is checked here. Empty title, location and notes are sent
    // as empty strings, while an empty type becomes "diger".
    s.formlar.insert(QStringLiteral("belge"), {belge, {}, [wc](Json g) -> QCoro::Task<bool> {
                                                   const auto c = wc.lock();
                                                   const qint64 kim = json::intAt(g, "personel_id");
                                                   if (!c || kim < 1)
                                                       co_return false;
                                                   Json b = Json::object();
                                                   b["personel_id"] = kim;
                                                   const QString tur = ebTrim(g, "belge_turu");
                                                   b["belge_turu"] = (tur.isEmpty() ? QStringLiteral("diger") : tur).toStdString();
                                                   b["baslik"] = ebTrim(g, "baslik").toStdString();
                                                   b["dosya_url"] = ebTrim(g, "dosya_url").toStdString();
                                                   b["notlar"] = ebTrim(g, "notlar").toStdString();
                                                   // Documents are added through the controller's
                                                   // general gonder, so the request, the success
                                                   // message and the reload choice are given here and
                                                   // not inside a method such as sozlesmeEkle.
                                                   KurumOfisController::Gonderim gon;
                                                   gon.istek = PersonelAlt::govdeIle(&KurumPersonelApiService::personelBelgeEkle);
                                                   gon.basari = QStringLiteral("Belge eklendi");
                                                   // Turns off the reload after a successful send, so
                                                   // the success message is what shows the user that
                                                   // the document was added.
                                                   gon.yenile = false;
                                                   co_return co_await c->gonder(std::move(b), std::move(gon));
                                               }});

    // Makes a question about a row's name: for a course "Hijyen" the first action asks "Hijyen"
    // eğitimi katalogdan silinsin mi? with the name in quotes. The inner function keeps just the
    // pointer, so pass a string literal or text that lives as long as the page.
    const auto ad = [](const char *onEk) {
        return [onEk](const Json &r) { return QStringLiteral("\"%1\" %2").arg(ebMetin(r, "ad"), QString::fromUtf8(onEk)); };
    };
    // The keys here are those the cards put on their buttons. The last argument marks the action
    // as destructive: true for the two deletions, false for completing an assignment and for
    // ending a contract.
    s.satirEylemleri = {
        {QStringLiteral("egitim_sil"), ebEylem(wc, &Egitim::egitimSil, QStringLiteral("Eğitimi Sil"),
                                               ad("eğitimi katalogdan silinsin mi?"), QStringLiteral("Sil"), true)},
        {QStringLiteral("atama_tamamla"),
         ebEylem(wc, &Egitim::atamaTamamla, QStringLiteral("Eğitimi Tamamla"),
                 [](const Json &r) {
                     // Person first, then course, the order the wording needs. Both go into one
                     // arg call, so a name with a percent sign cannot disturb the other
                     // placeholder.
                     return QStringLiteral("\"%1\" için \"%2\" eğitimi tamamlandı olarak işaretlensin mi?")
                         .arg(ebMetin(r, "ad_soyad"), ebMetin(r, "egitim_adi"));
                 },
                 QStringLiteral("Tamamla"), false)},
        {QStringLiteral("sertifika_sil"), ebEylem(wc, &Egitim::sertifikaSil, QStringLiteral("Sertifikayı Sil"),
                                                  [](const Json &r) {
                                                      // The certificate's name comes first and its holder
                                                      // in brackets, which tells apart equal certificates
                                                      // held by different people.
                                                      return QStringLiteral("\"%1\" sertifikası (%2) silinsin mi?")
                                                          .arg(ebMetin(r, "ad"), ebMetin(r, "ad_soyad"));
                                                  },
                                                  QStringLiteral("Sil"), true)},
        {QStringLiteral("sozlesme_feshet"),
         ebEylem(wc, &Egitim::sozlesmeFeshet, QStringLiteral("Sözleşmeyi Feshet"),
                 [](const Json &r) {
                     // The contract type goes through the same label table as the card's title, so
                     // the question names the contract just as the user sees it.
                     return QStringLiteral("\"%1\" personelinin %2 sözleşmesi feshedilsin mi?")
                         .arg(ebMetin(r, "ad_soyad"), PersonelLabel::sozlesme(json::member(r, "sozlesme_tipi")));
                 },
                 QStringLiteral("Feshet"), false)},
    };
    return s;
}

// c is copied both into the base and into sayfa: the two arguments may be evaluated in either
// order, so moving it into one could leave the other with an empty pointer.
EgitimBelgelerTab::EgitimBelgelerTab(std::shared_ptr<Egitim> c, std::shared_ptr<KurumPersonelController> personel,
                                     QWidget *parent)
    : OfisSayfaView(c, sayfa(c, personel), parent)
{
    setObjectName(QStringLiteral("egitimBelgelerTab"));
}
