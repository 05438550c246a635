/*
 * Draws a tile map with markers and turns mouse, wheel and pinch input into camera moves. The
 * camera is m_center and m_zoom; painting, hit tests and coordinate conversion all derive from
 * these two, so a move sets them, calls update() and emits cameraChanged. Tiles are requested
 * while painting, and the loader's signals bring the next repaint. m_markers, m_projected and
 * m_markerSprites share one index and must keep the same length. m_fling and m_zoomAnim also write
 * the camera, so other movements stop them where they would compete.
 */
#include "tile_map_view.h"

#include "core/navigation/ui_animations.h"
#include "map_tile_loader.h"
#include "theme/app_theme.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"
#include "widgets/network_image_cache.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kTileFadeMs = 100;
// Manhattan distance in pixels from the press at which a tap becomes a drag.
constexpr double kTapSlop = 5;
// Requests and the finished handler must use the same width, or a loaded photo would not replace
// its placeholder.
constexpr int kPhotoWidth = 104;
// Must hold an unselected avatar with its shadow: radius 23 moved down by 2 reaches 25 of the 26
// pixels from the centre to the edge.
constexpr int kSpriteSide = 52;
constexpr int kSettleMs = 150;
const QColor kBackground(0xFFE5E3DF);
const QColor kBrand = QColor::fromRgba(AppTheme::kBrandBlue);
const QColor kLightBlue = QColor::fromRgba(AppTheme::kBrightBlue);
const QColor kOnline(0xFF4CAF50);

} // namespace

TileMapView::TileMapView(QWidget *parent)
    : QWidget(parent)
    , m_style(MapTiles::standard())
{
    setObjectName(QStringLiteral("tileMapView"));
    // Qt no longer clears the widget before painting, so paintEvent() has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::OpenHandCursor);
    // The one time base for tile fades, camera rest and drag speed.
    m_clock.start();
    setLoader(&MapTileLoader::instance());

    m_fling = new QVariantAnimation(this);
    m_fling->setStartValue(1.0);
    m_fling->setEndValue(0.0);
    m_fling->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fling, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double f = value.toDouble();
        // m_velocity is in pixels per millisecond, so 16 makes it a step for one frame of about 60
        // a second. At 1 px/ms and f = 0.5 the map moves 8 pixels. The step is subtracted because
        // the centre moves against the drag.
        const QPointF step = m_velocity * 16 * f;
        const QPointF centerPx = QPointF(width() / 2.0, height() / 2.0) - step;
        m_center = toGeo(centerPx);
        update();
        Q_EMIT cameraChanged();
    });

    m_zoomAnim = new QVariantAnimation(this);
    m_zoomAnim->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_zoomAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        zoomAround(m_zoomAnchor, value.toDouble());
    });

    m_pulse = UiAnimations::pingPong(this, 0.88, 1.0, 2000, QEasingCurve::InOutSine);
    // The glow asks for no repaint of its own; paintAvatar() reads its value when the pulse
    // repaints.
    m_glow = UiAnimations::pingPong(this, 0.3, 0.8, 1200, QEasingCurve::InOutSine);
    // The pulse repaints only the selected marker's square, not the whole map.
    connect(m_pulse, &QVariantAnimation::valueChanged, this, [this] {
        for (qsizetype i = 0; i < m_markers.size(); ++i) {
            if (m_selected && m_markers.at(i).id == *m_selected) {
                const QPointF at = toScreen(m_markers.at(i).position);
                // Has to cover all that paintAvatar() draws for a selected marker: the halo
                // reaches 48 above the position and 42 to each side, the pointer's shadow 33
                // below.
                update(QRectF(at.x() - 50, at.y() - 60, 100, 120).toAlignedRect());
                return;
            }
        }
    });

    m_settle = new QTimer(this);
    // Started by paintTiles() while the camera moves at a fractional zoom; each new start puts the
    // sharp repaint off again.
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, qOverload<>(&QWidget::update));

    // Sprites are inserted with the default cost of 1, so this is a number of sprites.
    m_sprites.setMaxCost(512);
    connect(AppTheme::notifier(), &ThemeNotifier::changed, this, [this] {
        // Sprites have the theme's surface colour painted in, so both the shared cache and the
        // copies per marker must go.
        m_sprites.clear();
        m_markerSprites.fill(QPixmap());
        update();
    });

    connect(&NetworkImageCache::instance(),
            &NetworkImageCache::finished,
            this,
            [this](const QString &url, int width, bool) {
                if (width != kPhotoWidth)
                    return;
                bool mine = false;
                for (qsizetype i = 0; i < m_markers.size(); ++i) {
                    if (m_markers.at(i).photoUrl == url) {
                        // A null sprite makes paintMarkers() build it again, now with the photo.
                        // The loop goes on because several markers may share one URL.
                        m_markerSprites[i] = QPixmap();
                        mine = true;
                    }
                }
                if (mine)
                    update();
            });
}

