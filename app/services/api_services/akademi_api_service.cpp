/*
 * Reads the academy's levels, subjects, topics and content through a local cache and sends changes
 * to one endpoint. The public methods are plain functions: they build an address or body and
 * return the task of a helper coroutine. Those helpers take their parameters by value, because a
 * caller's references may be gone when the reply arrives. List reads go from fresh cache to
 * request to stored copy, with the old copy as the fallback. Creates and deletes drop the affected
 * cache entries only after the service has confirmed the change.
 */
#include "akademi_api_service.h"

#include "api_call.h"
#include "api_records.h"
#include "services/akademi_cache_service.h"

using namespace ApiCall;
using namespace ApiRecords;
using Cache = AkademiCacheService;

namespace {
const QString kAkademi = QStringLiteral("akademi/akademi.php");

// Levels, subjects and topics: the cached list while fresh, else the
// service's list (written to the cache), else the cached list again.
template<typename Record>
QCoro::Task<QList<Record>> cacheFirst(bool force, std::function<bool()> fresh,
                                      std::function<QList<Json>()> cached,
                                      std::function<void(const QList<Json> &)> store,
                                      QString url, std::string member,
                                      AkademiApiService::Refresh<Record> refresh)
{
    // force skips only this freshness test. If the forced request then fails, the caller still
    // gets the cached list, not an empty one.
    if (!force && fresh())
        co_return records<Record>(cached());
    // Copied before the request is awaited, so the fallback is the list as it stood at the start,
    // even if the entry is dropped or replaced during the wait.
    const QList<Json> stale = cached();
    const ApiResponse r = co_await ApiBase::get(url);
    if (!r.success)
        co_return records<Record>(stale);
    const QList<Record> list = records<Record>(objectsOf(r, member));
    // The cache receives each record's toJson() form rather than the service's own objects, so a
    // field the record does not write back is lost on the next cached read.
    QList<Json> form;
    for (const Record &record : list)
        form.append(record.toJson());
    touchCache([&] { store(form); });
    // Only a successful request gets here. The fresh path and the fallback return earlier without
    // calling refresh, so it cannot serve as a signal that loading has ended.
    if (refresh)
        refresh(list);
    co_return list;
}

// The body and the callback live in the coroutine's frame until the reply is in. Without a new id
// the cached lists stay as they are, since nothing is known to have been added.
QCoro::Task<std::optional<qint64>> create(Json body, std::function<void()> invalidate)
{
    const ApiResponse r = co_await ApiBase::post(url(kAkademi), body);
    const std::optional<qint64> id = newId(r);
    if (id)
        touchCache(invalidate);
    co_return id;
}
} // namespace

QCoro::Task<QList<AkademiSeviye>> AkademiApiService::seviyeler(bool force)
{
    // The empty last argument is a Refresh that tests false, so levels are loaded without a
    // callback.
    return cacheFirst<AkademiSeviye>(
        force, &Cache::isSeviyelerFresh, &Cache::getSeviyeler, &Cache::setSeviyeler,
        action(kAkademi, "seviyeler"), "seviyeler", {});
}

QCoro::Task<QList<AkademiDers>> AkademiApiService::dersler(qint64 seviyeId, bool force,
                                                           Refresh<AkademiDers> refreshFromNetwork)
{
    // The lambdas capture seviyeId by value because the store runs after the request, when this
    // function has long returned.
    return cacheFirst<AkademiDers>(
        force, [seviyeId] { return Cache::isDerslerFresh(seviyeId); },
        [seviyeId] { return Cache::getDersler(seviyeId); },
        [seviyeId](const QList<Json> &l) { Cache::setDersler(seviyeId, l); },
        action(kAkademi, "dersler").add("seviye_id", seviyeId), "dersler",
        std::move(refreshFromNetwork));
}

