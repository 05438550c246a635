#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Network images for the whole program: one download per address and decode
// width at a time, decoded off the UI thread at most `cacheWidth` pixels wide, kept decoded in
// memory and raw in the disk cache. Widgets and delegates ask, and repaint
// when `finished` names their image.
class NetworkImageCache : public QObject
{
    Q_OBJECT
public:
    enum class Status { loading, loaded, failed };
    enum class Retry { no, yes };

    static NetworkImageCache &instance();

    // The decoded image when it is at hand (`out` set); else starts its
    // download unless one runs. A failed address stays failed for the run
    // unless `retry` asks again.
    Status request(const QString &url, int cacheWidth, QPixmap *out, Retry retry = Retry::no);
    // The image when already decoded, without starting anything.
    bool find(const QString &url, int cacheWidth, QPixmap *out) const;

    // The shared access manager (with the disk cache); tests may put their own.
    static QNetworkAccessManager *network();
    static void setNetwork(QNetworkAccessManager *manager);
    // The program's end: downloads stop and the cache's own manager goes.
    static void shutdown();

Q_SIGNALS:
    void finished(const QString &url, int cacheWidth, bool ok);

private:
    using QObject::QObject;
    static QString key(const QString &url, int cacheWidth);
    void finish(QNetworkReply *reply, const QString &url, int cacheWidth);

    QHash<QString, QPointer<QNetworkReply>> m_running;
    QSet<QString> m_decoding; // downloaded, being decoded on a worker thread
    QSet<QString> m_failed;
};