TileMapView::~TileMapView() = default;

void TileMapView::setTileStyle(const MapTileStyle &style)
{
    if (style.urlTemplate == m_style.urlTemplate && style.name == m_style.name)
        return;
    m_style = style;
    update();
}

void TileMapView::setLoader(MapTileLoader *loader)
{
    // Otherwise the previous loader would go on triggering repaints here.
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    if (m_loader) {
        connect(m_loader, &MapTileLoader::tileReady, this, qOverload<>(&QWidget::update));
        connect(m_loader, &MapTileLoader::tileFailed, this, qOverload<>(&QWidget::update));
    }
    update();
}

void TileMapView::moveTo(const GeoPoint &center, double zoom)
{
    // Both animations write the camera and would carry it away from the new position.
    m_fling->stop();
    m_zoomAnim->stop();
    m_center = center;
    m_zoom = std::clamp(zoom, MapTiles::kMinZoom, MapTiles::kMaxZoom);
    update();
    Q_EMIT cameraChanged();
}

void TileMapView::setRoundedCorners(double radius, unsigned corners)
{
    m_cornerRadius = radius;
    m_corners = corners;
    update();
}

void TileMapView::setMarkerStyle(MarkerStyle style)
{
    m_markerStyle = style;
    update();
}

void TileMapView::setMarkers(QList<Marker> markers)
{
    m_markers = std::move(markers);
    // Projection does not depend on the camera, so it is done once here and each paint only scales
    // and shifts the result.
    m_projected.clear();
    m_projected.reserve(m_markers.size());
    for (const Marker &marker : std::as_const(m_markers))
        m_projected.append(MapTiles::project(marker.position));
    // Null pixmaps, one for each marker; paintMarkers() fills each when its marker first comes
    // into view.
    m_markerSprites = QList<QPixmap>(m_markers.size());
    update();
}

void TileMapView::setSelectedId(std::optional<qint64> id)
{
    m_selected = id;
    updateMarkerAnimations();
    update();
}

void TileMapView::updateMarkerAnimations()
{
    // The animations serve only the selected avatar; stopping them otherwise spares steady
    // repaints.
    const bool run = m_selected && m_markerStyle == MarkerStyle::avatar && UiAnimations::enabled();
    for (QVariantAnimation *animation : {m_pulse, m_glow}) {
        if (run && animation->state() != QAbstractAnimation::Running)
            animation->start();
        else if (!run)
            animation->stop();
    }
}

double TileMapView::worldSize() const
{
    // The side of the whole world in pixels: 512 at zoom 1, 2048 at zoom 3, and fractional zooms
    // lie between.
    return MapTiles::kTileSize * std::pow(2.0, m_zoom);
}

QPointF TileMapView::toScreen(const GeoPoint &point) const
{
    const double world = worldSize();
    const QPointF delta = (MapTiles::project(point) - MapTiles::project(m_center)) * world;
    return delta + QPointF(width() / 2.0, height() / 2.0);
}