QCoro::Task<QList<AkademiKonu>> AkademiApiService::konular(qint64 dersId, bool force,
                                                           Refresh<AkademiKonu> refreshFromNetwork)
{
    return cacheFirst<AkademiKonu>(
        force, [dersId] { return Cache::isKonularFresh(dersId); },
        [dersId] { return Cache::getKonular(dersId); },
        [dersId](const QList<Json> &l) { Cache::setKonular(dersId, l); },
        action(kAkademi, "konular").add("ders_id", dersId), "konular",
        std::move(refreshFromNetwork));
}

namespace {
// Cache entries are keyed by topic and type, not by student. The same copy therefore serves every
// student and must not hold anyone's progress.
QCoro::Task<QList<AkademiIcerik>> loadIcerikler(bool force, qint64 konuId,
                                                std::optional<qint64> ogrenciId, QString tip)
{
    // A fresh copy is returned even when ogrenciId is given, and it has no progress in it. A
    // caller that needs the progress passes force or uses ilerlemeliIcerikler.
    if (!force && Cache::isIceriklerFresh(konuId, tip))
        co_return records<AkademiIcerik>(Cache::getIcerikler(konuId, tip));
    // Topic 7 with an empty tip and student 3 adds konu_id=7 and ogrenci_id=3 but no tip. The 0 in
    // value_or only fills the argument when there is no student; the condition then keeps it out
    // of the address.
    const ApiResponse r = co_await ApiBase::get(action(kAkademi, "icerikler")
                                                    .add("konu_id", konuId)
                                                    .addIf(!tip.isEmpty(), "tip", tip)
                                                    .addIf(ogrenciId.has_value(), "ogrenci_id",
                                                           ogrenciId.value_or(0)));
    if (!r.success)
        co_return records<AkademiIcerik>(Cache::getIcerikler(konuId, tip));
    const QList<Json> items = objectsOf(r, "icerikler");
    // Works on a second list, so the progress is removed from what is stored while the caller
    // still gets it in items.
    QList<Json> withoutProgress = items;
    for (Json &item : withoutProgress)
        item.erase("ilerleme");
    touchCache([&] { Cache::setIcerikler(konuId, tip, withoutProgress); });
    co_return records<AkademiIcerik>(items);
}
// Neither reads nor writes the cache, and sends no tip, so the request is not narrowed to one
// content type. An empty list means a topic without items, which a failed request must not look
// like.
QCoro::Task<std::optional<QList<AkademiIcerik>>> loadIlerlemeler(qint64 konuId, qint64 ogrenciId)
{
    const ApiResponse r = co_await ApiBase::get(
        action(kAkademi, "icerikler").add("konu_id", konuId).add("ogrenci_id", ogrenciId));
    if (!r.success)
        co_return std::nullopt;
    co_return records<AkademiIcerik>(objectsOf(r, "icerikler"));
}
} // namespace

QCoro::Task<std::optional<QList<AkademiIcerik>>>
AkademiApiService::ilerlemeliIcerikler(qint64 konuId, qint64 ogrenciId)
{
    return loadIlerlemeler(konuId, ogrenciId);
}

QCoro::Task<QList<AkademiIcerik>> AkademiApiService::icerikler(bool force, qint64 konuId,
                                                               std::optional<qint64> ogrenciId,
                                                               const QString &tip)
{
    // tip is copied into the helper's by-value parameter during this call, so the caller's string
    // need not outlive the request.
    return loadIcerikler(force, konuId, ogrenciId, tip);
}

// Answers at once from the cache, with no freshness test and no request, so the list may be out of
// date. The three readers below do the same.
QList<AkademiSeviye> AkademiApiService::seviyelerCache()
{
    return records<AkademiSeviye>(Cache::getSeviyeler());
}

QList<AkademiDers> AkademiApiService::derslerCache(qint64 seviyeId)
{
    return records<AkademiDers>(Cache::getDersler(seviyeId));
}

QList<AkademiKonu> AkademiApiService::konularCache(qint64 dersId)
{
    return records<AkademiKonu>(Cache::getKonular(dersId));
}

