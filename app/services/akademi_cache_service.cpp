#include "akademi_cache_service.h"

#include "cache_json.h"
#include "kv_box.h"
#include "state_error.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"
#include "models/model_json.h"

namespace {
const QString kTextBox = QStringLiteral("nuvela_akademi_v1");
const QString kBinBox = QStringLiteral("nuvela_akademi_bin_v1");
const QString kAkademiCacheChannel = QStringLiteral("AKD_CACHE");
constexpr qint64 kListMaxAgeMs = 24LL * 3600 * 1000;
constexpr qint64 kPdfMaxAgeMs = 30LL * 24 * 3600 * 1000;
constexpr qint64 kMetaMaxAgeMs = 7LL * 24 * 3600 * 1000;

KvBox *textBox()
{
    return KvBox::find(kTextBox);
}

KvBox &writableAkademiBox()
{
    KvBox *b = textBox();
    if (!b)
        throw StateError("AkademiCacheService.init() çağrılmadı. main()'de await edin.");
    return *b;
}

// A stored object, or nothing when missing, empty or unreadable.
std::optional<Json> readObject(const QString &key, bool traceErrors)
{
    KvBox *b = textBox();
    const std::optional<QString> text = b ? b->text(key) : std::nullopt;
    if (!text || text->isEmpty())
        return std::nullopt;
    QString error;
    Json parsed = CacheJson::parse(*text, &error);
    if (parsed.is_discarded() && traceErrors)
        DevLog::write(
            kAkademiCacheChannel, QStringLiteral("🔴 ERR %1 parse: %2").arg(key, error), 900);
    if (!parsed.is_object())
        return std::nullopt;
    return parsed;
}

void writeObject(const QString &key, const Json &object)
{
    writableAkademiBox().putText(key, json::dumpString(object));
}

// Age in ms of a record's "updatedAt", or nothing when it does not parse.
std::optional<qint64> ageOf(const std::optional<Json> &record)
{
    if (!record)
        return std::nullopt;
    const QDateTime t = ModelJson::isoDateTime(json::stringAt(*record, "updatedAt"));
    if (!t.isValid())
        return std::nullopt;
    return Clock::nowMsecs() - t.toMSecsSinceEpoch();
}

QList<Json> readList(const QString &key)
{
    const std::optional<Json> envelope = readObject(key, true);
    return envelope ? CacheJson::objects(json::member(*envelope, "items")) : QList<Json>{};
}

// The time texts of a rewrite: createdAt kept from the old record.
Json stamped(Json record, const std::optional<Json> &previous)
{
    const std::string now = CacheJson::nowIsoText().toStdString();
    const Json &created = previous ? json::member(*previous, "createdAt") : Json();
    record["createdAt"] = created.is_null() ? Json(now) : created;
    record["updatedAt"] = now;
    return record;
}

void writeList(const QString &key, const QList<Json> &list)
{
    writableAkademiBox();
    Json items = Json::array();
    for (const Json &o : list)
        items.push_back(o);
    const Json envelope = stamped(Json::object(), readObject(key, false));
    const Json out{{"createdAt", envelope["createdAt"]},
                   {"updatedAt", envelope["updatedAt"]},
                   {"items", std::move(items)}};
    writeObject(key, out);
    DevLog::write(kAkademiCacheChannel,
                  QStringLiteral("💾 WRITE %1 (%2 kayıt) updatedAt=%3")
                      .arg(key)
                      .arg(list.size())
                      .arg(json::stringAt(out, "updatedAt")));
}

bool listFresh(const QString &key)
{
    const std::optional<qint64> age = ageOf(readObject(key, true));
    return age && *age < kListMaxAgeMs;
}

void removeKeys(const QStringList &keys)
{
    writableAkademiBox().remove(keys);
}

void removePrefix(const QString &prefix)
{
    KvBox &b = writableAkademiBox();
    b.remove(b.keysWithPrefix(prefix));
}

QString dersKey(qint64 id)
{
    return QStringLiteral("dersler_") + QString::number(id);
}
QString konuKey(qint64 id)
{
    return QStringLiteral("konular_") + QString::number(id);
}
QString icerikKey(qint64 konuId, const QString &tip)
{
    return QStringLiteral("icerikler_") + QString::number(konuId) + u'_'
           + (tip.isEmpty() ? QStringLiteral("all") : tip);
}
QString pdfMetaKey(qint64 id)
{
    return QStringLiteral("pdf_meta_") + QString::number(id);
}
QString pdfBinKey(qint64 id)
{
    return QStringLiteral("pdf_bin_") + QString::number(id);
}
QString videoMetaKey(qint64 id)
{
    return QStringLiteral("video_meta_") + QString::number(id);
}
QString ytMetaKey(const QString &id)
{
    return QStringLiteral("yt_meta_") + id;
}
const QString kSeviyeler = QStringLiteral("seviyeler");
} // namespace

