#include "kurum_api_request.h"

QString KurumApiRequest::url(const char *path)
{
    return ApiBase::endpoint(QLatin1String(path));
}

ApiQuery KurumApiRequest::query(const char *path, const char *key, const char *value)
{
    return ApiQuery(url(path)).add(QLatin1String(key), QLatin1String(value));
}

ApiQuery
KurumApiRequest::query(const char *path, qint64 kurumId, const char *key, const char *value)
{
    return ApiQuery(url(path))
        .add(QStringLiteral("kurum_id"), kurumId)
        .add(QLatin1String(key), QLatin1String(value));
}

ApiQuery KurumApiRequest::action(const char *path, qint64 kurumId, const char *action)
{
    return query(path, kurumId, "action", action);
}

ApiQuery KurumApiRequest::actionFirst(const char *path, const char *action, qint64 kurumId)
{
    return query(path, "action", action).add(QStringLiteral("kurum_id"), kurumId);
}

KurumApiRequest::Task KurumApiRequest::read(const char *path, qint64 kurumId, const char *action)
{
    return ApiBase::get(KurumApiRequest::action(path, kurumId, action));
}

KurumApiRequest::Task KurumApiRequest::write(const char *path, const Json &map, Keys keys)
{
    return ApiBase::post(url(path), ApiBody::withKeys(map, keys));
}

KurumApiRequest::Task KurumApiRequest::post(const char *path, Keys keys)
{
    return ApiBase::post(url(path), ApiBody::of(keys));
}
