/*
 * Joins the staff, leave and registered sub-controllers into the views that need several of them.
 * Sub-controllers are known only through lookup functions added by `katil`; `altlar` resolves them
 * anew on each call, so a part counts from the moment its lookup returns something. Warnings, full
 * details, pay totals and the clock-in check all start from the hub's own data and then ask those
 * parts. The helpers at the end serve the sub-controllers, reading staff ids and checking records
 * against the active staff.
 */
#include "personel_module_controller.h"

#include "kurum_personel_controller.h"
#include "kurum_personel_izin_controller.h"

#include "core/guarded.h"
#include "ofis/ofis_bildirim.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/cache_service.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {
using Bulucu = std::function<std::shared_ptr<PersonelAltController>()>;

// Function-local, so the list exists at the first `katil`, even one made during static
// initialisation.
QList<Bulucu> &bulucular()
{
    static QList<Bulucu> b;
    return b;
}

// Takes the task by value so that it lives in this coroutine's frame until it ends.
QCoro::Task<> sessiz(QCoro::Task<> is)
{
    // One load's fault is that load's own; the others go on.
    try {
        co_await std::move(is);
    } catch (...) {
    }
}

std::shared_ptr<KurumPersonelController> personel()
{
    return KurumPersonelController::bul();
}

std::shared_ptr<KurumPersonelIzinController> izin()
{
    return KurumPersonelIzinController::bul();
}
} // namespace

void PersonelModuleController::katil(Bulucu bul)
{
    bulucular().append(std::move(bul));
}

QList<std::shared_ptr<PersonelAltController>> PersonelModuleController::altlar() const
{
    QList<std::shared_ptr<PersonelAltController>> out;
    for (const Bulucu &b : bulucular()) {
        // A lookup that returns null is skipped, so callers may use every entry without a check.
        if (std::shared_ptr<PersonelAltController> a = b())
            out.append(std::move(a));
    }
    return out;
}

void PersonelModuleController::onInit()
{
    // Each controller loads itself when first looked up; the hub only watches.
    m_sonKurumId = kurumId();
}

void PersonelModuleController::sifirla()
{
    // The id remembered from `onInit` or the last reset names the cache to clear; 0 means there
    // was no institution to clear. It must be replaced only after that.
    if (m_sonKurumId > 0)
        CacheService::clearKurum(m_sonKurumId);
    m_sonKurumId = kurumId();
}

int PersonelModuleController::changeTab(int index)
{
    // With 15 tabs, 20 becomes 14 and -3 becomes 0; the caller gets the index really chosen.
    const int i = std::clamp(index, 0, kSekmeSayisi - 1);
    seciliTab = i;
    return i;
}

QCoro::Task<> PersonelModuleController::refreshAll()
{
    if (kurumId() <= 0)
        co_return;
    // Keeps the hub alive across the awaits below.
    auto self = shared_from_this();
    std::vector<QCoro::Task<>> isler;
    // A QCoro task starts running when it is created, so all loads are under way before the first
    // is awaited, and the total wait is about that of the slowest.
    isler.push_back(sessiz(personel()->yukle(true)));
    isler.push_back(sessiz(izin()->yukle(true)));
    for (const std::shared_ptr<PersonelAltController> &a : altlar())
        isler.push_back(sessiz(a->zorlaYukle()));
    for (QCoro::Task<> &is : isler)
        co_await std::move(is);
}

