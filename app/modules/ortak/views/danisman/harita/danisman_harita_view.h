/*
 * Holds the state of the map page in one widget: the counsellors on the map, the optional
 * selection, the chosen tile style and how far the card is open. The card is a separate widget
 * that reports taps on close, expand and profile by signals, so a change of selection or expansion
 * is made here and then passed down to it.
 */
#pragma once

#include "modules/ortak/models/danisman_model.h"
#include "modules/ortak/views/danisman/danisman_sayfa_rolu.h"
#include "widgets/icons/icons.h"
#include "widgets/map/map_tiles.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

// Just pointers to these appear below, so forward declarations are enough; code that calls through
// map() or card() has to include their headers itself.
class AnimatedIconButton;
class DanismanProfileController;
class HaritaDetayKarti;
class PressScaleButton;
class PulsingDot;
class QGraphicsOpacityEffect;
class QLabel;
class QToolButton;
class QVariantAnimation;
class TileMapView;

// The approved counsellors who have a position, as markers on a tile map
// centred on Turkey, with a count in the top bar, four tile styles, zoom
// buttons and a card for the selected counsellor. Read-only.
class DanismanHaritaView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kStartLat = 39.9334;
    static constexpr double kStartLon = 32.8597;
    static constexpr double kStartZoom = 6;

    struct Stil
    {
        MapTileStyle tiles;
        IconGlyph icon;
    };
    // "Standart", "Koyu", "Açık", "Topografik", in menu order.
    static QList<Stil> stiller();

    explicit DanismanHaritaView(bool showShell, QWidget *parent = nullptr);
    // The map as `rol` sees it.
    DanismanHaritaView(bool showShell, DanismanSayfaRolu rol, QWidget *parent = nullptr);
    ~DanismanHaritaView() override;

    TileMapView *map() const { return m_map; }
    HaritaDetayKarti *card() const { return m_card; }
    bool isLoading() const { return m_loading; }
    int styleIndex() const { return m_styleIndex; }
    void setStyleIndex(int index);
    // Refers to the member itself, so its content changes with the selection; copy it to keep it
    // across selectDanisman() or deselectDanisman().
    const std::optional<DanismanModel> &selected() const { return m_selected; }
    bool isCardExpanded() const { return m_cardExpanded; }
    // Height of the zoom buttons and the count badge above the map's bottom.
    int controlsBottom() const;

    void selectDanisman(qint64 id);
    void deselectDanisman();
    void toggleCard();
    void refreshData();
    void openSelectedProfile();

    // Static, so the value applies to the whole process and stays set for views made later.
    static void setLoadTimeoutForTests(std::chrono::milliseconds timeout);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildTopBar();
    QToolButton *buildMapStyleButton();
    QWidget *buildMap();
    QWidget *buildEmptyState(QWidget *parent);
    PressScaleButton *buildMapFab(const IconGlyph &icon,
                                  const QString &tooltip,
                                  const QList<QColor> &gradient,
                                  QWidget *parent);
    void showStyleMenu();
    void loadData();
    void onListChanged();
    void updateOverlays();
    void placeOverlays();
    void setCardProgress(double t);
    bool isNarrow() const;

    DanismanSayfaRolu m_rol;
    // A shared_ptr takes its deleter where the object is created, so the incomplete type is enough
    // here.
    std::shared_ptr<DanismanProfileController> m_profileController;
    QList<DanismanModel> m_onMap;
    // A copy, not a pointer into m_onMap, so replacing that list leaves it valid, though perhaps
    // older than the list's entry.
    std::optional<DanismanModel> m_selected;
    // True from construction, so isLoading() holds before a first load has run.
    bool m_loading = true;
    int m_styleIndex = 0;
    QList<Stil> m_styles;
    // HaritaDetayKarti has a flag of its own, which setDanisman() resets to false; the two must be
    // kept in step.
    bool m_cardExpanded = false;

    QWidget *m_topBar = nullptr;
    QLabel *m_countPill = nullptr;
    QLabel *m_subtitle = nullptr;
    PulsingDot *m_dot = nullptr;
    QToolButton *m_styleButton = nullptr;
    AnimatedIconButton *m_refresh = nullptr;
    QWidget *m_mapArea = nullptr;
    TileMapView *m_map = nullptr;
    QWidget *m_fade = nullptr;
    QWidget *m_loadingPill = nullptr;
    QWidget *m_emptyState = nullptr;
    HaritaDetayKarti *m_card = nullptr;
    QGraphicsOpacityEffect *m_cardOpacity = nullptr;
    QWidget *m_fabs = nullptr;
    QList<PressScaleButton *> m_fabButtons;
    PressScaleButton *m_countBadge = nullptr;

    QVariantAnimation *m_cardSlide = nullptr;
    QVariantAnimation *m_fabScale = nullptr;
    double m_cardProgress = 0;
};
