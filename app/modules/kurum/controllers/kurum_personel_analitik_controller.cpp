/*
 * Reads staff analytics, staffing and the organisation tree, and keeps the last analytics map in
 * the cache per institution. A load first shows the stored map, then asks the service; every
 * change of the analytics passes through one subscription that stores it and rebuilds the forecast
 * rows.
 */
#include "kurum_personel_analitik_controller.h"

#include "services/api_services/kurum_personel_api_service.h"
#include "services/cache_service.h"

namespace {
using Api = KurumPersonelApiService;

} // namespace

KurumPersonelAnalitikController::KurumPersonelAnalitikController()
{
    okumalar({
        {.liste = QStringLiteral("analitik"),
         .istek = [](const Ofis::Baglam &b) { return Api::personelAnalitik(b.kurumId); },
         .kaynak = Ofis::Kaynak::butun,
         .uye = "data",
         .eksik = Ofis::Eksik::bosaltilir},
        {.liste = QStringLiteral("kadro"), .istek = [](const Ofis::Baglam &b) { return Api::kadroDurumu(b.kurumId); }},
        {.liste = QStringLiteral("organizasyon"),
         .istek = [](const Ofis::Baglam &b) { return Api::organizasyonAgaci(b.kurumId); }},
    });
}

// The id is part of the key, so institutions do not share an entry: 7 gives
// "kkull_7_personel_analitik_data".
QString KurumPersonelAnalitikController::depolamaAnahtari(qint64 kurumId)
{
    return QStringLiteral("kkull_%1_personel_analitik_data").arg(kurumId);
}

void KurumPersonelAnalitikController::onInit()
{
    // Each analytics map the service gives is stored as it arrives.
    analitik.subscribe(this, [this] {
        sakla();
        tahminListesi = tahminler();
    });
    // Comes after the subscription so that a load started by the base is already observed.
    KurumListeController::onInit();
}

void KurumPersonelAnalitikController::sakla()
{
    const qint64 id = kurumId();
    // Without an institution or analytics nothing is written, which leaves an earlier stored map
    // in place.
    if (id > 0 && analitikVar())
        CacheService::putString(depolamaAnahtari(id), json::dumpString(analitik()));
}

QCoro::Task<> KurumPersonelAnalitikController::load()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    if (const std::optional<QString> kayitli = CacheService::getString(depolamaAnahtari(id));
        kayitli && !kayitli->isEmpty()) {
        Json map = json::parse(*kayitli);
        // Stored text that is not an object is ignored and the load goes on to the service.
        if (map.is_object())
            analitik = std::move(map);
    }
    co_await yukle(true);
}

KurumOfisController::Rows KurumPersonelAnalitikController::tahminler() const
{
    const Json &t = json::member(analitik(), "tahminler");
    Rows out;
    if (!t.is_array())
        return out;
    // An element that is not an object becomes an empty one, keeping count and positions: two
    // entries, the second a bare 5, still give two rows.
    for (const Json &e : t)
        out.append(e.is_object() ? e : Json::object());
    return out;
}
