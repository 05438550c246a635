#pragma once

#include <QString>

// The Turkish trail title of a route name.
namespace RouteTitles {
// The mapped title, else one derived from the route's last plain segment;
// the empty text for an empty route.
QString titleFor(const QString &route);
// "/web/kullanim-kilavuzu" -> "Kullanim Kilavuzu": the last segment that is
// neither empty nor ":x", split on "-" and "_", each word's first character
// upper-cased without locale rules.
QString fromRoute(const QString &route);
} // namespace RouteTitles
