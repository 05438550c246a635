/*
 * Shows leave requests as cards and sends changes to them back through
 * KurumPersonelIzinController. sayfa() ties the parts together: it registers kart() for drawing,
 * form() for adding and editing, and the row actions under the string keys that the cards' buttons
 * name. A saved form arrives as Json in the `kaydet` closure, becomes a Girdi of texts, and
 * govde() builds from it the request for ekle() or guncelle(). Approving and rejecting bypass the
 * form and go from durumEylemi() straight to durumGuncelle(). The writing closures hold the
 * controller weakly and answer false once it is gone.
 */
#include "personel_izinleri_tab.h"
#include "personel_sekme_ortak.h"

#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "core/turkish_format.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
const QColor kIzinYesil = Renkler::finansKoyuYesil;

// A status other than the two decided ones, an empty one included, gets the colour of a waiting
// request.
QColor izinDurumRengi(const QString &durum)
{
    if (durum == u"onaylandi")
        return Renkler::yesil;
    if (durum == u"reddedildi")
        return Renkler::kirmizi;
    return Renkler::turuncu;
}

QString izinDurumMetni(const QString &durum)
{
    if (durum == u"onaylandi")
        return QStringLiteral("Onaylandı");
    if (durum == u"reddedildi")
        return QStringLiteral("Reddedildi");
    if (durum == u"bekliyor")
        return QStringLiteral("Bekliyor");
    // An unlisted status is shown as stored, so it stays visible on the card instead of passing
    // for a waiting one.
    return durum;
}

// The name may be stored under either of two keys; the general word "Personel" stands in when both
// are empty, so the questions built on it still read as sentences.
QString izinAdi(const Json &r)
{
    QString ad = json::stringAt(r, "personel_adi");
    if (ad.isEmpty())
        ad = json::stringAt(r, "ad_soyad");
    return ad.isEmpty() ? QStringLiteral("Personel") : ad;
}

// A stored day up to its first blank ("2025-03-10 09:00:00" -> "2025-03-10").
QString izinGunMetni(const Json &r, std::string_view anahtar, std::string_view yedek)
{
    // The second key is tried only when the first is empty. A text without a blank comes back
    // whole, and an empty one stays empty.
    QString s = json::stringAt(r, anahtar);
    if (s.isEmpty())
        s = json::stringAt(r, yedek);
    return s.section(u' ', 0, 0);
}

