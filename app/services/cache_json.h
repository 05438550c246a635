#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Helpers shared by the caches over the key-value boxes.
namespace CacheJson {

// Parses stored text; a discarded value and the parser's message when it is not JSON.
Json parse(const QString &text, QString *error);
// The objects of a JSON array (other elements skipped).
QList<Json> objects(const Json &array);
// The JSON text of a list of objects.
QString arrayText(const QList<Json> &list);
// A key under which two ids fall together exactly when they are equal JSON
// values: 5 and 5.0 match, 5 and "5" do not.
QByteArray idKey(const Json &id);
// The current local time as ISO 8601 text without a zone, with milliseconds.
QString nowIsoText();

} // namespace CacheJson
