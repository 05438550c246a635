#include "api_base.h"

#include "api_base_internal.h"
#include "api_body.h"
#include "api_limits.h"
#include "core/logging/nv_logger.h"
#include "core/logging/secret_mask.h"
#include "core/settings_keys.h"
#include "services/reply_wait.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtConcurrentRun>

#include <QCoroFuture>

#include <cstring>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

using namespace std::chrono_literals;

const TaggedLogger &ApiDetail::apiLog()
{
    static const TaggedLogger logger = NvLogger::tag(QStringLiteral("API"));
    return logger;
}

namespace {

using ApiDetail::apiLog;
using ApiDetail::Reply;
using ApiDetail::summary;

std::chrono::milliseconds g_attemptTimeout = 30s;
std::chrono::milliseconds g_firstRetryDelay = 400ms;
qint64 g_replyLimit = ApiLimits::kReplyBytes;
// Bodies above this size are read on a worker thread.
constexpr qsizetype kWorkerParseBytes = 64 * 1024;
constexpr int kMaxAttempts = 3;
constexpr qint64 kSlowNs = 3'000'000'000;
// Failures that are neither network nor format errors (a file that cannot be read).
constexpr int kOtherError = -2;

// Moves on at each cancelReads(); a read started before gives up.
quint64 g_readGeneration = 0;
QList<QPointer<QNetworkReply>> &readsInFlight()
{
    static QList<QPointer<QNetworkReply>> replies;
    return replies;
}

// Each call has an HTTP client of its own for as long as it runs, so calls
// never wait in a per-host queue behind each other. A client whose call
// ended serves the next call (it keeps its connection); there are as many
// clients as calls ever ran at once. Cookies are neither stored nor sent (see
// request()) and redirects are not followed. shutdown() ends them all.
bool g_closed = false;
std::vector<QPointer<QNetworkAccessManager>> &allClients()
{
    static std::vector<QPointer<QNetworkAccessManager>> all;
    return all;
}
std::vector<QPointer<QNetworkAccessManager>> &idleClients()
{
    static std::vector<QPointer<QNetworkAccessManager>> idle;
    return idle;
}

class Client
{
public:
    Client()
    {
        auto &idle = idleClients();
        std::erase_if(idle, [](const QPointer<QNetworkAccessManager> &m) { return !m; });
        if (idle.empty()) {
            m_manager = new QNetworkAccessManager(QCoreApplication::instance());
            m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
            std::erase_if(allClients(),
                          [](const QPointer<QNetworkAccessManager> &m) { return !m; });
            allClients().push_back(m_manager);
        } else {
            m_manager = idle.back();
            idle.pop_back();
        }
    }
    ~Client()
    {
        if (m_manager && !g_closed)
            idleClients().push_back(m_manager);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;
    QNetworkAccessManager *operator->() const { return m_manager; }
    QNetworkAccessManager *get() const { return m_manager; }

private:
    QPointer<QNetworkAccessManager> m_manager;
};

// The logger drops debug records; their contexts are only built when it
// would write them.
template<typename Context>
void debugLog(const QString &message, Context &&context)
{
    if (LogLevels::severity(LogLevel::debug) >= LogLevels::severity(LogLevel::info))
        apiLog().debug(message, context());
}

QString newReqId()
{
    static constexpr char kHex[] = "0123456789abcdef";
    QString id(12, QChar());
    for (QChar &c : id)
        c = QLatin1Char(kHex[QRandomGenerator::global()->bounded(16)]);
    return id;
}

using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

Headers userContextHeaders()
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

QNetworkRequest
request(const QUrl &url, const QString &reqId, const Headers &identity, bool json, bool hasBody)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (json && hasBody)
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
    if (json)
        request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-NV-Client-Req-Id", reqId.toLatin1());
    for (const auto &[name, value] : identity)
        request.setRawHeader(name, value);
    return request;
}

// A write's body, readable once. Qt's HTTP/1 channel sends a request again
// when its connection closes before the reply, after rewinding the body; a
// body that cannot rewind turns that resend into ContentReSendError, so a
// write reaches the service at most once. (HTTP/2 never replays a stream.)
class OneShotBody : public QIODevice
{
public:
    OneShotBody(QByteArray bytes, QObject *parent)
        : QIODevice(parent)
        , m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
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

// The file of an upload, read once for the same reason.
class OneShotFile : public QFile
{
public:
    using QFile::QFile;
    bool reset() override { return false; }
};

QNetworkReply *sendWrite(QNetworkAccessManager *client,
                         QNetworkRequest req,
                         const QByteArray &method,
                         const QByteArray &payload)
{
    req.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
    auto *body = new OneShotBody(payload, nullptr);
    QNetworkReply *reply = client->sendCustomRequest(req, method, body);
    body->setParent(reply);
    return reply;
}

struct Failure
{
    int error = kOtherError; // QNetworkReply::NetworkError, kFormatError or kOtherError
    QString text;
    bool timedOut() const { return error == QNetworkReply::TimeoutError; }
};

using Outcome = std::variant<Reply, Failure>;

bool isSocketError(int e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

bool isTransient(const Failure &f)
{
    return isSocketError(f.error) || f.error == QNetworkReply::SslHandshakeFailedError
           || f.text.contains(QLatin1String("Connection closed"))
           || f.text.contains(QLatin1String("Connection reset"))
           || f.text.contains(QLatin1String("Failed host lookup"));
}

// Errors of the connection itself (refused, dropped, TLS ...); the codes
// from 100 on (proxy, content, protocol, server) come with an HTTP status.
bool isConnectionLevel(QNetworkReply::NetworkError e)
{
    return e > QNetworkReply::NoError && e < QNetworkReply::ProxyConnectionRefusedError;
}

// Every reply that arrived with a status goes through the envelope, 3xx and
// 407 included; only a connection failure is a failure of the transport.
Outcome readReply(QNetworkReply *reply, const QString &safeUrl, QByteArray body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isConnectionLevel(reply->error())) {
        return Reply{status.toInt(),
                     std::move(body),
                     reply->rawHeader("Content-Type"),
                     QString::fromLatin1(reply->rawHeader("X-NV-Request-Id"))};
    }
    // Qt's texts may quote the whole URL; log and show it masked.
    QString text = reply->errorString();
    text.replace(reply->url().toString(), safeUrl);
    return Failure{reply->error(), text};
}

struct ReplyDeleter
{
    void operator()(QNetworkReply *reply) const
    {
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
};

// Waits for the whole reply, body included, within `limit`. The body is
// taken as it arrives and may not grow past the reply limit: a reply that
// promises or sends more is cut off there.
QCoro::Task<Outcome>
exchange(QNetworkReply *started, std::chrono::milliseconds limit, QString safeUrl)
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
    auto progress = std::make_shared<Progress>();
    progress->clock.start();
    const qint64 cap = g_replyLimit;
    const auto take = [r, progress, cap, limit](bool timed) {
        if (progress->tooLarge || progress->late)
            return;
        const qint64 promised = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (promised > cap || progress->body.size() + r->bytesAvailable() > cap) {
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
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [take] { take(true); });
    QObject::connect(r, &QIODevice::readyRead, r, [take] { take(true); });
    const QPointer<QNetworkReply> alive(r);
    ReplyWait wait(r, limit);
    const bool finished = co_await wait;
    if (!alive) {
        // Its manager went away with the reply: nothing is left to read or free.
        (void)reply.release();
        co_return Failure{QNetworkReply::OperationCanceledError,
                          QStringLiteral("İstek iptal edildi")};
    }
    if (finished && !progress->late)
        take(false); // what arrived with the end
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

ApiResponse failed(const QString &message)
{
    ApiResponse r;
    r.message = message;
    return r;
}

// Failures after which a write may have reached the service; a refused or
// unresolved connection or a failed handshake never sent it.
bool mayHaveArrived(const Failure &f)
{
    switch (f.error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionClosedError:
        return true;
    default:
        return false;
    }
}

ApiResponse failed(const Failure &f, bool write)
{
    if (!write || !mayHaveArrived(f))
        return failed(ApiBase::errorMessage(f.error, f.text));
    ApiResponse r = failed(QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir"));
    r.outcomeUnknown = true;
    return r;
}

// The envelope of a reply; an undecodable body turns the outcome into a
// format failure and gives nothing. A large body is read on a worker thread.
QCoro::Task<std::optional<ApiResponse>> envelopeOf(Outcome &outcome, QString clientReqId)
{
    const Reply &reply = std::get<Reply>(outcome);
    ApiDetail::Decoded decoded;
    if (reply.body.size() > kWorkerParseBytes) {
        // The result is moved out, not copied: a copy of a large reply on
        // the UI thread would cost what the worker saved.
        auto read = std::make_shared<ApiDetail::Decoded>();
        QFuture<void> reading = QtConcurrent::run(
            [read, body = reply.body, type = reply.contentType] { *read = ApiDetail::decode(body, type); });
        co_await reading;
        decoded = std::move(*read);
    } else {
        decoded = ApiDetail::decode(reply.body, reply.contentType);
    }
    QString decodeError;
    auto parsed = ApiDetail::parseResponse(reply, std::move(decoded), clientReqId, &decodeError);
    if (!parsed)
        outcome = Failure{ApiBase::kFormatError, decodeError};
    co_return parsed;
}

bool isRetryStatus(int status)
{
    switch (status) {
    case 408:
    case 425:
    case 429:
    case 500:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}

// The wait between attempts, kept to the millisecond.
QCoro::Task<> pause(std::chrono::milliseconds delay)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(delay);
    co_await qCoro(timer).waitForTimeout();
}

std::optional<Failure> checkUrl(const QUrl &url)
{
    if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
        return std::nullopt;
    return Failure{ApiBase::kFormatError, QStringLiteral("Geçersiz adres")};
}

QString lastSegment(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral(R"([\\/])"));
    return path.split(separators).last();
}

// A header-safe multipart file name.
QByteArray dispositionName(const QString &name)
{
    QByteArray out = name.toUtf8();
    out.replace('"', "%22").replace('\r', "").replace('\n', "");
    return out;
}

QCoro::Task<ApiResponse> send(QByteArray method, QString url, std::optional<Json> body)
{
    const QString reqId = newReqId();
    const QString safe = ApiBase::safeUrl(url);
    const QUrl target(url);
    const QNetworkRequest req
        = request(target, reqId, userContextHeaders(), true, body.has_value());
    const QByteArray payload
        = body ? (body->is_null() ? QByteArray("{}") : json::dump(*body)) : QByteArray();
    const QString methodText = QString::fromLatin1(method);
    const bool isGet = method == "GET";

    const Client client;
    auto delay = g_firstRetryDelay;
    const quint64 generation = g_readGeneration;
    const auto cancelled = [&] { return isGet && generation != g_readGeneration; };
    for (int attempt = 1;; ++attempt) {
        if (g_closed || cancelled()) {
            debugLog(QStringLiteral("İstek iptal edildi"),
                     [&] { return ApiBody::of({{"url", safe}, {"req_id", reqId}}); });
            co_return failed(QStringLiteral("İstek iptal edildi"));
        }
        QElapsedTimer clock;
        clock.start();
        debugLog(QStringLiteral("İstek gönderiliyor"), [&] {
            return ApiBody::of(
                {{"method", methodText}, {"url", safe}, {"deneme", attempt}, {"req_id", reqId}});
        });

        Outcome outcome;
        if (auto bad = checkUrl(target)) {
            outcome = *bad;
        } else if (method == "GET" || method == "POST" || method == "PUT" || method == "DELETE") {
            QNetworkReply *reply
                = isGet ? client->get(req) : sendWrite(client.get(), req, method, payload);
            if (isGet)
                readsInFlight().append(reply);
            outcome = co_await exchange(reply, g_attemptTimeout, safe);
            readsInFlight().removeIf(
                [reply](const QPointer<QNetworkReply> &r) { return !r || r == reply; });
            if (cancelled())
                continue;
        } else {
            outcome
                = Failure{kOtherError, QStringLiteral("Bilinmeyen HTTP yöntemi: ") + methodText};
        }
        const bool canRetry = isGet && attempt < kMaxAttempts;

        if (const Reply *reply = std::get_if<Reply>(&outcome)) {
            const qint64 ms = clock.elapsed();
            if (canRetry && isRetryStatus(reply->status)) {
                apiLog().warn(QStringLiteral("Geçici sunucu hatası, yeniden denenecek"),
                              ApiBody::of({{"http", reply->status},
                                           {"deneme", attempt},
                                           {"maks_deneme", kMaxAttempts},
                                           {"sure_ms", ms},
                                           {"req_id", reqId}}));
                co_await pause(delay);
                delay *= 2;
                continue;
            }
            if (reply->status >= 400) {
                apiLog().warn(QStringLiteral("Sunucu hata kodu döndü"),
                              ApiBody::of({{"method", methodText},
                                           {"http", reply->status},
                                           {"sure_ms", ms},
                                           {"url", safe},
                                           {"req_id", reqId},
                                           {"gövde_özeti",
                                            summary(QString::fromUtf8(reply->body.left(4096)))}}));
            } else if (clock.nsecsElapsed() > kSlowNs) {
                apiLog().warn(QStringLiteral("Yavaş API isteği"),
                              ApiBody::of({{"method", methodText},
                                           {"http", reply->status},
                                           {"sure_ms", ms},
                                           {"esik_ms", 3000},
                                           {"url", safe},
                                           {"req_id", reqId}}));
            } else {
                debugLog(QStringLiteral("İstek tamamlandı"), [&] {
                    return ApiBody::of({{"method", methodText},
                                        {"http", reply->status},
                                        {"sure_ms", ms},
                                        {"req_id", reqId}});
                });
            }
            std::optional<ApiResponse> parsed = co_await envelopeOf(outcome, reqId);
            if (parsed)
                co_return std::move(*parsed);
        }

        const Failure failure = std::get<Failure>(outcome);
        if (failure.timedOut()) {
            if (canRetry) {
                apiLog().warn(QStringLiteral("Zaman aşımı, yeniden denenecek"),
                              ApiBody::of({{"deneme", attempt}, {"req_id", reqId}}));
                co_await pause(delay);
                delay *= 2;
                continue;
            }
            apiLog().error(QStringLiteral("İstek zaman aşımına uğradı"),
                           LogError::message(failure.text, QStringLiteral("TimeoutException")),
                           {},
                           ApiBody::of({{"method", methodText}, {"url", safe}, {"req_id", reqId}}));
            co_return failed(failure, !isGet);
        }
        if (canRetry && isTransient(failure)) {
            apiLog().warn(
                QStringLiteral("Geçici ağ hatası, yeniden denenecek"),
                ApiBody::of({{"deneme", attempt}, {"hata", failure.text}, {"req_id", reqId}}));
            co_await pause(delay);
            delay *= 2;
            continue;
        }
        apiLog().error(QStringLiteral("İstek başarısız"),
                       LogError::message(failure.text),
                       {},
                       ApiBody::of({{"method", methodText}, {"url", safe}, {"req_id", reqId}}));
        co_return failed(failure, !isGet);
    }
}

QCoro::Task<ApiResponse>
sendUpload(ApiFormFields fields, QString filePath, QString url, ApiBase::UploadOptions options)
{
    QElapsedTimer clock;
    clock.start();
    const QString reqId = newReqId();
    const QString safe = ApiBase::safeUrl(url);
    const QString fileName = options.fileName.isEmpty() ? lastSegment(filePath) : options.fileName;
    apiLog().info(
        QStringLiteral("Yükleme başlıyor"),
        ApiBody::of(
            {{"url", safe}, {"alan", options.fieldName}, {"dosya", fileName}, {"req_id", reqId}}));

    const QUrl target(url);
    if (g_closed)
        co_return failed(QStringLiteral("İstek iptal edildi"));
    const Client client;
    Outcome outcome;
    auto file = std::make_unique<OneShotFile>(filePath);
    if (auto bad = checkUrl(target)) {
        outcome = *bad;
    } else if (!file->open(QIODevice::ReadOnly)) {
        outcome = Failure{
            kOtherError,
            QStringLiteral("Dosya açılamadı: %1 (%2)").arg(filePath, file->errorString())};
    } else {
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
                           QByteArray("form-data; name=\"" + dispositionName(options.fieldName)
                                      + "\"; filename=\"" + dispositionName(fileName) + "\""));
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        filePart.setBodyDevice(file.get());
        file.release()->setParent(multipart);
        multipart->append(filePart);

        QNetworkReply *reply
            = client->post(request(target, reqId, userContextHeaders(), false, false), multipart);
        multipart->setParent(reply);
        if (options.progress)
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, options.progress);
        outcome = co_await exchange(reply, options.timeout, safe);
    }

