// The cache-first loads of the user lists: a decoded copy shown at once,
// then the change stamp asked, and the staff lists merged from their changes.
#include "kurum_kullanici_controller.h"

#include "core/logging/dev_log.h"
#include "services/api_services/kurum_api_service.h"
#include "services/cache_service.h"

#include <QCoroFuture>
#include <QFuture>
#include <QtConcurrentRun>

namespace {
// Loads lists by showing the cached copy first and asking the server only for what has changed.
// cacheFirstFetch serves any keyed answer: it decodes the stored text, applies it, compares the
// role's change stamp with the one saved beside the copy and fetches again when they differ.
// deltaSync does the same for a whole staff list, but merges just the changed rows and falls back
// to fullFetchAndCache when the counts disagree. After a suspension m_generation is compared with
// the value taken at the start, so an answer belonging to an earlier state is dropped.
const QString kKullanici = QStringLiteral("KULLANICI");
const QString kKcache = QStringLiteral("KCACHE");

void kullaniciTrace(const QString &channel, const QString &line, int level = 800)
{
    DevLog::write(channel, line, level);
}

QString kullaniciOrNullText(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}
} // namespace

// Builds an apply step that replaces the target's rows. The target is a function, so the reference
// is looked up when an answer arrives; an answer that was not an array leaves the old rows
// standing.
KurumKullaniciController::Apply
KurumKullaniciController::rowsInto(std::function<Rx<Rows> &()> target)
{
    return [target = std::move(target)](const Yuk &yuk) {
        if (yuk.liste)
            target() = yuk.rows;
    };
}

// Takes the payload by value so that rows can be moved out of it, and touches no member, which
// lets cacheFirstFetch run it on a worker. An empty array still sets liste, so it clears a shown
// list, whereas an object goes to json whole.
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
    // The text is made before the payload is moved away. tut stores that same text beside the
    // decoded rows, and cacheFirstFetch later compares it to see whether they still match the
    // cache.
    const QString text = json::dumpString(payload);
    CacheService::putString(key, text);
    return tut(key, text, cozumle(std::move(payload)));
}

std::shared_ptr<const KurumKullaniciController::Yuk> KurumKullaniciController::tut(
    const QString &key, const QString &text, std::shared_ptr<const Yuk> yuk)
{
    // Holds at most six decoded answers: a seventh key empties the table and is then its only
    // entry. Storing a known key again replaces that entry and clears nothing.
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

// Returns the role's change stamp, or nothing when the request fails or the stamp is null.
// cacheFirstFetch reads nothing as "may have changed" and fetches.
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
    // Without a role the active one is taken. A role that is not a staff role ends in the student
    // load.
    const QString role = rol.value_or(aktifRol());
    // A staff list under a filter reloads as filtered, never as the whole list.
    if (isPersonelRol(role) && filtreli(role))
        co_await loadPersonelListesi(role);
    else if (isPersonelRol(role))
        co_await deltaSync(role);
    else
        co_await loadFiltrelenmisOgrenciler();
}

// A role without staff state, such as the student role, counts as unfiltered.
bool KurumKullaniciController::filtreli(const QString &rol)
{
    const PersonelDurumu *d = personel(rol);
    return d
           && (d->grupFiltresi().has_value() || d->etiketFiltresi().has_value()
               || !d->arama().isEmpty());
}

// Guards the visible list: while a filter is on, the whole list must not replace the filtered
// rows. The callers still update the cache.
void KurumKullaniciController::tumListeyiGoster(const QString &rol, const Rows &rows)
{
    if (!filtreli(rol))
        rolListesi(rol) = rows;
}