// Accepts only the form "2025-03-10", with blanks around it allowed; other text, an empty one too,
// gives an invalid QDate.
QDate izinGunOku(const QString &s)
{
    return QDate::fromString(s.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

// The one place where the length of a leave is worked out: the form's check and the `gun_sayisi`
// sent both use it, so they cannot disagree.
int izinGunFarki(const Girdi &g)
{
    return KurumPersonelIzinController::gunSayisi(izinGunOku(g.value(QStringLiteral("baslangic_tarihi"))),
                                                  izinGunOku(g.value(QStringLiteral("bitis_tarihi"))));
}

// The status send of a waiting request, asked first naming the staff member and the days.
SatirEylemi durumEylemi(const std::shared_ptr<KurumPersonelIzinController> &c, QString durum, QString baslik,
                        QString fiil, QString dugme, bool yikici)
{
    // Approving and rejecting differ only in what the caller passes: the status sent, the title,
    // the verb that ends the question, the button and whether it counts as destructive.
    SatirEylemi e;
    e.idGerekir = false; // an id that does not read says "Hata"
    e.soru = {std::move(baslik),
              [fiil](const Json &r) {
                  // All four texts go into one arg() call, so a percent sign with a digit in a
                  // name is not taken for a placeholder.
                  return QStringLiteral("\"%1\" personelinin %2 → %3 izin talebi %4 mi?")
                      .arg(izinAdi(r), izinGunMetni(r, "baslangic_tarihi", "baslangic"),
                           izinGunMetni(r, "bitis_tarihi", "bitis"), fiil);
              },
              std::move(dugme), yikici};
    e.calistir = [w = std::weak_ptr(c), durum](const Json &r) -> QCoro::Task<bool> {
        // The local pointer keeps the controller alive while the send is awaited. When it is gone,
        // the && stops before the call and the action ends as false.
        const auto c = w.lock();
        co_return c && co_await c->durumGuncelle(satirId(r), durum);
    };
    return e;
}
} // namespace

Kart PersonelIzinleriTab::kart(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    // The status decides three things on the card: the chip's text, its colour and, further down,
    // whether the approve and reject buttons appear.
    const QString durum = json::stringAt(r, "durum");
    k.baslik = izinAdi(r);
    k.cip = izinDurumMetni(durum);
    k.cipRenk = izinDurumRengi(durum);
    QString satir = QStringLiteral("%1 • %2 → %3")
                        .arg(PersonelLabel::izin(json::member(r, "izin_turu")),
                             izinGunMetni(r, "baslangic_tarihi", "baslangic"), izinGunMetni(r, "bitis_tarihi", "bitis"));
    // The day count is added only when stored as a number above 0, so 3 adds " • 3 gün" while a
    // text, null or 0 adds nothing. is_number() has to come first, because get<double>() throws on
    // other types.
    if (const Json &gun = json::member(r, "gun_sayisi"); gun.is_number() && gun.get<double>() > 0)
        satir += QStringLiteral(" • %1 gün").arg(TurkishFormat::plainText(gun));
    k.satirlar.append({{{{}, satir, Renkler::finansGri}}});
    if (const QString aciklama = json::stringAt(r, "aciklama"); !aciklama.isEmpty())
        k.satirlar.append({{{{}, aciklama, Renkler::finansSolukYazi}}, 2});
    k.dugme = MaterialIcon::moreVert;
    k.dugmeIpucu = QStringLiteral("İşlemler");
    // The last value of each entry is the key of a row action in sayfa(); a key changed here must
    // be changed there as well.
    k.menu = {{QStringLiteral("Düzenle"), MaterialIcon::edit, {}, QStringLiteral("duzenle")},
              {QStringLiteral("Sil"), MaterialIcon::delete_, Renkler::kiremit, QStringLiteral("sil")}};
    k.silEylemi = QStringLiteral("sil");
    // Only a waiting request can be decided from the card; a decided one keeps just the menu with
    // edit and delete.
    if (durum == u"bekliyor") {
        k.altDugmeler = {{QStringLiteral("Onayla"), MaterialIcon::check, Renkler::yesil, QStringLiteral("onayla")},
                         {QStringLiteral("Reddet"), MaterialIcon::close, Renkler::kirmizi, QStringLiteral("reddet")}};
    }
    return k;
}

// Both forms have the same fields; `duzenle` changes only the title and the confirm button here.
// What differs in the values comes from the row handed to `acilis`.
Form PersonelIzinleriTab::form(const std::shared_ptr<KurumPersonelController> &personel, bool duzenle)
{
    Form f;
    f.baslik = duzenle ? QStringLiteral("İzin Talebini Düzenle") : QStringLiteral("İzin Talebi Ekle");
    f.onay = duzenle ? QStringLiteral("Güncelle") : QStringLiteral("Ekle");
    f.onayRengi = kIzinYesil;
    const QString tarihYok = QStringLiteral("Başlangıç ve bitiş tarihi zorunludur");
    // Used twice, by the end date field and by the final check, so both refuse with the same
    // words.
    const QString bitisOnce = QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz");
    Alan kim = PersonelSecici::alan(personel, PersonelSecici::Kapsam::hepsi, QStringLiteral("personel_id"),
                                    QStringLiteral("Personel *"), QStringLiteral("Personel seçiniz"));
    kim.genislik = 340;
    // A request of someone no longer listed keeps its staff member, by the stored name.
    kim.eksikSecenek = [](const Json &satir, const QString &kod) {
        // Example: a row without a stored name whose staff id is 12 is offered as "Personel #12".
        const QString ad = json::stringAt(satir, "personel_adi");
        return ad.isEmpty() ? QStringLiteral("Personel #%1").arg(kod) : ad;
    };
    // Designated initialisers must follow the order in which Alan declares its members, so keep
    // that order when adding one. The end date names the start date as the field that gives its
    // earliest day, and a stored leave type missing from the table still gets an option through
    // its own `eksikSecenek`.
    f.alanlar = {
        kim,
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("izin_turu"), .etiket = QStringLiteral("İzin Türü"),
         .baslangic = QStringLiteral("yillik"), .secenekler = secenekler(PersonelLabel::izinTablosu()),
         .eksikSecenek = [](const Json &, const QString &kod) { return PersonelLabel::izin(Json(kod.toStdString())); }},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("baslangic_tarihi"), .etiket = QStringLiteral("Başlangıç *"),
         .ipucu = QStringLiteral("Tarih seçmek için dokunun"), .zorunlu = tarihYok, .enErken = QDate(2000, 1, 1),
         .enGec = QDate(2100, 1, 1)},
        {.tur = AlanTuru::tarih, .anahtar = QStringLiteral("bitis_tarihi"), .etiket = QStringLiteral("Bitiş *"),
         .ipucu = QStringLiteral("Tarih seçmek için dokunun"), .zorunlu = tarihYok, .enErken = QDate(2000, 1, 1),
         .enGec = QDate(2100, 1, 1), .yanYana = true, .enErkenAlan = QStringLiteral("baslangic_tarihi"),
         .enErkenMetni = bitisOnce, .erkenIzler = true},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama"),
         .kirp = true, .satir = 2},
    };
    f.acilis = [](Girdi &g, const Json &satir) {
        // A new request has no row, so the fields keep the starting values given above.
        if (satir.is_null())
            return;
        // Days as stored up to their first blank; a type of none is annual leave.
        g[QStringLiteral("baslangic_tarihi")] = izinGunMetni(satir, "baslangic_tarihi", "baslangic");
        g[QStringLiteral("bitis_tarihi")] = izinGunMetni(satir, "bitis_tarihi", "bitis");
        // An id of 0 or below becomes an empty text, meaning nobody is chosen, instead of a "0" or
        // "-1" that matches no one.
        const qint64 kim = std::max<qint64>(0, json::intAt(satir, "personel_id"));
        g[QStringLiteral("personel_id")] = kim > 0 ? QString::number(kim) : QString();
        if (g.value(QStringLiteral("izin_turu")).isEmpty())
            g[QStringLiteral("izin_turu")] = QStringLiteral("yillik");
    };
    // The last check before saving. It uses the count that govde() sends, so a request that passes
    // goes out with a `gun_sayisi` above 0.
    f.denetle = [bitisOnce](const Girdi &g) -> QString {
        return izinGunFarki(g) <= 0 ? bitisOnce : QString();
    };
    return f;
}

