#include "kurum_kullanici_controller.h"

#include "kurum_auth_controller.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/logging/dev_log.h"
#include "core/user_notifier.h"
#include "models/model_json.h"
#include "modules/ortak/controllers/danisman_snackbar.h"
#include "services/api_services/api_response.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"
#include "services/api_services/ogrenci_api_service.h"
#include "services/cache_service.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QFuture>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrentRun>

namespace {
const QString kKullanici = QStringLiteral("KULLANICI");
const QString kKcache = QStringLiteral("KCACHE");
constexpr std::chrono::seconds kPollInterval{30};

void trace(const QString &channel, const QString &line, int level = 800)
{
    DevLog::write(channel, line, level);
}

// The id of a row when it is a JSON integer; polling and merging match only those.
std::optional<qint64> integerId(const Json &row)
{
    const Json &id = json::member(row, "id");
    if (id.is_number_integer() || id.is_number_unsigned())
        return id.get<qint64>();
    return std::nullopt;
}

QString orNullText(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

void basarili(const QString &message)
{
    DanismanSnackbar::show(QStringLiteral("Başarılı ✅"), message);
}

void hata(const QString &message)
{
    DanismanSnackbar::error(QStringLiteral("Hata"), message);
}

// The plain look: title and message at the top of the window.
void duz(const QString &title, const QString &message)
{
    UserNotifier::Snackbar s;
    s.title = title;
    s.message = message;
    s.atTop = true;
    UserNotifier::show(s);
}

// Updates is_online and son_giris of the rows found in `fresh`; true when one changed.
bool applyOnline(KurumKullaniciController::Rows &rows, const QHash<qint64, Json> &fresh)
{
    bool changed = false;
    for (Json &row : rows) {
        const std::optional<qint64> id = integerId(row);
        if (!id || !fresh.contains(*id))
            continue;
        const Json &f = fresh[*id];
        const Json &online = json::member(f, "is_online");
        const Json &seen = json::member(f, "son_giris");
        if (json::member(row, "is_online") != online || json::member(row, "son_giris") != seen) {
            row["is_online"] = online;
            row["son_giris"] = seen;
            changed = true;
        }
    }
    return changed;
}

QHash<qint64, Json> indexById(const Json &list)
{
    QHash<qint64, Json> index;
    for (const Json &element : list) {
        if (!element.is_object())
            continue;
        if (const std::optional<qint64> id = integerId(element))
            index.insert(*id, element);
    }
    return index;
}
// "Ad Soyad, Ad Soyad" of the ids a bulk reply names as failed ("#id" when
// the list does not hold the row).
QString basarisizAdlar(const ApiResponse &r, const KurumKullaniciController::Rows &rows)
{
    const Json &ids = KurumKullaniciController::yanitUyesi(r, "basarisiz_ids");
    if (!ids.is_array() || ids.empty())
        return {};
    QStringList names;
    for (const Json &id : ids) {
        const qint64 n = ModelJson::safeInt(id);
        QString name = QStringLiteral("#") + QString::number(n);
        for (const Json &row : rows) {
            if (ModelJson::integer(row, "id") == n) {
                name = ModelJson::text(row, "ad_soyad", name);
                break;
            }
        }
        names << name;
    }
    return names.join(QStringLiteral(", "));
}
} // namespace

KurumKullaniciController::Apply
KurumKullaniciController::rowsInto(std::function<Rx<Rows> &()> target)
{
    return [target = std::move(target)](const Yuk &yuk) {
        if (yuk.liste)
            target() = yuk.rows;
    };
}

std::shared_ptr<const KurumKullaniciController::Yuk> KurumKullaniciController::cozumle(Json payload)
{
    auto y = std::make_shared<Yuk>();
    if (payload.is_array()) {
        y->liste = true;
        for (Json &row : payload) {
            if (row.is_object())
                y->rows.append(std::move(row));
        }
    } else {
        y->json = std::move(payload);
    }
    return y;
}

std::shared_ptr<const KurumKullaniciController::Yuk>
KurumKullaniciController::sakla(const QString &key, Json payload)
{
    const QString text = json::dumpString(payload);
    CacheService::putString(key, text);
    return tut(key, text, cozumle(std::move(payload)));
}

std::shared_ptr<const KurumKullaniciController::Yuk> KurumKullaniciController::tut(
    const QString &key, const QString &text, std::shared_ptr<const Yuk> yuk)
{
    if (m_cozulmus.size() >= 6 && !m_cozulmus.contains(key))
        m_cozulmus.clear();
    return m_cozulmus.insert(key, {text, std::move(yuk)})->yuk;
}

KurumKullaniciController::Rows KurumKullaniciController::objectRows(const Json &list)
{
    Rows rows;
    for (const Json &row : list) {
        if (row.is_object())
            rows.append(row);
    }
    return rows;
}

KurumKullaniciController::KurumKullaniciController()
    : m_auth(KurumAuthController::bul())
{}

std::shared_ptr<KurumKullaniciController> KurumKullaniciController::bul()
{
    return Di::instance().findOrPut<KurumKullaniciController>([] {
        auto c = makeController<KurumKullaniciController>();
        c->init();
        return c;
    });
}

void KurumKullaniciController::onInit()
{
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(kPollInterval);
    connect(
        m_pollTimer, &QTimer::timeout, this, [this] { Guarded::start(refreshOnlineDurumlar()); });
    m_seenKurum = kurumId();
    m_auth->currentKurum.subscribe(this, [this] { institutionChanged(); });
}

void KurumKullaniciController::onClose()
{
    m_viewers.clear();
    if (m_pollTimer)
        m_pollTimer->stop();
}

qint64 KurumKullaniciController::kurumId() const
{
    const std::optional<KurumModel> &kurum = m_auth->currentKurum();
    return kurum ? kurum->id : 0;
}

Rx<KurumKullaniciController::Rows> &KurumKullaniciController::rolListesi(const QString &rol)
{
    if (rol == kVeli)
        return veliler;
    if (rol == kOgretmen)
        return ogretmenler;
    if (rol == kDanisman)
        return danismanlar;
    return ogrenciler;
}

// Nothing of one institution stays for the next: lists, filters, ticks and
// tags go, late replies for the old one are dropped, and the poll stops
// while nobody is signed in.
void KurumKullaniciController::institutionChanged()
{
    const qint64 id = kurumId();
    if (id == m_seenKurum)
        return;
    m_seenKurum = id;
    ++m_generation;
    m_cozulmus.clear();
    resetLists();
    updatePollTimer();
}

KurumKullaniciController::Mesgul::Mesgul(KurumKullaniciController *c)
    : m_c(c)
    , m_generation(c->m_generation)
{
    if (++m_c->m_mesgulSayisi == 1)
        m_c->yukleniyor = true;
}

KurumKullaniciController::Mesgul::~Mesgul()
{
    if (m_generation == m_c->m_generation && --m_c->m_mesgulSayisi == 0)
        m_c->yukleniyor = false;
}

void KurumKullaniciController::resetLists()
{
    for (Rx<Rows> *list : {&ogrenciler,
                           &veliler,
                           &ogretmenler,
                           &danismanlar,
                           &gruplar,
                           &veliSecenekleri,
                           &ozelEtiketler})
        list->set({});
    istatistikler = Json::object();
    seciliGrup = std::nullopt;
    seciliEtiket = std::nullopt;
    aramaMetni = QString();
    seciliOgrenciler = QList<qint64>();
    aktifRol = kOgrenci;
    m_mesgulSayisi = 0;
    yukleniyor = false;
    resetPersonel();
}

// ---- selection and filters ----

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

void KurumKullaniciController::filtreleriTemizle(bool aramayiKoru)
{
    seciliGrup = std::nullopt;
    seciliEtiket = std::nullopt;
    if (!aramayiKoru)
        aramaMetni = QString();
    Guarded::start(loadFiltrelenmisOgrenciler());
}

// ---- tag tables ----

const QList<KurumKullaniciController::Etiket> &KurumKullaniciController::etiketMap()
{
    static const QList<Etiket> map{
        {QStringLiteral("iyi"), {QStringLiteral("İyi"), QColor(0xFF4CAF50)}},
        {QStringLiteral("takipte"), {QStringLiteral("Takipte"), QColor(0xFF2196F3)}},
        {QStringLiteral("riskli"), {QStringLiteral("Riskli"), QColor(0xFFF44336)}},
        {QStringLiteral("yeni"), {QStringLiteral("Yeni"), QColor(0xFF9C27B0)}},
        {QStringLiteral("ozel"), {QStringLiteral("Özel"), QColor(0xFFFF9800)}},
    };
    return map;
}

std::optional<KurumKullaniciController::EtiketBilgisi>
KurumKullaniciController::yerlesikEtiket(const QString &kod)
{
    for (const Etiket &e : etiketMap()) {
        if (e.kod == kod)
            return e.bilgi;
    }
    return std::nullopt;
}

const QList<std::pair<QString, QColor>> &KurumKullaniciController::renkMap()
{
    static const QList<std::pair<QString, QColor>> map{
        {QStringLiteral("kirmizi"), QColor(0xFFF44336)},
        {QStringLiteral("mavi"), QColor(0xFF2196F3)},
        {QStringLiteral("yesil"), QColor(0xFF4CAF50)},
        {QStringLiteral("sari"), QColor(0xFFFFC107)},
        {QStringLiteral("mor"), QColor(0xFF9C27B0)},
        {QStringLiteral("turuncu"), QColor(0xFFFF9800)},
    };
    return map;
}

QColor KurumKullaniciController::renk(const QString &kod)
{
    for (const auto &[code, color] : renkMap()) {
        if (code == kod)
            return color;
    }
    return QColor(0xFF2196F3);
}

QList<KurumKullaniciController::Etiket> KurumKullaniciController::tumEtiketler() const
{
    QList<Etiket> all = etiketMap();
    for (const Json &row : ozelEtiketler()) {
        const QString kod = json::stringAt(row, "etiket_kodu");
        if (kod.isEmpty())
            continue;
        const Json &ad = json::member(row, "etiket_adi");
        const Json &renkKodu = json::member(row, "renk");
        all.append({kod,
                    {ad.is_null() ? kod : json::toString(ad),
                     renk(renkKodu.is_null() ? QStringLiteral("mavi") : json::toString(renkKodu)),
                     true}});
    }
    return all;
}

QString KurumKullaniciController::etiketKodu(const QString &ad)
{
    static const QRegularExpression outside(QStringLiteral("[^a-z0-9_]+"));
    QString kod = ad.trimmed().toLower().replace(outside, QStringLiteral("_"));
    if (kod.startsWith(u'_'))
        kod.remove(0, 1);
    if (kod.endsWith(u'_'))
        kod.chop(1);
    return kod;
}

QString KurumKullaniciController::ogrenciListKey(qint64 kurumId,
                                                 const std::optional<QString> &grup,
                                                 const std::optional<QString> &etiket,
                                                 const QString &arama)
{
    return QStringLiteral("ogrenciList_%1_g=%2_e=%3_a=%4")
        .arg(QString::number(kurumId), grup.value_or(QString()), etiket.value_or(QString()), arama);
}

// ---- loads ----

QCoro::Task<std::optional<QString>> KurumKullaniciController::userRoleMeta(qint64 kurumId,
                                                                           QString rol)
{
    const ApiResponse r = co_await KurumApiService::kurumKullanicilariMeta(kurumId, rol);
    const Json &data = r.payload();
    if (!r.success || !data.is_object())
        co_return std::nullopt;
    const Json &stamp = json::member(data, "max_updated_at");
    if (stamp.is_null())
        co_return std::nullopt;
    co_return json::toString(stamp);
}

QCoro::Task<> KurumKullaniciController::loadKullanicilar(std::optional<QString> rol)
{
    const QString role = rol.value_or(aktifRol());
    // A staff list under a filter reloads as filtered, never as the whole list.
    if (isPersonelRol(role) && filtreli(role))
        co_await loadPersonelListesi(role);
    else if (isPersonelRol(role))
        co_await deltaSync(role);
    else
        co_await loadFiltrelenmisOgrenciler();
}

bool KurumKullaniciController::filtreli(const QString &rol)
{
    const PersonelDurumu *d = personel(rol);
    return d
           && (d->grupFiltresi().has_value() || d->etiketFiltresi().has_value()
               || !d->arama().isEmpty());
}

void KurumKullaniciController::tumListeyiGoster(const QString &rol, const Rows &rows)
{
    if (!filtreli(rol))
        rolListesi(rol) = rows;
}

QCoro::Task<bool> KurumKullaniciController::fullFetchAndCache(qint64 id, QString rol)
{
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    trace(kKullanici, QStringLiteral("FULL-FETCH rol=%1").arg(rol));
    const ApiResponse r = co_await KurumApiService::kurumKullanicilari(id, rol);
    if (generation != m_generation || !r.success || !r.payload().is_array())
        co_return false;
    const Rows rows = objectRows(r.payload());
    tumListeyiGoster(rol, rows);
    CacheService::setList(id, rol, rows);
    if (const QString stamp = json::toString(r.member("max_updated_at")); !stamp.isEmpty())
        CacheService::setLocalMaxUpdated(id, rol, stamp);
    co_return true;
}

QCoro::Task<> KurumKullaniciController::deltaSync(QString rol)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    const QString tokenKey = QStringLiteral("delta_") + rol;
    const quint64 token = ++m_tokens[tokenKey];
    const Rows cached = CacheService::getList(id, rol);
    const std::optional<QString> local = CacheService::getLocalMaxUpdated(id, rol);
    std::optional<Mesgul> mesgul;
    if (!cached.isEmpty()) {
        tumListeyiGoster(rol, cached);
        trace(kKullanici, QStringLiteral("CACHE-FIRST rol=%1 (%2)").arg(rol).arg(cached.size()));
    } else {
        trace(kKullanici, QStringLiteral("CACHE-MISS rol=%1").arg(rol));
        mesgul.emplace(this);
    }
    if (cached.isEmpty() || !local) {
        co_await fullFetchAndCache(id, rol);
    } else {
        trace(kKullanici, QStringLiteral("META-CHECK rol=%1 local=%2").arg(rol, *local));
        const ApiResponse meta = co_await KurumApiService::kurumKullanicilariMeta(id, rol);
        const Json &data = meta.payload();
        if (generation == m_generation && meta.success && data.is_object()) {
            const Json &stampJson = json::member(data, "max_updated_at");
            const QString server = stampJson.is_null() ? QString() : json::toString(stampJson);
            const Json &countJson = json::member(data, "count");
            const qint64 count = countJson.is_number_integer()
                                     ? countJson.get<qint64>()
                                     : json::toString(countJson).toLongLong();
            if (count == 0) {
                trace(kKullanici, QStringLiteral("SERVER-EMPTY rol=%1").arg(rol));
                tumListeyiGoster(rol, Rows());
                CacheService::invalidate(id, rol);
            } else if (!server.isEmpty() && server != *local) {
                trace(kKullanici,
                      QStringLiteral("DELTA-FETCH rol=%1 local=%2 server=%3")
                          .arg(rol, *local, server));
                const ApiResponse delta
                    = co_await KurumApiService::kurumKullanicilariDelta(id, *local, rol);
                if (generation == m_generation && delta.success && delta.payload().is_array()) {
                    const Rows changes = objectRows(delta.payload());
                    trace(kKullanici,
                          QStringLiteral("DELTA-MERGE rol=%1 (%2)").arg(rol).arg(changes.size()));
                    // Decoding, merging and encoding the copy run on a worker; only
                    // the newest load of this institution writes the result.
                    QFuture<CacheService::MergedList> merging
                        = QtConcurrent::run([stored = CacheService::listText(id, rol), changes] {
                              return CacheService::mergeItems(stored, changes);
                          });
                    const CacheService::MergedList merged = co_await merging;
                    if (generation != m_generation || token != m_tokens.value(tokenKey))
                        co_return;
                    CacheService::writeMerged(id, rol, merged);
                    tumListeyiGoster(rol, merged.rows);
                    CacheService::setLocalMaxUpdated(id, rol, server);
                    if (merged.rows.size() != count) {
                        trace(kKullanici,
                              QStringLiteral("POST-DELTA-MISMATCH rol=%1 %2/%3")
                                  .arg(rol)
                                  .arg(merged.rows.size())
                                  .arg(count));
                        co_await fullFetchAndCache(id, rol);
                    }
                }
            } else if (count == cached.size()) {
                trace(kKullanici,
                      QStringLiteral("NO-CHANGE rol=%1 stamp=%2 count=%3")
                          .arg(rol, server)
                          .arg(count));
            } else {
                trace(kKullanici,
                      QStringLiteral("COUNT-MISMATCH rol=%1 %2/%3")
                          .arg(rol)
                          .arg(cached.size())
                          .arg(count));
                co_await fullFetchAndCache(id, rol);
            }
        }
    }
}

