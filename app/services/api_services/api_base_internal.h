#pragma once

// What the transport of ApiBase and the envelope reading share.

#include "api_response.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TaggedLogger;

namespace ApiDetail {

const TaggedLogger &apiLog();

// A reply that arrived with a status.
struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QString serverReqId;
};

// The 240-character body summary of a log line, secrets masked.
QString summary(const QString &body);

// The envelope rules; nullopt (with `decodeError`) when the body's bytes are
// invalid in its charset.
std::optional<ApiResponse>
parseResponse(const Reply &reply, const QString &clientReqId, QString *decodeError);

} // namespace ApiDetail
