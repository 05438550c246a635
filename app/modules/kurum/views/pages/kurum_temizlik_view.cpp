/*
 * Builds the cleaning page for one day as a description that the base view turns into widgets.
 * sayfa() names three lists, the tasks, areas and staff, and the requests that fill them; the
 * cards, totals, completion rate, form choices and both sheets then read those lists by name. The
 * sheets open on the lists the page's controller already holds. Changes go out through two routes:
 * the add form, whose body is rebuilt before sending, and the complete action on a task's card.
 * The code holds no state of its own beyond constant tables, so most functions are plain
 * conversions from JSON rows to display values.
 */
#include "kurum_temizlik_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "modules/kurum/views/ofis/ofis_liste_dialog.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

#include <algorithm>
#include <cmath>

using namespace Ofis;

namespace {
// Written as alpha, red, green, blue. QColor built from a QRgb ignores the alpha byte, so the
// colour is opaque whatever the first two digits are.
const QColor kTemizlikTeal{0xFF009688};
// The names under which the readings store their rows. The form, the summary, the sheets and the
// ring dialog look the rows up by the same constants, so a list must be renamed here and not at
// one of its uses.
const QString kTemizlikGorevleri = QStringLiteral("gorevler");
const QString kTemizlikBolumleri = QStringLiteral("bolumler");
const QString kTemizlikPersoneli = QStringLiteral("personel");

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for the page's callbacks. The codes must match the ones compared in kart() and passed to
// durumu(), or a status would get its label here and still be missed by the counts and the button.
const KodTablosu &temizlikDurumlari()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
        {QStringLiteral("devam"), QStringLiteral("Devam Ediyor"), Renkler::mavi, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), Renkler::yesil, {}},
    });
    return t;
}

// Supplies both the choices of the add form and the icon and label on the cards, so a type added
// here appears in both places. The rows leave the colour empty because a card is coloured by its
// status. The icon after the list belongs to the table as a whole and not to one code.
const KodTablosu &gorevTipleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("genel"), QStringLiteral("Genel Temizlik"), {}, MaterialIcon::cleaningServices},
            {QStringLiteral("zemin"), QStringLiteral("Zemin Temizliği"), {}, MaterialIcon::dashboard},
            {QStringLiteral("cam"), QStringLiteral("Cam Temizliği"), {}, MaterialIcon::viewSidebar},
            {QStringLiteral("tuvalet"), QStringLiteral("Tuvalet Temizliği"), {}, MaterialIcon::familyRestroom},
            {QStringLiteral("cop"), QStringLiteral("Çöp Toplama"), {}, MaterialIcon::deleteOutline},
            {QStringLiteral("dezenfektan"), QStringLiteral("Dezenfeksiyon"), {}, MaterialIcon::waterDrop},
        },
        MaterialIcon::cleaningServices);
    return t;
}

// For texts that must leave something visible on a card: an empty result becomes "-". Where a line
// should vanish instead, as with the staff name in kart(), the member is read directly and tested
// for emptiness.
QString temizlikMetni(const Json &r, const char *anahtar)
{
    const QString s = json::toString(json::member(r, anahtar));
    return s.isEmpty() ? QStringLiteral("-") : s;
}

// Exact comparison with the stored code, case included. The label is not considered, so
// translating a label never changes a count.
bool durumu(const Json &r, const char *kod)
{
    return json::stringAt(r, "durum") == QLatin1String(kod);
}

// The area and staff choices come from the lists the page has loaded, and both start empty. Only
// the area has a message for being left out; the staff member and the time default to null. The
// choices reach hazirla in sayfa() as entered and are turned into ids or null there. Designated
// initialisers must follow the order in which the fields are declared, so a new one cannot be put
// just anywhere.
Form gorevFormu()
{
    Form f;
    f.baslik = QStringLiteral("Temizlik Görevi Ekle");
    f.alanlar = {
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("bolum_id"), .etiket = QStringLiteral("Bölüm *"),
         .zorunlu = QStringLiteral("Bölüm seçiniz"), .secenekListesi = kTemizlikBolumleri, .bosBaslar = true},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("gorev_tipi"), .etiket = QStringLiteral("Görev Tipi"),
         .baslangic = QStringLiteral("genel"), .secenekler = secenekler(gorevTipleri())},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("personel_id"), .etiket = QStringLiteral("Personel"),
         .varsayilan = Json(nullptr), .secenekListesi = kTemizlikPersoneli, .secenekEtiketi = "ad_soyad", .bosBaslar = true},
        {.tur = AlanTuru::saat, .anahtar = QStringLiteral("saat"), .etiket = QStringLiteral("Saat Seç"), .varsayilan = Json(nullptr)},
    };
    return f;
}

