#include "fake_web_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    default:
        return "OTHER";
    }
}
} // namespace

QByteArray RecordedRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(QByteArrayView name) const
{
    for (const auto &pair : headers) {
        if (name.compare(pair.first, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeWebServer::FakeWebServer()
{
    m_port = listen(QHostAddress::LocalHost, 0);
}

QString FakeWebServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_port);
}

void FakeWebServer::script(const QString &pathAndQuery, ScriptedReply reply)
{
    m_replies.insert(pathAndQuery, std::move(reply));
}

void FakeWebServer::scriptJson(const QString &pathAndQuery,
                               const Json &body,
                               int status,
                               HeaderList headers)
{
    headers.append(
        qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    script(pathAndQuery, {status, json::dump(body), std::move(headers)});
}

bool FakeWebServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    RecordedRequest recorded{methodName(request.method()),
                             request.url().path(),
                             request.query(),
                             request.headers(),
                             request.body()};
    m_requests.append(recorded);

    const QString query = request.url().query(QUrl::FullyEncoded);
    auto it = m_replies.constFind(recorded.path + QLatin1Char('?') + query);
    if (it == m_replies.constEnd())
        it = m_replies.constFind(recorded.path);
    ScriptedReply reply = it != m_replies.constEnd() ? *it : ScriptedReply{404, "not found", {}};
    if (reply.hang)
        return true;

    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    const auto send = [out](QTcpSocket *s) {
        s->write(out);
        s->disconnectFromHost();
    };
    if (reply.delayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, socket, [guard, send] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                send(guard);
        });
        return true;
    }
    send(socket);
    return true;
}