GeoPoint TileMapView::toGeo(const QPointF &screen) const
{
    const double world = worldSize();
    const QPointF n
        = MapTiles::project(m_center) + (screen - QPointF(width() / 2.0, height() / 2.0)) / world;
    // Points above or below the map land on its edge. Horizontally nothing is limited, so the
    // camera can pass the 180 degree line.
    return MapTiles::unproject(QPointF(n.x(), std::clamp(n.y(), 0.0, 1.0)));
}

// Lists the tiles that cover the widget, each with its URL and target rectangle. With a 512 x 512
// widget at zoom 1 centred on 0, 0, the origin is 0, 0 and the tile size 256. Columns 0 to 2 and
// rows 0 to 1 result, column 2 being column 0 again just beyond the right edge.
QList<TileMapView::VisibleTile> TileMapView::visibleTiles() const
{
    QList<VisibleTile> tiles;
    const int level = MapTiles::levelFor(m_zoom);
    const int count = 1 << level;
    // Tiles are stretched between whole levels: zoom 12.5 draws level 12 at about 362 pixels, and
    // zoom 21 draws level 19 at 1024.
    const double tileSize = MapTiles::kTileSize * std::pow(2.0, m_zoom - level);
    // The widget's top left corner in world pixels.
    const QPointF origin
        = MapTiles::project(m_center) * worldSize() - QPointF(width() / 2.0, height() / 2.0);
    const int x0 = int(std::floor(origin.x() / tileSize));
    const int x1 = int(std::floor((origin.x() + width()) / tileSize));
    // Rows end at the top and bottom of the world, unlike columns, which repeat.
    const int y0 = std::max(0, int(std::floor(origin.y() / tileSize)));
    const int y1 = std::min(count - 1, int(std::floor((origin.y() + height()) / tileSize)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The remainder can be negative in C++: with 4 columns, x = -1 becomes 3. The target
            // rectangle keeps the unwrapped x.
            const int wrapped = ((x % count) + count) % count;
            const QRectF target(
                x * tileSize - origin.x(), y * tileSize - origin.y(), tileSize, tileSize);
            tiles.append({MapTiles::tileUrl(m_style.urlTemplate, level, wrapped, y), target});
        }
    }
    return tiles;
}

QStringList TileMapView::visibleTileUrls() const
{
    QStringList urls;
    for (const VisibleTile &tile : visibleTiles())
        urls.append(tile.url);
    return urls;
}

void TileMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    paintTiles(painter);
    if (tilesUnavailable())
        paintUnavailable(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMarkers(painter);
    if (m_cornerRadius > 0 && m_corners) {
        // Painted over rather than clipped: a clip path would slow every tile down.
        if (m_cornerMaskSize != size()) {
            QPainterPath whole;
            whole.addRect(QRectF(rect()));
            // Leaves just the areas outside the rounded shape, which are then filled with the page
            // background over the finished map.
            m_cornerMask = whole.subtracted(
                BoxPainter::roundedPath(QRectF(rect()), m_cornerRadius, m_corners));
            m_cornerMaskSize = size();
        }
        painter.fillPath(m_cornerMask, AppTheme::backgroundColor());
    }
}

// True only when every visible tile has failed and none is in memory; one tile that is loaded,
// loading or still queued is enough to hide the message.
bool TileMapView::tilesUnavailable() const
{
    if (!m_loader)
        return false;
    const QList<VisibleTile> tiles = visibleTiles();
    if (tiles.isEmpty())
        return false;
    for (const VisibleTile &tile : tiles) {
        QPixmap pixmap;
        // cached() is used because tile() would queue a download from a mere check.
        if (!m_loader->hasFailed(tile.url) || m_loader->cached(tile.url, &pixmap))
            return false;
    }
    return true;
}