QCoro::Task<bool> KurumKullaniciController::cacheFirstFetch(
    QString key, Fetch fetch, QString label, QString metaRol, Apply apply)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    const QString markerKey = key + QStringLiteral("__metaSeen");
    bool hasCopy = false;
    if (const std::optional<QString> text = CacheService::getString(key);
        text && !text->isEmpty()) {
        // Held here: applying may start loads that change the kept copies.
        std::shared_ptr<const Yuk> kopya;
        if (auto kept = m_cozulmus.constFind(key);
            kept != m_cozulmus.cend() && kept->text == *text) {
            kopya = kept->yuk;
        } else if (text->size() < kWorkerDecodeChars) {
            kopya = tut(key, *text, cozumle(json::parse(*text)));
        } else {
            // A long list is decoded on a worker, so the frame of a tap stays
            // short; it applies only while this institution is still signed
            // in (a list's apply also drops a load that is no longer the newest).
            QFuture<std::shared_ptr<const Yuk>> decoding
                = QtConcurrent::run([t = *text] { return cozumle(json::parse(t)); });
            std::shared_ptr<const Yuk> decoded = co_await decoding;
            if (generation != m_generation)
                co_return false;
            kopya = tut(key, *text, std::move(decoded));
        }
        if (!kopya->liste && kopya->json.is_discarded()) {
            trace(kKcache, QStringLiteral("PARSE [%1] %2 geçersiz JSON").arg(label, key), 900);
        } else {
            apply(*kopya);
            hasCopy = true;
            trace(kKcache, QStringLiteral("HIT [%1] %2").arg(label, key));
        }
    }
    if (hasCopy) {
        const std::optional<QString> seen = CacheService::getString(markerKey);
        const std::optional<QString> stamp = co_await userRoleMeta(id, metaRol);
        if (generation != m_generation)
            co_return false;
        if (stamp && !stamp->isEmpty() && stamp == seen) {
            trace(kKcache, QStringLiteral("NO-CHG [%1] %2").arg(label, key));
            co_return true;
        }
        trace(kKcache,
              QStringLiteral("STALE [%1] %2 → %3").arg(label, orNullText(seen), orNullText(stamp)));
        const ApiResponse r = co_await fetch();
        if (generation != m_generation || !r.success || !r.data)
            co_return false;
        const std::shared_ptr<const Yuk> saved
            = sakla(key, r.payload().is_null() ? *r.data : r.payload());
        if (stamp && !stamp->isEmpty())
            CacheService::putString(markerKey, *stamp);
        trace(kKcache, QStringLiteral("SAVED [%1] %2").arg(label, orNullText(stamp)));
        apply(*saved);
        co_return true;
    }
    trace(kKcache, QStringLiteral("MISS [%1] %2").arg(label, key));
    // The stamp before the rows: a change made in between is fetched next time.
    const std::optional<QString> stamp = co_await userRoleMeta(id, metaRol);
    const ApiResponse r = co_await fetch();
    if (generation != m_generation || !r.success || !r.data)
        co_return false;
    const std::shared_ptr<const Yuk> saved
        = sakla(key, r.payload().is_null() ? *r.data : r.payload());
    if (stamp && !stamp->isEmpty())
        CacheService::putString(markerKey, *stamp);
    apply(*saved);
    co_return true;
}

