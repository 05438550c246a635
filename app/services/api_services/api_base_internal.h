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

// What a body holds. Reading it is pure, so a large body is read on a
// worker thread.
struct Decoded
{
    // None: bytes invalid in the body's charset. Of a JSON body only the
    // start, for log lines.
    std::optional<QString> text;
    Json value{Json::value_t::discarded}; // discarded when the text is not JSON
    bool tooDeep = false;                 // JSON nested past json::kMaxDepth
};
Decoded decode(const QByteArray &body, const QByteArray &contentType);

// The envelope rules; nullopt (with `decodeError`) when the body's bytes are
// invalid in its charset or its JSON nests too deep.
std::optional<ApiResponse> parseResponse(const Reply &reply,
                                         Decoded decoded,
                                         const QString &clientReqId,
                                         QString *decodeError);

} // namespace ApiDetail
