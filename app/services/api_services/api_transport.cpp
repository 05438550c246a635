/*
 * Builds requests, sends writes and reads replies into an Outcome, which is either a Reply with a
 * status or a Failure. exchange() owns a started reply, gathers its body under a size and a time
 * limit, and lets readReply() decide which of the two it is. envelopeOf() then turns a Reply into
 * an ApiResponse, on a worker thread if the body is large. The body of a write cannot be rewound,
 * so Qt cannot quietly send it twice.
 */
#include "api_transport.h"

#include "api_limits.h"
#include "core/logging/nv_logger.h"
#include "services/reply_wait.h"

#include <QCoroFuture>
#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QtConcurrentRun>

#include <cstring>

namespace {
// exchange() copies this when it starts, so a change affects only later exchanges.
qint64 g_replyLimit = ApiLimits::kReplyBytes;
// Bodies above this size are read on a worker thread.
constexpr qsizetype kWorkerParseBytes = 64 * 1024;

// A write's body, readable once (see sendWrite).
class OneShotBody : public QIODevice
{
public:
    OneShotBody(QByteArray bytes, QObject *parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        // Unbuffered keeps pos() equal to the offset of the next byte that readData() has to copy.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_bytes.size(); }
    // Qt rewinds the body to repeat a request on a new connection. Refusing makes that attempt
    // fail instead of sending the write again.
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Limits the copy to what is left: 10 bytes at position 8 with room for 4 give 2, and at
        // position 10 the result is 0.
        const qint64 n = std::min(maxSize, m_bytes.size() - pos());
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + pos(), size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// Errors of the connection itself (refused, dropped, TLS ...); the codes
// from 100 on (proxy, content, protocol, server) come with an HTTP status.
bool isConnectionLevel(QNetworkReply::NetworkError e)
{
    return e > QNetworkReply::NoError && e < QNetworkReply::ProxyConnectionRefusedError;
}

// Every reply that arrived with a status goes through the envelope, 3xx and
// 407 included; only a connection failure is a failure of the transport.
ApiDetail::Outcome readReply(QNetworkReply *reply, const QString &safeUrl, QByteArray body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A connection that breaks in the middle of a body may already have status 200; it still
    // counts as a failure, because the body is incomplete.
    if (status.isValid() && !isConnectionLevel(reply->error())) {
        return ApiDetail::Reply{status.toInt(),
                                std::move(body),
                                reply->rawHeader("Content-Type"),
                                QString::fromLatin1(reply->rawHeader("X-NV-Request-Id"))};
    }
    // Qt's texts may quote the whole URL; log and show it masked.
    QString text = reply->errorString();
    text.replace(reply->url().toString(), safeUrl);
    return ApiDetail::Failure{reply->error(), text};
}

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const
    {
        if (reply->isRunning())
            reply->abort();
        // The reply may be inside one of its own signals here, so the event loop frees it later.
        reply->deleteLater();
    }
};

// A header-safe multipart name.
QByteArray dispositionName(const QString &name)
{
    // A quote would end the quoted name and a line break would end the header: `a"b` becomes
    // `a%22b`.
    QByteArray out = name.toUtf8();
    out.replace('"', "%22").replace('\r', "").replace('\n', "");
    return out;
}
} // namespace

QString ApiDetail::newReqId()
{
    static constexpr char kHex[] = "0123456789abcdef";
    QString id(12, QChar());
    for (QChar &c : id)
        c = QLatin1Char(kHex[QRandomGenerator::global()->bounded(16)]);
    return id;
}

// Without a user context the list is empty, and a null member simply adds no header.
ApiDetail::Headers ApiDetail::userContextHeaders()
{
    Headers headers;
    const std::optional<Json> &user = NvLogger::I().userContext();
    if (!user || !user->is_object())
        return headers;
    const auto add = [&](const char *name, std::string_view key) {
        const Json &value = json::member(*user, key);
        if (!value.is_null())
            headers.emplace_back(name, json::toString(value).toUtf8());
    };
    add("X-NV-User-Rol", "rol");
    add("X-NV-User-Id", "id");
    add("X-NV-User-Kurum", "kurum_id");
    return headers;
}

QNetworkRequest ApiDetail::request(
    const QUrl &url, const QString &reqId, const Headers &identity, bool json, bool hasBody)
{
    QNetworkRequest request(url);
    // Managers are reused by later calls, so cookies must be neither loaded nor saved, or one
    // call's cookies would reach the next.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // For a multipart body no type is set here, which leaves Qt to write the one that names the
    // boundary.
    if (json && hasBody)
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    if (json)
        request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-NV-Client-Req-Id", reqId.toLatin1());
    for (const auto &[name, value] : identity)
        request.setRawHeader(name, value);
    return request;
}

// nullopt means the address can be used. A relative address such as `/list` has no scheme or host
// and fails before anything is sent.
std::optional<ApiDetail::Failure> ApiDetail::checkUrl(const QUrl &url)
{
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        return std::nullopt;
    return Failure{ApiBase::kFormatError, QStringLiteral("Geçersiz adres")};
}

QNetworkReply *ApiDetail::sendWrite(QNetworkAccessManager *client,
                                    QNetworkRequest req,
                                    const QByteArray &method,
                                    const QByteArray &payload)
{
    req.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
    auto *body = new OneShotBody(payload, nullptr);
    QNetworkReply *reply = client->sendCustomRequest(req, method, body);
    // The body has to live as long as Qt reads from it; as a child of the reply it is freed
    // together with it.
    body->setParent(reply);
    return reply;
}

QHttpMultiPart *ApiDetail::uploadBody(const ApiFormFields &fields,
                                      const QString &fieldName,
                                      const QString &fileName,
                                      std::unique_ptr<OneShotFile> file)
{
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"" + dispositionName(name) + "\""));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"" + dispositionName(fieldName)
                                  + "\"; filename=\"" + dispositionName(fileName) + "\""));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    // The part does not take ownership of the device, so the file becomes a child of the
    // multipart, which keeps it alive while it is read. get() has to come before release() empties
    // the pointer.
    filePart.setBodyDevice(file.get());
    file.release()->setParent(multipart);
    multipart->append(filePart);
    // Returned without a parent: the caller owns it and must keep it until the upload has ended.
    return multipart;
}