QList<AkademiIcerik> AkademiApiService::iceriklerCache(qint64 konuId, const QString &tip)
{
    return records<AkademiIcerik>(Cache::getIcerikler(konuId, tip));
}

QCoro::Task<std::optional<qint64>> AkademiApiService::seviyeOlustur(const QString &ad, int sira)
{
    return create(body("seviye_olustur", {{"ad", ad}, {"sira", sira}}), &Cache::invalidateSeviyeler);
}

QCoro::Task<std::optional<qint64>> AkademiApiService::dersOlustur(const QString &ad, qint64 seviyeId)
{
    // Only the subject list of this level is dropped; the lists of other levels stay cached.
    // konuOlustur does the same for the topics of one subject.
    return create(body("ders_olustur", {{"ad", ad}, {"seviye_id", seviyeId}, {"sira", 0}}),
                  [seviyeId] { Cache::invalidateDersler(seviyeId); });
}

QCoro::Task<std::optional<qint64>> AkademiApiService::konuOlustur(const QString &ad, qint64 dersId)
{
    return create(body("konu_olustur", {{"ad", ad}, {"ders_id", dersId}, {"sira", 0}}),
                  [dersId] { Cache::invalidateKonular(dersId); });
}

QCoro::Task<std::optional<qint64>> AkademiApiService::icerikOlustur(const YeniIcerik &c)
{
    Json b = body("icerik_olustur",
                  {{"konu_id", c.konuId}, {"tip", AkademiKod::kod(c.tip)}, {"baslik", c.baslik}});
    // value_or is needed because the argument is evaluated even when the condition is false;
    // reading an empty optional directly would be undefined.
    ApiBody::putIf(b, c.aciklama.has_value(), "aciklama", c.aciklama.value_or(QString()));
    ApiBody::put(b, "yukleyen_rol", AkademiKod::kod(c.yukleyenRol));
    ApiBody::put(b, "yukleyen_id", c.yukleyenId);
    ApiBody::put(b, "yukleyen_ad", c.yukleyenAd);
    // The two branches send different fields: a video has a source, addresses and a length, while
    // any other type has a PDF address and a page count of 0. Addresses set for the other branch
    // are ignored.
    if (c.tip == AkademiTip::video) {
        ApiBody::put(b, "video_kaynak",
                     AkademiKod::kod(c.videoKaynak.value_or(AkademiVideoKaynak::youtube)));
        ApiBody::putIf(b, c.youtubeUrl.has_value(), "youtube_url", c.youtubeUrl.value_or(QString()));
        ApiBody::putIf(b, c.dosyaUrl.has_value(), "dosya_url", c.dosyaUrl.value_or(QString()));
        ApiBody::put(b, "sure_saniye", c.sureSaniye);
    } else {
        ApiBody::putIf(b, c.pdfUrl.has_value(), "pdf_url", c.pdfUrl.value_or(QString()));
        ApiBody::put(b, "sayfa_sayisi", 0);
    }
    // A size of 0, the field's default, is left out instead of being sent as a real size.
    ApiBody::putIf(b, c.dosyaBoyutu > 0, "dosya_boyutu", c.dosyaBoyutu);
    // Copied out because the callback runs after the reply, when the reference c may no longer be
    // valid.
    const qint64 konuId = c.konuId;
    // The new item names only its topic, so the subject and level above it cannot be singled out;
    // all subject and topic lists are dropped with the levels.
    return create(b, [konuId] {
        Cache::invalidateSeviyeler();
        Cache::invalidateAllDersler();
        Cache::invalidateAllKonular();
        Cache::invalidateIcerikler(konuId);
    });
}

