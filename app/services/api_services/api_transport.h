#pragma once

// One attempt of an ApiBase call on the wire: the request, its body sent at
// most once, the reply read within its limits, and its envelope.

#include "api_base.h"
#include "api_base_internal.h"
#include "api_failures.h"

#include <QCoroTask>
#include <QFile>
#include <QNetworkRequest>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace ApiDetail {

using Outcome = std::variant<Reply, Failure>;
using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

QString newReqId();
// The signed-in user's role, id and institution, where the logger knows them.
Headers userContextHeaders();
QNetworkRequest
request(const QUrl &url, const QString &reqId, const Headers &identity, bool json, bool hasBody);
// A failure when `url` cannot be sent to.
std::optional<Failure> checkUrl(const QUrl &url);

// A write whose body cannot be sent twice: Qt's HTTP/1 channel resends a
// request whose connection closed before the reply, and a body that cannot
// rewind turns that into ContentReSendError, so a write reaches the service
// at most once. (HTTP/2 never replays a stream.)
QNetworkReply *sendWrite(QNetworkAccessManager *client,
                         QNetworkRequest req,
                         const QByteArray &method,
                         const QByteArray &payload);

// The file of an upload, read once for the same reason.
class OneShotFile : public QFile
{
public:
    using QFile::QFile;
    bool reset() override { return false; }
};

// The form fields and the opened `file` (taken over) as one multipart body.
QHttpMultiPart *uploadBody(const ApiFormFields &fields,
                           const QString &fieldName,
                           const QString &fileName,
                           std::unique_ptr<OneShotFile> file);
QString fileNameOf(const QString &path);

// Waits for the whole reply, body included, within `limit`; a reply that
// promises or sends more than the reply limit is cut off there.
QCoro::Task<Outcome> exchange(QNetworkReply *started, std::chrono::milliseconds limit, QString safeUrl);

// The envelope of a reply; an undecodable body turns the outcome into a
// format failure and gives nothing. A large body is read on a worker thread.
QCoro::Task<std::optional<ApiResponse>> envelopeOf(Outcome &outcome, QString clientReqId);

} // namespace ApiDetail
