#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

// A point on the earth in degrees.
struct GeoPoint
{
    double lat = 0;
    double lon = 0;
    bool operator==(const GeoPoint &) const = default;
};

// One raster tile style: the name shown in menus and the full URL template
// ("{z}", "{x}", "{y}", "{s}" subdomain letter, "{r}" retina part).
struct MapTileStyle
{
    QString name;
    QString urlTemplate;
    QColor accent;
};

// Web Mercator tiles as the tile servers serve them.
namespace MapTiles {
inline constexpr int kTileSize = 256;
inline constexpr int kMaxLevel = 19;
inline constexpr double kMinZoom = 1;
inline constexpr double kMaxZoom = 22;

// The template filled for one tile: "{s}" is "a", "b" or "c" by (x + y) mod 3
// and "{r}" is empty (no high-resolution tiles).
QString tileUrl(const QString &urlTemplate, int z, int x, int y);
// The tile level drawn at a camera zoom: whole levels up to 19, closer
// zooms enlarge level 19.
int levelFor(double zoom);

// Position on the Mercator square, 0..1 both ways (north-west corner 0, 0).
QPointF project(const GeoPoint &point);
GeoPoint unproject(const QPointF &normalised);

// The User-Agent every tile request carries, as the servers' usage rules ask.
QByteArray userAgent();

// The styles, their bases read from the settings when called.
MapTileStyle standard();
MapTileStyle dark();
MapTileStyle light();
MapTileStyle topographic();
} // namespace MapTiles
#include <QMetaType>
Q_DECLARE_METATYPE(GeoPoint)
