/*
 * Turns the attendance, staff and leave state held by several controllers into one flat list of
 * rows, and each row into a card. The constructor hands the page layout from sayfa to the base
 * view, then besle ties veri to the lists it depends on. veri marks every row with "tur", and kart
 * picks the card by that mark. Buttons on a card carry an action key, which must be one of the
 * keys sayfa registers; those actions call the attendance controller through a weak pointer. The
 * page holds no attendance state of its own, so what a card shows comes from the row veri built.
 */
#include "mesai_tab.h"

#include "personel_sekme_ortak.h"

#include "core/turkish_format.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"

using namespace Ofis;

namespace {

// Pairs of stored day code and shown name, in the order the shift form offers them. The codes are
// plain ASCII and are read as Latin-1; the names hold Turkish letters and must be read as UTF-8.
// The form and gunTr both use this table, so a day is offered and displayed under the same name.
const std::pair<const char *, const char *> kGunler[] = {
    {"pazartesi", "Pazartesi"},
    {"sali", "Salı"},
    {"carsamba", "Çarşamba"},
    {"persembe", "Perşembe"},
    {"cuma", "Cuma"},
    {"cumartesi", "Cumartesi"},
    {"pazar", "Pazar"},
};

// One end of a shift as text; an end that is empty or only spaces becomes a dash, so the title
// keeps its "start-end" shape.
QString vardiyaUcu(const Json &v)
{
    const QString s = json::toString(v).trimmed();
    return s.isEmpty() ? QStringLiteral("—") : s;
}

Kart vardiyaKarti(const Json &r)
{
    Kart k;
    k.id = satirId(r);
    k.baslikIkonu = MaterialIcon::event;
    k.baslikIkonRenk = PersonelRenk::gri;
    // The three values go into a single arg call, which fills all places at once, so a percent
    // sign inside a value is not taken for a place. A Monday shift from 09:00 to 18:00 reads
    // "Pazartesi 09:00-18:00".
    k.baslik = QStringLiteral("%1 %2-%3")
                   .arg(MesaiTab::gunTr(json::member(r, "gun")),
                        vardiyaUcu(json::member(r, "baslangic")),
                        vardiyaUcu(json::member(r, "bitis")));
    k.zemin = PersonelRenk::soluk;
    k.dugme = MaterialIcon::close;
    k.dugmeRenk = PersonelRenk::kirmizi;
    k.dugmeIpucu = QStringLiteral("Vardiyayı sil");
    // Must equal the key under which sayfa registers the delete action.
    k.dugmeEylemi = QStringLiteral("vardiyaSil");
    return k;
}

// The form behind the "vardiya" button of a staff card. It only collects input; the kaydet handler
// in sayfa builds the record and sends it.
Form vardiyaFormu()
{
    QList<Secenek> gunler;
    for (const auto &[kod, ad] : kGunler)
        gunler.append({QString::fromLatin1(kod), QString::fromUtf8(ad)});
    QList<Secenek> tipler;
    for (const char *kod : {"sabah", "aksam", "gece", "tam_gun"})
        tipler.append({QString::fromLatin1(kod), PersonelLabel::vardiya(Json(kod))});
    Form f;
    f.baslik = QStringLiteral("Vardiya Tanımla");
    f.onay = QStringLiteral("Kaydet");
    f.onayRengi = PersonelRenk::yesil;
    // The four anahtar values are the keys the kaydet handler copies out of the form body, so
    // renaming one here means renaming it there too. The start values "pazartesi" and "sabah" are
    // codes from the option lists above, not shown names.
    f.alanlar = {
        {.tur = AlanTuru::secim,
         .anahtar = QStringLiteral("gun"),
         .etiket = QStringLiteral("Gün"),
         .baslangic = QStringLiteral("pazartesi"),
         .secenekler = gunler},
        {.tur = AlanTuru::saat,
         .anahtar = QStringLiteral("baslangic"),
         .etiket = QStringLiteral("Başlangıç"),
         .baslangic = QStringLiteral("09:00")},
        {.tur = AlanTuru::saat,
         .anahtar = QStringLiteral("bitis"),
         .etiket = QStringLiteral("Bitiş"),
         .baslangic = QStringLiteral("18:00"),
         .yanYana = true},
        {.tur = AlanTuru::secim,
         .anahtar = QStringLiteral("tip"),
         .etiket = QStringLiteral("Tip"),
         .baslangic = QStringLiteral("sabah"),
         .secenekler = tipler},
    };
    // The form itself has no field for the staff member, so the name is taken from the row and
    // shown above the fields.
    f.ustMetin = [](const Json &r) {
        return json::stringAt(r, "ad_soyad");
    };
    return f;
}
} // namespace

