#include "dudi_cache_service.h"

#include "cache_json.h"
#include "kv_box.h"
#include "state_error.h"

#include "core/clock.h"
#include "core/logging/dev_log.h"

namespace {
const QString kDudiBox = QStringLiteral("nuvela_dudi_v1");
const QString kDudiCacheChannel = QStringLiteral("DUDI_CACHE");

KvBox &writableDudiBox()
{
    KvBox *b = KvBox::find(kDudiBox);
    if (!b)
        throw StateError("DudiCacheService.init() çağrılmadı.");
    return *b;
}

QString kartKey(const QString &sayfa)
{
    return QStringLiteral("kart_list_") + sayfa;
}

QString pdfKey(qint64 kartId)
{
    return QStringLiteral("pdf_list_") + QString::number(kartId);
}

QString fetchedKey(const QString &listKey)
{
    return listKey + QStringLiteral("_fetched");
}

template<typename T>
QList<T> readList(const QString &key, const char *what)
{
    KvBox *b = KvBox::find(kDudiBox);
    const std::optional<QString> text = b ? b->text(key) : std::nullopt;
    if (!text || text->isEmpty())
        return {};
    QString error;
    const Json parsed = CacheJson::parse(*text, &error);
    if (parsed.is_discarded()) {
        DevLog::write(kDudiCacheChannel,
                      QStringLiteral("🔴 %1 parse hata: %2").arg(QLatin1String(what), error),
                      900);
        return {};
    }
    QList<T> out;
    for (const Json &o : CacheJson::objects(parsed))
        out.append(T::fromJson(o));
    return out;
}

template<typename T>
void writeList(const QString &key, const QList<T> &list)
{
    KvBox &b = writableDudiBox();
    Json array = Json::array();
    for (const T &item : list)
        array.push_back(item.toJson());
    b.putText(key, json::dumpString(array));
    b.putText(fetchedKey(key), QString::number(Clock::nowMsecs()));
}

bool storedRecently(const QString &key)
{
    KvBox *b = KvBox::find(kDudiBox);
    const std::optional<QString> text = b ? b->text(fetchedKey(key)) : std::nullopt;
    if (!text)
        return false;
    bool ok = false;
    const qint64 ms = text->toLongLong(&ok);
    return ok && Clock::nowMsecs() - ms <= DudiCacheService::freshnessMsecs;
}
} // namespace

void DudiCacheService::init()
{
    if (KvBox::find(kDudiBox))
        return;
    KvBox &b = KvBox::open(kDudiBox, KvBox::Kind::Text);
    if (DevLog::enabled())
        DevLog::write(kDudiCacheChannel,
                      QStringLiteral("DudiCacheService init OK (entries=%1)").arg(b.count()));
}

QList<DudiKart> DudiCacheService::getKartlar()
{
    return readList<DudiKart>(kartKey(sayfaKod), "kart");
}

void DudiCacheService::setKartlar(const QList<DudiKart> &kartlar)
{
    writeList(kartKey(sayfaKod), kartlar);
    DevLog::write(
        kDudiCacheChannel,
        QStringLiteral("💾 KART WRITE sayfa=%1 (%2 kayıt)").arg(sayfaKod).arg(kartlar.size()));
}

bool DudiCacheService::kartlarFresh()
{
    return storedRecently(kartKey(sayfaKod)) && !getKartlar().isEmpty();
}

void DudiCacheService::invalidateKartlar(const QString &sayfa)
{
    writableDudiBox().remove(QStringList{kartKey(sayfa), fetchedKey(kartKey(sayfa))});
}

QList<DudiPdf> DudiCacheService::getPdfler(qint64 kartId)
{
    return readList<DudiPdf>(pdfKey(kartId), "pdf");
}

void DudiCacheService::setPdfler(qint64 kartId, const QList<DudiPdf> &pdfler)
{
    writeList(pdfKey(kartId), pdfler);
    DevLog::write(kDudiCacheChannel,
                  QStringLiteral("💾 PDF WRITE kart=%1 (%2 kayıt)").arg(kartId).arg(pdfler.size()));
}

bool DudiCacheService::pdflerFresh(qint64 kartId)
{
    return storedRecently(pdfKey(kartId)) && !getPdfler(kartId).isEmpty();
}

void DudiCacheService::invalidatePdfler(qint64 kartId)
{
    writableDudiBox().remove(QStringList{pdfKey(kartId), fetchedKey(pdfKey(kartId))});
}