Json PersonelIzinleriTab::govde(const Girdi &g, const KurumPersonelController *personel, const Json &mevcut)
{
    // An empty or unreadable text gives 0 here.
    const qint64 kim = g.value(QStringLiteral("personel_id")).toLongLong();
    // The name is looked up again from the staff list, so choosing another person also changes the
    // name sent. The stored name serves only when the lookup finds none or the staff controller is
    // gone.
    QString ad = personel ? PersonelSecici::ad(*personel, kim) : QString();
    if (ad.isEmpty())
        ad = json::stringAt(mevcut, "personel_adi");
    Json b = Json::object();
    b["personel_id"] = kim;
    b["personel_adi"] = ad.toStdString();
    const QString tur = g.value(QStringLiteral("izin_turu"));
    // Same default as in the form: no type means annual leave.
    b["izin_turu"] = (tur.isEmpty() ? QStringLiteral("yillik") : tur).toStdString();
    b["baslangic_tarihi"] = g.value(QStringLiteral("baslangic_tarihi")).trimmed().toStdString();
    b["bitis_tarihi"] = g.value(QStringLiteral("bitis_tarihi")).trimmed().toStdString();
    // Worked out from the two dates; a count stored in the edited row is not carried over.
    b["gun_sayisi"] = izinGunFarki(g);
    b["aciklama"] = g.value(QStringLiteral("aciklama")).trimmed().toStdString();
    // A new request starts as waiting and has no id. An edited one carries its id but no `durum`,
    // so saving the form sends no status of its own.
    if (mevcut.is_null())
        b["durum"] = "bekliyor";
    else
        b["id"] = json::member(mevcut, "id");
    return b;
}

