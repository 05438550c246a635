#pragma once

#include "api_response.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The envelope rules of ApiBase on their own: what a call completes with
// for a reply that arrived with `status`, `body` and the Content-Type
// `contentType`. None (and `decodeError`) when the body is invalid in its
// charset.
namespace ApiEnvelope {
std::optional<ApiResponse>
read(int status, const QByteArray &body, const QByteArray &contentType, QString *decodeError);
} // namespace ApiEnvelope
