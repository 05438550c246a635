/*
 * Carries requests to the service and turns each ending, a reply or a failure, into an
 * ApiResponse. get, post, put and del share the loop in send, which repeats reads but sends a
 * write once; uploads go through sendUpload, also once. Both produce an Outcome that holds a Reply
 * or a Failure: envelopeOf decodes a reply, and whatever it cannot turn into a response is
 * reported as a Failure. Log lines carry the address from safeUrl and a request id that ties them
 * together.
 */
#include "api_base.h"

#include "api_body.h"
#include "api_clients.h"
#include "api_transport.h"
#include "core/logging/nv_logger.h"
#include "core/logging/secret_mask.h"
#include "core/settings_keys.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <utility>

using namespace std::chrono_literals;

// The static inside the function is built on first use, so it does not depend on the order in
// which the globals of different source files are initialised.
const TaggedLogger &ApiDetail::apiLog()
{
    static const TaggedLogger logger = NvLogger::tag(QStringLiteral("API"));
    return logger;
}

namespace {

using namespace ApiDetail;

// Applies to each attempt, not to the whole call. A read that times out three times takes about 30
// + 0.4 + 30 + 0.8 + 30 = 91.2 s.
std::chrono::milliseconds g_attemptTimeout = 30s;
std::chrono::milliseconds g_firstRetryDelay = 400ms;
// Counts the first try as well, so a read is repeated at most twice.
constexpr int kMaxAttempts = 3;
// Three seconds in nanoseconds. The esik_ms value logged with a slow request repeats this limit as
// 3000, so the two must change together.
constexpr qint64 kSlowNs = 3'000'000'000;

// The logger drops debug records; their contexts are only built when it
// would write them.
template<typename Context>
void debugLog(const QString &message, Context &&context)
{
    if (LogLevels::severity(LogLevel::debug) >= LogLevels::severity(LogLevel::info))
        apiLog().debug(message, context());
}

// The wait between attempts, kept to the millisecond.
QCoro::Task<> pause(std::chrono::milliseconds delay)
{
    QTimer timer;
    // Qt's default coarse timer may be off by about 5 percent, which is 20 ms on a 400 ms wait.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(delay);
    co_await qCoro(timer).waitForTimeout();
}

// The parameters are copies kept in the coroutine's frame, since the public methods receive
// references that may end before the reply. A pass of the loop either returns or, for a read,
// continues with the next attempt.
QCoro::Task<ApiResponse> send(QByteArray method, QString url, std::optional<Json> body)
{
    // Made once, before the loop, so the log lines of all attempts of a call share one id.
    const QString reqId = newReqId();
    const QString safe = ApiBase::safeUrl(url);
    const QUrl target(url);
    const QNetworkRequest req
        = request(target, reqId, userContextHeaders(), true, body.has_value());
    // A JSON null is sent as an empty object, while a call without a body has an empty payload.
    const QByteArray payload
        = body ? (body->is_null() ? QByteArray("{}") : json::dump(*body)) : QByteArray();
    const QString methodText = QString::fromLatin1(method);
    const bool isGet = method == "GET";

    const Client client;
    auto delay = g_firstRetryDelay;
    // Remembers the generation in which the call began. A read counts as cancelled once the
    // current value differs; a write never does.
    const quint64 generation = readGeneration();
    const auto cancelled = [&] { return isGet && generation != readGeneration(); };
    for (int attempt = 1;; ++attempt) {
        // Tested at the start of every pass, so a read cancelled during the pause before a retry
        // is not sent again.
        if (clientsClosed() || cancelled()) {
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
        // A refused address or an unknown method becomes an outcome without a request, and so
        // takes the same logging and return path as a network failure.
        if (auto bad = checkUrl(target)) {
            outcome = *bad;
        } else if (method == "GET" || method == "POST" || method == "PUT" || method == "DELETE") {
            QNetworkReply *reply
                = isGet ? client->get(req) : sendWrite(client.get(), req, method, payload);
            // Registered before the wait begins, so the reply is already known as a read in flight
            // while exchange is suspended. Writes are not registered.
            if (isGet)
                readStarted(reply);
            outcome = co_await exchange(reply, g_attemptTimeout, safe);
            readDone(reply);
            // Discards the outcome, even a complete reply, and lets the test at the top of the
            // loop end the call with the cancelled result.
            if (cancelled())
                continue;
        } else {
            outcome
                = Failure{kOtherError, QStringLiteral("Bilinmeyen HTTP yöntemi: ") + methodText};
        }
        // Only reads are repeated, since sending a write twice could apply it twice. With a limit
        // of 3, attempts 1 and 2 may be repeated and the outcome of the third is final.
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
                // The first pause is 400 ms and the second 800 ms; the timeout and network error
                // branches below double the same variable.
                delay *= 2;
                continue;
            }
            if (reply->status >= 400) {
                // The status is only logged here; the reply still goes to envelopeOf below. The
                // body is cut to 4096 bytes before decoding, so a character split at the cut shows
                // as a replacement character.
                apiLog().warn(QStringLiteral("Sunucu hata kodu döndü"),
                              ApiBody::of({{"method", methodText},
                                           {"http", reply->status},
                                           {"sure_ms", ms},
                                           {"url", safe},
                                           {"req_id", reqId},
                                           {"gövde_özeti",
                                            summary(QString::fromUtf8(reply->body.left(4096)))}}));
            } else if (clock.nsecsElapsed() > kSlowNs) {
                // The test uses nanoseconds, so a request of 3000.4 ms counts as slow although
                // sure_ms shows 3000.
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
            // When this gives nothing for a reply, outcome must hold a Failure afterwards: the
            // std::get below throws on any other content.
            std::optional<ApiResponse> parsed = co_await envelopeOf(outcome, reqId);
            if (parsed)
                co_return std::move(*parsed);
        }

        // Reached by network failures and by replies that gave no response, so both can be
        // repeated if the failure counts as a timeout or as transient.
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

// Makes a single attempt with the caller's own time limit, since an upload is a write. All four
// parameters are copies that last until the reply.
QCoro::Task<ApiResponse>
sendUpload(ApiFormFields fields, QString filePath, QString url, ApiBase::UploadOptions options)
{
    QElapsedTimer clock;
    clock.start();
    const QString reqId = newReqId();
    const QString safe = ApiBase::safeUrl(url);
    const QString fileName = options.fileName.isEmpty() ? fileNameOf(filePath) : options.fileName;
    apiLog().info(
        QStringLiteral("Yükleme başlıyor"),
        ApiBody::of(
            {{"url", safe}, {"alan", options.fieldName}, {"dosya", fileName}, {"req_id", reqId}}));

    const QUrl target(url);
    if (clientsClosed())
        co_return failed(QStringLiteral("İstek iptal edildi"));
    const Client client;
    Outcome outcome;
    // Owned here until uploadBody takes it over; on a refused address or a failed open it is
    // deleted with this coroutine and nothing is sent.
    auto file = std::make_unique<OneShotFile>(filePath);
    if (auto bad = checkUrl(target)) {
        outcome = *bad;
    } else if (!file->open(QIODevice::ReadOnly)) {
        outcome = Failure{
            kOtherError,
            QStringLiteral("Dosya açılamadı: %1 (%2)").arg(filePath, file->errorString())};
    } else {
        QHttpMultiPart *multipart = uploadBody(fields, options.fieldName, fileName, std::move(file));
        QNetworkReply *reply
            = client->post(request(target, reqId, userContextHeaders(), false, false), multipart);
        // The network manager does not take over the multipart body, which has to live until it is
        // sent. As a child of the reply it is deleted together with it.
        multipart->setParent(reply);
        // Connected before the wait, so the first progress signals are not missed. With the reply
        // as context the connection ends with it, and an empty callback is never connected.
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
    // As in send, this relies on outcome holding a Failure once envelopeOf has given nothing.
    const Failure failure = std::get<Failure>(outcome);
    apiLog().error(QStringLiteral("Yükleme başarısız"),
                   LogError::message(failure.text),
                   {},
                   ApiBody::of({{"url", safe}, {"req_id", reqId}}));
    co_return failed(failure, true);
}

// Reads the setting at each call, so a changed address applies to the next one built. All trailing
// slashes are removed because the callers add a path that begins with one; an empty setting leaves
// just that path, without a host.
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
    // The empty optional means no body at all, unlike the other three methods, which send at least
    // an empty object.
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

// Edits the text itself instead of rebuilding it from a QUrl, so everything except the masked
// values stays as it was. For example, "?id=4&Token=ab#x" becomes "?id=4&Token=***#x".
QString ApiBase::safeUrl(const QString &url)
{
    const qsizetype q = url.indexOf(QLatin1Char('?'));
    if (q < 0 || !QUrl(url).isValid())
        return url;
    // The query ends at the fragment, which is put back unchanged; without one it runs to the end
    // of the text.
    qsizetype end = url.indexOf(QLatin1Char('#'), q);
    if (end < 0)
        end = url.size();
    QStringList pairs = url.mid(q + 1, end - q - 1).split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // Decoded and lower-cased before the comparison, so "To%6Ben" is recognised as "token". A
        // pair without "=" is taken as a name alone.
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
    // The mark comes on top of the limit, so a cut text has n + 1 characters: "abcdef" with n = 3
    // gives "abc…".
    return text.size() <= n ? text : text.left(n) + QChar(0x2026);
}

// Read anew for each attempt, so it also affects later attempts of a call in progress. The retry
// delay below is read once when a call starts.
void ApiBase::setAttemptTimeoutForTests(std::chrono::milliseconds timeout)
{
    g_attemptTimeout = timeout;
}

void ApiBase::setRetryDelayForTests(std::chrono::milliseconds delay)
{
    g_firstRetryDelay = delay;
}

ApiQuery &ApiQuery::add(const QString &key, const QString &value)
{
    // Encoding the value keeps it in one piece: "a&b c" becomes "a%26b%20c". The key is added as
    // given, so it must already be fit for an address.
    m_pairs.emplace_back(key, QString::fromLatin1(QUrl::toPercentEncoding(value, "!*'()")));
    return *this;
}

QString ApiQuery::url() const
{
    if (m_pairs.empty())
        return m_endpoint;
    QString out = m_endpoint;
    // An endpoint that already has a query is continued: "x.php?action=dersler" with seviye_id 5
    // gives "x.php?action=dersler&seviye_id=5".
    QChar separator = m_endpoint.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    for (const auto &[key, value] : m_pairs) {
        out += separator + key + QLatin1Char('=') + value;
        separator = QLatin1Char('&');
    }
    return out;
}
