/*
 * Turns today's and this month's staff rows into two lookup maps by staff id, which the queries
 * read instead of the lists. Whenever one of those lists changes, its subscriber rebuilds the map
 * and stores it in the cache. Loading puts the cached maps back before it starts the reads, and a
 * reset mutes the subscribers while the base class clears its state. Shift and clocking requests
 * go out through gonder, after checks that can stop them with false.
 */
#include "kurum_personel_mesai_controller.h"
#include "personel_alt_parcalari.h"

#include "ofis/ofis_bildirim.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_personel_api_service.h"
#include "services/cache_service.h"

namespace {
using Api = KurumPersonelApiService;

const QString kBugunListesi = QStringLiteral("mesaiBugun");
const QString kAylikListesi = QStringLiteral("mesaiAylik");

} // namespace

KurumPersonelMesaiController::KurumPersonelMesaiController()
{
    // The last two reads name no onbellek: their data is cached as the maps that bugunKoy and
    // aylikKoy write.
    okumalar({
        {.liste = QStringLiteral("mesaiKayitlari"),
         .istek = [](const Ofis::Baglam &b) { return Api::mesaiListesi(b.kurumId); },
         .onbellek = kMesai,
         .tazelikHepsine = true},
        {.liste = QStringLiteral("vardiyalar"),
         .istek = [](const Ofis::Baglam &b) { return Api::vardiyaListesi(b.kurumId); },
         .onbellek = kVardiya},
        {.liste = kBugunListesi,
         .istek =
             [](const Ofis::Baglam &b) {
                 return Api::mesaiBugunTum(b.kurumId);
             }},
        // Always the current month, whatever else is shown.
        {.liste = kAylikListesi,
         .istek =
             [](const Ofis::Baglam &b) {
                 // The date is taken when the request is built, not when the controller is
                 // constructed. A controller that lives from January into February therefore asks
                 // for month 2 on its next read.
                 const QDate bugun = Clock::now().date();
                 return Api::mesaiAylikTum(b.kurumId, bugun.year(), bugun.month());
             }},
    });
    liste(kBugunListesi).subscribe(this, [this] { bugunKoy(); });
    liste(kAylikListesi).subscribe(this, [this] { aylikKoy(); });
}

// Rebuilds the whole map, so staff missing from the new list drop out. Rows with an id of 0 or
// less are skipped, and of two rows with one id the later wins, in the map and in the cache alike.
void KurumPersonelMesaiController::bugunKoy()
{
    // A list change during a reset must not get through, or an emptied list would be stored over
    // the cached map.
    if (m_sifirlaniyor)
        return;
    QHash<qint64, Json> m;
    Json kayit = Json::object();
    for (const Json &r : liste(kBugunListesi)()) {
        if (const qint64 id = PersonelAlt::personelId(r); id > 0) {
            m.insert(id, r);
            // JSON object keys are text, so id 42 is stored under "42" and parsed back in
            // haritalariGeriYukle.
            kayit[std::to_string(id)] = r;
        }
    }
    bugunMesai = m;
    CacheService::setMap(kurumId(), kBugun, kayit);
}

void KurumPersonelMesaiController::aylikKoy()
{
    if (m_sifirlaniyor)
        return;
    QHash<qint64, double> m;
    Json kayit = Json::object();
    for (const Json &r : liste(kAylikListesi)()) {
        if (const qint64 id = PersonelAlt::personelId(r); id > 0) {
            const double saat = json::toDouble(json::member(r, "toplam_saat"));
            m.insert(id, saat);
            // Stored as a bare number, the one form that the restore accepts for hours.
            kayit[std::to_string(id)] = saat;
        }
    }
    aylikSaatler = m;
    CacheService::setMap(kurumId(), kAylik, kayit);
}

void KurumPersonelMesaiController::haritalariGeriYukle()
{
    const qint64 kurum = kurumId();
    if (kurum <= 0)
        return;
    // With nothing cached, or something other than an object, the map in memory stays as it is.
    // Otherwise it is replaced as a whole, leaving out entries whose key is no number or whose
    // value has the wrong type.
    if (const std::optional<Json> m = CacheService::getMap(kurum, kBugun); m && m->is_object()) {
        QHash<qint64, Json> h;
        for (auto it = m->begin(); it != m->end(); ++it) {
            bool ok = false;
            const qint64 id = QString::fromStdString(it.key()).toLongLong(&ok);
            if (ok && it.value().is_object())
                h.insert(id, it.value());
        }
        bugunMesai = h;
    }
    if (const std::optional<Json> m = CacheService::getMap(kurum, kAylik); m && m->is_object()) {
        QHash<qint64, double> h;
        for (auto it = m->begin(); it != m->end(); ++it) {
            bool ok = false;
            const qint64 id = QString::fromStdString(it.key()).toLongLong(&ok);
            if (ok && it.value().is_number())
                h.insert(id, it.value().get<double>());
        }
        aylikSaatler = h;
    }
}

QCoro::Task<> KurumPersonelMesaiController::load()
{
    // Restoring comes first, so that the maps have their last known content while the reads run;
    // fresh lists then overwrite them through the subscribers.
    haritalariGeriYukle();
    return yukle(false);
}