QString MesaiTab::gunTr(const Json &gun)
{
    const QString kod = json::toString(gun);
    for (const auto &[k, ad] : kGunler) {
        if (kod == QLatin1String(k))
            return QString::fromUtf8(ad);
    }
    // A null day is passed on as an empty string, so that prettify does not work on whatever text
    // the null would convert to.
    return PersonelLabel::prettify(gun.is_null() ? QString() : kod);
}

// Walks the active staff once, writing each staff row and its shift rows straight after it; the
// list order is what places shifts under their owner. The counts for the summary are gathered in
// the same pass.
Json MesaiTab::veri(const KurumPersonelMesaiController &mesai,
                    const KurumPersonelController &personel,
                    const PersonelModuleController &hub)
{
    Json satirlar = Json::array();
    int icerde = 0;
    int aktif = 0;
    // The row is a copy, because the fields computed below are added to it and the controller's
    // own rows must stay as they are.
    for (Json r : PersonelSekme::aktifSatirlar(personel)) {
        const qint64 id = satirId(r);
        const bool mesaide = mesai.mesaide(id);
        const KurumOfisController::Rows vardiyalar = mesai.personelVardiyalari(id);
        ++aktif;
        icerde += mesaide ? 1 : 0;
        r["tur"] = "personel";
        r["mesaide"] = mesaide;
        r["izinli"] = hub.personelBugunIzinli(id);
        r["dakika"] = mesai.bugunDakika(id);
        r["aylik"] = mesai.aylikSaat(id);
        r["vardiya"] = vardiyalar.size();
        // Copied out before r is moved into the list; after the move the name could no longer be
        // read, and each shift row needs it for the delete question.
        const Json ad = json::member(r, "ad_soyad");
        satirlar.push_back(std::move(r));
        for (Json v : vardiyalar) {
            v["tur"] = "vardiya";
            v["ad_soyad"] = ad;
            satirlar.push_back(std::move(v));
        }
    }
    // "disarda" is whoever is active and not clocked in, so people on leave count there too: 10
    // active with 4 at work gives 6.
    return Json{{"satirlar", satirlar},
                {"ozet", {{"mesaide", icerde}, {"aktif", aktif}, {"disarda", aktif - icerde}}}};
}

Kart MesaiTab::kart(const Json &r)
{
    if (json::stringAt(r, "tur") == u"vardiya")
        return vardiyaKarti(r);
    Kart k;
    k.id = satirId(r);
    const bool mesaide = json::boolAt(r, "mesaide");
    const bool izinli = json::boolAt(r, "izinli");
    const QString ad = json::stringAt(r, "ad_soyad");
    // A blank name gets "?" here, so firstLetter is only called with a name that has a visible
    // character.
    k.basHarfler = ad.trimmed().isEmpty() ? QStringLiteral("?") : TurkishFormat::firstLetter(ad);
    k.fotoRenk = mesaide ? PersonelRenk::yesil : PersonelRenk::acikGri;
    k.baslik = ad.isEmpty() ? QStringLiteral("-") : ad;
    if (izinli) {
        k.satirlar.append({{{MaterialIcon::beachAccess,
                             QStringLiteral("Bugün izinli — mesai başlatılamaz"),
                             PersonelRenk::amber}}});
        k.kenar = PersonelRenk::amber;
        k.kenarKalinligi = 1.5;
    }
    k.satirlar.append({{{{}, metinYaDaTire(r, "pozisyon"), PersonelRenk::gri}}});
    k.cip = mesaide ? QStringLiteral("MESAİDE") : QStringLiteral("DIŞARDA");
    k.cipRenk = mesaide ? PersonelRenk::yesil : PersonelRenk::gri;
    // "dakika" is in minutes and is divided to hours, so 450 shows as 7.5 hours before saat
    // formats it; "aylik" already comes in hours and is not divided.
    k.cipler = {
        {MaterialIcon::schedule,
         QStringLiteral("Bugün %1 sa").arg(PersonelSekme::saat(json::doubleAt(r, "dakika") / 60.0)),
         PersonelRenk::gri},
        {MaterialIcon::calendarMonth,
         QStringLiteral("Bu ay %1 sa").arg(PersonelSekme::saat(json::doubleAt(r, "aylik"))),
         PersonelRenk::gri},
        {MaterialIcon::event,
         QStringLiteral("%1 vardiya").arg(json::intAt(r, "vardiya")),
         PersonelRenk::gri},
    };
    // Leave wins over the clock state, but for the colour only: the button's text and icon still
    // follow mesaide, and its action key stays set.
    const QColor saatRengi = izinli ? PersonelRenk::acikGri : mesaide ? PersonelRenk::kirmizi : PersonelRenk::yesil;
    k.altDugmeler = {
        {mesaide ? QStringLiteral("Mesaiyi Bitir") : QStringLiteral("Mesai Başlat"),
         mesaide ? MaterialIcon::timer : MaterialIcon::playArrow,
         saatRengi,
         QStringLiteral("saat")},
        {QStringLiteral("Vardiya"), MaterialIcon::event, PersonelRenk::yesil, QStringLiteral("vardiya")},
    };
    return k;
}