Sayfa PersonelIzinleriTab::sayfa(const std::shared_ptr<KurumPersonelIzinController> &c,
                                 const std::shared_ptr<KurumPersonelController> &personel)
{
    Sayfa s = PersonelSekme::sayfa("İzinler", false);
    s.liste = QStringLiteral("izinler");
    s.kart = &kart;
    // The codes are the texts stored in `durum`, as uyeEsit() compares that member with the chosen
    // code; the labels beside them are free to change.
    Filtre durum{QStringLiteral("durum"),
                 {{kTumu, kTumu, kIzinYesil},
                  {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu},
                  {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı"), Renkler::yesil},
                  {QStringLiteral("reddedildi"), QStringLiteral("Reddedildi"), Renkler::kirmizi}}};
    durum.yerel = uyeEsit("durum");
    durum.sayili = true;
    durum.tekrarBirakir = true;
    // The chosen status outlives the tab, in the controller.
    durum.yerelDeger = [](KurumListeController &kc) -> Rx<QString> & {
        // The cast relies on the page's controller being the KurumPersonelIzinController that the
        // constructor hands to OfisSayfaView.
        return static_cast<KurumPersonelIzinController &>(kc).durumFiltre;
    };
    s.filtreler = {durum};
    s.filtreRengi = kIzinYesil;
    s.bosMetin = QStringLiteral("Bu filtre için izin kaydı yok");
    s.bosIkon = MaterialIcon::beachAccess;
    // "ekle" is the key under which the add form is inserted into `formlar` below.
    s.yuzen = {QStringLiteral("İzin Talebi"), MaterialIcon::add, kIzinYesil, QStringLiteral("ekle")};

    // The closures below are stored in the page description, so they hold weak pointers and do not
    // keep the controllers alive.
    const std::weak_ptr<KurumPersonelIzinController> wc = c;
    const std::weak_ptr<KurumPersonelController> wp = personel;
    // The form's fields become the request of the Part's keys, for the
    // controller's add or update.
    const auto kaydet = [wc, wp](bool duzenle) {
        // A factory for the two save closures: kaydet(false) ends in ekle(), kaydet(true) in
        // guncelle().
        return [wc, wp, duzenle](Json alanlar) -> QCoro::Task<bool> {
            const auto c = wc.lock();
            if (!c)
                co_return false;
            // govde() works on texts, as the form does, so each Json value is turned back into its
            // plain text first.
            Girdi g;
            for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
                g.insert(QString::fromStdString(it.key()), TurkishFormat::plainText(it.value()));
            const auto p = wp.lock();
            Json mevcut;
            // Editing starts from the form's own Json, so the id survives even if the row has left
            // the list meanwhile. When the list still has that id, its row takes over and brings
            // the stored name. The test for an id above 0 keeps rows whose id does not read from
            // matching each other as 0. For a new request `mevcut` stays null, which govde() takes
            // as the sign of one.
            if (duzenle) {
                mevcut = alanlar;
                const qint64 id = satirId(alanlar);
                for (const Json &r : c->izinler()) {
                    if (id > 0 && satirId(r) == id)
                        mevcut = r;
                }
            }
            // The staff controller may be gone by now; govde() accepts null and falls back on the
            // stored name.
            Json b = govde(g, p.get(), mevcut);
            if (duzenle)
                co_return co_await c->guncelle(std::move(b));
            co_return co_await c->ekle(std::move(b));
        };
    };
    s.formlar.insert(QStringLiteral("ekle"), {form(personel, false), {}, kaydet(false)});
    SatirEylemi duzenle;
    duzenle.form = form(personel, true);
    duzenle.kaydet = kaydet(true);
    duzenle.idGerekir = false;
    SatirEylemi sil = silme(
        [wc](qint64 id) -> QCoro::Task<bool> {
            const auto c = wc.lock();
            co_return c && co_await c->sil(id);
        },
        [](const Json &r) {
            return QStringLiteral("\"%1\" personelinin izin kaydı silinecek. Onaylıyor musunuz?").arg(izinAdi(r));
        });
    // silme() has already set up the delete and its question; only the title is replaced.
    sil.soru.baslik = QStringLiteral("İzni Sil");
    sil.idGerekir = false;
    // These keys are the ones kart() puts on its menu and buttons. Only the rejection is passed as
    // destructive.
    s.satirEylemleri = {
        {QStringLiteral("duzenle"), duzenle},
        {QStringLiteral("sil"), sil},
        {QStringLiteral("onayla"), durumEylemi(c, QStringLiteral("onaylandi"), QStringLiteral("İzni Onayla"),
                                               QStringLiteral("onaylansın"), QStringLiteral("Onayla"), false)},
        {QStringLiteral("reddet"), durumEylemi(c, QStringLiteral("reddedildi"), QStringLiteral("İzni Reddet"),
                                               QStringLiteral("reddedilsin"), QStringLiteral("Reddet"), true)},
    };
    return s;
}

// `c` is copied, not moved: it is both the base's controller and an argument of sayfa() in the
// same call, and C++ leaves the order of evaluating the two open.
PersonelIzinleriTab::PersonelIzinleriTab(std::shared_ptr<KurumPersonelIzinController> c,
                                         std::shared_ptr<KurumPersonelController> personel, QWidget *parent)
    : OfisSayfaView(c, sayfa(c, personel), parent)
{
    setObjectName(QStringLiteral("personelIzinleriTab"));
}