    if (const Reply *reply = std::get_if<Reply>(&outcome)) {
        apiLog().info(
            QStringLiteral("Yükleme tamamlandı"),
            ApiBody::of(
                {{"http", reply->status}, {"sure_ms", clock.elapsed()}, {"req_id", reqId}}));
        std::optional<ApiResponse> parsed = co_await envelopeOf(outcome, reqId);
        if (parsed)
            co_return std::move(*parsed);
    }
    const Failure failure = std::get<Failure>(outcome);
    apiLog().error(QStringLiteral("Yükleme başarısız"),
                   LogError::message(failure.text),
                   {},
                   ApiBody::of({{"url", safe}, {"req_id", reqId}}));
    co_return failed(failure, true);
}

QString baseAddress()
{
    QString base = SettingsKeys::apiBaseUrl.value().trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

} // namespace

QString ApiBase::endpoint(const QString &path)
{
    return baseAddress() + QStringLiteral("/nuvela/api/") + path;
}

QString ApiBase::uploadsBase()
{
    return baseAddress() + QStringLiteral("/nuvela/uploads/");
}

QCoro::Task<ApiResponse> ApiBase::get(const QString &url)
{
    return send("GET", url, std::nullopt);
}

QCoro::Task<ApiResponse> ApiBase::post(const QString &url, const Json &body)
{
    return send("POST", url, body);
}

QCoro::Task<ApiResponse> ApiBase::put(const QString &url, const Json &body)
{
    return send("PUT", url, body);
}

QCoro::Task<ApiResponse> ApiBase::del(const QString &url, const Json &body)
{
    return send("DELETE", url, body);
}

QCoro::Task<ApiResponse> ApiBase::upload(const ApiFormFields &fields,
                                         const QString &filePath,
                                         const QString &url,
                                         const UploadOptions &options)
{
    return sendUpload(fields, filePath, url, options);
}

QString ApiBase::errorMessage(int networkError, const QString &errorText)
{
    if (networkError == QNetworkReply::TimeoutError)
        return QStringLiteral("Bağlantı zaman aşımına uğradı");
    if (networkError == QNetworkReply::RemoteHostClosedError
        || networkError == QNetworkReply::ProxyConnectionClosedError)
        return QStringLiteral("Sunucuyla bağlantı kesildi");
    if (isSocketError(networkError))
        return QStringLiteral("İnternet bağlantısı yok");
    if (networkError == kFormatError || networkError == QNetworkReply::ProtocolUnknownError)
        return QStringLiteral("Geçersiz yanıt formatı");
    if (networkError == ApiLimits::kTooLarge)
        return QStringLiteral("Sunucu yanıtı çok büyük");
    if (networkError == QNetworkReply::SslHandshakeFailedError)
        return QStringLiteral("Güvenli bağlantı kurulamadı");
    return QStringLiteral("Bir hata oluştu: ") + errorText.section(QLatin1Char('\n'), 0, 0);
}

QString ApiBase::safeUrl(const QString &url)
{
    const qsizetype q = url.indexOf(QLatin1Char('?'));
    if (q < 0 || !QUrl(url).isValid())
        return url;
    qsizetype end = url.indexOf(QLatin1Char('#'), q);
    if (end < 0)
        end = url.size();
    QStringList pairs = url.mid(q + 1, end - q - 1).split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        const QString name
            = QUrl::fromPercentEncoding(pair.left(eq < 0 ? pair.size() : eq).toUtf8()).toLower();
        const bool secret
            = name.contains(QLatin1String("pass")) || name.contains(QLatin1String("token"))
              || name.contains(QLatin1String("secret")) || SecretMask::isSecretKey(name);
        if (secret && eq >= 0)
            pair = pair.left(eq + 1) + QLatin1String("***");
    }
    return url.left(q + 1) + pairs.join(QLatin1Char('&')) + url.mid(end);
}

QString ApiBase::truncate(const QString &text, qsizetype n)
{
    return text.size() <= n ? text : text.left(n) + QChar(0x2026);
}

void ApiBase::cancelReads()
{
    ++g_readGeneration;
    const QList<QPointer<QNetworkReply>> running = std::exchange(readsInFlight(), {});
    for (const QPointer<QNetworkReply> &reply : running) {
        if (reply && reply->isRunning())
            reply->abort();
    }
}

void ApiBase::shutdown()
{
    g_closed = true;
    ++g_readGeneration;
    readsInFlight().clear();
    idleClients().clear();
    // A call waiting on an aborted reply resumes with a failure; one that
    // resumes later finds its reply gone with its client.
    const std::vector<QPointer<QNetworkAccessManager>> clients = std::exchange(allClients(), {});
    QList<QPointer<QNetworkReply>> running;
    for (const QPointer<QNetworkAccessManager> &client : clients) {
        if (client) {
            for (QNetworkReply *reply : client->findChildren<QNetworkReply *>())
                running.append(reply);
        }
    }
    for (const QPointer<QNetworkReply> &reply : running) {
        if (reply && reply->isRunning())
            reply->abort();
    }
    for (const QPointer<QNetworkAccessManager> &client : clients)
        delete client.data();
}

void ApiBase::reopen()
{
    g_closed = false;
}

void ApiBase::setAttemptTimeoutForTests(std::chrono::milliseconds timeout)
{
    g_attemptTimeout = timeout;
}

void ApiBase::setRetryDelayForTests(std::chrono::milliseconds delay)
{
    g_firstRetryDelay = delay;
}

void ApiLimits::setReplyBytesForTests(qint64 bytes)
{
    g_replyLimit = bytes;
}

ApiQuery &ApiQuery::add(const QString &key, const QString &value)
{
    m_pairs.emplace_back(key, QString::fromLatin1(QUrl::toPercentEncoding(value, "!*'()")));
    return *this;
}

QString ApiQuery::url() const
{
    if (m_pairs.empty())
        return m_endpoint;
    QString out = m_endpoint;
    QChar separator = m_endpoint.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    for (const auto &[key, value] : m_pairs) {
        out += separator + key + QLatin1Char('=') + value;
        separator = QLatin1Char('&');
    }
    return out;
}