QList<PersonelUyari> PersonelModuleController::uyarilar() const
{
    const auto p = personel();
    // Each row gives its place, type, message pattern, icon, target tab and count. The gaps in the
    // places leave room for the sub-controllers' rows: one with place 6 lands between `departman`
    // and `dogum_gunu`.
    QList<PersonelUyari> adaylar{
        {1, QStringLiteral("izin"), QStringLiteral("%1 bekleyen izin talebi var"), MaterialIcon::beachAccess, 4,
         izin()->bekleyenSayisi()},
        {4, QStringLiteral("pozisyon"), QStringLiteral("%1 personelin pozisyonu atanmamış"), MaterialIcon::workOutline,
         3, p->pozisyonsuzSayisi()},
        {5, QStringLiteral("departman"), QStringLiteral("%1 personelin departmanı atanmamış"),
         MaterialIcon::accountTree, 2, p->departmansizSayisi()},
        {14, QStringLiteral("dogum_gunu"), QStringLiteral("%1 personelin bugün doğum günü 🎂"), MaterialIcon::cake, 1,
         int(p->bugunDogumGunuOlanlar().size())},
        {15, QStringLiteral("yil_donumu"), QStringLiteral("%1 personelin bu ay iş yıl dönümü"),
         MaterialIcon::celebration, 1, int(p->buAyYilDonumuOlanlar().size())},
    };
    // Done before the sub-controllers' rows are added, because those bring their messages already
    // complete.
    for (auto &u : adaylar)
        u.mesaj = u.mesaj.arg(u.sayi);
    for (const std::shared_ptr<PersonelAltController> &a : altlar())
        adaylar.append(a->uyariSatirlari());
    QList<PersonelUyari> out;
    for (const PersonelUyari &u : adaylar) {
        if (u.sayi > 0)
            out.append(u);
    }
    // Rows with the same place keep the order in which they were added.
    std::stable_sort(out.begin(), out.end(), [](const PersonelUyari &a, const PersonelUyari &b) { return a.sira < b.sira; });
    return out;
}

QCoro::Task<Json> PersonelModuleController::personelTamDetay(qint64 id)
{
    auto self = shared_from_this();
    const auto p = personel();
    std::optional<Json> d = co_await p->detay(id);
    // A missing or non-object record becomes an empty object, so the result still carries the keys
    // the hub sets.
    co_return tamDetay(d && d->is_object() ? *d : Json::object(), id);
}

Json PersonelModuleController::tamDetay(Json detay, qint64 id) const
{
    if (!detay.is_object())
        detay = Json::object();
    KurumPersonelController::sirlariCikar(detay);
    Json izinler = Json::array();
    for (const Json &i : izin()->izinler()) {
        // An id below 1 gets an empty `izinler`, whatever the rows hold.
        if (id > 0 && KurumPersonelIzinController::personelId(i) == id)
            izinler.push_back(i);
    }
    detay["izinler"] = std::move(izinler);
    // Later parts fill their keys; until then they read as not recorded.
    detay["maas_ayar"] = nullptr;
    // These defaults must come before the `detayaEkle` loop; set after it, they would wipe what
    // the parts filled in.
    detay["sigorta"] = nullptr;
    detay["notlar"] = Json::array();
    detay["mesai_bugun_dakika"] = 0;
    detay["mesai_aylik_saat"] = 0.0;
    for (const std::shared_ptr<PersonelAltController> &a : altlar())
        a->detayaEkle(detay, id);
    // Worked out last, from the detail as the parts left it; the second call already sees
    // `kidem_yili`.
    detay["kidem_yili"] = KurumPersonelController::kidemYili(detay);
    detay["yillik_izin_hakki"] = KurumPersonelController::yillikIzinHakki(detay);
    return detay;
}

bool PersonelModuleController::personelBugunIzinli(qint64 id) const
{
    return izin()->bugunIzinliMi(id);
}

QStringList PersonelModuleController::bugunIzinliAdlari() const
{
    const auto p = personel();
    QStringList out;
    const auto iz = izin();
    for (const Json &i : iz->bugunkuIzinler()) {
        QString ad = json::stringAt(i, "personel_adi").trimmed();
        // The name comes from the leave row, else from the staff list by id, else it is a dash. A
        // row with neither name nor id is left out.
        if (ad.isEmpty()) {
            const qint64 pid = KurumPersonelIzinController::personelId(i);
            if (pid < 1)
                continue;
            const std::optional<Json> s = p->personelBul(pid);
            ad = s ? json::stringAt(*s, "ad_soyad").trimmed() : QString();
            if (ad.isEmpty())
                ad = QStringLiteral("—");
        }
        // Unique by name: a person with two leave rows appears once, and several unresolved ones
        // share a single dash.
        if (!out.contains(ad))
            out << ad;
    }
    return out;
}

