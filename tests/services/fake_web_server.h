#pragma once

#include "core/json.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct RecordedRequest
{
    QByteArray method;
    QString path;
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;

    // First value of the header, empty when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
    Json json() const { return json::parse(QByteArrayView(body)); }
};

struct ScriptedReply
{
    int status = 200;
    QByteArray body;
    HeaderList headers;
    // Accept the request and never answer (time-outs).
    bool hang = false;
    // Answer only after this long (a reply held back while a page closes).
    int delayMs = 0;
};

// An outside web service on 127.0.0.1: records every request and answers
// what the test scripted for its path ("path?query" matches first), 404 else.
class FakeWebServer : public QAbstractHttpServer
{
public:
    FakeWebServer();

    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    void script(const QString &pathAndQuery, ScriptedReply reply);
    void scriptJson(const QString &pathAndQuery,
                    const Json &body,
                    int status = 200,
                    HeaderList headers = {});

    const QList<RecordedRequest> &requests() const { return m_requests; }
    RecordedRequest last() const { return m_requests.value(m_requests.size() - 1); }
    void clearRequests() { m_requests.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    quint16 m_port = 0;
    QHash<QString, ScriptedReply> m_replies;
    QList<RecordedRequest> m_requests;
};
Q_DECLARE_METATYPE(ScriptedReply)
