// The student list: its ticks, its group, tag and search filters, and the
// loads of the rows, groups, statistics, custom tags and parents it shows.
#include "kurum_kullanici_controller.h"

#include "core/guarded.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/cache_service.h"

// Keeps the student list in step with its filters. The filter methods store seciliGrup,
// seciliEtiket or aramaMetni and then start loadFiltrelenmisOgrenciler, which reads all three, so
// a new value must be stored before the load starts. Rows, groups and statistics go through
// cacheFirstFetch, which may apply a cached copy first and a fetched one later; custom tags and
// parents go through plainLoad, which keeps no copy. The loads return at once when kurumId is not
// positive.
void KurumKullaniciController::toggleOgrenciSecim(qint64 id)
{
    seciliOgrenciler.update([id](QList<qint64> &ids) {
        if (!ids.removeOne(id))
            ids.append(id);
    });
}

void KurumKullaniciController::secimiTemizle()
{
    seciliOgrenciler = QList<qint64>();
}

// The tag and the search text stay as they are, so the next request carries all the filters that
// are set together.
void KurumKullaniciController::filterByGrup(const std::optional<QString> &grup)
{
    seciliGrup = grup;
    Guarded::start(loadFiltrelenmisOgrenciler());
}

void KurumKullaniciController::filterByEtiket(const std::optional<QString> &etiket)
{
    seciliEtiket = etiket;
    Guarded::start(loadFiltrelenmisOgrenciler());
}

void KurumKullaniciController::searchOgrenci(const QString &text)
{
    aramaMetni = text;
    Guarded::start(loadFiltrelenmisOgrenciler());
}

// With aramayiKoru the typed search text survives while group and tag are dropped. One load
// follows for all the changes.
void KurumKullaniciController::filtreleriTemizle(bool aramayiKoru)
{
    seciliGrup = std::nullopt;
    seciliEtiket = std::nullopt;
    if (!aramayiKoru)
        aramaMetni = QString();
    Guarded::start(loadFiltrelenmisOgrenciler());
}

// Gives each filter combination its own cache entry: institution 7, no group, tag riskli and
// search ali make ogrenciList_7_g=_e=riskli_a=ali. An absent filter and an empty one share a key.
QString KurumKullaniciController::ogrenciListKey(qint64 kurumId,
                                                 const std::optional<QString> &grup,
                                                 const std::optional<QString> &etiket,
                                                 const QString &arama)
{
    return QStringLiteral("ogrenciList_%1_g=%2_e=%3_a=%4")
        .arg(QString::number(kurumId), grup.value_or(QString()), etiket.value_or(QString()), arama);
}

QCoro::Task<> KurumKullaniciController::loadFiltrelenmisOgrenciler()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    // Copied before the first suspension, so key and request describe the same filters even if the
    // user changes them meanwhile.
    const std::optional<QString> grup = seciliGrup();
    const std::optional<QString> etiket = seciliEtiket();
    const QString arama = aramaMetni();
    const QString key = ogrenciListKey(id, grup, etiket, arama);
    // Numbers the loads of this list. If load 5 starts while load 4 is waiting, the apply of load
    // 4 finds 5 in m_tokens and leaves ogrenciler alone.
    const quint64 token = ++m_tokens[QStringLiteral("ogrenciList")];
    // Busy until this load ends, overtaken or not, while nothing is shown yet.
    std::optional<Mesgul> mesgul;
    if (!CacheService::getString(key).has_value())
        mesgul.emplace(this);
    KurumEgitimApiService::OgrenciFiltre filtre;
    filtre.grupAdi = grup;
    filtre.etiket = etiket;
    if (!arama.isEmpty())
        filtre.arama = arama;
    Fetch fetch = [id, filtre] {
        return KurumEgitimApiService::kurumOgrenciListesi(id, filtre);
    };
    Apply apply = [this, token](const Yuk &payload) {
        if (token != m_tokens.value(QStringLiteral("ogrenciList")) || !payload.liste)
            return;
        ogrenciler = payload.rows;
    };
    const QString label = QStringLiteral("ogrenciList");
    co_await cacheFirstFetch(key, fetch, label, kOgrenci, apply);
}

QCoro::Task<> KurumKullaniciController::loadIstatistikler()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const QString key = QStringLiteral("ogrenciIstatistik_") + QString::number(id);
    Fetch fetch = [id] {
        return KurumEgitimApiService::kurumOgrenciIstatistikler(id);
    };
    Apply apply = [this](const Yuk &payload) {
        // An answer that is not an object leaves the statistics already on screen in place.
        if (payload.json.is_object())
            istatistikler = payload.json;
    };
    const QString label = QStringLiteral("ogrenciIstatistik");
    co_await cacheFirstFetch(key, fetch, label, kOgrenci, apply);
}

QCoro::Task<> KurumKullaniciController::loadGruplar()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const QString key = QStringLiteral("ogrenciGruplar_") + QString::number(id);
    Fetch fetch = [id] {
        return KurumEgitimApiService::kurumOgrenciGruplar(id);
    };
    Apply apply = rowsInto([this]() -> Rx<Rows> & { return gruplar; });
    const QString label = QStringLiteral("ogrenciGruplar");
    co_await cacheFirstFetch(key, fetch, label, kOgrenci, apply);
}

QCoro::Task<> KurumKullaniciController::loadOzelEtiketler()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto request = KurumEgitimApiService::kurumOzelEtiketListesi(id);
    // ozelEtiketler is passed by reference across a suspension; that holds because plainLoad keeps
    // the controller, its owner, alive until the answer is in.
    co_await plainLoad(std::move(request), ozelEtiketler);
}

QCoro::Task<> KurumKullaniciController::loadVeliler()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto request = KurumApiService::kurumVeliListesi(id);
    co_await plainLoad(std::move(request), veliSecenekleri);
}
