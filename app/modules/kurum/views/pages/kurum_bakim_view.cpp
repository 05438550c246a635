/*
 * Describes the maintenance request page as one Ofis::Sayfa value for the OfisSayfaView base, and
 * follows a request from creation to completion. A new request is sent from the "ekle" form; while
 * it waits, its card offers "ata", which assigns a technician; once assigned or in progress, its
 * sheet offers "tamamla". Cards, sheet, filters and forms draw on the same three code tables for
 * status, priority and category, so a code's label and colour are set in one place. Buttons reach
 * their form or action through string keys that must match those registered in sayfa().
 */
#include "kurum_bakim_view.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "modules/kurum/views/ofis/ofis_detay.h"
#include "services/api_services/kurum_tesis_api_service.h"
#include "theme/renkler.h"

using namespace Ofis;

namespace {
// Colours used by the category table alone. That table reads them when it is first built, so its
// first call must come after this file's statics have been initialised.
const QColor kBakimKahve{0xFF795548};
const QColor kBakimTurkuaz{0xFF009688};

// The codes are compared as literals in talepKarti() and talepDetayi() as well, where they decide
// which button a request gets. Renaming one here means changing it there too.
const KodTablosu &bakimDurumlari()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("bekliyor"), QStringLiteral("Bekliyor"), Renkler::turuncu, {}},
        {QStringLiteral("atandi"), QStringLiteral("Atandı"), Renkler::mavi, {}},
        {QStringLiteral("devam"), QStringLiteral("Devam Ediyor"), Renkler::mor, {}},
        {QStringLiteral("tamamlandi"), QStringLiteral("Tamamlandı"), Renkler::yesil, {}},
    });
    return t;
}

// Serves the card's mark, the sheet's subtitle, the priority filter and the choices in the new
// request form, so an entry added here reaches all four.
const KodTablosu &bakimOncelikleri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi({
        {QStringLiteral("dusuk"), QStringLiteral("Düşük"), Renkler::gri, {}},
        {QStringLiteral("normal"), QStringLiteral("Normal"), Renkler::mavi, {}},
        {QStringLiteral("yuksek"), QStringLiteral("Yüksek"), Renkler::turuncu, {}},
        {QStringLiteral("acil"), QStringLiteral("Acil"), Renkler::kirmizi, {}},
    });
    return t;
}

// The one table here whose entries carry icons, since the category gives the card its badge. The
// separate last argument is the same build icon that "diger" has.
const KodTablosu &bakimKategorileri()
{
    static const KodTablosu t = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("elektrik"), QStringLiteral("Elektrik"), Renkler::kehribar, MaterialIcon::electricalServices},
            {QStringLiteral("su_tesisat"), QStringLiteral("Su/Tesisat"), Renkler::mavi, MaterialIcon::waterDrop},
            {QStringLiteral("isitma_sogutma"), QStringLiteral("Isıtma/Soğutma"), Renkler::kirmizi, MaterialIcon::thermostat},
            {QStringLiteral("mobilya"), QStringLiteral("Mobilya"), kBakimKahve, MaterialIcon::chair},
            {QStringLiteral("temizlik"), QStringLiteral("Temizlik"), kBakimTurkuaz, MaterialIcon::cleaningServices},
            {QStringLiteral("bilgi_islem"), QStringLiteral("Bilgi İşlem"), Renkler::mor, MaterialIcon::computer},
            {QStringLiteral("diger"), QStringLiteral("Diğer"), Renkler::gri, MaterialIcon::build},
        },
        MaterialIcon::build);
    return t;
}

// Used by both card and sheet so that they agree on a request without a status: it counts as
// waiting, so the card offers the assignment and the sheet offers no completion.
QString durumOf(const Json &r)
{
    return json::stringAt(r, "durum", QStringLiteral("bekliyor"));
}

