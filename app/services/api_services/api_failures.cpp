/*
 * Classifies failed attempts and turns them into responses for the caller. isTransient() and
 * isRetryStatus() judge whether a read is worth repeating, by error and by HTTP status. failed()
 * reports a write that may have arrived as an unknown outcome, and anything else with the text
 * that errorMessage() picks for the code.
 */
#include "api_failures.h"

#include "api_base.h"
#include "api_limits.h"
#include "services/network_errors.h"

#include <QNetworkReply>

namespace {
// The codes of our own below zero are no network errors.
bool isSocketError(int e)
{
    // The sign is tested first so that a code such as -3, a reply over the limit, is never cast to
    // a Qt error.
    return e >= 0 && isConnectionError(QNetworkReply::NetworkError(e));
}

// Failures after which a write may have reached the service; a refused or
// unresolved connection or a failed handshake never sent it.
bool mayHaveArrived(const ApiDetail::Failure &f)
{
    switch (f.error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    // Qt needed to send the request again but could not read the body a second time, so the first
    // sending may have arrived.
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionClosedError:
        return true;
    default:
        return false;
    }
}
} // namespace

bool ApiDetail::Failure::timedOut() const
{
    return error == QNetworkReply::TimeoutError;
}

bool ApiDetail::isTransient(const Failure &f)
{
    // The text checks also catch failures that carry another code; they are case-sensitive.
    return isSocketError(f.error) || f.error == QNetworkReply::SslHandshakeFailedError
           || f.text.contains(QLatin1String("Connection closed"))
           || f.text.contains(QLatin1String("Connection reset"))
           || f.text.contains(QLatin1String("Failed host lookup"));
}

bool ApiDetail::isRetryStatus(int status)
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

ApiResponse ApiDetail::failed(const QString &message)
{
    ApiResponse r;
    r.message = message;
    return r;
}

// A timeout of a write sets outcomeUnknown; the same timeout of a read gives only the timeout
// message.
ApiResponse ApiDetail::failed(const Failure &f, bool write)
{
    if (!write || !mayHaveArrived(f))
        return failed(ApiBase::errorMessage(f.error, f.text));
    ApiResponse r = failed(QStringLiteral("Bağlantı kesildi; işlem kaydedilmiş olabilir"));
    r.outcomeUnknown = true;
    return r;
}

QString ApiBase::errorMessage(int networkError, const QString &errorText)
{
    // Timeouts and dropped connections are tested before the general socket check, so their more
    // exact texts win even where that check would accept the code too.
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
    // Only the first line of the error text is shown.
    return QStringLiteral("Bir hata oluştu: ") + errorText.section(QLatin1Char('\n'), 0, 0);
}
