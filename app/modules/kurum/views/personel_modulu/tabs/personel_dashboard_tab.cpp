/*
 * Builds the dashboard in two halves that meet only by name: sayfa() describes the tiles and
 * sections once, and veri() works out one Json object whose keys are the list names those sections
 * read. doldur() joins them, copying the "ozet" map and the five lists into the page's own
 * controller, so a new section needs its name in all three places. The constructor fills the page
 * at once and again, through a CoalescedUpdate, when a subscribed value or a hub signal changes.
 * The load and refresh coroutines only start reads; their results come back through those same
 * changes.
 */
#include "personel_dashboard_tab.h"
#include "personel_sekme_ortak.h"

#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "theme/renkler.h"
#include "widgets/coalesced_update.h"

#include <QTimer>

#include <cmath>

using namespace Ofis;

namespace {
const QColor kPanoYesil = Renkler::finansKoyuYesil;
const QColor kPanoPembe{0xFFE91E63};
const QColor kPanoMor{0xFF673AB7};

// Packs controller rows into a Json array so that they fit into the object veri() returns;
// panoListesi() unpacks them again for the page.
Json panoSatirlari(const QList<Json> &satirlar)
{
    Json out = Json::array();
    for (const Json &r : satirlar)
        out.push_back(r);
    return out;
}

// Expects `ad` to be one of the list keys of veri(), which writes each of them even when it has
// nothing to show, as an empty array.
QList<Json> panoListesi(const Json &veri, const char *ad)
{
    QList<Json> out;
    for (const Json &r : json::member(veri, ad))
        out.append(r);
    return out;
}

// The staff, then the leave, as their caches allow; the parameters live in
// the coroutine, so a page closed meanwhile leaves nothing to read.
QCoro::Task<> panoYukle(std::weak_ptr<KurumPersonelController> wc, std::weak_ptr<KurumPersonelIzinController> wi)
{
    // The locked pointer stays in the coroutine's frame, so the controller lives until its load
    // has ended. The leave load starts only after the staff load is over, and a controller that is
    // gone is skipped.
    if (const auto c = wc.lock())
        co_await c->load();
    if (const auto i = wi.lock())
        co_await i->load();
}

QCoro::Task<> panoYenile(std::weak_ptr<PersonelModuleController> wh)
{
    if (const auto h = wh.lock())
        co_await h->refreshAll();
}

// Json cannot hold a glyph, so veri() stores its font and code as two numbers and this puts the
// glyph together again; both keys must stay in step with veri().
Kart uyariKarti(const Json &r)
{
    Kart k;
    k.id = json::intAt(r, "id");
    k.rozet = IconGlyph{IconFont(json::intAt(r, "ikon_font")), char32_t(json::intAt(r, "ikon"))};
    k.rozetRenk = PersonelRenk::amber;
    k.plaka = true;
    k.baslik = json::stringAt(r, "mesaj");
    k.dugme = MaterialIcon::chevronRight;
    k.dugmeRenk = PersonelRenk::acikGri;
    return k;
}

Kart ozelGunKarti(const Json &r)
{
    Kart k;
    // Two kinds reach this card, "dogum_gunu" and "yil_donumu"; whatever is not the first is drawn
    // as an anniversary, so a third kind would need its own branch.
    const bool dogum = json::stringAt(r, "tur") == u"dogum_gunu";
    k.rozet = dogum ? MaterialIcon::cake : MaterialIcon::celebration;
    k.rozetRenk = dogum ? kPanoPembe : kPanoMor;
    k.plaka = true;
    k.baslik = dogum ? QStringLiteral("Bugün Doğum Günü") : QStringLiteral("Bu Ay Yıl Dönümü");
    k.baslikRenk = k.rozetRenk;
    // The names were already cut by adlar(), so the last line may be "+2 daha" instead of a
    // person.
    for (const Json &ad : json::member(r, "adlar"))
        k.satirlar.append({{{{}, json::toString(ad), {}}}});
    return k;
}

// One card carries everybody on leave, a chip per name; unlike the birthdays, this list is not
// shortened.
Kart izinliKarti(const Json &r)
{
    Kart k;
    for (const Json &ad : json::member(r, "adlar"))
        k.cipler.append({{}, json::toString(ad), PersonelRenk::amber});
    return k;
}

Kart sonEklenenKarti(const KurumPersonelController *c, const Json &r)
{
    Kart k;
    k.id = satirId(r);
    const QString dep = json::stringAt(r, "departman");
    // A null name gives "?" here, while the title below falls back to "-".
    k.basHarfler = json::member(r, "ad_soyad").is_null()
                       ? QStringLiteral("?")
                       : TurkishFormat::firstLetter(json::stringAt(r, "ad_soyad"));
    k.fotoRenk = KurumPersonelController::depRenk(dep);
    k.baslik = json::stringAt(r, "ad_soyad", QStringLiteral("-"));
    // Both values go into one arg() call, which replaces in a single pass, so a "%2" inside a
    // stored position is left as it is. Without a controller the raw department code is shown.
    k.satirlar.append({{{{}, QStringLiteral("%1 - %2").arg(json::stringAt(r, "pozisyon"), c ? c->depText(dep) : dep),
                         {}}}});
    return k;
}
} // namespace