QCoro::Task<> KurumKullaniciController::loadFiltrelenmisOgrenciler()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto self = shared_from_this();
    const std::optional<QString> grup = seciliGrup();
    const std::optional<QString> etiket = seciliEtiket();
    const QString arama = aramaMetni();
    const QString key = ogrenciListKey(id, grup, etiket, arama);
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

QCoro::Task<> KurumKullaniciController::plainLoad(QCoro::Task<ApiResponse> request,
                                                  Rx<Rows> &target)
{
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    const ApiResponse r = co_await std::move(request);
    if (generation == m_generation && r.success && r.payload().is_array())
        target = objectRows(r.payload());
}

QCoro::Task<> KurumKullaniciController::loadOzelEtiketler()
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return;
    auto request = KurumEgitimApiService::kurumOzelEtiketListesi(id);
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

// ---- online poll ----

void KurumKullaniciController::startOnlinePolling(const QObject *viewer)
{
    if (!viewer || m_viewers.contains(viewer))
        return;
    m_viewers.insert(viewer);
    connect(viewer, &QObject::destroyed, this, [this, viewer] { stopOnlinePolling(viewer); });
    updatePollTimer();
}

void KurumKullaniciController::stopOnlinePolling(const QObject *viewer)
{
    if (!m_viewers.remove(viewer))
        return;
    disconnect(viewer, &QObject::destroyed, this, nullptr);
    // A list hidden for another (a tab change) leaves the poll running: it
    // stops only when no list is shown after this turn, and a restart is
    // what refreshes at once.
    QTimer::singleShot(0, this, [this] { updatePollTimer(); });
}