void TileMapView::paintUnavailable(QPainter &painter)
{
    // Keeps the font and pen set here from reaching the markers painted next.
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(QColor(0xFF5F6368));
    const QRect box = rect().adjusted(24, 24, -24, -24);
    painter.drawText(box,
                     Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Harita yüklenemedi. İnternet bağlantınızı kontrol edin."));
    painter.restore();
}

void TileMapView::paintTiles(QPainter &painter)
{
    if (!m_loader)
        return;
    const QList<VisibleTile> tiles = visibleTiles();
    QSet<QString> wanted;
    bool fading = false;
    const qint64 now = m_clock.elapsed();
    const int fadeMs = UiAnimations::enabled() ? kTileFadeMs : 0;
    // Compares with the camera of the last paint, so every kind of movement is noticed here
    // without the handlers reporting it.
    if (m_paintedZoom != m_zoom || !(m_paintedCenter == m_center)) {
        m_paintedZoom = m_zoom;
        m_paintedCenter = m_center;
        m_cameraMovedAt = now;
    }
    const bool scaled = std::abs(m_zoom - std::round(m_zoom)) > 1e-6;
    const bool resting = now - m_cameraMovedAt >= kSettleMs;
    // Smooth scaling costs time, so moving frames do without it. Once the camera has rested for
    // 150 ms, the m_settle repaint draws the tiles smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled && resting);
    if (scaled && !resting)
        m_settle->start();
    for (const VisibleTile &tile : tiles) {
        wanted.insert(tile.url);
        QPixmap pixmap;
        if (!m_loader->tile(tile.url, &pixmap))
            continue;
        // The fade counts from the first paint of the tile, not from its arrival. That paint has
        // opacity 0, and one 50 ms later 0.5.
        auto shown = m_tileShownAt.find(tile.url);
        if (shown == m_tileShownAt.end())
            shown = m_tileShownAt.insert(tile.url, now);
        // With animations off fadeMs is 0, which must not become a divisor.
        const double opacity = fadeMs ? std::min(1.0, double(now - *shown) / fadeMs) : 1.0;
        if (opacity < 1)
            fading = true;
        painter.setOpacity(opacity);
        painter.drawPixmap(tile.target, pixmap, QRectF(pixmap.rect()));
    }
    painter.setOpacity(1);
    // Comes after the loop has queued the visible tiles, so what stays in the queue is what this
    // paint needed.
    m_loader->keepOnly(wanted);
    // Limits a map that would otherwise gain an entry for each new tile shown.
    if (m_tileShownAt.size() > 4096)
        m_tileShownAt.clear();
    // Asks for the next frame of the fade, so no timer is needed.
    if (fading)
        update();
}

void TileMapView::paintMarkers(QPainter &painter)
{
    if (m_markers.isEmpty())
        return;
    const double world = worldSize();
    // Gives the same result as toScreen(), with the part common to all markers worked out once.
    const QPointF offset
        = QPointF(width() / 2.0, height() / 2.0) - MapTiles::project(m_center) * world;
    // The margin keeps markers whose centre is just outside but whose picture still reaches into
    // view.
    const QRectF visible = QRectF(rect()).adjusted(-40, -50, 40, 50);

    if (m_markerStyle == MarkerStyle::pin) {
        for (const QPointF &n : std::as_const(m_projected)) {
            const QPointF at = n * world + offset;
            if (visible.contains(at))
                Icons::paint(painter,
                             QRectF(at.x() - 25, at.y() - 25, 50, 50),
                             Fa::locationDot,
                             QColor(0xFFE53935),
                             40);
        }
        return;
    }
    // List order: a later marker covers an earlier one, the selected one included.
    for (qsizetype i = 0; i < m_markers.size(); ++i) {
        const QPointF at = m_projected.at(i) * world + offset;
        if (!visible.contains(at))
            continue;
        const Marker &marker = m_markers.at(i);
        if (m_selected && marker.id == *m_selected) {
            QPixmap photo;
            // The selected marker is painted afresh each time because its scale and glow change.
            // If photo stays null, paintAvatar() draws the person icon.
            if (!marker.photoUrl.isEmpty())
                NetworkImageCache::instance().request(marker.photoUrl, kPhotoWidth, &photo);
            paintAvatar(painter, marker, at, true, photo);
        } else {
            // A reference, so the sprite built here stays in the list for later paints.
            QPixmap &sprite = m_markerSprites[i];
            if (sprite.isNull())
                sprite = avatarSprite(marker);
            // Rounded to whole positions so that a sprite is not blurred by falling between
            // pixels.
            painter.drawPixmap(QPoint(int(std::lround(at.x())) - kSpriteSide / 2,
                                      int(std::lround(at.y())) - kSpriteSide / 2),
                               sprite);
        }
    }
}

// Returns a sprite shared by markers that look alike. The reference may not outlive the next
// change of the cache or the next call, so the caller copies the pixmap.
const QPixmap &TileMapView::avatarSprite(const Marker &marker)
{
    QPixmap photo;
    const bool hasPhoto
        = !marker.photoUrl.isEmpty()
          && NetworkImageCache::instance().request(marker.photoUrl, kPhotoWidth, &photo)
                 == NetworkImageCache::Status::loaded;
    // An online marker without a loaded photo has the key "1", an offline one with a photo "0" and
    // the URL. Until the photo is loaded the URL stays out, so a placeholder is never stored as
    // the finished picture.
    const QString key = QString(QLatin1Char(marker.online ? '1' : '0'))
                        + (hasPhoto ? marker.photoUrl : QString());
    if (const QPixmap *found = m_sprites.object(key))
        return *found;
    const qreal dpr = devicePixelRatioF();
    // Allocated in device pixels, 104 x 104 at a ratio of 2, while drawing still uses 52 x 52.
    auto *sprite = new QPixmap(QSize(kSpriteSide, kSpriteSide) * dpr);
    sprite->setDevicePixelRatio(dpr);
    sprite->fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied and handed over.
        QPainter p(sprite);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paintAvatar(p, marker, QPointF(kSpriteSide / 2.0, kSpriteSide / 2.0), false, photo);
    }
    // insert() takes ownership and may delete the sprite, so the returned reference points to this
    // copy.
    m_lastSprite = *sprite;
    m_sprites.insert(key, sprite);
    return m_lastSprite;
}

