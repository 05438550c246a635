#pragma once

#include "core/json.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

// The platform's service as tests see it: an HTTP (or HTTPS, with a
// self-signed certificate made at start) server on 127.0.0.1 that records
// every request and answers as the test scripted, per path.
class FakeService : public QAbstractHttpServer
{
public:
    using HeaderList = QList<QPair<QByteArray, QByteArray>>;

    struct Part
    {
        QByteArray name;
        QString fileName; // empty for a text field
        QByteArray contentType;
        QByteArray body;
    };

    struct Request
    {
        QByteArray method;
        QString path;
        QList<QPair<QString, QString>> query; // decoded, in the order sent
        QString rawQuery;                     // as it arrived, percent-encoding kept
        HeaderList headers;
        QByteArray body;
        Json json;         // the JSON body; discarded when the body is not JSON
        QList<Part> parts; // the multipart body
        qint64 arrivedMs = 0; // since the service started

        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        QString queryValue(const QString &key) const;
        QStringList queryKeys() const;
        const Part *part(const QByteArray &name) const;
    };

    struct Reply
    {
        int status = 200;
        HeaderList headers;
        QByteArray body;
        std::chrono::milliseconds delay{0};
        // Sends only this many body bytes (Content-Length still promises all)
        // and closes the connection.
        qsizetype truncateAt = -1;
        // Kept back until release() with this key (empty: not kept).
        QString heldAs;
    };

    enum class Mode { http, https };

    explicit FakeService(Mode mode = Mode::http);
    ~FakeService() override;

    // Listens on a free loopback port (or on `port`) and points the client at
    // it (NUVELA_API_BASE_URL). False when it could not start.
    bool start(quint16 port = 0);
    quint16 port() const { return m_port; }
    QString baseUrl() const;

    // A path below /nuvela/api/ ("danisman/danismanlar.php") or a full path.
    void script(const QString &path, Reply reply);  // answers every request
    void enqueue(const QString &path, Reply reply); // answers one request, before script()
    static Reply json(const Json &body, int status = 200);
    // Answers what is neither queued nor scripted (a scenario, for example);
    // without one such a request gets {"success": true}.
    using Responder = std::function<Reply(const Request &)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // Answers the requests of one path that are neither queued nor scripted
    // (one file that serves several actions).
    void respond(const QString &path, Responder responder);
    // The certificate of the HTTPS mode as PEM (empty before start()), so that
    // a client outside the process can trust it.
    QByteArray certificatePem() const { return m_certificatePem; }

    // Sends the replies kept back under `key`, in the order their requests
    // came; how many are kept back under it.
    void release(const QString &key);
    int heldCount(const QString &key) const { return int(m_held.value(key).size()); }

    const QList<Request> &requests() const { return m_requests; }
    Request last() const { return m_requests.isEmpty() ? Request{} : m_requests.last(); }
    int count(const QString &path) const;
    void clear() { m_requests.clear(); }

    // A loopback port nothing listens on.
    static quint16 closedPort();

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    static QString normalised(const QString &path);
    Reply replyFor(const Request &request);
    static void write(QTcpSocket *socket, const Reply &reply);
    bool setUpTls();

    Mode m_mode;
    quint16 m_port = 0;
    QElapsedTimer m_clock;
    QList<Request> m_requests;
    QHash<QString, Reply> m_scripted;
    QHash<QString, std::deque<Reply>> m_queued;
    QHash<QString, Responder> m_responders;
    QHash<QString, QList<QPair<QPointer<QTcpSocket>, Reply>>> m_held;
    std::unique_ptr<QTemporaryDir> m_certDir;
    Responder m_responder;
    QByteArray m_certificatePem;
};