namespace {
// Only the item's id is known after a delete, not its topic, so the item is dropped by id and the
// lists above it as a whole. A failed delete leaves the cache untouched.
QCoro::Task<bool> afterDelete(QCoro::Task<ApiResponse> call, qint64 id)
{
    const ApiResponse r = co_await std::move(call);
    if (r.success) {
        touchCache([id] {
            Cache::invalidateIcerik(id);
            Cache::invalidateSeviyeler();
            Cache::invalidateAllDersler();
            Cache::invalidateAllKonular();
        });
    }
    co_return r.success;
}

// A failed upload gives a size of 0 and no url. Callers should test url, because a successful
// reply with a null url leaves it empty as well.
QCoro::Task<AkademiApiService::YuklemeSonucu> uploadResult(QCoro::Task<ApiResponse> call)
{
    const ApiResponse r = co_await std::move(call);
    AkademiApiService::YuklemeSonucu out;
    if (!r.success)
        co_return out;
    out.boyut = json::toInt(r.member("dosya_boyutu"));
    if (!r.member("url").is_null())
        out.url = json::toString(r.member("url"));
    co_return out;
}

QCoro::Task<std::optional<QList<AkademiIcerik>>> uploaderItems(qint64 yukleyenId,
                                                               AkademiYukleyenRol rol)
{
    const ApiResponse r = co_await ApiBase::get(action(kAkademi, "yukleyen_icerikleri")
                                                    .add("rol", AkademiKod::kod(rol))
                                                    .add("id", yukleyenId));
    if (!r.success)
        co_return std::nullopt;
    co_return records<AkademiIcerik>(objectsOf(r, "icerikler"));
}

QCoro::Task<AkademiOgrenciIstatistik> studentStats(qint64 ogrenciId)
{
    const ApiResponse r =
        co_await ApiBase::get(action(kAkademi, "ogrenci_izleme").add("ogrenci_id", ogrenciId));
    // Both tests are needed: a successful reply may carry no data, and dereferencing it would be
    // undefined. Either case gives default statistics, so the caller cannot tell a failure from an
    // empty result.
    co_return r.success && r.data ? AkademiOgrenciIstatistik::fromJson(*r.data)
                                  : AkademiOgrenciIstatistik{};
}
} // namespace

QCoro::Task<bool> AkademiApiService::icerikSil(qint64 id)
{
    return afterDelete(
        ApiBase::del(url(kAkademi), ApiBody::of({{"action", "icerik_sil"}, {"id", id}})), id);
}

QCoro::Task<AkademiApiService::YuklemeSonucu> AkademiApiService::dosyaYukle(
    const QString &fileName, const QString &filePath, AkademiTip tip, ApiUploadProgress progress)
{
    // The action goes into the form fields as well as the address.
    return uploadResult(
        upload(action(kAkademi, "icerik_dosya_yukle"),
               {{"tip", AkademiKod::kod(tip)}, {"action", "icerik_dosya_yukle"}},
               filePath,
               fileName,
               QStringLiteral("file"),
               tip == AkademiTip::video ? std::chrono::seconds(900) : std::chrono::seconds(300),
               std::move(progress)));
}

QCoro::Task<std::optional<QList<AkademiIcerik>>>
AkademiApiService::yukleyenIcerikleri(qint64 yukleyenId, AkademiYukleyenRol rol)
{
    return uploaderItems(yukleyenId, rol);
}

QCoro::Task<ApiResponse> AkademiApiService::izlemeKaydet(qint64 icerikId, qint64 izlenenSaniye,
                                                         qint64 ogrenciId, bool tamamlandi)
{
    // No cache entry is dropped, since the cached items hold no progress that this call could make
    // outdated.
    return post(kAkademi, "izleme_kaydet", {{"ogrenci_id", ogrenciId},
                                            {"icerik_id", icerikId},
                                            {"izlenen_saniye", izlenenSaniye},
                                            {"son_konum_saniye", 0},
                                            {"tamamlandi", tamamlandi}});
}

QCoro::Task<ApiResponse> AkademiApiService::tamamlandi(qint64 icerikId, qint64 ogrenciId)
{
    return post(kAkademi, "tamamlandi", {{"ogrenci_id", ogrenciId}, {"icerik_id", icerikId}});
}

QCoro::Task<AkademiOgrenciIstatistik> AkademiApiService::ogrenciIstatistik(qint64 ogrenciId)
{
    return studentStats(ogrenciId);
}