void TileMapView::paintAvatar(
    QPainter &painter, const Marker &marker, const QPointF &at, bool selected, const QPixmap &photo)
{
    const double radius = selected ? 26 : 22;
    QPointF centre = at;
    painter.save();
    if (selected) {
        const double scale = UiAnimations::enabled() ? m_pulse->currentValue().toDouble() : 1.0;
        // Moving the origin to the marker and back makes the pulse scale around its position
        // instead of the widget's corner.
        painter.translate(at);
        painter.scale(scale > 0 ? scale : 1.0, scale > 0 ? scale : 1.0);
        painter.translate(-at);
        // The circle is raised by 6 to make room for the pointer below it.
        centre = at - QPointF(0, 6);
        const double glow = UiAnimations::enabled() ? m_glow->currentValue().toDouble() : 0.55;
        QRadialGradient halo(centre, 42);
        QColor light = kLightBlue;
        light.setAlphaF(std::clamp(glow, 0.0, 1.0));
        // Full strength ends at 0.55 of 42, about 23 pixels, still under the circle of radius 26;
        // from there the halo fades to nothing.
        halo.setColorAt(0.55, light);
        light.setAlphaF(0);
        halo.setColorAt(1.0, light);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(centre, 42, 42);
    }
    // Shadow
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, selected ? 70 : 35));
    painter.drawEllipse(centre + QPointF(0, 2), radius + 1, radius + 1);

    if (selected) {
        QLinearGradient fill(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
        fill.setColorAt(0, kBrand);
        fill.setColorAt(1, kLightBlue);
        painter.setBrush(fill);
        painter.setPen(QPen(Qt::white, 3));
    } else {
        painter.setBrush(AppTheme::surfaceColor());
        QColor border = kBrand;
        border.setAlphaF(0.5);
        painter.setPen(QPen(border, 2.5));
    }
    painter.drawEllipse(centre, radius, radius);

    if (!photo.isNull()) {
        // Leaves the border visible: 23 of 26 when selected, 19.5 of 22 otherwise.
        const double inner = radius - (selected ? 3 : 2.5);
        QPainterPath clip;
        clip.addEllipse(centre, inner, inner);
        // Restoring ends the clip, which would otherwise cut off the pointer and the online dot.
        painter.save();
        painter.setClipPath(clip);
        painter.drawPixmap(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner),
                           photo,
                           QRectF(photo.rect()));
        painter.restore();
    } else {
        // Made once for each of the two looks. Their colours are constants, so the theme handler
        // need not reset them.
        QPixmap &icon = selected ? m_personIconSelected : m_personIcon;
        if (icon.isNull())
            icon = Icons::pixmap(Fa::userTie,
                                 selected ? 18 : 16,
                                 selected ? Qt::white : kBrand,
                                 devicePixelRatioF());
        const QSizeF size = icon.deviceIndependentSize();
        painter.drawPixmap(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2),
                           icon);
    }
    if (selected) {
        // Pointer under the circle
        const double top = centre.y() + radius + 1;
        QPolygonF shadow{{at.x() - 9, top - 1}, {at.x(), top + 12}, {at.x() + 9, top - 1}};
        QColor shade = kBrand;
        shade.setAlphaF(0.3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawPolygon(shadow);
        QPolygonF solid{{at.x() - 8, top}, {at.x(), top + 10}, {at.x() + 8, top}};
        painter.setBrush(kBrand);
        painter.drawPolygon(solid);
    }
    if (marker.online) {
        // 0.72 of the radius both ways is about 1.02 radii from the centre, so the dot sits on the
        // rim at the lower right.
        const QPointF dot = centre + QPointF(radius * 0.72, radius * 0.72);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(kOnline);
        painter.drawEllipse(dot, 7, 7);
    }
    painter.restore();
}

