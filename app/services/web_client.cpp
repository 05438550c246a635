#include "web_client.h"

#include "network_errors.h"
#include "reply_wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>

#include <memory>

namespace {
WebReply::Failure failureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return WebReply::Failure::None;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return WebReply::Failure::Timeout;
    case QNetworkReply::SslHandshakeFailedError:
        return WebReply::Failure::Tls;
    default:
        return isConnectionError(error) ? WebReply::Failure::Connection : WebReply::Failure::Other;
    }
}

struct LaterDeleter
{
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
} // namespace

QByteArray WebReply::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QList<QByteArray> WebReply::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto &[key, value] : headers) {
        if (name.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &part : value.split('\n')) {
            if (!part.isEmpty())
                values.append(part);
        }
    }
    return values;
}

QString WebReply::text() const
{
    const QByteArray contentType = header("content-type").toLower();
    const qsizetype at = contentType.indexOf("charset=");
    if (at >= 0) {
        QByteArray charset = contentType.mid(at + 8);
        charset = charset.left(charset.indexOf(';')).trimmed();
        if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
            charset = charset.mid(1, charset.size() - 2);
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

QNetworkAccessManager &WebClient::manager()
{
    static QNetworkAccessManager *nam = new QNetworkAccessManager;
    return *nam;
}

QCoro::Task<WebReply> WebClient::send(QNetworkRequest request,
                                      QByteArray verb,
                                      QByteArray body,
                                      std::chrono::milliseconds timeout,
                                      qint64 maxBytes)
{
    // Each client keeps its own cookies; the shared manager's jar never adds any.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(
        manager().sendCustomRequest(request, verb, body));
    bool tooLarge = false;
    QMetaObject::Connection limit;
    if (maxBytes >= 0) {
        QNetworkReply *r = reply.get();
        limit = QObject::connect(r,
                                 &QNetworkReply::downloadProgress,
                                 r,
                                 [r, maxBytes, &tooLarge](qint64 got, qint64 total) {
                                     if (!tooLarge && (got > maxBytes || total > maxBytes)) {
                                         tooLarge = true;
                                         r->abort();
                                     }
                                 });
    }
    ReplyWait wait(reply.get(), timeout);
    const bool finished = co_await wait;
    // The flag lives in this frame: nothing may reach it once the call is over.
    QObject::disconnect(limit);
    WebReply result;
    if (tooLarge) {
        result.failure = WebReply::Failure::TooLarge;
        result.errorText = QStringLiteral("dosya çok büyük");
        co_return result;
    }
    if (!finished) {
        reply->abort();
        result.failure = WebReply::Failure::Timeout;
        result.errorText = QStringLiteral("zaman aşımı");
        co_return result;
    }
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.headers = reply->rawHeaderPairs();
    result.body = reply->readAll();
    if (!result.hasReply()) {
        result.failure = failureOf(reply->error());
        if (result.failure == WebReply::Failure::None)
            result.failure = WebReply::Failure::Other;
        result.errorText = reply->errorString();
    }
    co_return result;
}

QCoro::Task<WebReply> WebClient::get(QNetworkRequest request, std::chrono::milliseconds timeout)
{
    return send(std::move(request), QByteArrayLiteral("GET"), {}, timeout);
}

QCoro::Task<WebReply>
WebClient::get(QNetworkRequest request, std::chrono::milliseconds timeout, qint64 maxBytes)
{
    return send(std::move(request), QByteArrayLiteral("GET"), {}, timeout, maxBytes);
}
