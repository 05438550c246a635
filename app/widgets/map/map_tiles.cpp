/*
 * Converts between degrees, the normalised Mercator square and tile levels, and builds tile URLs
 * and styles. The functions keep no state of the map: callers project a point, scale the result to
 * their zoom and use unproject() for the way back.
 */
#include "map_tiles.h"

#include "core/settings_keys.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// At this latitude the projection reaches 0 or 1, which makes the world a square.
constexpr double kMaxLatitude = 85.05112878;
}

QString MapTiles::tileUrl(const QString &urlTemplate, int z, int x, int y)
{
    static const QString letters = QStringLiteral("abc");
    QString url = urlTemplate;
    // Adding 3 keeps the index valid for negative sums: -1 gives 2, the letter "c".
    url.replace(QLatin1String("{s}"), letters.at(((x + y) % 3 + 3) % 3));
    url.replace(QLatin1String("{z}"), QString::number(z));
    url.replace(QLatin1String("{x}"), QString::number(x));
    url.replace(QLatin1String("{y}"), QString::number(y));
    url.replace(QLatin1String("{r}"), QString());
    return url;
}

int MapTiles::levelFor(double zoom)
{
    // The small addend lets a zoom that rounding left just under 12 still count as 12.
    return std::clamp(int(std::floor(zoom + 1e-9)), 0, kMaxLevel);
}

QPointF MapTiles::project(const GeoPoint &point)
{
    // At a pole the sine is 1 or -1 and the logarithm below would be infinite.
    const double lat = std::clamp(point.lat, -kMaxLatitude, kMaxLatitude);
    const double x = (point.lon + 180.0) / 360.0;
    const double s = std::sin(qDegreesToRadians(lat));
    const double y = 0.5 - std::log((1 + s) / (1 - s)) / (4 * M_PI);
    return {x, y};
}

GeoPoint MapTiles::unproject(const QPointF &n)
{
    const double lon = n.x() * 360.0 - 180.0;
    // The inverse of project(): y = 0.5 gives the equator. Longitude is not wrapped, so x = 1.25
    // gives 270 degrees.
    const double lat = qRadiansToDegrees(std::atan(std::sinh(M_PI * (1 - 2 * n.y()))));
    return {lat, lon};
}

QByteArray MapTiles::userAgent()
{
    return QByteArrayLiteral("NuvelaHarita (com.nuvela.app)");
}

MapTileStyle MapTiles::standard()
{
    return {QStringLiteral("Standart"),
            SettingsKeys::mapTilesOsmBaseUrl.value() + QStringLiteral("/{z}/{x}/{y}.png"),
            QColor(0xFF4CAF50)};
}

MapTileStyle MapTiles::dark()
{
    return {QStringLiteral("Koyu"),
            SettingsKeys::mapTilesCartoBaseUrl.value()
                + QStringLiteral("/dark_all/{z}/{x}/{y}{r}.png"),
            QColor(0xFF5C6BC0)};
}

MapTileStyle MapTiles::light()
{
    return {QStringLiteral("Açık"),
            SettingsKeys::mapTilesCartoBaseUrl.value()
                + QStringLiteral("/light_all/{z}/{x}/{y}{r}.png"),
            QColor(0xFFFF9800)};
}

MapTileStyle MapTiles::topographic()
{
    return {QStringLiteral("Topografik"),
            SettingsKeys::mapTilesTopoBaseUrl.value() + QStringLiteral("/{z}/{x}/{y}.png"),
            QColor(0xFF00897B)};
}