std::optional<qint64> TileMapView::markerAt(const QPointF &pos) const
{
    const double world = worldSize();
    const QPointF offset
        = QPointF(width() / 2.0, height() / 2.0) - MapTiles::project(m_center) * world;
    // Runs against the painting order, so where markers overlap the one on top is hit.
    for (qsizetype i = m_markers.size() - 1; i >= 0; --i) {
        const QPointF at = m_projected.at(i) * world + offset;
        const bool selected = m_selected && m_markers.at(i).id == *m_selected;
        // The boxes follow what is painted: the pin's square, the sprite's side, and a taller box
        // for the raised circle with its pointer. A change of size in the painting code belongs
        // here too.
        QRectF box = m_markerStyle == MarkerStyle::pin
                         ? QRectF(at.x() - 25, at.y() - 25, 50, 50)
                         : (selected ? QRectF(at.x() - 32, at.y() - 38, 64, 76)
                                     : QRectF(at.x() - 26, at.y() - 26, 52, 52));
        if (box.contains(pos))
            return m_markers.at(i).id;
    }
    return std::nullopt;
}

void TileMapView::zoomAround(const QPointF &anchor, double zoom)
{
    // Must be read before m_zoom changes, as toGeo() uses the current zoom.
    const GeoPoint fixed = toGeo(anchor);
    m_zoom = std::clamp(zoom, MapTiles::kMinZoom, MapTiles::kMaxZoom);
    // Keep the point under the anchor where it was.
    const QPointF moved = toScreen(fixed);
    // Example: a point 100 pixels right of the centre is at 200 after zooming in by one level. The
    // difference of 100 moves the centre right, and the point is back at 100.
    m_center = toGeo(QPointF(width() / 2.0, height() / 2.0) + (moved - anchor));
    update();
    Q_EMIT cameraChanged();
}