bool PersonelModuleController::mesaiBaslatabilir(qint64 id) const
{
    if (id < 1 || personelBugunIzinli(id))
        return false;
    // One objecting part is enough to refuse; with no parts joined, only the id and today's leave
    // decide.
    const auto a = altlar();
    return std::ranges::none_of(a, [id](const auto &alt) { return alt->mesaiEngeli(id); });
}

QList<Json> PersonelModuleController::departmanOzetleri() const
{
    const auto p = personel();
    const auto a = altlar();
    struct Grup
    {
        QString kod;
        int sayi = 0;
        double maas = 0;
    };
    QList<Grup> gruplar;
    // Maps a department code to its index in `gruplar`. An index stays right when appending moves
    // the list's storage, where a pointer would not.
    QHash<QString, qsizetype> yer;
    for (const Json &s : p->personeller()) {
        if (!Bayrak::etkin(s))
            continue;
        const Json &d = json::member(s, "departman");
        // Staff without a department are gathered under `diger`.
        const QString kod = d.is_null() ? QStringLiteral("diger") : json::toString(d);
        auto it = yer.constFind(kod);
        if (it == yer.constEnd()) {
            it = yer.insert(kod, gruplar.size());
            gruplar.append({kod});
        }
        Grup &g = gruplar[*it];
        ++g.sayi;
        std::optional<double> net;
        for (const auto &alt : a) {
            // The first part that holds a net pay wins, even when it is 0. For a row whose `maas`
            // is 20000, a part answering 0 adds 0, while no answer from any part adds 20000.
            if ((net = alt->netMaas(Ofis::satirId(s))))
                break;
        }
        g.maas += net.value_or(json::doubleAt(s, "maas"));
    }
    // Departments of equal size stay in the order they were first met.
    std::stable_sort(gruplar.begin(), gruplar.end(), [](const Grup &x, const Grup &y) { return x.sayi > y.sayi; });
    QList<Json> out;
    for (const Grup &g : gruplar) {
        Json o = Json::object();
        o["departman"] = g.kod.toStdString();
        o["departmanAdi"] = p->depText(g.kod).toStdString();
        o["renk"] = KurumPersonelController::depRenk(g.kod).name().toStdString();
        o["toplamPersonel"] = g.sayi;
        o["toplamMaas"] = g.maas;
        out.append(std::move(o));
    }
    return out;
}

QList<const RxSignal *> PersonelModuleController::altDegisimler() const
{
    QList<const RxSignal *> out;
    // Covers the parts joined at this moment; the signals of one that joins later need a new call.
    for (const std::shared_ptr<PersonelAltController> &a : altlar())
        out.append(a->degisimler());
    return out;
}

Json PersonelModuleController::dashboardOzet() const
{
    return personel()->dashboardOzet();
}

namespace PersonelAlt {

qint64 personelId(const Json &satir)
{
    // A negative id also reads as 0, so callers need only test for more than 0.
    return std::max<qint64>(0, json::toInt(json::member(satir, "personel_id")));
}

int kaydiOlmayanAktifler(const QList<Json> &kayitlar)
{
    // A set, so several records of one person count once: active staff 1, 2 and 3 with records for
    // 2 and 2 give 2.
    QSet<qint64> olan;
    for (const Json &r : kayitlar)
        olan.insert(personelId(r));
    int eksik = 0;
    for (const Json &p : personel()->personeller()) {
        if (Bayrak::etkin(p) && !olan.contains(Ofis::satirId(p)))
            ++eksik;
    }
    return eksik;
}

bool personelSecili(const Json &govde)
{
    // Shows the warning itself, so a caller only has to stop on false.
    if (personelId(govde) > 0)
        return true;
    OfisBildirim::goster(Ofis::Bildirim::kontrol, OfisBildirim::Tur::uyari, QStringLiteral("Personel seçiniz"));
    return false;
}

} // namespace PersonelAlt
