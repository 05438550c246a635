/*
 * Filters a JSON list down to the objects usable as records and logs one warning with the number
 * dropped.
 */
#include "api_records.h"

#include "core/json_bounds.h"
#include "core/logging/nv_logger.h"

namespace ApiRecords {

QList<Json> objectsIn(const Json &list, std::string_view what)
{
    QList<Json> out;
    // A missing member or a value that is no list gives an empty result without a warning.
    if (!list.is_array())
        return out;
    int skipped = 0;
    for (const Json &item : list) {
        if (item.is_object() && !json::hasUnusableId(item))
            out.append(item);
        else
            ++skipped;
    }
    if (skipped > 0) {
        NvLogger::tag(QStringLiteral("API"))
            .warn(QStringLiteral("Nesne olmayan liste öğeleri atlandı"),
                  Json{{"alan", std::string(what)}, {"adet", skipped}});
    }
    return out;
}

} // namespace ApiRecords
