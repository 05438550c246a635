#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

// The result of every backend call.
struct ApiResponse
{
    bool success = false;
    QString message;
    // The whole decoded reply object; absent when no reply was read.
    std::optional<Json> data;
    // HTTP status; 0 when no reply arrived or it was unreadable.
    int statusCode = 0;
    // A write whose connection broke after it went out: the service may
    // have stored it although no reply says so.
    bool outcomeUnknown = false;

    // The reply's "data" member (null when absent).
    const Json &payload() const { return data ? json::member(*data, "data") : nullMember(); }
    // Any other member of the reply object (null when absent).
    const Json &member(std::string_view key) const
    {
        return data ? json::member(*data, key) : nullMember();
    }

private:
    static const Json &nullMember()
    {
        static const Json null;
        return null;
    }
};