qint64 sayiYoksaSifir(const Json &r, const char *anahtar)
{
    return json::toInt(json::member(r, anahtar));
}
} // namespace

// Gives a fraction from 0 to 1, which the top card uses for its bar and oranMetni() for its text,
// so the two cannot disagree.
double KurumTemizlikView::tamamlanmaOrani(const QList<Json> &gorevler)
{
    // Without this an empty day would divide zero by zero and hand NaN to the bar and to the
    // rounding.
    if (gorevler.isEmpty())
        return 0;
    const auto tamam = std::count_if(gorevler.begin(), gorevler.end(), [](const Json &r) { return durumu(r, "tamamlandi"); });
    // Both sides are converted first, since whole-number division would give 0 for every day that
    // is not completely done.
    return double(tamam) / double(gorevler.size());
}

// The percent sign stands in front, as Turkish writes it. In "%%1" the first sign is not followed
// by a digit, so arg() leaves it alone and replaces only "%1": two done out of three is 0.667,
// rounded to 67, shown as "%67".
QString KurumTemizlikView::oranMetni(const QList<Json> &gorevler)
{
    return QStringLiteral("%%1").arg(std::lround(tamamlanmaOrani(gorevler) * 100));
}

// Turns one task row into its card. The status decides the colour of badge and chip and whether
// there is a button; the task type decides the icon and the first line.
Kart KurumTemizlikView::kart(const Json &r)
{
    // A row without a status is treated as waiting, so it gets that colour and label and can be
    // completed.
    const QString durum = json::stringAt(r, "durum", QStringLiteral("bekliyor"));
    const QColor renk = temizlikDurumlari().renk(durum);
    Kart k;
    k.id = satirId(r);
    k.rozet = gorevTipleri().ikon(json::stringAt(r, "gorev_tipi"));
    k.rozetRenk = renk;
    k.plaka = true;
    k.baslik = temizlikMetni(r, "bolum_adi");
    k.satirlar.append({{{{}, gorevTipleri().etiket(json::stringAt(r, "gorev_tipi")), Renkler::gri}}});
    // An unassigned task has no staff line at all, while a missing area name still shows "-"
    // because the card needs a title.
    if (const QString personel = json::toString(json::member(r, "personel_adi")); !personel.isEmpty())
        k.satirlar.append({{{MaterialIcon::person, personel, Renkler::gri}}});
    k.cip = temizlikDurumlari().etiket(durum);
    k.cipRenk = renk;
    k.sagMetin = json::toString(json::member(r, "saat"));
    // Only the two unfinished states offer completion; a finished task or an unknown code gets no
    // button. The action name set here must be a key of satirEylemleri in sayfa(), where the
    // question and the request are defined.
    if (durum == u"bekliyor" || durum == u"devam") {
        k.dugme = MaterialIcon::checkCircle;
        k.dugmeRenk = Renkler::yesil;
        k.dugmeIpucu = QStringLiteral("Tamamla");
        k.dugmeEylemi = QStringLiteral("tamamla");
    }
    return k;
}

// Gives one ring per area, in the order received, including areas with no task today.
QList<Cubuk> KurumTemizlikView::bolumHalkalari(const QList<Json> &bolumler)
{
    QList<Cubuk> out;
    for (const Json &b : bolumler) {
        const qint64 toplam = sayiYoksaSifir(b, "bugun_toplam");
        const qint64 biten = sayiYoksaSifir(b, "bugun_tamamlanan");
        // The test keeps the division away from a zero total. With 3 of 4 done the text is "3 / 4"
        // and the ring 0.75. With 5 of 4 the text still shows the received numbers, while the
        // clamp holds the ring at 1.0.
        if (toplam > 0)
            out.append({temizlikMetni(b, "ad"), QStringLiteral("%1 / %2").arg(biten).arg(toplam),
                        std::clamp(double(biten) / double(toplam), 0.0, 1.0), kTemizlikTeal});
        else
            out.append({temizlikMetni(b, "ad"), QStringLiteral("-"), 0, kTemizlikTeal});
    }
    return out;
}