void AkademiCacheService::init()
{
    if (textBox())
        return;
    KvBox &text = KvBox::open(kTextBox, KvBox::Kind::Text);
    KvBox &bin = KvBox::open(kBinBox, KvBox::Kind::Bytes);
    if (DevLog::enabled())
        DevLog::write(kAkademiCacheChannel,
                      QStringLiteral("AkademiCache init OK (json=%1, bin=%2)")
                          .arg(text.count())
                          .arg(bin.count()));
}

QList<Json> AkademiCacheService::getSeviyeler()
{
    return readList(kSeviyeler);
}
void AkademiCacheService::setSeviyeler(const QList<Json> &list)
{
    writeList(kSeviyeler, list);
}
bool AkademiCacheService::isSeviyelerFresh()
{
    return listFresh(kSeviyeler);
}
void AkademiCacheService::invalidateSeviyeler()
{
    removeKeys({kSeviyeler});
}
std::optional<QDateTime> AkademiCacheService::seviyelerUpdatedAt()
{
    const std::optional<Json> envelope = readObject(kSeviyeler, true);
    if (!envelope)
        return std::nullopt;
    const QDateTime t = ModelJson::isoDateTime(json::stringAt(*envelope, "updatedAt"));
    return t.isValid() ? std::optional<QDateTime>(t) : std::nullopt;
}

QList<Json> AkademiCacheService::getDersler(qint64 seviyeId)
{
    return readList(dersKey(seviyeId));
}
void AkademiCacheService::setDersler(qint64 seviyeId, const QList<Json> &list)
{
    writeList(dersKey(seviyeId), list);
}
bool AkademiCacheService::isDerslerFresh(qint64 seviyeId)
{
    return listFresh(dersKey(seviyeId));
}
void AkademiCacheService::invalidateDersler(qint64 seviyeId)
{
    removeKeys({dersKey(seviyeId)});
}
void AkademiCacheService::invalidateAllDersler()
{
    removePrefix(QStringLiteral("dersler_"));
}

QList<Json> AkademiCacheService::getKonular(qint64 dersId)
{
    return readList(konuKey(dersId));
}
void AkademiCacheService::setKonular(qint64 dersId, const QList<Json> &list)
{
    writeList(konuKey(dersId), list);
}
bool AkademiCacheService::isKonularFresh(qint64 dersId)
{
    return listFresh(konuKey(dersId));
}
void AkademiCacheService::invalidateKonular(qint64 dersId)
{
    removeKeys({konuKey(dersId)});
}
void AkademiCacheService::invalidateAllKonular()
{
    removePrefix(QStringLiteral("konular_"));
}

QList<Json> AkademiCacheService::getIcerikler(qint64 konuId, const QString &tip)
{
    return readList(icerikKey(konuId, tip));
}
void AkademiCacheService::setIcerikler(qint64 konuId, const QString &tip, const QList<Json> &list)
{
    writeList(icerikKey(konuId, tip), list);
}
bool AkademiCacheService::isIceriklerFresh(qint64 konuId, const QString &tip)
{
    return listFresh(icerikKey(konuId, tip));
}
void AkademiCacheService::invalidateIcerikler(qint64 konuId)
{
    removePrefix(QStringLiteral("icerikler_") + QString::number(konuId) + u'_');
}

