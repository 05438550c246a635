#pragma once

#include "map_tiles.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class MapTileLoader;
class QTimer;
class QVariantAnimation;

// The program's raster-tile map: Web Mercator tiles of one style, drag to
// pan (with a fling), wheel, pinch and double-click to zoom, and markers
// drawn by the view itself (a pin, or counsellor avatars with a selected
// one that pulses). Cached tiles paint without any request; tiles that have
// not come (or never will) leave the light grey background.
class TileMapView : public QWidget
{
    Q_OBJECT
public:
    struct Marker
    {
        qint64 id = 0;
        GeoPoint position;
        QString photoUrl;
        bool online = false;
    };
    enum class MarkerStyle { pin, avatar };

    explicit TileMapView(QWidget *parent = nullptr);
    ~TileMapView() override;

    void setTileStyle(const MapTileStyle &style);
    const MapTileStyle &tileStyle() const { return m_style; }
    void setLoader(MapTileLoader *loader);

    GeoPoint center() const { return m_center; }
    double zoom() const { return m_zoom; }
    // Moves the camera at once (zoom kept within the map's range).
    void moveTo(const GeoPoint &center, double zoom);
    void setZoom(double zoom) { moveTo(m_center, zoom); }

    void setMarkerStyle(MarkerStyle style);
    void setMarkers(QList<Marker> markers);
    const QList<Marker> &markers() const { return m_markers; }
    void setSelectedId(std::optional<qint64> id);
    std::optional<qint64> selectedId() const { return m_selected; }

    // Rounds the given corners (BoxDecoration::Corner bits); what lies
    // outside them takes the page's background colour.
    void setRoundedCorners(double radius, unsigned corners);

    QPointF toScreen(const GeoPoint &point) const;
    GeoPoint toGeo(const QPointF &screen) const;
    // The top-most marker under a point of the widget.
    std::optional<qint64> markerAt(const QPointF &pos) const;
    // URLs of the tiles the current camera shows.
    QStringList visibleTileUrls() const;
    // Every tile in view failed to load: the map says it could not be loaded.
    bool tilesUnavailable() const;

    QSize sizeHint() const override { return {400, 300}; }

Q_SIGNALS:
    void tapped(const GeoPoint &point); // a tap on the map away from markers
    void markerTapped(qint64 id);
    void cameraChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintUnavailable(QPainter &painter);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct VisibleTile
    {
        QString url;
        QRectF target;
    };
    QList<VisibleTile> visibleTiles() const;
    double worldSize() const;
    void zoomAround(const QPointF &anchor, double zoom);
    void animateZoom(const QPointF &anchor, double target);
    void paintTiles(QPainter &painter);
    void paintMarkers(QPainter &painter);
    void paintAvatar(QPainter &painter,
                     const Marker &marker,
                     const QPointF &at,
                     bool selected,
                     const QPixmap &photo);
    // The look of a marker that is not selected, painted once and reused.
    const QPixmap &avatarSprite(const Marker &marker);
    void updateMarkerAnimations();

    MapTileStyle m_style;
    QPointer<MapTileLoader> m_loader;
    GeoPoint m_center{39.9334, 32.8597};
    double m_zoom = 6;

    MarkerStyle m_markerStyle = MarkerStyle::avatar;
    QList<Marker> m_markers;
    QList<QPointF> m_projected; // markers on the Mercator square
    std::optional<qint64> m_selected;

    QHash<QString, qint64> m_tileShownAt;
    QElapsedTimer m_clock;
    // Scaled tiles are drawn fast while the camera moves, smooth once it rests.
    GeoPoint m_paintedCenter;
    double m_paintedZoom = -1;
    qint64 m_cameraMovedAt = -1'000'000;
    QTimer *m_settle = nullptr;

    // Gestures
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPos;
    QPointF m_lastPos;
    QPointF m_velocity; // px per ms
    qint64 m_lastMoveMs = 0;
    QVariantAnimation *m_fling = nullptr;
    QVariantAnimation *m_zoomAnim = nullptr;
    QPointF m_zoomAnchor;
    double m_zoomTarget = 0;

    // Selected marker: pulse of its scale and its halo
    QVariantAnimation *m_pulse = nullptr;
    QVariantAnimation *m_glow = nullptr;
    QPixmap m_personIcon;
    QPixmap m_personIconSelected;
    QCache<QString, QPixmap> m_sprites;
    QPixmap m_lastSprite;
    QList<QPixmap> m_markerSprites; // by marker, built when first painted

    double m_cornerRadius = 0;
    unsigned m_corners = 0;
    QPainterPath m_cornerMask; // what lies outside the rounded corners
    QSize m_cornerMaskSize;
};