Sayfa MesaiTab::sayfa(const std::shared_ptr<KurumPersonelMesaiController> &mesai)
{
    Sayfa s = PersonelSekme::karoluSayfa("Mesai Takibi", &kart);
    // The second argument of each stat is a key of the "ozet" map that veri fills; the two must be
    // kept the same.
    s.ozet = {PersonelSekme::stat("Mesaide", "mesaide", MaterialIcon::work, PersonelRenk::acikYesil),
              PersonelSekme::stat("Aktif", "aktif", MaterialIcon::people, PersonelRenk::mavi),
              PersonelSekme::stat("Dışarda", "disarda", MaterialIcon::logout, PersonelRenk::amber)};
    // The handlers live inside the page, so they hold the controller weakly and do not prolong its
    // life. Each one locks it when run and gives false if it is gone; the locked pointer then
    // keeps it alive across the co_await.
    const std::weak_ptr<KurumPersonelMesaiController> w = mesai;
    SatirEylemi saat;
    saat.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        if (!c)
            co_return false;
        const qint64 id = satirId(r);
        // Start or finish is decided by the controller's state at the moment of the click, not by
        // the row's "mesaide", which was computed earlier and may be out of date.
        if (c->mesaide(id))
            co_return co_await c->mesaiBitir(id);
        co_return co_await c->mesaiBaslat(id);
    };
    SatirEylemi vardiya;
    vardiya.form = vardiyaFormu();
    vardiya.kaydet = [w](Json govde) -> QCoro::Task<bool> {
        const auto c = w.lock();
        if (!c)
            co_return false;
        // A fresh object with just the staff id and the four shift fields, so anything else in the
        // form body is not sent along. The body's own id is that of the staff member and becomes
        // "personel_id".
        Json kayit = Json::object();
        kayit["personel_id"] = satirId(govde);
        for (const char *k : {"gun", "baslangic", "bitis", "tip"})
            kayit[k] = json::member(govde, k);
        co_return co_await c->vardiyaEkle(std::move(kayit));
    };
    SatirEylemi sil;
    sil.soru = {QStringLiteral("Vardiyayı Sil"),
                [](const Json &r) {
                    return QStringLiteral("\"%1\" personelinin %2 %3-%4 vardiyası silinsin mi?")
                        .arg(json::stringAt(r, "ad_soyad"),
                             gunTr(json::member(r, "gun")),
                             vardiyaUcu(json::member(r, "baslangic")),
                             vardiyaUcu(json::member(r, "bitis")));
                },
                QStringLiteral("Sil"),
                true};
    sil.calistir = [w](const Json &r) -> QCoro::Task<bool> {
        const auto c = w.lock();
        co_return c &&co_await c->vardiyaSil(satirId(r));
    };
    s.satirEylemleri = {{QStringLiteral("saat"), saat},
                        {QStringLiteral("vardiya"), vardiya},
                        {QStringLiteral("vardiyaSil"), sil}};
    // Shown again: the lists as their caches allow (the header reloads all).
    s.yukle = PersonelSekme::yukleme(w.lock());
    // Loading is reported only while there is nothing to show. Once either list has entries, a
    // reload leaves the cards in place. The controller passed in is ignored, since the lists
    // belong to the attendance controller.
    s.yukleniyor = [w](const KurumListeController &) {
        const auto c = w.lock();
        return c && c->yukleniyor() && c->mesaiKayitlari().isEmpty() && c->bugunMesai().isEmpty();
    };
    return s;
}

MesaiTab::MesaiTab(std::shared_ptr<KurumPersonelMesaiController> mesai,
                   std::shared_ptr<KurumPersonelController> personel,
                   std::shared_ptr<PersonelModuleController> hub,
                   QWidget *parent)
    : OfisSayfaView(sayfa(mesai), parent)
{
    setObjectName(QStringLiteral("mesaiTab"));
    // These are the lists whose changes make veri run again. The leave list is among them because
    // "izinli" depends on it, though its controller is found through bul() and is not passed in.
    // If veri starts reading another list, its notifier belongs here too, or the cards will lag
    // behind it.
    PersonelSekme::besle(this,
                         *controller(),
                         {personel->personeller.notifier(),
                          KurumPersonelIzinController::bul()->izinler.notifier(),
                          mesai->vardiyalar.notifier(),
                          mesai->bugunMesai.notifier(),
                          mesai->aylikSaatler.notifier()},
                         PersonelSekme::kaynak(&veri, mesai, personel, hub),
                         {"satirlar"});
}
