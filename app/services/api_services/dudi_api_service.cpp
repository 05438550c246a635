/*
 * Reads and writes guidance cards and their documents over HTTP and keeps DudiCacheService in
 * step. Reads pass through fetchKartlar or fetchPdfler, which keep a failed request (nothing)
 * apart from an empty list, and the cached variants store what arrives. Writes pass through
 * createThen or writeThen, which drop the affected cache entries only after the service has
 * confirmed the change. The helpers are coroutines that take their arguments by value, because the
 * public methods return before the reply arrives and their reference parameters may be gone by
 * then.
 */
#include "dudi_api_service.h"

#include "api_call.h"
#include "api_records.h"
#include "core/logging/dev_log.h"
#include "services/dudi_cache_service.h"

#include <QElapsedTimer>
#include <QFileInfo>

using namespace ApiCall;
using namespace ApiRecords;
using Cache = DudiCacheService;

namespace {
const QString kDudi = QStringLiteral("dudi/dudi.php");

void cacheLine(const QString &text)
{
    DevLog::write(QStringLiteral("DUDI_CACHE"), text);
}

void uploadLine(const QString &text)
{
    DevLog::write(QStringLiteral("DUDI_UPLOAD"), text);
}

// The cards of a reply; none when the request failed.
QCoro::Task<std::optional<QList<DudiKart>>> fetchKartlar()
{
    const ApiResponse r =
        co_await ApiBase::get(action(kDudi, "liste").add("sayfa_kod", Cache::sayfaKod));
    if (!r.success)
        co_return std::nullopt;
    co_return records<DudiKart>(objectsOf(r, "kartlar"));
}

// Gives nothing on failure and a list, possibly empty, on success; callers depend on that
// difference to decide whether to touch the cache.
QCoro::Task<std::optional<QList<DudiPdf>>> fetchPdfler(qint64 kartId)
{
    cacheLine(QStringLiteral("PDF LİSTE isteği kart=%1").arg(kartId));
    const ApiResponse r = co_await ApiBase::get(action(kDudi, "pdf_liste").add("kart_id", kartId));
    if (!r.success)
        co_return std::nullopt;
    co_return records<DudiPdf>(objectsOf(r, "pdfler"));
}

// Answers from the cache when it is fresh and force is false, without any request; otherwise asks
// the service and passes its result on, stored or not.
QCoro::Task<std::optional<QList<DudiKart>>> cachedKartlar(bool force)
{
    if (!force && Cache::kartlarFresh()) {
        cacheLine(QStringLiteral("KART CACHE HIT (taze) sayfa=") + Cache::sayfaKod);
        co_return Cache::getKartlar();
    }
    cacheLine(QStringLiteral("KART LİSTE isteği sayfa=%1 force=%2")
                  .arg(Cache::sayfaKod, force ? QStringLiteral("true") : QStringLiteral("false")));
    // An empty reply is stored only when force is set. Without force, zero cards still reach the
    // caller but the cache keeps what it had.
    const std::optional<QList<DudiKart>> kartlar = co_await fetchKartlar();
    // A failed request never replaces the cached cards.
    if (kartlar && (force || !kartlar->isEmpty()))
        touchCache([&] { Cache::setKartlar(*kartlar); });
    co_return kartlar;
}

// Asks the service on every call and only writes the cache. Any successful reply is stored, even
// an empty one; a failure leaves the cache alone and looks to the caller like a card without
// documents.
QCoro::Task<QList<DudiPdf>> cachedPdfler(qint64 kartId)
{
    const std::optional<QList<DudiPdf>> pdfler = co_await fetchPdfler(kartId);
    if (pdfler)
        touchCache([&] { Cache::setPdfler(kartId, *pdfler); });
    co_return pdfler.value_or(QList<DudiPdf>{});
}

// Success is judged by the new id: without one the cache stays and the caller gets nothing. body
// and invalidate are held by the coroutine, since both are needed across the await.
QCoro::Task<std::optional<qint64>> createThen(Json body, std::function<void()> invalidate)
{
    const ApiResponse r = co_await ApiBase::post(url(kDudi), body);
    const std::optional<qint64> id = newId(r);
    if (id)
        touchCache(invalidate);
    co_return id;
}

// Counterpart of createThen for writes that yield no id; here the success flag decides about the
// cache.
QCoro::Task<bool> writeThen(Json body, std::function<void()> invalidate)
{
    const ApiResponse r = co_await ApiBase::post(url(kDudi), body);
    if (r.success)
        touchCache(invalidate);
    co_return r.success;
}

// Fills exactly one member of the result on each path: hata for a missing file, a failed request
// or a reply without an address, url otherwise.
QCoro::Task<DudiApiService::YuklemeSonucu> uploadDetail(QString filePath)
{
    DudiApiService::YuklemeSonucu out;
    const QFileInfo info(filePath);
    // Checked before any request, so a missing path or a directory gets its own message without
    // network traffic.
    if (!info.exists() || !info.isFile()) {
        uploadLine(QStringLiteral("Dosya yok: ") + filePath);
        out.hata = QStringLiteral("Dosya bulunamadı: ") + filePath;
        co_return out;
    }
    // For example 1572864 bytes is logged as 1.50 MB, since the divisor is 1024 * 1024.
    uploadLine(QStringLiteral("Yükleme başlıyor: %1 bayt (%2 MB)")
                   .arg(info.size())
                   .arg(double(info.size()) / (1024.0 * 1024.0), 0, 'f', 2));
    QElapsedTimer clock;
    clock.start();
    // Allows 300 seconds, and sends no form fields besides the file.
    const ApiResponse r = co_await upload(url(QStringLiteral("dudi/dosya_yukle.php")), {}, filePath,
                                          {}, QStringLiteral("file"), std::chrono::seconds(300));
    // The message is filled in last, so a "%1" within its text cannot be taken for a placeholder
    // by a later arg().
    uploadLine(QStringLiteral("Yükleme bitti: %1 sn, success=%2, http=%3, mesaj=%4")
                   .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
                   .arg(r.success ? QStringLiteral("true") : QStringLiteral("false"))
                   .arg(r.statusCode)
                   .arg(r.message));
    // A successful reply can still lack the address, and that case counts as an error too.
    const QString address = json::toString(r.member("url"));
    if (r.success && !address.isEmpty()) {
        uploadLine(QStringLiteral("Adres: ") + address);
        out.url = address;
    } else {
        out.hata = r.success ? QStringLiteral("Sunucu URL döndürmedi") : r.message;
    }
    co_return out;
}
} // namespace

