#pragma once

#include "api_base.h"
#include "api_body.h"

// The request-building helpers every service operation is written with.
namespace ApiCall {

inline QString url(const QString &path)
{
    return ApiBase::endpoint(path);
}
// "<endpoint>?action=<action>" with more pairs to follow.
inline ApiQuery action(const QString &path, const QString &action)
{
    return ApiQuery(url(path)).add(QStringLiteral("action"), action);
}
// A body that starts with `action`, then the keys in order.
inline Json body(const char *action, ApiBody::Keys keys)
{
    Json out = ApiBody::of({{"action", action}});
    for (const auto &[key, value] : keys)
        ApiBody::put(out, key, value);
    return out;
}
// POST {"action": action, keys...}
inline QCoro::Task<ApiResponse> post(const QString &path, const char *action, ApiBody::Keys keys)
{
    return ApiBase::post(url(path), body(action, keys));
}
// POST of a copy of the caller's map with `action` set over it.
inline QCoro::Task<ApiResponse> postMap(const QString &path, const char *action, const Json &map)
{
    return ApiBase::post(url(path), ApiBody::withKeys(map, {{"action", action}}));
}
// An upload with the default 120 s limit, or the given one.
inline QCoro::Task<ApiResponse> upload(const QString &url,
                                       const ApiFormFields &fields,
                                       const QString &filePath,
                                       const QString &fileName = {},
                                       const QString &fieldName = QStringLiteral("file"),
                                       std::chrono::milliseconds timeout
                                       = std::chrono::seconds(120),
                                       ApiUploadProgress progress = {})
{
    ApiBase::UploadOptions options;
    options.timeout = timeout;
    options.progress = std::move(progress);
    options.fieldName = fieldName;
    options.fileName = fileName;
    return ApiBase::upload(fields, filePath, url, options);
}

} // namespace ApiCall