std::optional<QByteArray> AkademiCacheService::getPdfBytes(qint64 icerikId, const QString &url)
{
    const std::optional<Json> record = readObject(pdfMetaKey(icerikId), true);
    if (!record || json::stringAt(*record, "url") != url)
        return std::nullopt;
    const std::optional<qint64> age = ageOf(record);
    if (!age || *age > kPdfMaxAgeMs)
        return std::nullopt;
    KvBox *bin = KvBox::find(kBinBox);
    return bin ? bin->bytes(pdfBinKey(icerikId)) : std::nullopt;
}

void AkademiCacheService::setPdfBytes(qint64 icerikId, const QByteArray &bytes, const QString &url)
{
    KvBox *bin = KvBox::find(kBinBox);
    if (!bin)
        return;
    bin->putBytes(pdfBinKey(icerikId), bytes);
    const Json record = stamped(Json{{"url", url.toStdString()}, {"boyut", bytes.size()}},
                                readObject(pdfMetaKey(icerikId), false));
    writeObject(pdfMetaKey(icerikId), record);
    DevLog::write(kAkademiCacheChannel,
                  QStringLiteral("💾 PDF %1 yazıldı (%2 KB)")
                      .arg(icerikId)
                      .arg(QString::number(double(bytes.size()) / 1024.0, 'f', 0)));
}

void AkademiCacheService::removePdfBytes(qint64 icerikId)
{
    writableAkademiBox();
    if (KvBox *bin = KvBox::find(kBinBox))
        bin->remove(pdfBinKey(icerikId));
    removeKeys({pdfMetaKey(icerikId)});
}

std::optional<Json> AkademiCacheService::getVideoMeta(qint64 icerikId)
{
    return readObject(videoMetaKey(icerikId), false);
}

void AkademiCacheService::setVideoMeta(qint64 icerikId,
                                       const QString &baslik,
                                       qint64 sureSaniye,
                                       const std::optional<QString> &thumbnailUrl)
{
    writableAkademiBox();
    const std::optional<Json> previous = readObject(videoMetaKey(icerikId), false);
    Json record = previous.value_or(Json::object());
    if (!baslik.isEmpty())
        record["baslik"] = baslik.toStdString();
    if (sureSaniye > 0)
        record["sureSaniye"] = sureSaniye;
    if (thumbnailUrl && !thumbnailUrl->isEmpty())
        record["thumbnailUrl"] = thumbnailUrl->toStdString();
    writeObject(videoMetaKey(icerikId), stamped(std::move(record), previous));
}

bool AkademiCacheService::isVideoMetaFresh(qint64 icerikId)
{
    const std::optional<qint64> age = ageOf(getVideoMeta(icerikId));
    return age && *age < kMetaMaxAgeMs;
}

std::optional<Json> AkademiCacheService::getYtMeta(const QString &videoId)
{
    return readObject(ytMetaKey(videoId), false);
}

void AkademiCacheService::setYtMeta(const QString &videoId, const QString &baslik)
{
    writableAkademiBox();
    const std::optional<Json> previous = getYtMeta(videoId);
    Json record = previous.value_or(Json::object());
    record["baslik"] = baslik.toStdString();
    writeObject(ytMetaKey(videoId), stamped(std::move(record), previous));
}

bool AkademiCacheService::isYtMetaFresh(const QString &videoId)
{
    const std::optional<qint64> age = ageOf(getYtMeta(videoId));
    return age && *age < kMetaMaxAgeMs;
}

void AkademiCacheService::invalidateIcerik(qint64 icerikId)
{
    removePdfBytes(icerikId);
    removeKeys({videoMetaKey(icerikId)});
}
