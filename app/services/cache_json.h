#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Helpers shared by the caches over the key-value boxes.
namespace CacheJson {

// Parses stored text; a discarded value and the parser's message when it is not JSON.
Json parse(const QString &text, QString *error);
// The objects of a JSON array (other elements skipped).
QList<Json> objects(const Json &array);
QList<Json> objects(Json &&array);
// The JSON text of a list of objects.
QString arrayText(const QList<Json> &list);
// A key under which two ids fall together exactly when they are equal JSON
// values: 5 and 5.0 match, 5 and "5" do not.
QByteArray idKey(const Json &id);
// Milliseconds since the epoch of an ISO 8601 text as the per-user cache
// reads it (a blank may stand for the "T", no zone means local time);
// nothing when it does not parse. Fast for the service's usual
// "YYYY-MM-DD HH:MM:SS" form.
std::optional<qint64> isoMsecs(const QString &text);
// The current local time as ISO 8601 text without a zone, with milliseconds.
QString nowIsoText();

} // namespace CacheJson