QCoro::Task<bool> KurumKullaniciController::fullFetchAndCache(qint64 id, QString rol)
{
    // Keeps the controller alive while the coroutine is suspended; without it the members read
    // after the await could be gone.
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    kullaniciTrace(kKullanici, QStringLiteral("FULL-FETCH rol=%1").arg(rol));
    const ApiResponse r = co_await KurumApiService::kurumKullanicilari(id, rol);
    if (generation != m_generation || !r.success || !r.payload().is_array())
        co_return false;
    const Rows rows = objectRows(r.payload());
    tumListeyiGoster(rol, rows);
    CacheService::setList(id, rol, rows);
    // An answer without a stamp leaves the stored one as it was. With none stored at all, the next
    // deltaSync fetches the whole list again.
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
    // Counted per role, so a newer sync of one role does not overtake a sync of another.
    const quint64 token = ++m_tokens[tokenKey];
    const Rows cached = CacheService::getList(id, rol);
    const std::optional<QString> local = CacheService::getLocalMaxUpdated(id, rol);
    std::optional<Mesgul> mesgul;
    if (!cached.isEmpty()) {
        tumListeyiGoster(rol, cached);
        kullaniciTrace(kKullanici,
                       QStringLiteral("CACHE-FIRST rol=%1 (%2)").arg(rol).arg(cached.size()));
    } else {
        kullaniciTrace(kKullanici, QStringLiteral("CACHE-MISS rol=%1").arg(rol));
        mesgul.emplace(this);
    }
    // Both the rows and their stamp are needed to ask for changes alone: with no rows there is
    // nothing to merge into, and with no stamp no point to count changes from.
    if (cached.isEmpty() || !local) {
        co_await fullFetchAndCache(id, rol);
    } else {
        kullaniciTrace(kKullanici, QStringLiteral("META-CHECK rol=%1 local=%2").arg(rol, *local));
        const ApiResponse meta = co_await KurumApiService::kurumKullanicilariMeta(id, rol);
        const Json &data = meta.payload();
        // If the stamp request fails, the cached rows shown above simply stay.
        if (generation == m_generation && meta.success && data.is_object()) {
            const Json &stampJson = json::member(data, "max_updated_at");
            // A null stamp becomes an empty text, which rules out the merge below and leaves the
            // decision to the row count.
            const QString server = stampJson.is_null() ? QString() : json::toString(stampJson);
            const Json &countJson = json::member(data, "count");
            // The count may come as a number or as text, so 12 and "12" both give 12.
            const qint64 count = countJson.is_number_integer()
                                     ? countJson.get<qint64>()
                                     : json::toString(countJson).toLongLong();
            // Tested before the stamps, because an emptied list has no rows to merge: the shown
            // list and the cached copy are both cleared.
            if (count == 0) {
                kullaniciTrace(kKullanici, QStringLiteral("SERVER-EMPTY rol=%1").arg(rol));
                tumListeyiGoster(rol, Rows());
                CacheService::invalidate(id, rol);
            } else if (!server.isEmpty() && server != *local) {
                // The stamps differ, so only the rows changed since the local stamp are requested.
                co_await deltaBirlestir(id, rol, *local, server, count, token);
            } else if (count == cached.size()) {
                kullaniciTrace(kKullanici,
                               QStringLiteral("NO-CHANGE rol=%1 stamp=%2 count=%3")
                                   .arg(rol, server)
                                   .arg(count));
            } else {
                kullaniciTrace(kKullanici,
                               QStringLiteral("COUNT-MISMATCH rol=%1 %2/%3")
                                   .arg(rol)
                                   .arg(cached.size())
                                   .arg(count));
                // Equal stamps do not prove equal lists: with 40 rows cached and a count of 39 a
                // row has gone that no change list was asked about, so the whole list is fetched.
                co_await fullFetchAndCache(id, rol);
            }
        }
    }
}