QStringList PersonelDashboardTab::adlar(const QList<Json> &satirlar)
{
    // Five rows give three names and "+2 daha"; exactly three rows give the names alone, and an
    // empty list gives an empty result.
    QStringList out;
    for (qsizetype i = 0; i < satirlar.size() && i < 3; ++i)
        out << json::stringAt(satirlar[i], "ad_soyad", QStringLiteral("-"));
    if (satirlar.size() > 3)
        out << QStringLiteral("+%1 daha").arg(satirlar.size() - 3);
    return out;
}

Json PersonelDashboardTab::veri(const PersonelModuleController &hub, const KurumPersonelController &c,
                                const KurumPersonelIzinController &izin)
{
    Json out = Json::object();
    Json ozet = c.dashboardOzet();
    // The waiting requests are counted by the leave controller, so the figure is added to the
    // staff summary; its tile can then read the "ozet" map as the others do.
    ozet["bekleyenIzin"] = izin.bekleyenSayisi();
    out["ozet"] = ozet;

    Json uyarilar = Json::array();
    // `sira` becomes the card's id and `aksiyon` the tab number that the "git" action reads when
    // the card is tapped.
    for (const PersonelUyari &u : hub.uyarilar()) {
        uyarilar.push_back(Json{{"id", u.sira},
                                {"tip", u.tip.toStdString()},
                                {"mesaj", u.mesaj.toStdString()},
                                {"ikon", qint64(u.ikon.code)},
                                {"ikon_font", int(u.ikon.font)},
                                {"aksiyon", u.aksiyon}});
    }
    out["uyarilar"] = uyarilar;

    Json ozelGunler = Json::array();
    // Adds one row per kind holding its shortened names, or no row for an empty list, so no card
    // with a bare title appears.
    const auto ozelGun = [&](const char *tur, const QList<Json> &satirlar) {
        if (satirlar.isEmpty())
            return;
        Json adlarJson = Json::array();
        for (const QString &ad : adlar(satirlar))
            adlarJson.push_back(ad.toStdString());
        ozelGunler.push_back(Json{{"tur", tur}, {"adlar", adlarJson}});
    };
    ozelGun("dogum_gunu", c.bugunDogumGunuOlanlar());
    ozelGun("yil_donumu", c.buAyYilDonumuOlanlar());
    out["ozelGunler"] = ozelGunler;

    // At most one row results, holding all the names and their number; with nobody on leave the
    // list stays empty.
    const QStringList izinliler = hub.bugunIzinliAdlari();
    Json izinli = Json::array();
    if (!izinliler.isEmpty()) {
        Json adlarJson = Json::array();
        for (const QString &ad : izinliler)
            adlarJson.push_back(ad.toStdString());
        izinli.push_back(Json{{"adlar", adlarJson}, {"sayi", izinliler.size()}});
    }
    out["izinliler"] = izinli;
    out["sonEklenenler"] = panoSatirlari(c.sonEklenenler());

    // Shares are measured against the active staff, and an active count below 1 gives 0 instead of
    // a division by zero. With 3 of 8, `pay` is 0.375 and `yuzde` rounds 37.5 up to 38. Each
    // percentage is rounded by itself, so three departments of one person show 33 each and add up
    // to 99.
    const int aktif = json::intAt(ozet, "aktif");
    Json dagilim = Json::array();
    for (const auto &[kod, n] : c.departmanBazliSayilar()) {
        const long yuzde = aktif < 1 ? 0 : std::lround(double(n) * 100.0 / aktif);
        dagilim.push_back(Json{{"kod", kod.toStdString()},
                               {"ad", c.depText(kod).toStdString()},
                               {"sayi", n},
                               {"yuzde", yuzde},
                               {"pay", aktif < 1 ? 0.0 : double(n) / aktif}});
    }
    out["dagilim"] = dagilim;
    return out;
}