// Bypasses the cache in both directions, and a failure comes back as an empty list; listeCached
// keeps the two apart.
QCoro::Task<QList<DudiKart>> DudiApiService::liste()
{
    return []() -> QCoro::Task<QList<DudiKart>> {
        co_return (co_await fetchKartlar()).value_or(QList<DudiKart>{});
    }();
}

QCoro::Task<std::optional<QList<DudiKart>>> DudiApiService::listeCached(bool force)
{
    return cachedKartlar(force);
}

QCoro::Task<QList<DudiPdf>> DudiApiService::pdfListe(qint64 kartId)
{
    // The id is a parameter, not a capture: the lambda object dies at the end of this statement,
    // while parameters live on in the coroutine.
    return [](qint64 id) -> QCoro::Task<QList<DudiPdf>> {
        co_return (co_await fetchPdfler(id)).value_or(QList<DudiPdf>{});
    }(kartId);
}

QCoro::Task<QList<DudiPdf>> DudiApiService::pdfListeCached(qint64 kartId)
{
    return cachedPdfler(kartId);
}

// Absent aciklama and link leave their keys out; a present but empty string counts as given. The
// body is complete before createThen starts, so no reference outlives this call.
QCoro::Task<std::optional<qint64>> DudiApiService::ekle(const QString &baslik,
                                                       const std::optional<QString> &aciklama,
                                                       const QString &ikon, const QString &ikonRenk,
                                                       const std::optional<QString> &link,
                                                       DudiRozet rozet, qint64 sira)
{
    Json b = body("ekle", {{"sayfa_kod", Cache::sayfaKod}, {"baslik", baslik}});
    ApiBody::putIf(b, aciklama.has_value(), "aciklama", aciklama.value_or(QString()));
    ApiBody::put(b, "ikon", ikon);
    ApiBody::put(b, "ikon_renk", ikonRenk);
    ApiBody::putIf(b, link.has_value(), "link", link.value_or(QString()));
    ApiBody::put(b, "rozet", DudiRozetKod::kod(rozet));
    ApiBody::put(b, "sira", sira);
    return createThen(b, [] { Cache::invalidateKartlar(Cache::sayfaKod); });
}