Kart talepKarti(const Json &r)
{
    const QString durum = durumOf(r);
    const QString oncelik = json::stringAt(r, "oncelik", QStringLiteral("normal"));
    // The fallbacks for priority and category are the same codes the new request form starts with.
    // A row lacking category and place therefore reads "Diğer • -" under its title.
    const QString kategori = json::stringAt(r, "kategori", QStringLiteral("diger"));
    Kart k;
    k.id = satirId(r);
    k.rozet = bakimKategorileri().ikon(kategori);
    k.rozetRenk = bakimKategorileri().renk(kategori);
    k.baslik = json::stringAt(r, "baslik", QStringLiteral("-"));
    k.isaret = bakimOncelikleri().etiket(oncelik);
    k.isaretRenk = bakimOncelikleri().renk(oncelik);
    k.satirlar.append({{{{}, bakimKategorileri().etiket(kategori) + QStringLiteral(" • ") + json::stringAt(r, "konum", QStringLiteral("-")), {}}}});
    if (json::has(r, "aciklama"))
        k.satirlar.append({{{{}, json::stringAt(r, "aciklama"), {}}}, 2});
    // Collected in a list first, so that a request without a technician adds no empty line to the
    // card.
    QList<Parca> alt;
    if (json::has(r, "teknisyen_adi"))
        alt.append({MaterialIcon::person, json::stringAt(r, "teknisyen_adi"), {}});
    if (!alt.isEmpty())
        k.satirlar.append({alt});
    k.cip = bakimDurumlari().etiket(durum);
    k.cipRenk = bakimDurumlari().renk(durum);
    k.sagMetin = json::stringAt(r, "olusturma_tarihi");
    // Only a waiting request can be given a technician from its card. "ata" is the key of the row
    // action registered in sayfa().
    if (durum == u"bekliyor")
        k.altDugmeler = {{QStringLiteral("Teknisyen Ata"), MaterialIcon::engineering, {}, QStringLiteral("ata")}};
    k.acilir = true;
    return k;
}

Detay talepDetayi(const Json &r)
{
    const QString durum = durumOf(r);
    Detay d;
    d.baslik = json::stringAt(r, "baslik", QStringLiteral("-"));
    // A missing priority is an empty grey chip here, unlike the card's "Normal".
    const QString oncelik = json::stringAt(r, "oncelik");
    d.altBaslik = bakimDurumlari().etiket(durum) + QStringLiteral(" · ") + bakimOncelikleri().etiket(oncelik);
    // The description takes two rows, a heading with an icon and then the text without one; both
    // are left out together when there is none.
    if (json::has(r, "aciklama")) {
        d.satirlar.append({MaterialIcon::description, QStringLiteral("Açıklama"), {}});
        d.satirlar.append({{}, json::stringAt(r, "aciklama"), {}});
    }
    d.satirlar.append({MaterialIcon::place, json::stringAt(r, "konum", QStringLiteral("-")), {}});
    // Here the fallback for a missing category is an empty string, where the card puts in "diger"
    // itself.
    d.satirlar.append({MaterialIcon::build, bakimKategorileri().etiket(r, "kategori", QString()), {}});
    if (json::has(r, "teknisyen_adi"))
        d.satirlar.append({MaterialIcon::person, QStringLiteral("Teknisyen: ") + json::stringAt(r, "teknisyen_adi"), {}});
    d.satirlar.append({MaterialIcon::calendarToday,
                       QStringLiteral("Oluşturulma: ") + json::stringAt(r, "olusturma_tarihi", QStringLiteral("-")), {}});
    if (json::has(r, "tamamlanma_tarihi"))
        d.satirlar.append({MaterialIcon::checkCircle,
                           QStringLiteral("Tamamlanma: ") + json::stringAt(r, "tamamlanma_tarihi"), {}});
    // Completion is offered for "atandi" and "devam" alone. A waiting request must be assigned
    // first, and a completed one gets no button, so it cannot be completed again from here.
    if (durum == u"devam" || durum == u"atandi")
        d.eylemler = {{QStringLiteral("Tamamla"), MaterialIcon::check, true, QStringLiteral("tamamla"), {}}};
    return d;
}