void KurumKullaniciController::updatePollTimer()
{
    if (!m_pollTimer)
        return;
    const bool wanted = !m_viewers.isEmpty() && kurumId() > 0 && !isClosed();
    if (wanted && !m_pollTimer->isActive()) {
        m_pollTimer->start();
        Guarded::start(refreshOnlineDurumlar());
    } else if (!wanted) {
        m_pollTimer->stop();
    }
}

bool KurumKullaniciController::isPolling() const
{
    return m_pollTimer && m_pollTimer->isActive();
}

void KurumKullaniciController::setPollInterval(std::chrono::milliseconds interval)
{
    if (m_pollTimer)
        m_pollTimer->setInterval(interval);
}

QCoro::Task<> KurumKullaniciController::refreshRole(qint64 id, QString rol)
{
    if (rolListesi(rol)->isEmpty())
        co_return;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    const ApiResponse r = co_await KurumApiService::kurumKullanicilari(id, rol);
    if (generation != m_generation || !r.success || !r.payload().is_array())
        co_return;
    const QHash<qint64, Json> fresh = indexById(r.payload());
    Rows rows = rolListesi(rol)();
    if (applyOnline(rows, fresh))
        rolListesi(rol) = rows;
}

QCoro::Task<> KurumKullaniciController::refreshOnlineDurumlar()
{
    const qint64 id = kurumId();
    if (id <= 0 || m_polling)
        co_return;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    m_polling = true;
    if (!ogrenciler->isEmpty()) {
        const ApiResponse r = co_await KurumEgitimApiService::kurumOgrenciOnlineDurumlar(id);
        if (generation == m_generation && r.success && r.payload().is_array()) {
            const QHash<qint64, Json> fresh = indexById(r.payload());
            // The rows as they are now: a load may have replaced them meanwhile.
            Rows rows = ogrenciler();
            if (applyOnline(rows, fresh))
                ogrenciler = rows;
        }
    }
    for (const QString &rol : {kVeli, kOgretmen, kDanisman}) {
        if (generation != m_generation)
            break;
        co_await refreshRole(id, rol);
    }
    m_polling = false;
}