// Sends alanlar together with the action and id.
QCoro::Task<bool> DudiApiService::guncelle(qint64 id, const Json &alanlar)
{
    const Json &sayfa = json::member(alanlar, "sayfa_kod");
    // The page to invalidate comes from the changed fields, or is the default page when they name
    // none. It is worked out now and captured by value because alanlar is only a reference.
    const QString sayfaKod = sayfa.is_null() ? Cache::sayfaKod : json::toString(sayfa);
    return writeThen(ApiBody::withKeys(alanlar, {{"action", "guncelle"}, {"id", id}}),
                     [sayfaKod] { Cache::invalidateKartlar(sayfaKod); });
}

QCoro::Task<bool> DudiApiService::sil(qint64 id)
{
    return writeThen(body("sil", {{"id", id}}), [] { Cache::invalidateKartlar(Cache::sayfaKod); });
}

QCoro::Task<std::optional<qint64>> DudiApiService::pdfEkle(qint64 kartId, const QString &baslik,
                                                          const PdfAlanlari &a, qint64 sira)
{
    Json b = body("pdf_ekle", {{"kart_id", kartId}, {"baslik", baslik}});
    // Pairs each key with a pointer into a, which is valid because the loop finishes before this
    // method returns.
    const std::pair<const char *, const std::optional<QString> *> optional[] = {
        {"kapak_url", &a.kapakUrl}, {"pdf_url", &a.pdfUrl}, {"zip_url", &a.zipUrl},
        {"harici_url", &a.hariciUrl}, {"aciklama", &a.aciklama}};
    for (const auto &[key, value] : optional)
        ApiBody::putIf(b, value->has_value(), key, value->value_or(QString()));
    ApiBody::put(b, "sira", sira);
    return createThen(b, [kartId] { Cache::invalidatePdfler(kartId); });
}

// The card is known only if alanlar carries kart_id, so it is read up front for the later
// invalidation.
QCoro::Task<bool> DudiApiService::pdfGuncelle(qint64 id, const Json &alanlar)
{
    const qint64 kartId = json::intAt(alanlar, "kart_id");
    return writeThen(ApiBody::withKeys(alanlar, {{"action", "pdf_guncelle"}, {"id", id}}),
                     [kartId] {
                         // With no positive kart_id no card's document list can be singled out,
                         // and the cache is left as it is.
                         if (kartId > 0)
                             Cache::invalidatePdfler(kartId);
                     });
}

// kartId is not sent; it only tells which card's cached documents to drop.
QCoro::Task<bool> DudiApiService::pdfSil(qint64 id, qint64 kartId)
{
    return writeThen(body("pdf_sil", {{"id", id}}), [kartId] { Cache::invalidatePdfler(kartId); });
}

QCoro::Task<DudiApiService::YuklemeSonucu> DudiApiService::dosyaYukleDetay(const QString &filePath)
{
    return uploadDetail(filePath);
}
