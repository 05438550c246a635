// The stored lists of the key-value boxes and the per-user cache's delta
// merge. Input: the stored text up to the first NUL byte (written under every
// key the caches use), then the JSON of the delta records merged into it.
#include "support/fuzz_support.h"

#include "core/json.h"
#include "services/akademi_cache_service.h"
#include "services/cache_json.h"
#include "services/cache_service.h"
#include "services/dudi_cache_service.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"

#include <QDir>

#include <cstdlib>

namespace {
// Puts one text under the keys the caches read and then runs their readers and writers over it.
// storeOnce lets the caches make their own keys at start; g_keys remembers them per box, and each
// input overwrites them through KvBox, beneath the caches' setters. The delta is merged both into
// lists parsed directly and into those held in the boxes. No result is compared, so a finding is a
// crash, a hang or an exception that escapes.
const QStringList kBoxes = {QStringLiteral("nuvela_kv_v2"),
                            QStringLiteral("nuvela_cache_v1"),
                            QStringLiteral("nuvela_dudi_v1"),
                            QStringLiteral("nuvela_akademi_v1")};
const QString kRol = QStringLiteral("ogrenci");
const QString kKurumList = QStringLiteral("ogrenciler");

// Every key the caches write for one user, kurum and record of id 1.
QHash<QString, QStringList> g_keys;

void storeOnce()
{
    // User 7, kurum 3 and id 1 come back in the calls made for each input. Change one here alone
    // and those calls would look under a key that never received the fuzzed text.
    const QList<Json> one{Json{{"id", 1}, {"updated_at", "2024-01-01 10:00:00"}}};
    for (const char *kind : {"bildirim", "mesaj", "sohbet", "randevu"})
        NvCache::setList(QLatin1String(kind), kRol, 7, one);
    CacheService::setList(3, kKurumList, one);
    CacheService::setLocalMaxUpdated(3, kKurumList, QStringLiteral("2024-01-01 10:00:00"));
    CacheService::markFetch(3, kKurumList);
    CacheService::setMap(3, kKurumList, Json{{"a", 1}});
    AkademiCacheService::setSeviyeler(one);
    AkademiCacheService::setDersler(1, one);
    AkademiCacheService::setKonular(1, one);
    AkademiCacheService::setIcerikler(1, QStringLiteral("video"), one);
    AkademiCacheService::setVideoMeta(1, QStringLiteral("v"), 10, QString());
    AkademiCacheService::setYtMeta(QStringLiteral("x"), QStringLiteral("v"));
    // An empty list is enough: the call is made for its key, and the value is overwritten by each
    // input.
    DudiCacheService::setKartlar({});
    DudiCacheService::setPdfler(1, {});
    // Runs after all the setters. A newly cached kind needs its setter call above, or its key is
    // not in g_keys and its reader does not meet the input. find() is dereferenced unchecked, so
    // each name in kBoxes must belong to a box the init calls opened.
    for (const QString &name : kBoxes)
        g_keys.insert(name, KvBox::find(name)->keys());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::init();
    // Set before the init calls, so the boxes they open lie in the fuzzer's work folder.
    KvBox::setFolder(FuzzSupport::workDir() + QStringLiteral("/boxes"));
    NvCache::init();
    CacheService::init();
    AkademiCacheService::init();
    DudiCacheService::init();
    storeOnce();
    // Registered last, so the boxes close before Qt's SQL connections go at exit.
    std::atexit([] { KvBox::closeAll(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    // With [{"id":1}], a NUL and [{"id":2}], the first list is what the boxes hold and the second
    // is the delta.
    const QString stored = QString::fromUtf8(in.until('\0'));
    const QList<Json> delta = CacheJson::objects(json::parse(QByteArrayView(in.rest())));

    // Overwriting the keys also wipes what the previous input's upserts and removals left under
    // them, so a finding does not hang on the inputs before it.
    for (auto it = g_keys.cbegin(); it != g_keys.cend(); ++it) {
        KvBox *box = KvBox::find(it.key());
        for (const QString &key : it.value())
            box->putText(key, stored);
    }

    QString error;
    // Parsed here as well, so the merge functions get the input's records directly, whatever
    // reading through a box does to them.
    const QList<Json> cached = CacheJson::objects(CacheJson::parse(stored, &error));
    (void)NvCache::merged(QStringLiteral("mesaj"), cached, delta);
    (void)NvCache::merged(QStringLiteral("sohbet"), cached, delta);
    (void)NvCache::newestTimestamp(cached);

    (void)NvCache::getList(QStringLiteral("mesaj"), kRol, 7);
    (void)NvCache::lastUpdatedAt(QStringLiteral("mesaj"), kRol, 7);
    (void)NvCache::upsertMany(QStringLiteral("sohbet"), kRol, 7, delta);
    // Each kind serves a different step, so no write replaces raw text another step still needs:
    // mesaj is read, sohbet takes the delta, randevu loses id 1 and bildirim is marked.
    NvCache::removeItem(QStringLiteral("randevu"), kRol, 7, 1);
    // The notification changes as the controller makes them: on the stored list, then stored.
    QList<Json> bildirimler = NvCache::getList(QStringLiteral("bildirim"), kRol, 7);
    // Taken once, so the three marking calls share one time. The call without a filter comes last;
    // put first, it would leave the narrower ones little to mark.
    const QString simdi = CacheJson::nowIsoText();
    (void)NvCache::markReadIn(bildirimler, 1, simdi);
    (void)NvCache::markAllReadIn(bildirimler, simdi, Json(1), QStringLiteral("tip"));
    (void)NvCache::markAllReadIn(bildirimler, simdi);
    (void)NvCache::removeFrom(QStringLiteral("bildirim"), bildirimler, 2);
    // The list is moved away here, so this has to stay its last use.
    NvCache::putMerge(QStringLiteral("bildirim"), kRol, 7, NvCache::ofList(std::move(bildirimler)));

    (void)CacheService::getList(3, kKurumList);
    (void)CacheService::getLocalMaxUpdated(3, kKurumList);
    (void)CacheService::lastFetch(3, kKurumList);
    (void)CacheService::isFresh(3, kKurumList);
    (void)CacheService::getMap(3, kKurumList);
    // The reads come before this loop because an upsert may rewrite the raw text. Records go in
    // one at a time, so two in the delta with the same id meet in the stored list.
    for (const Json &record : delta)
        CacheService::upsertItem(3, kKurumList, record);
    // Works on the list the upserts left, or on the raw input when the delta is empty.
    CacheService::removeItem(3, kKurumList, 1);

    (void)AkademiCacheService::getSeviyeler();
    (void)AkademiCacheService::isSeviyelerFresh();
    (void)AkademiCacheService::seviyelerUpdatedAt();
    (void)AkademiCacheService::getDersler(1);
    (void)AkademiCacheService::getKonular(1);
    (void)AkademiCacheService::getIcerikler(1, QStringLiteral("video"));
    (void)AkademiCacheService::isIceriklerFresh(1, QStringLiteral("video"));
    (void)AkademiCacheService::getVideoMeta(1);
    (void)AkademiCacheService::isVideoMetaFresh(1);
    (void)AkademiCacheService::getYtMeta(QStringLiteral("x"));

    (void)DudiCacheService::getKartlar();
    (void)DudiCacheService::kartlarFresh();
    (void)DudiCacheService::getPdfler(1);
    (void)DudiCacheService::pdflerFresh(1);
    return 0;
}
