#pragma once

// How ApiBase reads a failed attempt: retry or not, whether a write may
// have arrived, and what the caller is told.

#include "api_response.h"

#include <QString>

namespace ApiDetail {

// Failures that are neither network nor format errors (a file that cannot be read).
constexpr int kOtherError = -2;

// An attempt that brought no reply with a status.
struct Failure
{
    int error = kOtherError; // QNetworkReply::NetworkError, ApiBase::kFormatError or kOtherError
    QString text;
    bool timedOut() const;
};

// Worth another attempt of a read.
bool isTransient(const Failure &f);
bool isRetryStatus(int status);

ApiResponse failed(const QString &message);
// A write that may have reached the service says that its outcome is unknown.
ApiResponse failed(const Failure &f, bool write);

} // namespace ApiDetail
