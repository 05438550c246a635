#pragma once

#include "api_base.h"
#include "api_body.h"

// Request pieces shared by the institution services. Paths are below
// <base>/nuvela/api/; names and fixed values are plain ASCII.
class KurumApiRequest
{
public:
    using Task = QCoro::Task<ApiResponse>;
    using Keys = ApiBody::Keys;

    static QString url(const char *path);
    // <path>?<key>=<value>
    static ApiQuery query(const char *path, const char *key, const char *value);
    // <path>?kurum_id=<id>&<key>=<value>, the usual start of a read.
    static ApiQuery query(const char *path, qint64 kurumId, const char *key, const char *value);
    // <path>?kurum_id=<id>&action=<action>
    static ApiQuery action(const char *path, qint64 kurumId, const char *action);
    // <path>?action=<action>&kurum_id=<id>, for files that name the action first.
    static ApiQuery actionFirst(const char *path, const char *action, qint64 kurumId);
    // A read of only the institution and its action.
    static Task read(const char *path, qint64 kurumId, const char *action);
    // POST of the caller's map with the service's keys written over it.
    static Task write(const char *path, const Json &map, Keys keys);
    // POST of a body of fixed keys.
    static Task post(const char *path, Keys keys);
};