Sayfa PersonelDashboardTab::sayfa(const std::shared_ptr<PersonelModuleController> &hub,
                                  const std::shared_ptr<KurumPersonelController> &c,
                                  const std::shared_ptr<KurumPersonelIzinController> &izin)
{
    // No figure is read while the page is described; the closures set below look up the page's
    // lists when they are called.
    Sayfa s = PersonelSekme::sayfa("Dashboard", false);
    s.duzen = Duzen::kolon;
    s.ustKayar = true;
    // `yol` is the key of the figure inside the "ozet" map, so it must match a key veri() leaves
    // there. Labels hold Turkish letters and are read as UTF-8; the keys are plain ASCII.
    const auto tile = [](const char *etiket, const char *yol, IconGlyph ikon, QColor renk) {
        OzetKart k;
        k.etiket = QString::fromUtf8(etiket);
        k.renk = renk;
        k.ikon = ikon;
        k.yol = QString::fromLatin1(yol);
        k.harita = QStringLiteral("ozet");
        return k;
    };
    OzetKart maas = tile("Toplam Maaş", "toplamMaas", MaterialIcon::payments, kPanoYesil);
    maas.bicim = &TurkishFormat::plainLira;
    // The salary tile shows only for a total above 0.
    maas.gorunur = [](KurumListeController &c) {
        return json::doubleAt(c.harita(QStringLiteral("ozet"))(), "toplamMaas") > 0;
    };
    s.ozet = {tile("Aktif Personel", "aktif", MaterialIcon::person, QColor(0xFF99C45B)),
              tile("Pasif", "pasif", MaterialIcon::personOff, PersonelRenk::acikGri),
              tile("Toplam", "toplam", MaterialIcon::groups, QColor(0xFF6FA8B8)),
              tile("Bekleyen İzin", "bekleyenIzin", MaterialIcon::beachAccess, PersonelRenk::amber),
              tile("Departman", "departmanSayisi", MaterialIcon::accountTree, kPanoYesil),
              maas};

    Bolum uyarilar{.baslik = QStringLiteral("Uyarılar"), .liste = QStringLiteral("uyarilar"), .kart = &uyariKarti};
    // The heading is worked out from the list when asked for, so its number follows each refill by
    // doldur().
    uyarilar.baslikMetni = [](KurumListeController &c) {
        return QStringLiteral("Uyarılar (%1)").arg(c.liste(QStringLiteral("uyarilar"))().size());
    };
    // Names the row action registered under the same key in satirEylemleri below.
    uyarilar.dokunma = QStringLiteral("git");
    Bolum ozelGunler{.liste = QStringLiteral("ozelGunler"), .kart = &ozelGunKarti};
    Bolum izinliler{.baslik = QStringLiteral("Bugün İzinli"), .liste = QStringLiteral("izinliler"), .kart = &izinliKarti};
    // This list has one row at most, so its size is not the head count: four people on leave are
    // one row whose "sayi" is 4. An empty list reads as 0.
    izinliler.baslikMetni = [](KurumListeController &c) {
        const QList<Json> r = c.liste(QStringLiteral("izinliler"))();
        return QStringLiteral("Bugün İzinli (%1)").arg(r.isEmpty() ? 0 : json::intAt(r.first(), "sayi"));
    };
    Bolum dagilim{.baslik = QStringLiteral("Departman Dağılımı"), .liste = QStringLiteral("dagilim"),
                  .bosMetin = QStringLiteral("Henüz personel yok")};
    // Turns each department row into a bar with a text such as "3 (38%)", its share and its
    // colour. The list is only read through the const_cast.
    dagilim.cubuklar = [](const KurumListeController &c) {
        QList<Cubuk> out;
        for (const Json &r : const_cast<KurumListeController &>(c).liste(QStringLiteral("dagilim"))()) {
            out.append({json::stringAt(r, "ad"),
                        QStringLiteral("%1 (%2%)").arg(json::intAt(r, "sayi")).arg(json::intAt(r, "yuzde")),
                        json::doubleAt(r, "pay"), KurumPersonelController::depRenk(json::stringAt(r, "kod"))});
        }
        return out;
    };
    dagilim.ikon = MaterialIcon::accountTree;
    dagilim.renk = kPanoYesil;
    const KurumPersonelController *kc = c.get();
    Bolum son{.baslik = QStringLiteral("Son Eklenen Personel"), .liste = QStringLiteral("sonEklenenler"),
              .kart = [kc](const Json &r) { return sonEklenenKarti(kc, r); },
              .bosMetin = QStringLiteral("Henüz kayıt yok")};
    // The sections are copied here, so a change made to one of these variables further down would
    // not reach the page.
    s.bolumler = {uyarilar, ozelGunler, izinliler, dagilim, son};

    // A warning opens its tab once the tap is over (the tab replaces this page).
    SatirEylemi git;
    // A warning's id is only the `sira` veri() gave it, not the id of a record, so the tap must
    // not depend on it.
    git.idGerekir = false;
    git.calistir = [w = std::weak_ptr(hub)](const Json &r) -> QCoro::Task<bool> {
        // The tab number is copied out of the row before the timer is set, because the timer fires
        // after this call is over and the row may be gone. The hub is locked only then, and a
        // closed one makes the tap do nothing.
        const int sekme = json::intAt(r, "aksiyon");
        QTimer::singleShot(0, [w, sekme] {
            if (const auto h = w.lock())
                h->changeTab(sekme);
        });
        co_return true;
    };
    s.satirEylemleri = {{QStringLiteral("git"), git}};
    // Shown again: the lists as their caches allow (the header reloads all).
    s.yukle = [wc = std::weak_ptr(c), wi = std::weak_ptr(izin)](KurumListeController &) {
        return panoYukle(wc, wi);
    };
    // The page does not report itself as loading: it shows what the controllers hold already, and
    // later changes fill it in.
    s.yukleniyor = [](const KurumListeController &) { return false; };
    s.yukleHatasi = true;
    // F5 (the pull): every personnel list, forced.
    s.yenileme = [wh = std::weak_ptr(hub)](KurumListeController &) { return panoYenile(wh); };
    return s;
}