// The changes since `local` merged into the cached copy, which is fetched
// whole when the merged rows do not add up to the server's count.
QCoro::Task<> KurumKullaniciController::deltaBirlestir(
    qint64 id, QString rol, QString local, QString server, qint64 count, quint64 token)
{
    // deltaSync awaits this coroutine and holds the controller meanwhile, so no extra hold is
    // taken here.
    const quint64 generation = m_generation;
    const QString tokenKey = QStringLiteral("delta_") + rol;
    kullaniciTrace(kKullanici,
                   QStringLiteral("DELTA-FETCH rol=%1 local=%2 server=%3").arg(rol, local, server));
    const ApiResponse delta = co_await KurumApiService::kurumKullanicilariDelta(id, local, rol);
    if (generation == m_generation && delta.success && delta.payload().is_array()) {
        const Rows changes = objectRows(delta.payload());
        kullaniciTrace(kKullanici,
                       QStringLiteral("DELTA-MERGE rol=%1 (%2)").arg(rol).arg(changes.size()));
        // Decoding, merging and encoding the copy run on a worker; only
        // the newest load of this institution writes the result.
        QFuture<CacheService::MergedList> merging
            = QtConcurrent::run([stored = CacheService::listText(id, rol), changes] {
                  return CacheService::mergeItems(stored, changes);
              });
        const CacheService::MergedList merged = co_await merging;
        // Checked again after the worker: if a second sync of the role has begun, its token is
        // higher and this older merge must not overwrite the cache or the list.
        if (generation != m_generation || token != m_tokens.value(tokenKey))
            co_return;
        CacheService::writeMerged(id, rol, merged);
        tumListeyiGoster(rol, merged.rows);
        // The stamp moves on only once the merged rows are written, so a merge dropped above is
        // asked for again from the old stamp.
        CacheService::setLocalMaxUpdated(id, rol, server);
        // A merge that adds up to 41 rows against a count of 40 still holds a row the server no
        // longer counts, so the list is taken whole.
        if (merged.rows.size() != count) {
            kullaniciTrace(kKullanici,
                           QStringLiteral("POST-DELTA-MISMATCH rol=%1 %2/%3")
                               .arg(rol)
                               .arg(merged.rows.size())
                               .arg(count));
            co_await fullFetchAndCache(id, rol);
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
    // The marker holds the stamp under which the copy was saved. Removing it, as eskit does, makes
    // the copy stale without losing it.
    const QString markerKey = key + QStringLiteral("__metaSeen");
    bool hasCopy = false;
    if (const std::optional<QString> text = CacheService::getString(key);
        text && !text->isEmpty()) {
        // Held here: applying may start loads that change the kept copies.
        std::shared_ptr<const Yuk> kopya;
        // The decoded copy is reused only if its text equals the cached text; if something else
        // rewrote the entry, it is decoded afresh.
        if (auto kept = m_cozulmus.constFind(key);
            kept != m_cozulmus.cend() && kept->text == *text) {
            kopya = kept->yuk;
        } else if (text->size() < kWorkerDecodeChars) {
            // Short texts are decoded right here, so their rows are applied before the first
            // suspension.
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
        // Unreadable text leaves hasCopy false, and the load goes on as if nothing had been
        // cached.
        if (!kopya->liste && kopya->json.is_discarded()) {
            kullaniciTrace(
                kKcache, QStringLiteral("PARSE [%1] %2 geçersiz JSON").arg(label, key), 900);
        } else {
            apply(*kopya);
            hasCopy = true;
            kullaniciTrace(kKcache, QStringLiteral("HIT [%1] %2").arg(label, key));
        }
    }
    if (hasCopy) {
        const std::optional<QString> seen = CacheService::getString(markerKey);
        const std::optional<QString> stamp = co_await userRoleMeta(id, metaRol);
        if (generation != m_generation)
            co_return false;
        // The copy counts as current only when a non-empty stamp equals the saved one. With no
        // marker, or after a failed stamp request, the rows are fetched.
        if (stamp && !stamp->isEmpty() && stamp == seen) {
            kullaniciTrace(kKcache, QStringLiteral("NO-CHG [%1] %2").arg(label, key));
            co_return true;
        }
        kullaniciTrace(kKcache,
                       QStringLiteral("STALE [%1] %2 → %3")
                           .arg(label, kullaniciOrNullText(seen), kullaniciOrNullText(stamp)));
        const ApiResponse r = co_await fetch();
        // r.data must be present because yanitiSakla reads it when the payload is null. On a
        // failure the copy already applied stays on screen, though the result is false.
        if (generation != m_generation || !r.success || !r.data)
            co_return false;
        const std::shared_ptr<const Yuk> saved = yanitiSakla(key, markerKey, r, stamp);
        kullaniciTrace(kKcache,
                       QStringLiteral("SAVED [%1] %2").arg(label, kullaniciOrNullText(stamp)));
        apply(*saved);
        co_return true;
    }
    kullaniciTrace(kKcache, QStringLiteral("MISS [%1] %2").arg(label, key));
    // The stamp before the rows: a change made in between is fetched next time.
    const std::optional<QString> stamp = co_await userRoleMeta(id, metaRol);
    const ApiResponse r = co_await fetch();
    // One check covers both awaits, since nothing is stored or applied between them.
    if (generation != m_generation || !r.success || !r.data)
        co_return false;
    const std::shared_ptr<const Yuk> saved = yanitiSakla(key, markerKey, r, stamp);
    apply(*saved);
    co_return true;
}

std::shared_ptr<const KurumKullaniciController::Yuk>
KurumKullaniciController::yanitiSakla(const QString &key,
                                      const QString &markerKey,
                                      const ApiResponse &r,
                                      const std::optional<QString> &stamp)
{
    // An answer without a payload is stored as its whole body, so services that do not wrap their
    // data work too.
    const std::shared_ptr<const Yuk> saved
        = sakla(key, r.payload().is_null() ? *r.data : r.payload());
    // Written after the rows, and only with a real stamp. Without one an earlier marker stays, and
    // a first copy has none, so the next load fetches again.
    if (stamp && !stamp->isEmpty())
        CacheService::putString(markerKey, *stamp);
    return saved;
}

QCoro::Task<> KurumKullaniciController::plainLoad(QCoro::Task<ApiResponse> request,
                                                  Rx<Rows> &target)
{
    auto self = shared_from_this();
    const quint64 generation = m_generation;
    // The caller has already created the request; this only waits for it. A failure or an answer
    // that is not an array leaves the target unchanged.
    const ApiResponse r = co_await std::move(request);
    if (generation == m_generation && r.success && r.payload().is_array())
        target = objectRows(r.payload());
}
