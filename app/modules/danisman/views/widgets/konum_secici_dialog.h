#pragma once

#include "widgets/map/map_tiles.h"

#include <QDialog>

#include <chrono>
#include <optional>

class BusyButton;
class QLabel;
class QPushButton;
class TileMapView;

// Picks the point of a practice on the map, by a tap or from the device
// position. Accepted with the point ("Konumu Seç"); any other close gives none.
class KonumSeciciDialog : public QDialog
{
    Q_OBJECT
public:
    KonumSeciciDialog(std::optional<double> enlem,
                      std::optional<double> boylam,
                      QWidget *parent = nullptr);

    bool hasSelection() const { return m_hasSelection; }
    GeoPoint selectedPoint() const { return m_selectedPoint; }
    // The chosen point once accepted, else none.
    std::optional<GeoPoint> sonuc() const;
    bool isLocating() const { return m_isLocating; }
    TileMapView *map() const { return m_map; }

    void getGpsLocation();
    static void setLocationTimeoutForTests(std::chrono::milliseconds timeout);

private:
    void select(const GeoPoint &point);
    void refresh();

    GeoPoint m_selectedPoint{39.9334, 32.8597};
    bool m_hasSelection = false;
    bool m_isLocating = false;
    TileMapView *m_map = nullptr;
    BusyButton *m_gps = nullptr;
    QWidget *m_strip = nullptr;
    QLabel *m_coordinates = nullptr;
    QPushButton *m_choose = nullptr;
};
