#include "fake_service.h"

#include <QFile>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    default: return "OTHER";
    }
}

// "key=value; key2="value2"" parameters of a header value.
QByteArray headerParam(const QByteArray &value, const QByteArray &name)
{
    for (const QByteArray &raw : value.split(';')) {
        const QByteArray p = raw.trimmed();
        if (p.toLower().startsWith(QByteArray(name + "="))) {
            QByteArray v = p.mid(name.size() + 1).trimmed();
            if (v.startsWith('"') && v.endsWith('"') && v.size() >= 2)
                v = v.mid(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

QList<FakeService::Part> parseMultipart(const QByteArray &body, const QByteArray &contentType)
{
    QList<FakeService::Part> parts;
    const QByteArray boundary = headerParam(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), pos);
        if (headersEnd < 0 || next < 0)
            break;
        FakeService::Part part;
        for (const QByteArray &line : body.mid(pos, headersEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            const qsizetype colon = l.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = headerParam(value, "name");
                part.fileName = QString::fromUtf8(headerParam(value, "filename"));
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        part.body = body.mid(headersEnd + 4, next - headersEnd - 4);
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}

} // namespace

QByteArray FakeService::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool FakeService::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FakeService::Request::queryValue(const QString &key) const
{
    for (const auto &[k, v] : query) {
        if (k == key)
            return v;
    }
    return {};
}

QStringList FakeService::Request::queryKeys() const
{
    QStringList keys;
    for (const auto &pair : query)
        keys.append(pair.first);
    return keys;
}

const FakeService::Part *FakeService::Request::part(const QByteArray &name) const
{
    for (const Part &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

FakeService::FakeService(Mode mode)
    : m_mode(mode)
{}

FakeService::~FakeService() = default;

bool FakeService::setUpTls()
{
    m_certDir = std::make_unique<QTemporaryDir>();
    const QString key = m_certDir->filePath(QStringLiteral("key.pem"));
    const QString cert = m_certDir->filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return false;
    QFile keyFile(key);
    QFile certFile(cert);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return false;
    const QSslKey sslKey(&keyFile, QSsl::Ec);
    const QSslCertificate sslCert(&certFile);
    if (sslKey.isNull() || sslCert.isNull())
        return false;
    sslSetup(sslCert, sslKey);
    m_certificatePem = sslCert.toPem();
    return true;
}

bool FakeService::start(quint16 port)
{
    if (m_mode == Mode::https && !setUpTls())
        return false;
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        return false;
    m_clock.start();
    qputenv("NUVELA_API_BASE_URL", baseUrl().toUtf8());
    return true;
}

QString FakeService::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_mode == Mode::https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

QString FakeService::normalised(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) ? path : QStringLiteral("/nuvela/api/") + path;
}

void FakeService::script(const QString &path, Reply reply)
{
    m_scripted.insert(normalised(path), std::move(reply));
}

void FakeService::respond(const QString &path, Responder responder)
{
    m_responders.insert(normalised(path), std::move(responder));
}

void FakeService::enqueue(const QString &path, Reply reply)
{
    m_queued[normalised(path)].push_back(std::move(reply));
}

FakeService::Reply FakeService::json(const Json &body, int status)
{
    Reply reply;
    reply.status = status;
    reply.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    reply.body = json::dump(body);
    return reply;
}

int FakeService::count(const QString &path) const
{
    const QString full = normalised(path);
    return int(std::count_if(m_requests.begin(), m_requests.end(),
                             [&](const Request &r) { return r.path == full; }));
}

quint16 FakeService::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

FakeService::Reply FakeService::replyFor(const Request &request)
{
    const QString &path = request.path;
    auto queued = m_queued.find(path);
    if (queued != m_queued.end() && !queued->empty()) {
        Reply reply = std::move(queued->front());
        queued->pop_front();
        return reply;
    }
    if (const auto scripted = m_scripted.constFind(path); scripted != m_scripted.cend())
        return *scripted;
    if (const auto own = m_responders.constFind(path); own != m_responders.cend())
        return (*own)(request);
    return m_responder ? m_responder(request) : json(Json{{"success", true}});
}

bool FakeService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request r;
    r.method = methodName(request.method());
    r.path = request.url().path();
    r.rawQuery = request.url().query(QUrl::FullyEncoded);
    if (!r.rawQuery.isEmpty()) {
        for (const QString &pair : r.rawQuery.split(QLatin1Char('&'))) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            const auto decode = [](const QString &s) {
                return QUrl::fromPercentEncoding(s.toLatin1());
            };
            r.query.append({decode(pair.left(eq < 0 ? pair.size() : eq)),
                            eq < 0 ? QString() : decode(pair.mid(eq + 1))});
        }
    }
    r.headers = request.headers();
    r.body = request.body();
    r.json = json::parse(QByteArrayView(r.body));
    const QByteArray contentType = r.header("Content-Type");
    if (contentType.startsWith("multipart/"))
        r.parts = parseMultipart(r.body, contentType);
    r.arrivedMs = m_clock.elapsed();
    m_requests.append(std::move(r));

    Reply reply = replyFor(m_requests.last());
    if (!reply.heldAs.isEmpty()) {
        m_held[reply.heldAs].append({QPointer<QTcpSocket>(socket), reply});
    } else if (reply.delay.count() > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delay, socket, [guard, reply] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                write(guard, reply);
        });
    } else {
        write(socket, reply);
    }
    return true;
}

void FakeService::release(const QString &key)
{
    for (const auto &[socket, reply] : m_held.take(key)) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(socket, reply);
    }
}

void FakeService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    handleRequest(request, socket);
}

void FakeService::write(QTcpSocket *socket, const Reply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    if (reply.truncateAt >= 0) {
        out += reply.body.left(reply.truncateAt);
        socket->write(out);
        socket->disconnectFromHost();
        return;
    }
    out += reply.body;
    socket->write(out);
}