QString ApiDetail::fileNameOf(const QString &path)
{
    // Both separators count on every platform, so `C:\a\b.txt` and `/a/b.txt` give `b.txt`. A path
    // ending in a separator gives an empty name.
    static const QRegularExpression separators(QStringLiteral(R"([\\/])"));
    return path.split(separators).last();
}

// Takes ownership of `started`. The text is passed by value because the coroutine needs it after
// it has been suspended.
QCoro::Task<ApiDetail::Outcome>
ApiDetail::exchange(QNetworkReply *started, std::chrono::milliseconds limit, QString safeUrl)
{
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(started);
    QNetworkReply *r = reply.get();
    struct Progress
    {
        QByteArray body;
        QElapsedTimer clock;
        bool tooLarge = false;
        bool late = false;
    };
    // Shared with the signal handlers, since the reply and its connections can outlive this
    // coroutine's frame until deleteLater() takes effect.
    auto progress = std::make_shared<Progress>();
    progress->clock.start();
    const qint64 cap = g_replyLimit;
    const auto take = [r, progress, cap, limit](bool timed) {
        if (progress->tooLarge || progress->late)
            return;
        // Without a Content-Length this is 0, and only the bytes actually received are counted.
        const qint64 promised = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // With a cap of 100, 90 bytes held and 20 waiting abort the reply; exactly 100 still
        // passes.
        if (promised > cap || progress->body.size() + r->bytesAvailable() > cap) {
            // Set before abort(), which emits signals at once: a handler entered again then
            // returns without reading.
            progress->tooLarge = true;
            r->abort();
            return;
        }
        // A body that never ends keeps the time limit too, also while its
        // bytes keep the event loop busy.
        if (timed && progress->clock.elapsed() > limit.count()) {
            progress->late = true;
            r->abort();
            return;
        }
        progress->body += r->readAll();
    };
    // Lets a promised length over the cap stop the reply before its body is collected.
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [take] { take(true); });
    QObject::connect(r, &QIODevice::readyRead, r, [take] { take(true); });
    // The unique_ptr cannot notice that the manager deleted the reply, and freeing it again would
    // be a double delete.
    const QPointer<QNetworkReply> alive(r);
    ReplyWait wait(r, limit);
    const bool finished = co_await wait;
    if (!alive) {
        // Its manager went away with the reply: nothing is left to read or free.
        (void)reply.release();
        co_return Failure{QNetworkReply::OperationCanceledError,
                          QStringLiteral("İstek iptal edildi")};
    }
    // No time check here: a reply that finished within the wait must not be turned into a late one
    // by its last bytes.
    if (finished && !progress->late)
        take(false); // what arrived with the end
    // Tested before the reply is read, because the abort above also ends the wait and would look
    // like an ordinary cancelled request.
    if (progress->tooLarge)
        co_return Failure{ApiLimits::kTooLarge,
                          QStringLiteral("Yanıt %1 bayt sınırını aşıyor").arg(cap)};
    if (!finished || progress->late) {
        r->abort();
        co_return Failure{QNetworkReply::TimeoutError,
                          QStringLiteral("Zaman aşımı (%1 ms)").arg(limit.count())};
    }
    co_return readReply(r, safeUrl, std::move(progress->body));
}

// `outcome` must hold a Reply, or std::get throws, and it must outlive the task. When nullopt is
// returned, `outcome` has been replaced by the Failure that explains why.
QCoro::Task<std::optional<ApiResponse>> ApiDetail::envelopeOf(Outcome &outcome, QString clientReqId)
{
    const Reply &reply = std::get<Reply>(outcome);
    Decoded decoded;
    if (reply.body.size() > kWorkerParseBytes) {
        // The result is moved out, not copied: a copy of a large reply on
        // the UI thread would cost what the worker saved.
        auto read = std::make_shared<Decoded>();
        // The worker has its own handles on the body and the result, so it stays valid even if the
        // waiting coroutine is destroyed.
        QFuture<void> reading = QtConcurrent::run(
            [read, body = reply.body, type = reply.contentType] { *read = decode(body, type); });
        // `*read` may be touched only after this, when the worker has finished writing it.
        co_await reading;
        decoded = std::move(*read);
    } else {
        decoded = decode(reply.body, reply.contentType);
    }
    QString decodeError;
    // Must come before `outcome` is overwritten, as `reply` refers into it.
    auto parsed = parseResponse(reply, std::move(decoded), clientReqId, &decodeError);
    if (!parsed)
        outcome = Failure{ApiBase::kFormatError, decodeError};
    co_return parsed;
}

void ApiLimits::setReplyBytesForTests(qint64 bytes)
{
    g_replyLimit = bytes;
}