// The areas as ring cards over the page's controller, as last loaded.
void KurumTemizlikView::bolumleriGoster(KurumListeController &c, QWidget *sayfa)
{
    Bolum b;
    b.liste = kTemizlikBolumleri;
    b.ikon = MaterialIcon::place;
    b.halkalar = true;
    // The callback receives a const controller but liste() is called on a non-const one, hence the
    // cast. The lambda only reads the rows, and it must stay that way.
    b.cubuklar = [](const KurumListeController &k) {
        return bolumHalkalari(const_cast<KurumListeController &>(k).liste(kTemizlikBolumleri)());
    };
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    s.bolumler = {b};
    OfisListeDialog::Duzen d;
    d.baslik = QStringLiteral("Bölümler");
    d.ikon = MaterialIcon::place;
    d.kapat = QStringLiteral("Kapat");
    // The descriptions are moved in and must not be used after this call.
    auto *dialog = OfisListeDialog::yuklenenleAc(c, std::move(s), std::move(d), sayfa);
    dialog->setObjectName(QStringLiteral("temizlikBolumleri"));
}

// One line per staff member with today's assigned and completed counts, for example "Ad — Bugün: 5
// görev · 3 tamamlandı". An empty list gives a single notice, so the sheet never opens blank.
Detay KurumTemizlikView::personelDetayi(const QList<Json> &personel)
{
    Detay d;
    d.baslik = QStringLiteral("Temizlik Personeli");
    if (personel.isEmpty())
        d.satirlar.append({MaterialIcon::info, QStringLiteral("Personel bulunamadı"), {}});
    for (const Json &p : personel)
        d.satirlar.append({MaterialIcon::person,
                           QStringLiteral("%1 — Bugün: %2 görev · %3 tamamlandı")
                               .arg(temizlikMetni(p, "ad_soyad"))
                               .arg(sayiYoksaSifir(p, "bugun_gorev"))
                               .arg(sayiYoksaSifir(p, "bugun_tamamlanan")),
                           {}});
    return d;
}