QCoro::Task<> KurumPersonelMesaiController::zorlaYukle()
{
    haritalariGeriYukle();
    return yukle(true);
}

void KurumPersonelMesaiController::sifirla()
{
    m_sifirlaniyor = true;
    KurumListeController::sifirla();
    m_sifirlaniyor = false;
    // The subscribers were muted during the base reset, so the maps have to be emptied here by
    // hand. The cached copies are left for the next load.
    bugunMesai = QHash<qint64, Json>();
    aylikSaatler = QHash<qint64, double>();
}

bool KurumPersonelMesaiController::mesaide(qint64 personelId) const
{
    const auto it = bugunMesai().constFind(personelId);
    return it != bugunMesai().constEnd() && Bayrak::yalnizBir(json::member(*it, "mesaide"));
}

int KurumPersonelMesaiController::bugunDakika(qint64 personelId) const
{
    const auto it = bugunMesai().constFind(personelId);
    return it == bugunMesai().constEnd() ? 0 : int(json::toInt(json::member(*it, "dakika")));
}

double KurumPersonelMesaiController::aylikSaat(qint64 personelId) const
{
    return aylikSaatler().value(personelId, 0.0);
}

KurumOfisController::Rows KurumPersonelMesaiController::personelVardiyalari(qint64 personelId) const
{
    Rows out;
    for (const Json &v : vardiyalar()) {
        // An id of 0 or less matches nothing, so shifts without a usable staff id are not
        // collected under it.
        if (personelId > 0 && PersonelAlt::personelId(v) == personelId)
            out.append(v);
    }
    return out;
}

void KurumPersonelMesaiController::detayaEkle(Json &detay, qint64 personelId) const
{
    // Staff without a record still get all three fields, as zeros.
    detay["mesai_bugun_dakika"] = bugunDakika(personelId);
    detay["mesai_aylik_saat"] = aylikSaat(personelId);
    detay["mesaide"] = mesaide(personelId) ? 1 : 0;
}

QCoro::Task<bool> KurumPersonelMesaiController::vardiyaEkle(Json kayit)
{
    if (!PersonelAlt::personelSecili(kayit))
        co_return false;
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::vardiyaEkle);
    g.basari = QStringLiteral("Vardiya eklendi");
    co_return co_await gonder(std::move(kayit), std::move(g));
}

QCoro::Task<bool> KurumPersonelMesaiController::vardiyaSil(qint64 id)
{
    if (id < 1) {
        OfisBildirim::hata(QStringLiteral("Kaydın numarası okunamadı; işlem yapılmadı."));
        co_return false;
    }
    Gonderim g;
    // The institution comes from the body that gonder passes in, not from the empty object given
    // to it below.
    g.istek = [id](const Json &b) {
        return Api::vardiyaSil(json::toInt(json::member(b, "kurum_id")), id);
    };
    g.basari = QStringLiteral("Vardiya silindi");
    co_return co_await gonder(Json::object(), std::move(g));
}

QCoro::Task<bool>
KurumPersonelMesaiController::personelIcin(const char *eylem, qint64 personelId, QString basari)
{
    if (personelId < 1) {
        OfisBildirim::hata(QStringLiteral("Personel bulunamadı"));
        co_return false;
    }
    // Compares the text, not the pointers; any action other than "mesai_giris" clocks out. The
    // lambda keeps just this bool, so it does not depend on how long eylem lives.
    const bool giris = qstrcmp(eylem, "mesai_giris") == 0;
    Gonderim g;
    g.istek = [giris, personelId](const Json &b) {
        const qint64 kurum = json::toInt(json::member(b, "kurum_id"));
        return giris ? Api::mesaiGiris(kurum, personelId) : Api::mesaiCikis(kurum, personelId);
    };
    g.basari = std::move(basari);
    co_return co_await gonder(Json::object(), std::move(g));
}

QCoro::Task<bool> KurumPersonelMesaiController::mesaiBaslat(qint64 personelId)
{
    // Nobody on leave today clocks in, nor twice.
    const auto hub = Di::instance().find<PersonelModuleController>();
    // Without the hub the leave check is skipped and the clock-in goes on to the next one.
    if (hub && hub->personelBugunIzinli(personelId)) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol,
                             OfisBildirim::Tur::uyari,
                             QStringLiteral("Bugün izinli — mesai başlatılamaz"));
        co_return false;
    }
    // Judged by the map in memory, which may still be the cached copy until today's list arrives.
    if (mesaide(personelId)) {
        OfisBildirim::goster(Ofis::Bildirim::kontrol,
                             OfisBildirim::Tur::uyari,
                             QStringLiteral("Mesai zaten başladı"));
        co_return false;
    }
    co_return co_await personelIcin("mesai_giris", personelId, QStringLiteral("Mesai başladı"));
}

QCoro::Task<bool> KurumPersonelMesaiController::mesaiBitir(qint64 personelId)
{
    co_return co_await personelIcin("mesai_cikis", personelId, QStringLiteral("Mesai bitti"));
}