// ---- student record operations ----

QCoro::Task<bool> KurumKullaniciController::ogrenciGuncelle(qint64 ogrenciId, Json degisiklikler)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumEgitimApiService::kurumOgrenciGuncelle(id, ogrenciId, degisiklikler);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    Guarded::start(loadFiltrelenmisOgrenciler());
    Guarded::start(loadIstatistikler());
    basarili(QStringLiteral("Öğrenci güncellendi"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::ogrenciKaydet(Json govde, std::optional<qint64> id)
{
    auto self = shared_from_this();
    ApiResponse r;
    if (id)
        r = co_await KurumEgitimApiService::kurumOgrenciGuncelle(kurumId(), *id, govde);
    else
        r = co_await KurumEgitimApiService::kurumOgrenciEkle(govde);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    Guarded::start(loadFiltrelenmisOgrenciler());
    Guarded::start(loadGruplar());
    Guarded::start(loadIstatistikler());
    basarili(id ? QStringLiteral("Öğrenci güncellendi") : QStringLiteral("Öğrenci eklendi"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::sifreGuncelle(qint64 ogrenciId, QString sifre)
{
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumApiService::kurumKullaniciSifreGuncelle(kurumId(), ogrenciId, sifre);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    basarili(QStringLiteral("Şifre güncellendi"));
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::dersAta(qint64 ogrenciId,
                                                    QString dersAdi,
                                                    std::optional<QString> baslangic,
                                                    std::optional<QString> bitis)
{
    const qint64 id = kurumId();
    if (id < 1)
        co_return false;
    auto self = shared_from_this();
    Json map{{"kurum_id", id}, {"ogrenci_id", ogrenciId}, {"ders_adi", dersAdi.toStdString()}};
    if (baslangic)
        map["baslangic_tarihi"] = baslangic->toStdString();
    if (bitis)
        map["bitis_tarihi"] = bitis->toStdString();
    const ApiResponse r = co_await KurumEgitimApiService::kurumDersAta(map);
    if (r.success)
        basarili(QStringLiteral("Ders atandı"));
    else
        hata(r.message);
    co_return r.success;
}

QCoro::Task<bool> KurumKullaniciController::hedefAta(qint64 ogrenciId,
                                                     QString tip,
                                                     QString ad,
                                                     std::optional<QString> bolum,
                                                     std::optional<double> puan,
                                                     std::optional<QString> notlar)
{
    const qint64 id = kurumId();
    if (id < 1)
        co_return false;
    auto self = shared_from_this();
    Json map{{"kurum_id", id},
             {"ogrenci_id", ogrenciId},
             {"hedef_tipi", tip.toStdString()},
             {"hedef_adi", ad.toStdString()}};
    if (bolum)
        map["bolum_program"] = bolum->toStdString();
    if (puan)
        map["hedef_puan"] = *puan;
    map["oncelik"] = 1;
    if (notlar)
        map["notlar"] = notlar->toStdString();
    const ApiResponse r = co_await KurumEgitimApiService::kurumHedefAta(map);
    if (r.success)
        basarili(QStringLiteral("Hedef atandı"));
    else
        hata(r.message);
    co_return r.success;
}

QCoro::Task<bool> KurumKullaniciController::kullaniciSil(qint64 ogrenciId)
{
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r = co_await KurumApiService::kurumKullaniciSil(kurumId(), ogrenciId);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    // A deleted student is no longer ticked for a bulk action.
    seciliOgrenciler.update([ogrenciId](QList<qint64> &ids) { ids.removeAll(ogrenciId); });
    Guarded::start(loadKullanicilar());
    Guarded::start(loadIstatistikler());
    DanismanSnackbar::warning(QStringLiteral("Silindi"),
                              QStringLiteral("Kullanıcı başarıyla silindi"));
    co_return true;
}

QCoro::Task<std::optional<QString>> KurumKullaniciController::ogrenciFotoYukleVeAl(qint64 ogrenciId,
                                                                                   QString path)
{
    auto self = shared_from_this();
    const QString dosyaAdi = QFileInfo(path).fileName();
    const Mesgul mesgul(this);
    const ApiResponse r = co_await OgrenciApiService::ogrenciFotoYukle(ogrenciId, path, dosyaAdi);
    // `url` first; `foto_url` only when `url` is absent.
    const Json &url = r.member("url");
    const QString adres = r.success && r.data
                              ? json::toString(url.is_null() ? r.member("foto_url") : url)
                              : QString();
    if (adres.isEmpty()) {
        duz(QStringLiteral("Hata"), r.message);
        co_return std::nullopt;
    }
    Guarded::start(loadFiltrelenmisOgrenciler());
    co_return adres;
}

QCoro::Task<std::optional<Json>> KurumKullaniciController::hizliVeliEkle(
    QString adSoyad, std::optional<QString> email, QString sifre, std::optional<QString> telefon)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return std::nullopt;
    auto self = shared_from_this();
    const QString tel = telefon.value_or(QString());
    const QString eposta = email.value_or(QString());
    const ApiResponse r
        = co_await KurumApiService::kurumHizliVeliEkle(id, adSoyad, sifre, tel, eposta);
    if (!r.success) {
        hata(r.message);
        co_return std::nullopt;
    }
    const Json &kid = r.member("kullanici_id");
    bool ok = kid.is_number_integer();
    const qint64 yeniId = ok ? kid.get<qint64>() : json::toString(kid).toLongLong(&ok);
    co_await loadVeliler();
    // Without the new account's id the parent cannot be chosen: not a success.
    if (!ok || yeniId <= 0) {
        hata(QStringLiteral("Veli kaydedildi, ancak yanıtta yeni hesabın numarası yok. "
                            "Veliyi listeden seçin."));
        co_return std::nullopt;
    }
    basarili(QStringLiteral("Veli eklendi"));
    for (const Json &row : veliSecenekleri()) {
        if (integerId(row) == yeniId)
            co_return row;
    }
    co_return Json{{"id", yeniId}, {"ad_soyad", adSoyad.toStdString()}};
}

// ---- tags, groups, bulk changes ----

QCoro::Task<bool> KurumKullaniciController::ozelEtiketOlustur(QString ad, QString renkKodu)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    const QString kod = etiketKodu(ad);
    if (kod.size() < 2) {
        duz(QStringLiteral("Hata"), QStringLiteral("Geçerli bir etiket adı girin"));
        co_return false;
    }
    auto self = shared_from_this();
    const ApiResponse r
        = co_await KurumEgitimApiService::kurumOzelEtiketOlustur(id, kod, ad.trimmed(), renkKodu);
    if (!r.success) {
        duz(QStringLiteral("Hata"), r.message);
        co_return false;
    }
    co_await loadOzelEtiketler();
    basarili(QStringLiteral("Etiket oluşturuldu"));
    co_return true;
}

QCoro::Task<bool>
KurumKullaniciController::grupOlustur(QString ad, QString renkKodu, std::optional<QString> aciklama)
{
    const qint64 id = kurumId();
    if (id <= 0)
        co_return false;
    auto self = shared_from_this();
    const Mesgul mesgul(this);
    const ApiResponse r
        = co_await KurumEgitimApiService::kurumGrupOlustur(id, ad, renkKodu, aciklama);
    if (!r.success) {
        hata(r.message);
        co_return false;
    }
    Guarded::start(loadGruplar());
    basarili(QStringLiteral("Grup oluşturuldu"));
    co_return true;
}

const Json &KurumKullaniciController::yanitUyesi(const ApiResponse &r, std::string_view key)
{
    const Json &top = r.member(key);
    return top.is_null() ? json::member(r.payload(), key) : top;
}

Rx<QList<qint64>> *KurumKullaniciController::secimRx(const QString &rol)
{
    if (rol == kOgrenci)
        return &seciliOgrenciler;
    PersonelDurumu *d = personel(rol);
    return d ? &d->secim : nullptr;
}

QCoro::Task<std::optional<ApiResponse>>
KurumKullaniciController::topluGonder(QString rol, std::function<QCoro::Task<ApiResponse>()> send)
{
    if (m_topluSuruyor.contains(rol))
        co_return std::nullopt;
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    m_topluSuruyor.insert(rol);
    const Mesgul mesgul(this);
    // Named, not a temporary of the co_await expression.
    QCoro::Task<ApiResponse> request = send();
    const ApiResponse r = co_await std::move(request);
    // After a change of institution the lists and the flags are the new one's.
    if (generation != m_generation)
        co_return std::nullopt;
    m_topluSuruyor.remove(rol);
    co_return r;
}

QCoro::Task<bool> KurumKullaniciController::topluDegisiklik(QString rol, TopluDegisiklik islem)
{
    const qint64 id = kurumId();
    Rx<QList<qint64>> *secim = secimRx(rol);
    if (id <= 0 || !secim)
        co_return false;
    const QList<qint64> ids = (*secim)();
    if (ids.isEmpty())
        co_return false;
    auto self = shared_from_this();
    std::function<QCoro::Task<ApiResponse>()> istek = [send = islem.send, id, ids] {
        return send(id, ids);
    };
    auto gonderim = topluGonder(rol, std::move(istek));
    const std::optional<ApiResponse> r = co_await std::move(gonderim);
    if (!r)
        co_return false;
    if (!r->success) {
        if (islem.duzHata)
            duz(QStringLiteral("Hata"), r->message);
        else
            hata(r->message);
        co_return false;
    }
    const QString failed = basarisizAdlar(*r, rolListesi(rol)());
    *secim = QList<qint64>();
    if (islem.yenile)
        islem.yenile();
    QString message = QString::number(ids.size()) + u' ' + rolEtiketi(rol).toLower() + islem.done;
    if (islem.bildirim) {
        const Json &sayilar = yanitUyesi(*r, "bildirim_sayilari");
        const qint64 n = ModelJson::safeInt(json::member(sayilar, "sms_sent"))
                         + ModelJson::safeInt(json::member(sayilar, "email_sent"));
        if (n > 0)
            message += QStringLiteral("\n📧 %1 kullanıcıya bildirim gönderildi").arg(n);
    }
    if (!failed.isEmpty()) {
        DanismanSnackbar::warning(QStringLiteral("Kısmen tamamlandı"),
                                  message + QStringLiteral("\nYapılamayanlar: ") + failed,
                                  islem.saniye);
    } else {
        DanismanSnackbar::show(QStringLiteral("Başarılı ✅"), message, false, islem.saniye);
    }
    co_return true;
}

QCoro::Task<bool> KurumKullaniciController::topluEtiketGuncelle(QString etiket)
{
    TopluDegisiklik islem;
    islem.send = [etiket](qint64 id, const QList<qint64> &ids) {
        return KurumEgitimApiService::kurumTopluEtiketGuncelle(id, ids, etiket);
    };
    islem.done = QStringLiteral(" için etiket güncellendi");
    islem.yenile = [this] {
        Guarded::start(loadFiltrelenmisOgrenciler());
        Guarded::start(loadIstatistikler());
    };
    auto task = topluDegisiklik(kOgrenci, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool> KurumKullaniciController::topluGrupAta(QString grupAdi, QString renkKodu)
{
    TopluDegisiklik islem;
    islem.send = [grupAdi, renkKodu](qint64 id, const QList<qint64> &ids) {
        return KurumEgitimApiService::kurumTopluGrupAta(id, ids, grupAdi, renkKodu);
    };
    islem.done = QStringLiteral(" gruba atandı");
    islem.yenile = [this] {
        Guarded::start(loadFiltrelenmisOgrenciler());
        Guarded::start(loadGruplar());
        Guarded::start(loadIstatistikler());
    };
    auto task = topluDegisiklik(kOgrenci, std::move(islem));
    co_return co_await std::move(task);
}

QCoro::Task<bool> KurumKullaniciController::topluOgrenciEkle(Rows satirlar, QString dosyaAdi)
{
    const qint64 id = kurumId();
    if (id <= 0 || satirlar.isEmpty())
        co_return false;
    auto self = shared_from_this();
    Json rows = Json::array();
    for (const Json &row : satirlar)
        rows.push_back(row);
    std::function<QCoro::Task<ApiResponse>()> istek = [id, rows, dosyaAdi] {
        return KurumEgitimApiService::kurumTopluOgrenciEkle(id, rows, dosyaAdi);
    };
    auto gonderim = topluGonder(kOgrenci, std::move(istek));
    const std::optional<ApiResponse> r = co_await std::move(gonderim);
    if (!r)
        co_return false;
    if (!r->success) {
        hata(r->message);
        co_return false;
    }
    Guarded::start(loadKullanicilar());
    Guarded::start(loadGruplar());
    Guarded::start(loadIstatistikler());
    const qint64 basarili = ModelJson::safeInt(yanitUyesi(*r, "basarili"));
    const qint64 hatali = ModelJson::safeInt(yanitUyesi(*r, "hatali"));
    QString message = QString::number(basarili) + QStringLiteral(" öğrenci eklendi");
    if (hatali > 0)
        message += QStringLiteral(", %1 hatalı").arg(hatali);
    DanismanSnackbar::show(QStringLiteral("Tamamlandı ✅"), message, false, 4);
    co_return true;
}