void TileMapView::animateZoom(const QPointF &anchor, double target)
{
    // Limited before it is stored, so wheel steps that build on m_zoomTarget never start outside
    // the range.
    target = std::clamp(target, MapTiles::kMinZoom, MapTiles::kMaxZoom);
    m_fling->stop();
    const int ms = UiAnimations::duration(220);
    if (ms == 0) {
        zoomAround(anchor, target);
        return;
    }
    // The animation's handler reads the anchor, so it is set before the start.
    m_zoomAnchor = anchor;
    m_zoomTarget = target;
    m_zoomAnim->stop();
    // Starting from the zoom shown now lets a new target take over halfway without a jump.
    m_zoomAnim->setStartValue(m_zoom);
    m_zoomAnim->setEndValue(target);
    m_zoomAnim->setDuration(ms);
    m_zoomAnim->start();
}

void TileMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Pressing catches a map that is still gliding.
    m_fling->stop();
    m_pressed = true;
    m_dragging = false;
    m_pressPos = m_lastPos = event->position();
    m_velocity = {};
    m_lastMoveMs = m_clock.elapsed();
}

void TileMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF pos = event->position();
    // A move of 2 and 2 pixels is still a tap, 3 and 2 begins a drag. m_lastPos stays at the press
    // until then, so the first step includes the whole distance and the map does not lag behind
    // the pointer.
    if (!m_dragging && (pos - m_pressPos).manhattanLength() < kTapSlop)
        return;
    if (!m_dragging) {
        m_dragging = true;
        // A running zoom would keep rewriting the centre during the drag.
        m_zoomAnim->stop();
        setCursor(Qt::ClosedHandCursor);
    }
    const QPointF delta = pos - m_lastPos;
    m_center = toGeo(QPointF(width() / 2.0, height() / 2.0) - delta);
    const qint64 now = m_clock.elapsed();
    // At least 1, since two events can fall into the same millisecond.
    const double dt = std::max<qint64>(1, now - m_lastMoveMs);
    // Weighted towards the newest move to even out jitter: 1 px/ms before and 2 now give 1.7.
    m_velocity = m_velocity * 0.3 + (delta / dt) * 0.7;
    m_lastMoveMs = now;
    m_lastPos = pos;
    update();
    Q_EMIT cameraChanged();
}

void TileMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    setCursor(Qt::OpenHandCursor);
    // A press that never became a drag is a tap, reported for the marker under it or else as a map
    // position.
    if (!m_dragging) {
        if (const auto id = markerAt(event->position()))
            Q_EMIT markerTapped(*id);
        else
            Q_EMIT tapped(toGeo(event->position()));
        return;
    }
    m_dragging = false;
    // After a pause of 80 ms or more m_velocity still holds the old speed, but the map should stay
    // where it was let go.
    const bool recent = m_clock.elapsed() - m_lastMoveMs < 80;
    const int ms = UiAnimations::duration(500);
    // Speed in pixels per millisecond, so a glide needs more than 300 pixels a second.
    if (recent && ms > 0 && std::hypot(m_velocity.x(), m_velocity.y()) > 0.3) {
        m_fling->setDuration(ms);
        m_fling->start();
    }
}

void TileMapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Goes to a whole level: 12.4 leads to 13 and 12.6 to 14. m_pressed is not set here, so the
    // release that follows does not count as a second tap.
    if (event->button() == Qt::LeftButton && !markerAt(event->position()))
        animateZoom(event->position(), std::round(m_zoom) + 1);
}

void TileMapView::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch reports 120, which makes one step and half a zoom level.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0)
        return;
    // Quick notches add up from the target, not from the zoom reached so far: two notches from 12
    // end at 13.
    const double base = m_zoomAnim->state() == QAbstractAnimation::Running ? m_zoomTarget : m_zoom;
    animateZoom(event->position(), base + steps * 0.5);
    event->accept();
}

bool TileMapView::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is the relative change of scale, and a level doubles the scale, hence the
            // logarithm: 0.1 adds about 0.14 levels. It is applied without animation because the
            // gesture itself comes in small steps.
            zoomAround(gesture->position(), m_zoom + std::log2(1 + gesture->value()));
            return true;
        }
    }
    return QWidget::event(event);
}
