/*
 * Hands out decoded web images by address and width without blocking the caller. request() answers
 * from QPixmapCache or starts a download; the reply's end runs finish(), a worker thread decodes
 * and scales, and the picture is stored back on the GUI thread before the signal goes out. Between
 * those points m_running, m_decoding and m_failed hold the state of a key. They have no lock, so
 * these methods belong on the GUI thread.
 */
#include "network_image_cache.h"

#include "core/paths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmapCache>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// A QPointer turns null when its manager is destroyed, so network() then makes a new one instead
// of using a dead pointer.
QPointer<QNetworkAccessManager> g_network;
QPointer<QNetworkAccessManager> g_ownNetwork; // made here, ended by shutdown()
constexpr qint64 kDiskCacheBytes = 200ll * 1024 * 1024;
constexpr int kTimeoutMs = 30'000;
// Larger pictures than this are not decoded (a broken or hostile file).
constexpr qint64 kMaxImageBytes = 40ll * 1024 * 1024;
} // namespace

NetworkImageCache &NetworkImageCache::instance()
{
    // The limit counts in KB, so 120 * 1024 is 120 MB, and a higher limit already set is kept. The
    // cache is a child of qApp: the application object must exist before the first call.
    static auto *cache = [] {
        // Room for a few screens of decoded pictures (the default is 10 MB).
        QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), 120 * 1024));
        return new NetworkImageCache(qApp);
    }();
    return *cache;
}

QNetworkAccessManager *NetworkImageCache::network()
{
    if (!g_network) {
        g_network = new QNetworkAccessManager(qApp);
        auto *cache = new QNetworkDiskCache(g_network);
        cache->setCacheDirectory(Paths::appSupport() + QStringLiteral("/image_cache"));
        cache->setMaximumCacheSize(kDiskCacheBytes);
        g_network->setCache(cache);
        g_ownNetwork = g_network;
    }
    return g_network;
}

void NetworkImageCache::setNetwork(QNetworkAccessManager *manager)
{
    g_network = manager;
}

void NetworkImageCache::shutdown()
{
    NetworkImageCache &cache = instance();
    // A copy, because abort() emits finished at once and finish() then removes the entry from
    // m_running, which would upset a loop over the hash itself.
    const QList<QPointer<QNetworkReply>> running = cache.m_running.values();
    for (const QPointer<QNetworkReply> &reply : running) {
        if (reply && reply->isRunning())
            reply->abort();
    }
    delete g_ownNetwork.data();
}

QString NetworkImageCache::key(const QString &url, int cacheWidth)
{
    // Width 200 and "a.png" give "nvblog:200:a.png". The address goes in last, so a "%20" inside
    // it is not taken for a place marker.
    return QStringLiteral("nvblog:%1:%2").arg(cacheWidth).arg(url);
}

bool NetworkImageCache::find(const QString &url, int cacheWidth, QPixmap *out) const
{
    return QPixmapCache::find(key(url, cacheWidth), out);
}

NetworkImageCache::Status
NetworkImageCache::request(const QString &url, int cacheWidth, QPixmap *out, Retry retry)
{
    const QString k = key(url, cacheWidth);
    if (QPixmapCache::find(k, out))
        return Status::loaded;
    // A reply destroyed before it finished reads as null here, so its stale entry does not block a
    // new download.
    if (m_running.value(k) || m_decoding.contains(k))
        return Status::loading;
    if (m_failed.contains(k)) {
        if (retry == Retry::no)
            return Status::failed;
        m_failed.remove(k);
    }
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // No signal is emitted for a refused address; the caller learns of it from the returned
    // status.
    if (!address.isValid() || (scheme != u"http" && scheme != u"https")) {
        // Only web images: a text from outside never reads a local file.
        m_failed.insert(k);
        return Status::failed;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = network()->get(request);
    m_running.insert(k, reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, cacheWidth] {
        finish(reply, url, cacheWidth);
    });
    return Status::loading;
}

void NetworkImageCache::finish(QNetworkReply *reply, const QString &url, int cacheWidth)
{
    // The reply is still emitting its signal, so it can't be deleted on the spot.
    reply->deleteLater();
    const QString k = key(url, cacheWidth);
    m_running.remove(k);
    if (reply->error() != QNetworkReply::NoError) {
        m_failed.insert(k);
        Q_EMIT finished(url, cacheWidth, false);
        return;
    }
    // Decoded and scaled off the UI thread (a camera's photo takes tens of
    // milliseconds); the address counts as loading meanwhile.
    QByteArray data = reply->read(kMaxImageBytes);
    // Entered in the same call that left m_running, so a request() in between can't start a second
    // download.
    m_decoding.insert(k);
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so even a very quick decode is reported.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, url, cacheWidth, k] {
        watcher->deleteLater();
        m_decoding.remove(k);
        const QImage image = watcher->result();
        if (image.isNull()) {
            m_failed.insert(k);
            Q_EMIT finished(url, cacheWidth, false);
            return;
        }
        // QPixmap belongs to the GUI thread, which is why the worker returns a QImage. Stored
        // before the signal, so a listener that asks again finds it.
        QPixmapCache::insert(k, QPixmap::fromImage(image));
        Q_EMIT finished(url, cacheWidth, true);
    });
    watcher->setFuture(QtConcurrent::run([data = std::move(data), cacheWidth]() mutable {
        QBuffer buffer(&data);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        // A 4000x3000 photo at cacheWidth 400 is decoded as 400x300. Narrower pictures, a width of
        // 0 or less and formats that don't tell their size up front are read at full size.
        if (size.isValid() && cacheWidth > 0 && size.width() > cacheWidth)
            reader.setScaledSize(size.scaled(cacheWidth, INT_MAX, Qt::KeepAspectRatio));
        return reader.read();
    }));
}
