/*
 * Serves decoded map tiles by URL and downloads the missing ones. tile() answers from m_memory or
 * puts the URL in m_queue and posts pump(), which hands the newest URLs to start() while there is
 * room in m_running. finish() then stores the pixmap, plans another try or records the failure,
 * and calls pump() for the next one. m_running, m_waitingRetry and m_failed together keep tile()
 * from queuing a URL that is already dealt with.
 */
#include "map_tile_loader.h"

#include "core/paths.h"
#include "map_tiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
constexpr qint64 kDiskCacheBytes = 300ll * 1024 * 1024;
// Counted in KB like the costs in finish(): a 256 x 256 tile costs 256, so about 384 of them fit.
constexpr int kMemoryTilesKb = 96 * 1024;
constexpr int kTimeoutMs = 20'000;
constexpr qint64 kMaxTileBytes = 4ll * 1024 * 1024;
} // namespace

MapTileLoader &MapTileLoader::instance()
{
    // The parent is qApp, so the application object must exist before the first call.
    static auto *loader = new MapTileLoader(nullptr, {}, qApp);
    return *loader;
}

MapTileLoader::MapTileLoader(QNetworkAccessManager *network,
                             const QString &cacheDir,
                             QObject *parent)
    : QObject(parent)
    , m_network(network)
{
    m_memory.setMaxCost(kMemoryTilesKb);
    // A manager passed in is used as it is, and cacheDir is then ignored.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        auto *cache = new QNetworkDiskCache(m_network);
        cache->setCacheDirectory(
            cacheDir.isEmpty() ? Paths::appSupport() + QStringLiteral("/map_tiles") : cacheDir);
        cache->setMaximumCacheSize(kDiskCacheBytes);
        m_network->setCache(cache);
    }
}

MapTileLoader::~MapTileLoader()
{
    for (const QPointer<QNetworkReply> &reply : std::as_const(m_running))
        if (reply)
            reply->abort();
}

bool MapTileLoader::tile(const QString &url, QPixmap *out)
{
    if (const QPixmap *found = m_memory.object(url)) {
        *out = *found;
        return true;
    }
    if (m_failed.contains(url) || m_running.contains(url) || m_waitingRetry.contains(url))
        return false;
    // Asking again moves a queued URL to the end, where pump() takes it first.
    m_queue.removeOne(url);
    m_queue.append(url);
    // Queued, so no download starts inside the caller's paint and keepOnly() can still drop URLs
    // first.
    QMetaObject::invokeMethod(this, &MapTileLoader::pump, Qt::QueuedConnection);
    return false;
}

bool MapTileLoader::cached(const QString &url, QPixmap *out) const
{
    if (const QPixmap *found = m_memory.object(url)) {
        *out = *found;
        return true;
    }
    return false;
}

void MapTileLoader::keepOnly(const QSet<QString> &wanted)
{
    m_queue.removeIf([&](const QString &url) { return !wanted.contains(url); });
}

void MapTileLoader::pump()
{
    while (m_running.size() < m_maxRunning && !m_queue.isEmpty())
        start(m_queue.takeLast(), 0);
}

void MapTileLoader::start(const QString &url, int attempt)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, MapTiles::userAgent());
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // A stored tile whose lifetime is unknown or not over is used as it is.
    if (QAbstractNetworkCache *cache = m_network->cache()) {
        const QNetworkCacheMetaData meta = cache->metaData(request.url());
        // AlwaysCache never goes to the network, so it needs a valid entry; a missing or expired
        // one gets PreferNetwork.
        const bool fresh = meta.isValid()
                           && (!meta.expirationDate().isValid()
                               || meta.expirationDate() > QDateTime::currentDateTimeUtc());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             fresh ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
    }
    QNetworkReply *reply = m_network->get(request);
    m_running.insert(url, reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, attempt] {
        finish(reply, url, attempt);
    });
}

void MapTileLoader::finish(QNetworkReply *reply, const QString &url, int attempt)
{
    // This runs inside the reply's own signal, so the reply may be deleted only later.
    reply->deleteLater();
    m_running.remove(url);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool fromCache = reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
    if (!fromCache)
        ++m_sent;
    if (reply->error() == QNetworkReply::NoError && (status == 200 || fromCache)) {
        const QByteArray bytes = reply->read(kMaxTileBytes);
        QImage image;
        if (image.loadFromData(bytes)) {
            auto *pixmap = new QPixmap(QPixmap::fromImage(std::move(image)));
            // Four bytes a pixel, and at least 1 so that tiny images still count.
            const int costKb = int(qMax<qint64>(1, pixmap->width() * pixmap->height() * 4 / 1024));
            // The cache owns the pixmap from here and may delete it at once, so it is not touched
            // again.
            m_memory.insert(url, pixmap, costKb);
            Q_EMIT tileReady(url);
            pump();
            return;
        }
    }
    // Attempts count from 0: with three delays, attempts 0 to 2 are repeated and a 503 on attempt
    // 3 is a failure.
    if (status == 503 && attempt < m_retryDelays.size()) {
        m_waitingRetry.insert(url);
        QTimer::singleShot(m_retryDelays.at(attempt), this, [this, url, attempt] {
            m_waitingRetry.remove(url);
            start(url, attempt + 1);
        });
    } else if (reply->error() != QNetworkReply::OperationCanceledError) {
        m_failed.insert(url);
        Q_EMIT tileFailed(url);
    }
    pump();
}
