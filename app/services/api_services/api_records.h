#pragma once

#include "api_response.h"

#include <QList>

#include <exception>
#include <optional>
#include <string_view>

// Reading records out of replies, shared by the services that return records.
namespace ApiRecords {

// The object items of a list; an item that is no object (3, "x", null) or
// whose "id" is no whole number (`{"id":"abc"}`) is no record: it is
// skipped, and the count skipped is logged under `what`.
QList<Json> objectsIn(const Json &list, std::string_view what);

// The object items of a reply's list member, as objectsIn.
inline QList<Json> objectsOf(const ApiResponse &r, std::string_view member)
{
    return objectsIn(r.member(member), member);
}

template<typename Record>
QList<Record> records(const QList<Json> &objects)
{
    QList<Record> out;
    out.reserve(objects.size());
    for (const Json &o : objects)
        out.append(Record::fromJson(o));
    return out;
}

// Cache writes and invalidations; a cache that is not open is skipped, the
// reply still reaches the caller.
template<typename F>
void touchCache(F &&f)
{
    try {
        f();
    } catch (const std::exception &) {
    }
}

// The reply's "id" as an integer: 0 when missing, none when not a whole number.
inline std::optional<qint64> newId(const ApiResponse &r)
{
    if (!r.success)
        return std::nullopt;
    const Json &id = r.member("id");
    if (id.is_null())
        return 0;
    if (id.is_number_integer())
        return id.get<qint64>();
    bool ok = false;
    const qint64 value = json::toString(id).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace ApiRecords