// Only the title carries a `zorunlu` text. Category and priority start on "diger" and "normal",
// codes that must exist in their tables for the starting choice to be found.
Form talepFormu()
{
    Form f;
    f.baslik = QStringLiteral("Yeni Bakım Talebi");
    f.onay = QStringLiteral("Oluştur");
    f.basari = QStringLiteral("Talep oluşturuldu");
    f.alanlar = {
        {.anahtar = QStringLiteral("baslik"), .etiket = QStringLiteral("Başlık *"),
         .zorunlu = QStringLiteral("Başlık zorunludur")},
        {.tur = AlanTuru::satirlar, .anahtar = QStringLiteral("aciklama"), .etiket = QStringLiteral("Açıklama")},
        {.anahtar = QStringLiteral("konum"), .etiket = QStringLiteral("Konum")},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("kategori"), .etiket = QStringLiteral("Kategori"),
         .baslangic = QStringLiteral("diger"), .secenekler = secenekler(bakimKategorileri())},
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("oncelik"), .etiket = QStringLiteral("Öncelik"),
         .baslangic = QStringLiteral("normal"), .secenekler = secenekler(bakimOncelikleri())},
    };
    return f;
}

// The choices are not fixed here: `secenekListesi` names the "teknisyenler" read of sayfa(), and
// each choice is labelled by its ad_soyad. The `zorunlu` text speaks of no registered technician
// because an empty list is what leaves nothing to pick.
Form atamaFormu()
{
    Form f;
    f.baslik = QStringLiteral("Teknisyen Ata");
    f.onay = QStringLiteral("Ata");
    f.basari = QStringLiteral("Teknisyen atandı");
    f.alanlar = {
        {.tur = AlanTuru::secim, .anahtar = QStringLiteral("teknisyen_id"), .etiket = QStringLiteral("Teknisyen"),
         .zorunlu = QStringLiteral("Kayıtlı teknisyen bulunamadı"), .secenekListesi = QStringLiteral("teknisyenler"),
         .secenekEtiketi = "ad_soyad"},
    };
    return f;
}

// The body of a send on one request: the institution (written by the send) and its id.
Json talepGovdesi(const Json &satir)
{
    // The 0 is a placeholder that the send replaces with the real institution, so this body is not
    // meant to go to the service by itself.
    return Json{{"kurum_id", 0}, {"talep_id", satirId(satir)}};
}
} // namespace

// Turns the technician list into a read-only sheet, one row each, or a single notice when the list
// is empty. Missing texts become "-", so a row holding only an aktif_is of 3 reads "- — - · 3 iş".
Detay KurumBakimView::teknisyenlerDetayi(const QList<Json> &teknisyenler)
{
    Detay d;
    d.baslik = QStringLiteral("Teknisyenler");
    if (teknisyenler.isEmpty())
        d.satirlar.append({MaterialIcon::info, QStringLiteral("Kayıtlı teknisyen yok"), {}});
    for (const Json &t : teknisyenler) {
        d.satirlar.append({MaterialIcon::person,
                           json::stringAt(t, "ad_soyad", QStringLiteral("-")) + QStringLiteral(" — ")
                               + json::stringAt(t, "uzmanlik", QStringLiteral("-")) + QStringLiteral(" · ")
                               + QString::number(json::toInt(json::member(t, "aktif_is"))) + QStringLiteral(" iş"),
                           {}});
    }
    return d;
}