// The pointers are copied and not moved, as the base class, the weak members and the body below
// all read them.
PersonelDashboardTab::PersonelDashboardTab(std::shared_ptr<PersonelModuleController> hub,
                                           std::shared_ptr<KurumPersonelController> c,
                                           std::shared_ptr<KurumPersonelIzinController> izin, QWidget *parent)
    : OfisSayfaView(sayfa(hub, c, izin), parent)
    , m_hub(hub)
    , m_personel(c)
    , m_izin(izin)
{
    setObjectName(QStringLiteral("personelDashboardTab"));
    // Worked out once per burst of changes, never while painting.
    auto *guncelle = new CoalescedUpdate(this, [this] { doldur(); });
    // These are the values that veri() and doldur() depend on; a new source needs its own
    // subscription here, or the page keeps old figures until something else changes.
    c->personeller.subscribe(this, guncelle->requester());
    c->departmanlar.subscribe(this, guncelle->requester());
    c->aktifSayisi.subscribe(this, guncelle->requester());
    izin->izinler.subscribe(this, guncelle->requester());
    c->hata.subscribe(this, guncelle->requester());
    izin->hata.subscribe(this, guncelle->requester());
    // Warnings and today's leave come from the hub, so its change signals ask for the same update.
    // With `this` as context, Qt drops the connections when the page is destroyed.
    for (const RxSignal *degisim : hub->altDegisimler())
        connect(degisim, &RxSignal::changed, this, guncelle->requester());
    // Data cached before the page opened raises no change, so the first fill is done directly.
    doldur();
}

void PersonelDashboardTab::doldur()
{
    // All three controllers are needed; when one is gone the page keeps what it last showed.
    const auto hub = m_hub.lock();
    const auto c = m_personel.lock();
    const auto izin = m_izin.lock();
    if (!hub || !c || !izin)
        return;
    const Json v = veri(*hub, *c, *izin);
    KurumListeController *page = controller();
    // Every read of the module refused: the failure, not empty figures.
    page->hata = !c->hata().isEmpty() && !izin->hata().isEmpty() ? c->hata() : QString();
    page->harita(QStringLiteral("ozet")) = json::member(v, "ozet");
    // Exactly the list keys of veri(), each also the `liste` of a section in sayfa(). An empty
    // list is assigned too, which clears rows left from the fill before.
    for (const char *ad : {"uyarilar", "ozelGunler", "izinliler", "sonEklenenler", "dagilim"})
        page->liste(QString::fromLatin1(ad)) = panoListesi(v, ad);
}
