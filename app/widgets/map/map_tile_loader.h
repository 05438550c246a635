#pragma once

#include <QCache>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches raster tiles for every map of the program: decoded tiles stay in
// memory, raw ones in a disk cache, so a tile seen once is painted again
// without a request. At most a few downloads run at a time (the servers'
// usage rules), the newest wish first; a 503 answer is tried again after
// 500, 750 and 1125 ms, any other failure leaves the tile blank for the run.
class MapTileLoader : public QObject
{
    Q_OBJECT
public:
    static MapTileLoader &instance();
    // `network` null: an own access manager with the tile disk cache in
    // `cacheDir` (empty: the application-support folder).
    explicit MapTileLoader(QNetworkAccessManager *network = nullptr,
                           const QString &cacheDir = {},
                           QObject *parent = nullptr);
    ~MapTileLoader() override;

    // The decoded tile when at hand; else queues its download (unless it
    // runs, waits or failed) and returns false.
    bool tile(const QString &url, QPixmap *out);
    // The decoded tile when at hand, without starting anything.
    bool cached(const QString &url, QPixmap *out) const;
    bool hasFailed(const QString &url) const { return m_failed.contains(url); }
    // Drops queued downloads that are not in `wanted` (the view moved on).
    void keepOnly(const QSet<QString> &wanted);

    // Answers that came over the network (not from the disk cache).
    int requestsSent() const { return m_sent; }
    void setRetryDelays(QList<int> delaysMs) { m_retryDelays = std::move(delaysMs); }
    void setMaxRunning(int n) { m_maxRunning = n; }

Q_SIGNALS:
    void tileReady(const QString &url);
    void tileFailed(const QString &url);

private:
    void pump();
    void start(const QString &url, int attempt);
    void finish(QNetworkReply *reply, const QString &url, int attempt);

    QNetworkAccessManager *m_network = nullptr;
    QCache<QString, QPixmap> m_memory;
    QList<QString> m_queue; // newest last
    QHash<QString, QPointer<QNetworkReply>> m_running;
    QSet<QString> m_waitingRetry;
    QSet<QString> m_failed;
    QList<int> m_retryDelays{500, 750, 1125};
    int m_maxRunning = 4;
    int m_sent = 0;
};