Sayfa KurumBakimView::sayfa()
{
    Sayfa s;
    s.baslik = QStringLiteral("Bakım Talepleri");
    s.iz = {QStringLiteral("Kurum"), QStringLiteral("Operasyon")};
    // Has to be set before `okumalar`, whose first entry copies it as its key.
    s.liste = QStringLiteral("talepler");
    s.sira = Sira::birlikte;
    // The "teknisyenler" read has two users, the toolbar sheet and the choices of the assignment
    // form, so its key must stay the same in all three places. The lambdas capture nothing and
    // work from `b`, which lets them outlive this function.
    s.okumalar = {
        {s.liste, [](const Baglam &b) {
             return KurumTesisApiService::bakimTalepleri(b.kurumId, b.filtre(QStringLiteral("durum")),
                                                         b.filtre(QStringLiteral("oncelik")));
         }},
        {QStringLiteral("teknisyenler"),
         [](const Baglam &b) { return KurumTesisApiService::bakimTeknisyenler(b.kurumId); }},
        {QStringLiteral("istatistik"),
         [](const Baglam &b) { return KurumTesisApiService::bakimIstatistik(b.kurumId); }, Kaynak::butun},
    };
    // Both names are repeated in b.filtre() above. The filtering is left to the service, which
    // receives the chosen status and priority with the read.
    s.filtreler = {
        {.ad = QStringLiteral("durum"), .degerler = filtreDegerleri(bakimDurumlari()), .baslik = QStringLiteral("Durum: ")},
        {.ad = QStringLiteral("oncelik"), .degerler = filtreDegerleri(bakimOncelikleri()), .baslik = QStringLiteral("Öncelik: ")},
    };
    s.ozet = {
        {QStringLiteral("Bekleyen"), Renkler::turuncu, MaterialIcon::pendingActions, QStringLiteral("genel.bekleyen")},
        {QStringLiteral("Devam Eden"), Renkler::mavi, MaterialIcon::engineering, QStringLiteral("genel.devam")},
        {QStringLiteral("Tamamlanan"), Renkler::yesil, MaterialIcon::checkCircle, QStringLiteral("genel.bu_ay_tamamlanan")},
    };
    s.kart = talepKarti;
    s.detay = talepDetayi;
    s.yuzen = {QStringLiteral("Yeni Talep"), MaterialIcon::add, {}, QStringLiteral("ekle")};
    // The list is fetched from the controller at the click, not when the page is described, so the
    // sheet shows the technicians held at that moment.
    s.eylemler = {{.ikon = MaterialIcon::engineering, .ipucu = QStringLiteral("Teknisyenler"),
                   .calistir = [](KurumListeController &c, QWidget *sayfa) {
                       auto *sheet = new OfisParcalari::DetaySayfasi(
                           sayfa->window(), teknisyenlerDetayi(c.liste(QStringLiteral("teknisyenler"))()), {});
                       sheet->ac();
                   }}};
    // Pairs with the "ekle" key in s.yuzen. The form's values are passed on unchanged, unlike the
    // assignment below, which builds its own body.
    s.formlar.insert(QStringLiteral("ekle"),
                     {talepFormu(), {.istek = [](const Json &g) { return KurumTesisApiService::bakimTalepEkle(g); }}, {}});

    SatirEylemi ata;
    // This action has a form and no `govde`, since a technician must be picked first. "tamamla"
    // below is the reverse: the row alone is enough to make its body.
    ata.form = atamaFormu();
    // A new body is built because the names differ: the row's value arrives as "id" but leaves as
    // "talep_id". Just these three fields are sent on.
    ata.gonderim = {.istek = [](const Json &g) {
                        // The row's id goes as the request's, the chosen technician's as a number.
                        const Json govde{{"kurum_id", json::member(g, "kurum_id")},
                                         {"talep_id", json::member(g, "id")},
                                         {"teknisyen_id", json::toInt(json::member(g, "teknisyen_id"))}};
                        return KurumTesisApiService::bakimAtama(govde);
                    },
                    .basari = QStringLiteral("Teknisyen atandı")};
    // `ata` is copied into the map, so anything set on the local variable after this line would be
    // lost.
    s.satirEylemleri.insert(QStringLiteral("ata"), ata);

    // The sheet's button is already the second step: it does not ask again.
    SatirEylemi tamamla;
    // Builds the body from the row the button belongs to, which supplies the talep_id.
    tamamla.govde = talepGovdesi;
    tamamla.gonderim = {.istek = [](const Json &g) { return KurumTesisApiService::bakimTalepTamamla(g); },
                        .basari = QStringLiteral("Talep tamamlandı")};
    s.satirEylemleri.insert(QStringLiteral("tamamla"), tamamla);

    s.bosMetin = QStringLiteral("Bakım talebi bulunmuyor");
    s.bosIkon = MaterialIcon::buildCircle;
    return s;
}

// Passing sayfa() to the base is allowed before this object is built because the function is
// static and reads no member.
KurumBakimView::KurumBakimView(QWidget *parent)
    : OfisSayfaView(sayfa(), parent)
{
    setObjectName(QStringLiteral("kurumBakimView"));
}