// Pure description: the requests here are lambdas that run later with the institution, day and
// filters of that moment. Names tie the parts together, so "ekle", "tamamla", "durum" and the list
// names must be spelled the same wherever they occur.
Sayfa KurumTemizlikView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Temizlik Takip");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    s.liste = kTemizlikGorevleri;
    s.sira = Sira::birlikte;
    s.gunAdimi = GunAdimi::gun;
    s.filtreRengi = kTemizlikTeal;
    s.okumalar = {
        {.liste = kTemizlikGorevleri,
         .istek = [](const Baglam &b) {
             // The day and the chosen status go into the request itself. The totals and the
             // completion rate below count the rows this list holds, so they describe what was
             // asked for, not necessarily the whole day.
             return KurumTesisApiService::temizlikGorevler(b.kurumId, b.gunMetni(), b.filtre(QStringLiteral("durum")));
         }},
        {.liste = kTemizlikBolumleri, .istek = [](const Baglam &b) { return KurumTesisApiService::temizlikBolumler(b.kurumId); }},
        {.liste = kTemizlikPersoneli, .istek = [](const Baglam &b) { return KurumTesisApiService::temizlikPersonel(b.kurumId); }},
    };
    // The key is the one read by b.filtre() in the task request. The values come from the status
    // table, so the chips follow the table.
    s.filtreler = {{QStringLiteral("durum"), filtreDegerleri(temizlikDurumlari())}};
    s.ozet = {
        {.etiket = QStringLiteral("Toplam"), .renk = kTemizlikTeal, .ikon = MaterialIcon::list, .liste = kTemizlikGorevleri},
        {.etiket = QStringLiteral("Tamamlanan"), .renk = kTemizlikTeal, .ikon = MaterialIcon::checkCircle,
         .liste = kTemizlikGorevleri, .say = [](const Json &r) { return durumu(r, "tamamlandi"); }},
        {.etiket = QStringLiteral("Bekleyen"), .renk = kTemizlikTeal, .ikon = MaterialIcon::pendingActions,
         .liste = kTemizlikGorevleri, .say = [](const Json &r) { return durumu(r, "bekliyor"); }},
    };
    // Both callbacks read the task list when called, and listeler names that same list. A callback
    // that starts to read another list should have it named there too.
    s.ust = {.ikon = MaterialIcon::cleaningServices,
             .baslik = QStringLiteral("Tamamlanma Oranı"),
             .metin = [](KurumListeController &c) { return oranMetni(c.liste(kTemizlikGorevleri)()); },
             .listeler = {kTemizlikGorevleri},
             .renk = kTemizlikTeal,
             .oran = [](KurumListeController &c) { return tamamlanmaOrani(c.liste(kTemizlikGorevleri)()); }};
    s.kart = kart;
    s.yuzen = {QStringLiteral("Görev Ekle"), MaterialIcon::add, kTemizlikTeal, QStringLiteral("ekle")};
    // Makes a button action out of a function that converts rows into a sheet. The function and
    // the list name are captured by value because the action runs long after sayfa() has returned.
    // The rows are read at the click, so the sheet shows the list as it is then.
    const auto sayfaSheet = [](std::function<Detay(const QList<Json> &)> detay, QString liste) {
        return [detay, liste](KurumListeController &c, QWidget *sayfa) {
            auto *sheet = new OfisParcalari::DetaySayfasi(sayfa->window(), detay(c.liste(liste)()), {});
            sheet->ac();
        };
    };
    // The first two actions run code, the third opens the form named "ekle", the same one as the
    // floating button.
    s.eylemler = {
        {.ikon = MaterialIcon::people, .ipucu = QStringLiteral("Personel"), .calistir = sayfaSheet(personelDetayi, kTemizlikPersoneli)},
        {.ikon = MaterialIcon::place, .ipucu = QStringLiteral("Bölümler"), .calistir = bolumleriGoster},
        {.ikon = MaterialIcon::add, .ipucu = QStringLiteral("Görev Ekle"), .form = QStringLiteral("ekle")},
    };
    s.formlar.insert(QStringLiteral("ekle"),
                     {gorevFormu(),
                      {.istek = [](const Json &g) { return KurumTesisApiService::temizlikGorevEkle(g); },
                       .basari = QStringLiteral("Görev eklendi"),
                       // The Part's order: the area, the staff member, the day, the time, the type.
                       .hazirla = [](Json &govde) -> std::optional<QString> {
                           // The body is built anew from these six keys, so any other member is
                           // dropped. A field added to gorevFormu() is not sent until its key is
                           // added here as well. An area of "12" with no staff member chosen
                           // leaves as 12 and null.
                           Json sirali = Json::object();
                           for (const char *k : {"kurum_id", "bolum_id", "personel_id", "tarih", "saat", "gorev_tipi"})
                               sirali[k] = json::member(govde, k);
                           // A choice left empty is null, a chosen one its id.
                           for (const char *k : {"bolum_id", "personel_id"})
                               sirali[k] = json::toString(sirali[k]).isEmpty() ? Json(nullptr) : Json(json::toInt(sirali[k]));
                           // Replaces the caller's body in place; the empty result that follows
                           // carries no message.
                           govde = std::move(sirali);
                           return std::nullopt;
                       },
                       .gunAnahtari = "tarih"},
                      {}});
    // Registered under the name that kart() puts on its button. The question names the area and
    // the task type so the user can tell which row is meant, and the body identifies it by the
    // row's id.
    s.satirEylemleri.insert(
        QStringLiteral("tamamla"),
        {.soru = {.baslik = QStringLiteral("Görev tamamlansın mı?"),
                  .metin = [](const Json &r) {
                      return QStringLiteral("%1 — %2 görevi tamamlandı olarak işaretlenecek.")
                          .arg(temizlikMetni(r, "bolum_adi"), gorevTipleri().etiket(json::stringAt(r, "gorev_tipi")));
                  },
                  .dugme = QStringLiteral("Tamamla"),
                  .yikici = false},
         .govde = [](const Json &r) { return Json{{"kurum_id", 0}, {"id", satirId(r)}}; },
         .gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::temizlikGorevTamamla(g); },
                      .basari = QStringLiteral("Görev tamamlandı")}});
    s.dokunus = [](KurumListeController &, const Json &) {
        OfisBildirim::bilgi(QStringLiteral("Görev detay geliştiriliyor"), OfisBildirim::Yer::alt);
    };
    s.bosMetin = QStringLiteral("Temizlik görevi bulunamadı");
    s.bosIkon = MaterialIcon::cleaningServices;
    return s;
}

// sayfa() is static, so it can run here before the base class has been constructed.
KurumTemizlikView::KurumTemizlikView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumTemizlikView"));
}
