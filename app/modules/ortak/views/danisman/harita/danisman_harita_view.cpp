/*
 * Shows counsellors as markers on a tile map, with a top bar, zoom buttons, a count badge and a
 * detail card laid over it. The profile controller owns the list: loadData asks it to fetch, and
 * its change notification runs onListChanged, which rebuilds the markers and counts. A tapped
 * marker sets m_selected and starts m_cardSlide, whose value drives the card's opacity and
 * position; closing runs the same animation backwards and drops the selection at its end.
 * updateOverlays decides what is visible and placeOverlays where it sits, so state changes end in
 * one of the two.
 */
#include "danisman_harita_view.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "harita_detay_karti.h"
#include "harita_kurallari.h"
#include "harita_ogeleri.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/icons/icons.h"
#include "widgets/map/tile_map_view.h"
#include "widgets/responsive/widget_breakpoints.h"

#include <QDebug>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWidgetAction>

namespace {
using namespace HaritaKurallari;

// Shared by all instances and read when a load starts, so a changed value affects later loads and
// not a wait already running.
std::chrono::milliseconds g_loadTimeout{15'000};

const QColor kHaritaBrand = QColor::fromRgba(AppTheme::kBrandBlue);
const QColor kHaritaLightBlue = QColor::fromRgba(AppTheme::kBrightBlue);
const QColor kHaritaGreen(0xFF4CAF50);
const QColor kGreenDark(0xFF2E7D32);

// One item of the style menu: icon tile, name and, for the current style, a check.
class StilSatiri : public QWidget
{
public:
    StilSatiri(const DanismanHaritaView::Stil &stil, bool current, QWidget *parent)
        : QWidget(parent)
        , m_stil(stil)
        , m_current(current)
    {
        setObjectName(QStringLiteral("stilSatiri"));
        setFixedSize(210, 48);
        // paintEvent reads underMouse(), so the row has to be repainted when the pointer enters or
        // leaves; the hover attribute sees to that.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = m_stil.tiles.accent;
        const QRectF row = QRectF(rect()).adjusted(4, 2, -4, -2);
        if (m_current || underMouse()) {
            // The current style is tinted with its own accent even when hovered; grey marks
            // hovering over another row.
            QColor tint = m_current ? accent : AppTheme::textGray();
            tint.setAlphaF(0.08);
            p.setPen(Qt::NoPen);
            p.setBrush(tint);
            p.drawRoundedRect(row, 10, 10);
        }
        const QRectF tile(row.left() + 8, row.center().y() - 17, 34, 34);
        BoxDecoration box;
        box.radius = 10;
        box.fill = m_current ? diagonalGradient({accent, accent.lighter(135)})
                             : QBrush(AppTheme::colors().background);
        BoxPainter::paint(p, tile, box);
        Icons::paint(p, tile, m_stil.icon, m_current ? Qt::white : AppTheme::textGray(), 15);
        p.setFont(AppTypography::font(14, m_current ? 700 : 500));
        p.setPen(m_current ? accent : AppTheme::textDark());
        // The text starts at x = 58 and is 202 - 90 = 112 px wide, so it ends at 170, just short
        // of the check mark that begins at 176.
        p.drawText(QRectF(tile.right() + 12, row.top(), row.width() - 90, row.height()),
                   Qt::AlignVCenter | Qt::AlignLeft,
                   m_stil.tiles.name);
        if (m_current) {
            const QRectF check(row.right() - 30, row.center().y() - 10, 20, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawEllipse(check);
            Icons::paint(p, check, Fa::check, Qt::white, 10);
        }
    }

private:
    DanismanHaritaView::Stil m_stil;
    bool m_current;
};

QLabel *label(const QString &text, int size, int weight, const QColor &color, QWidget *parent)
{
    return DanismanPage::text(text, size, weight, color, parent);
}
} // namespace

// The order matters: a position in this list is the style index used by the menu and
// setStyleIndex, and buildMap starts with the first entry, so the list must not be empty.
QList<DanismanHaritaView::Stil> DanismanHaritaView::stiller()
{
    return {{MapTiles::standard(), Fa::mapRegular},
            {MapTiles::dark(), Fa::moon},
            {MapTiles::light(), Fa::sun},
            {MapTiles::topographic(), Fa::mountain}};
}

void DanismanHaritaView::setLoadTimeoutForTests(std::chrono::milliseconds timeout)
{
    g_loadTimeout = timeout;
}

DanismanHaritaView::DanismanHaritaView(bool showShell, QWidget *parent)
    : DanismanHaritaView(showShell, DanismanSayfaRolu{}, parent)
{}

// The role and the styles are set in the initialiser list because the build methods below and the
// shell's configuration read them.
DanismanHaritaView::DanismanHaritaView(bool showShell, DanismanSayfaRolu rol, QWidget *parent)
    : QWidget(parent)
    , m_rol(std::move(rol))
    , m_profileController(DanismanProfileController::bul())
    , m_styles(stiller())
{
    setObjectName(QStringLiteral("danismanHaritaView"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("haritaSayfasi"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    column->addWidget(buildMap(), 1);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // With the shell, the page becomes the body of an AppShell titled for the role; without it,
    // the page fills this widget directly.
    if (showShell) {
        AppShell::Config config;
        config.title = QStringLiteral("Harita");
        config.breadcrumb = {m_rol.rol == UserRole::ogrenci ? QStringLiteral("Öğrenci")
                                                            : QStringLiteral("Danışman"),
                             QStringLiteral("Keşfet")};
        config.role = m_rol.rol;
        config.body = page;
        outer->addWidget(new AppShell(config));
    } else {
        outer->addWidget(page);
    }

    // Subscribed after the page is built, since onListChanged writes to the map, the pill, the dot
    // and the badge.
    m_profileController->danismanlar.subscribe(this, [this] { onListChanged(); });

    // Keeps the default linear easing, so its value is also the elapsed share of the time;
    // deselectDanisman relies on this. The curves for fading and sliding are applied later, in
    // setCardProgress and placeOverlays.
    m_cardSlide = new QVariantAnimation(this);
    m_cardSlide->setStartValue(0.0);
    m_cardSlide->setEndValue(1.0);
    m_cardSlide->setDuration(500);
    connect(m_cardSlide, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        setCardProgress(v.toDouble());
    });
    connect(m_cardSlide, &QVariantAnimation::finished, this, [this] {
        // Only a finished slide-out clears the selection. Until then m_selected has to stay set,
        // because updateOverlays hides the card and placeOverlays stops moving it as soon as it is
        // empty.
        if (m_cardSlide->direction() != QAbstractAnimation::Backward)
            return;
        m_selected.reset();
        m_cardExpanded = false;
        m_map->setSelectedId(std::nullopt);
        updateOverlays();
    });

    m_fabScale = new QVariantAnimation(this);
    m_fabScale->setStartValue(0.0);
    m_fabScale->setEndValue(1.0);
    m_fabScale->setDuration(700);
    // The elastic curve swings past 1 before it settles, so the buttons briefly grow beyond their
    // normal size.
    m_fabScale->setEasingCurve(QEasingCurve::OutElastic);
    const auto applyFabScale = [this](double s) {
        for (PressScaleButton *b : std::as_const(m_fabButtons))
            b->setOuterScale(s);
        m_countBadge->setOuterScale(s);
    };
    connect(m_fabScale, &QVariantAnimation::valueChanged, this, [applyFabScale](const QVariant &v) {
        applyFabScale(v.toDouble());
    });
    // The buttons and the badge are shrunk to nothing at once and spring up after half a second.
    // With animations off neither step runs and they keep their normal scale.
    if (UiAnimations::enabled()) {
        applyFabScale(0);
        QTimer::singleShot(500, this, [this] { m_fabScale->start(); });
    }

    loadData();
    // Shows what the controller already holds, without waiting for the fetch to report a change.
    onListChanged();
}

DanismanHaritaView::~DanismanHaritaView() = default;

bool DanismanHaritaView::isNarrow() const
{
    return AppBreakpoints::isMobile(this);
}

// The bar sits in a holder whose layout supplies the outer margins; resizeEvent reaches that
// layout through the bar's parent, so the bar must stay a direct child of the holder.
QWidget *DanismanHaritaView::buildTopBar()
{
    auto *holder = new QWidget;
    auto *margins = new QHBoxLayout(holder);
    margins->setContentsMargins(24, 8, 24, 8);
    m_topBar = new QFrame(holder);
    m_topBar->setObjectName(QStringLiteral("haritaUstBar"));
    QColor glass = AppTheme::surfaceColor();
    // Slightly see-through, so the page behind shines through the bar a little.
    glass.setAlphaF(0.85);
    m_topBar->setStyleSheet(
        QStringLiteral("#haritaUstBar { background: %1; border: 1px solid %2; "
                       "border-radius: 18px; }")
            .arg(AppTheme::css(glass), AppTheme::css(AppTheme::dividerColor())));
    margins->addWidget(m_topBar);

    auto *row = new QHBoxLayout(m_topBar);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(0);
    row->addWidget(new AnimatedGradientIcon(m_topBar));
    row->addSpacing(12);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(
        label(QStringLiteral("Danışman Haritası"), 15, 800, AppTheme::textDark(), m_topBar));
    m_countPill = new QLabel(m_topBar);
    m_countPill->setObjectName(QStringLiteral("haritaSayiPill"));
    m_countPill->setFont(AppTypography::font(10, 700));
    m_countPill->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: %1; border-radius: 8px; "
                       "padding: 1px 7px; }")
            .arg(AppTheme::css(kHaritaGreen)));
    titleRow->addWidget(m_countPill);
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    auto *subRow = new QHBoxLayout;
    subRow->setSpacing(4);
    m_dot = new PulsingDot(8, m_topBar);
    subRow->addWidget(m_dot);
    // Starts empty; onListChanged writes the text together with the count pill and the dot.
    m_subtitle = label(QString(), 11, 400, AppTheme::textGray(), m_topBar);
    m_subtitle->setObjectName(QStringLiteral("haritaAltBaslik"));
    subRow->addWidget(m_subtitle, 1);
    texts->addLayout(subRow);
    row->addLayout(texts, 1);

    // m_topBar must exist by now, as the style button is created as its child.
    row->addWidget(buildMapStyleButton());
    row->addSpacing(6);
    m_refresh = new AnimatedIconButton(m_topBar);
    connect(m_refresh, &AnimatedIconButton::clicked, this, &DanismanHaritaView::refreshData);
    row->addWidget(m_refresh);
    return holder;
}

QToolButton *DanismanHaritaView::buildMapStyleButton()
{
    m_styleButton = new QToolButton(m_topBar);
    m_styleButton->setObjectName(QStringLiteral("haritaStiliButton"));
    m_styleButton->setToolTip(QStringLiteral("Harita Stili"));
    m_styleButton->setAccessibleName(QStringLiteral("Harita Stili"));
    m_styleButton->setFixedSize(40, 40);
    m_styleButton->setIcon(Icons::icon(Fa::layerGroup, AppTheme::primary()));
    m_styleButton->setIconSize(QSize(16, 16));
    m_styleButton->setCursor(Qt::PointingHandCursor);
    m_styleButton->setStyleSheet(
        QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 12px; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    connect(m_styleButton, &QToolButton::clicked, this, &DanismanHaritaView::showStyleMenu);
    return m_styleButton;
}

// Builds a new menu for each opening, so the check mark follows the current m_styleIndex, and lets
// the menu delete itself on closing.
void DanismanHaritaView::showStyleMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("haritaStiliMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: %1; border: 1px solid %2; "
                       "border-radius: 12px; padding: 4px; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    for (int i = 0; i < m_styles.size(); ++i) {
        auto *action = new QWidgetAction(menu);
        action->setText(m_styles.at(i).tiles.name);
        action->setDefaultWidget(new StilSatiri(m_styles.at(i), i == m_styleIndex, menu));
        // The index is captured by value, as the loop variable has moved on when an item is
        // picked.
        connect(action, &QAction::triggered, this, [this, i] { setStyleIndex(i); });
        menu->addAction(action);
    }
    // The button is 40 px high, so the menu opens 6 px below it.
    menu->popup(m_styleButton->mapToGlobal(QPoint(0, 46)));
}

// Ignores an index outside the list as well as the current one, so picking the active style again
// does not touch the map.
void DanismanHaritaView::setStyleIndex(int index)
{
    if (index < 0 || index >= m_styles.size() || index == m_styleIndex)
        return;
    m_styleIndex = index;
    m_map->setTileStyle(m_styles.at(index).tiles);
}

PressScaleButton *DanismanHaritaView::buildMapFab(const IconGlyph &icon,
                                                  const QString &tooltip,
                                                  const QList<QColor> &gradient,
                                                  QWidget *parent)
{
    PressScaleButton::Look look;
    look.fill = gradient;
    look.radius = 14;
    look.icon = icon;
    look.iconSize = 16;
    auto *button = new PressScaleButton(look, parent);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setFixedSize(44, 44);
    // Registered so that the constructor's entrance animation can scale the button along with the
    // others.
    m_fabButtons.append(button);
    return button;
}

QWidget *DanismanHaritaView::buildMap()
{
    // This area has no layout: its children overlap and placeOverlays sets their geometry by hand.
    // The event filter is what tells the view that the area's size has changed.
    m_mapArea = new QWidget;
    m_mapArea->setObjectName(QStringLiteral("haritaAlani"));
    m_mapArea->installEventFilter(this);

    m_map = new TileMapView(m_mapArea);
    m_map->setMarkerStyle(TileMapView::MarkerStyle::avatar);
    m_map->setTileStyle(m_styles.at(0).tiles);
    m_map->moveTo({kStartLat, kStartLon}, kStartZoom);
    m_map->setRoundedCorners(20, BoxDecoration::topLeft | BoxDecoration::topRight);
    connect(m_map, &TileMapView::markerTapped, this, &DanismanHaritaView::selectDanisman);
    // A tap on the map itself closes the card, while a tap on a marker selects that counsellor.
    connect(m_map, &TileMapView::tapped, this, [this] { deselectDanisman(); });

    // Siblings created later are stacked above earlier ones, so the map must come first and the
    // overlays after it.
    m_fade = new FadeStrip(m_mapArea);
    m_loadingPill = new ShimmerPill(m_mapArea);
    m_emptyState = buildEmptyState(m_mapArea);

    m_card = new HaritaDetayKarti(m_mapArea);
    // setGraphicsEffect hands the effect to the card, which deletes it; m_cardOpacity is just a
    // pointer for setCardProgress.
    m_cardOpacity = new QGraphicsOpacityEffect(m_card);
    m_card->setGraphicsEffect(m_cardOpacity);
    m_card->hide();
    connect(m_card, &HaritaDetayKarti::closeRequested, this, &DanismanHaritaView::deselectDanisman);
    connect(m_card, &HaritaDetayKarti::expandToggled, this, &DanismanHaritaView::toggleCard);
    connect(m_card,
            &HaritaDetayKarti::profileRequested,
            this,
            &DanismanHaritaView::openSelectedProfile);

    m_fabs = new QWidget(m_mapArea);
    m_fabs->setObjectName(QStringLiteral("haritaDugmeleri"));
    auto *fabColumn = new QVBoxLayout(m_fabs);
    fabColumn->setContentsMargins(0, 0, 0, 0);
    fabColumn->setSpacing(8);
    auto *zoomIn = buildMapFab(
        Fa::plus, QStringLiteral("Yakınlaştır"), {kHaritaBrand, kHaritaLightBlue}, m_fabs);
    auto *zoomOut = buildMapFab(
        Fa::minus, QStringLiteral("Uzaklaştır"), {QColor(0xFF3949AB), QColor(0xFF7986CB)}, m_fabs);
    auto *home = buildMapFab(Fa::crosshairs,
                             QStringLiteral("Türkiye'ye Odaklan"),
                             {QColor(0xFFFB8C00), QColor(0xFFFFC107)},
                             m_fabs);
    zoomIn->setObjectName(QStringLiteral("yakinlastirButton"));
    zoomOut->setObjectName(QStringLiteral("uzaklastirButton"));
    home->setObjectName(QStringLiteral("turkiyeButton"));
    connect(zoomIn, &PressScaleButton::clicked, this, [this] {
        // Zooms about the current centre, one level per click; the home button instead restores
        // both the starting position and the starting zoom.
        m_map->moveTo(m_map->center(), m_map->zoom() + 1);
    });
    connect(zoomOut, &PressScaleButton::clicked, this, [this] {
        m_map->moveTo(m_map->center(), m_map->zoom() - 1);
    });
    connect(home, &PressScaleButton::clicked, this, [this] {
        m_map->moveTo({kStartLat, kStartLon}, kStartZoom);
    });
    for (PressScaleButton *b : {zoomIn, zoomOut, home})
        fabColumn->addWidget(b);
    m_fabs->adjustSize();

    PressScaleButton::Look badge;
    badge.fill = {QColor(0xFF43A047), QColor(0xFF66BB6A)};
    badge.radius = 16;
    badge.icon = Fa::users;
    badge.iconSize = 13;
    badge.font = AppTypography::font(12, 700);
    m_countBadge = new PressScaleButton(badge, m_mapArea);
    m_countBadge->setObjectName(QStringLiteral("haritaSayiRozeti"));
    // The badge borrows the button's look but is only a label: mouse events pass through to what
    // lies beneath it, and it takes no keyboard focus.
    m_countBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_countBadge->setCursor(Qt::ArrowCursor);
    m_countBadge->setFocusPolicy(Qt::NoFocus);
    return m_mapArea;
}

QWidget *DanismanHaritaView::buildEmptyState(QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("haritaBosDurum"));
    card->setStyleSheet(
        QStringLiteral("#haritaBosDurum { background: %1; border: 1px solid %2; "
                       "border-radius: 24px; }")
            .arg(AppTheme::css(AppTheme::surfaceColor()), AppTheme::css(AppTheme::dividerColor())));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(10);
    column->addWidget(new PopInIcon(card), 0, Qt::AlignHCenter);
    auto *title = label(
        QStringLiteral("Haritada danışman bulunamadı"), 17, 800, AppTheme::textDark(), card);
    title->setAlignment(Qt::AlignCenter);
    // Wrapping makes the card's height depend on its width, which is why placeOverlays fixes the
    // width first and then asks for the height.
    title->setWordWrap(true);
    column->addWidget(title);
    auto *text = label(QStringLiteral("Henüz konumunu paylaşan danışman yok.\nDanışmanlar profil "
                                      "düzenleme sayfasından konum ekleyebilir."),
                       13,
                       400,
                       AppTheme::textGray(),
                       card);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    PressScaleButton::Look look;
    look.fill = {kHaritaBrand, kHaritaLightBlue};
    look.radius = 14;
    look.icon = Fa::arrowsRotate;
    look.iconSize = 14;
    look.text = QStringLiteral("Tekrar Dene");
    look.font = AppTypography::font(14, 700);
    auto *retry = new PressScaleButton(look, card);
    retry->setObjectName(QStringLiteral("tekrarDeneButton"));
    retry->setAccessibleName(look.text);
    retry->setFixedSize(170, 44);
    connect(retry, &PressScaleButton::clicked, this, &DanismanHaritaView::refreshData);
    column->addWidget(retry, 0, Qt::AlignHCenter);
    // Stays hidden until updateOverlays finds that loading has ended with nothing on the map.
    card->hide();
    return card;
}

// Puts the page into its loading state, then starts a timer and the fetch side by side. The fetch
// is not cancelled by the time-out; just the waiting ends.
void DanismanHaritaView::loadData()
{
    m_loading = true;
    updateOverlays();
    // The page's wait ends at the reply or after the time-out, whichever
    // comes first; a late reply still reaches the list.
    QPointer<DanismanHaritaView> self(this);
    // One flag per load, shared by the timer and both reply handlers, so whichever comes first
    // ends the wait and the others do nothing.
    auto ended = std::make_shared<bool>(false);
    const auto end = [self, ended] {
        if (*ended)
            return;
        *ended = true;
        // The reply may arrive after the page has been closed, so the view is reached through a
        // QPointer and not through this. The timer needs no such guard of its own, as it is
        // dropped with its context object.
        if (!self)
            return;
        self->m_loading = false;
        self->updateOverlays();
    };
    QTimer::singleShot(g_loadTimeout, this, [end, ended] {
        if (!*ended)
            qDebug().noquote() << QStringLiteral("fetchDanismanlar timeout — 15sn aşıldı");
        end();
    });
    // An error ends the wait just as a reply does; the page then shows whatever list it has, or
    // the empty state.
    m_profileController->fetchDanismanlar().then(end, [end](const std::exception &e) {
        qDebug().noquote() << QStringLiteral("_loadData hatası: ") + QString::fromUtf8(e.what());
        end();
    });
}

void DanismanHaritaView::refreshData()
{
    loadData();
}

// Derives everything on the page that depends on the list: the markers, both counts, the subtitle
// and the overlays. It is safe to repeat, as it replaces the former values and adds to none of
// them.
void DanismanHaritaView::onListChanged()
{
    const QList<DanismanModel> &list = m_profileController->danismanlar();
    m_onMap = haritadakiler(list, m_rol.sadeceOnayli, m_rol.ilMerkezindeGoster);
    QList<TileMapView::Marker> markers;
    markers.reserve(m_onMap.size());
    for (const DanismanModel &d : std::as_const(m_onMap))
        markers.append({d.id, {*d.enlem, *d.boylam}, d.fotoUrl, d.isOnline});
    m_map->setMarkers(std::move(markers));
    const int count = int(m_onMap.size());
    m_countPill->setText(QString::number(count));
    m_dot->setActive(count > 0);
    // The student's header counts the markers placed, nothing else.
    m_subtitle->setText(m_rol.rol == UserRole::ogrenci
                            ? QStringLiteral("%1 danışman haritada").arg(count)
                            : altBaslik(count, onayliSayisi(list)));
    PressScaleButton::Look look = m_countBadge->look();
    look.text = rozetMetni(count);
    // The new text changes the badge's width, which placeOverlays measures again through the
    // updateOverlays call below.
    m_countBadge->setLook(look);
    updateOverlays();
}

// Looks the id up among the counsellors on the map and ignores an unknown one. Choosing another
// marker while the card is open swaps its content and plays the entrance again.
void DanismanHaritaView::selectDanisman(qint64 id)
{
    const auto found = std::find_if(
        m_onMap.cbegin(), m_onMap.cend(), [id](const DanismanModel &d) { return d.id == id; });
    if (found == m_onMap.cend())
        return;
    m_selected = *found;
    m_cardExpanded = false;
    m_card->setDanisman(*found);
    m_map->setSelectedId(id);
    // The new zoom is worked out from the current one by secimYakinligi, and the map is centred on
    // the counsellor.
    m_map->moveTo({*found->enlem, *found->boylam}, secimYakinligi(m_map->zoom()));
    // Stopped before the direction changes, so a slide-out still under way cannot reach its end
    // and clear the new selection. Stopping part-way does not emit finished.
    m_cardSlide->stop();
    m_cardSlide->setDirection(QAbstractAnimation::Forward);
    updateOverlays();
    // A duration of zero means animations are off; the card is then put straight into its final
    // place.
    if (const int ms = UiAnimations::duration(500)) {
        m_cardSlide->setDuration(ms);
        m_cardSlide->start();
    } else {
        setCardProgress(1);
    }
}

// With animations on, this only starts the slide-out and the finished handler clears the
// selection; with them off, it is cleared here at once.
void DanismanHaritaView::deselectDanisman()
{
    if (!m_selected)
        return;
    if (UiAnimations::enabled()) {
        // A second tap during the slide-out must not restart it.
        if (m_cardSlide->state() == QAbstractAnimation::Running
            && m_cardSlide->direction() == QAbstractAnimation::Backward)
            return;
        // Turns the card's progress back into a time: closing at 0.6 of a 500 ms slide gives 300,
        // so the way out takes 300 ms. The time is set after start() because starting backwards
        // jumps to the end of the animation first.
        const int from = int(m_cardProgress * m_cardSlide->duration());
        m_cardSlide->stop();
        m_cardSlide->setDirection(QAbstractAnimation::Backward);
        m_cardSlide->start();
        m_cardSlide->setCurrentTime(from); // back from where the card stands
        return;
    }
    m_selected.reset();
    m_cardExpanded = false;
    m_map->setSelectedId(std::nullopt);
    updateOverlays();
}

void DanismanHaritaView::toggleCard()
{
    if (!m_selected)
        return;
    m_cardExpanded = !m_cardExpanded;
    m_card->setExpanded(m_cardExpanded);
    // Expanding changes the card's height and also how high the buttons must sit, so both are
    // placed again.
    placeOverlays();
}

void DanismanHaritaView::openSelectedProfile()
{
    if (!m_selected)
        return;
    // The role supplies the action that opens a profile, so this view does not need to know the
    // route.
    m_rol.detayAc(m_selected->id);
}

// The distance from the bottom edge of the map to the buttons and the badge; it depends on whether
// a card is open, whether it is expanded, and on the narrow layout.
int DanismanHaritaView::controlsBottom() const
{
    return dugmeYuksekligi(m_selected.has_value(), m_cardExpanded, isNarrow());
}

void DanismanHaritaView::setCardProgress(double t)
{
    m_cardProgress = t;
    const double opacity
        = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::min(1.0, t / 0.7));
    m_cardOpacity->setOpacity(opacity);
    // Fully shown, the card paints directly (an effect renders it off-screen first).
    m_cardOpacity->setEnabled(opacity < 1);
    placeOverlays();
}

// While loading, just the pill is shown; afterwards it is either the empty state or the count
// badge, depending on the markers. The card follows the selection alone, so a refresh does not
// close it.
void DanismanHaritaView::updateOverlays()
{
    const bool empty = m_onMap.isEmpty();
    m_loadingPill->setVisible(m_loading);
    m_emptyState->setVisible(empty && !m_loading);
    m_countBadge->setVisible(!empty && !m_loading);
    m_card->setVisible(m_selected.has_value());
    placeOverlays();
}

void DanismanHaritaView::placeOverlays()
{
    if (!m_mapArea)
        return;
    const int w = m_mapArea->width();
    const int h = m_mapArea->height();
    const bool narrow = isNarrow();
    m_map->setGeometry(0, 0, w, h);
    m_fade->setGeometry(0, 0, w, m_fade->height());
    m_loadingPill->move((w - m_loadingPill->width()) / 2, 16);

    const int emptyWidth = std::min(w - 64, 400);
    // Leaves 32 px on either side within limits of 200 and 400: a 390 px wide map gives 326, and a
    // 1000 px wide one gives 400.
    m_emptyState->setFixedWidth(std::max(200, emptyWidth));
    // heightForWidth is not positive when the layout has no width-dependent height; the size hint
    // serves then.
    const int emptyHeight = m_emptyState->heightForWidth(m_emptyState->width()) > 0
                                ? m_emptyState->heightForWidth(m_emptyState->width())
                                : m_emptyState->sizeHint().height();
    m_emptyState->setGeometry((w - m_emptyState->width()) / 2,
                              std::max(32, (h - emptyHeight) / 2),
                              m_emptyState->width(),
                              emptyHeight);

    if (m_selected) {
        // The card's own rect carries a margin for its shadow.
        const int margin = 10;
        const int cardWidth = narrow ? w - 24 : std::min(420, w - 48);
        const int outerWidth = cardWidth + 2 * margin;
        const int outerHeight = m_card->heightFor(outerWidth);
        const int bottom = narrow ? 16 : 24;
        const int x = (narrow ? 12 : 24) - margin;
        // The margin is added back so that the visible card, not its shadow, keeps the gap. With h
        // = 800, a narrow layout and an outer height of 220, the rect starts at 574 and the card
        // itself ends at 784, 16 px above the edge.
        const int restY = h - bottom - outerHeight + margin;
        const double slide = QEasingCurve(QEasingCurve::OutBack).valueForProgress(m_cardProgress);
        // Starts one and a half card heights lower, so the card begins below the map: 300 px for a
        // visible height of 200. The curve passes 1 before settling, which makes the offset
        // negative and lifts the card slightly too far for a moment.
        const int offset = int(1.5 * (outerHeight - 2 * margin) * (1 - slide));
        m_card->setGeometry(x, restY + offset, outerWidth, outerHeight);
        m_card->raise();
    }

    const int lift = controlsBottom();
    m_fabs->adjustSize();
    m_fabs->move(w - 12 - m_fabs->width(), h - lift - m_fabs->height());
    const QFontMetrics fm(m_countBadge->look().font);
    // The second term equals the icon size given to the badge in buildMap, so the two must change
    // together. A 60 px text makes the badge 107 px wide.
    const int badgeWidth = 12 + 13 + 8 + fm.horizontalAdvance(m_countBadge->look().text) + 14;
    m_countBadge->setGeometry(12, h - lift - 32, badgeWidth, 32);
    // Raised after the card, so the controls stay on top where the two overlap.
    m_fabs->raise();
    m_countBadge->raise();
}

// Watches the map area for size changes and passes the event on, so the area still handles it
// normally.
bool DanismanHaritaView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mapArea && event->type() == QEvent::Resize)
        placeOverlays();
    return QWidget::eventFilter(watched, event);
}

void DanismanHaritaView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Crossing the narrow breakpoint changes the bar's side margins and the placement rules, so
    // both are brought up to date here.
    const int side = isNarrow() ? 12 : 24;
    if (auto *margins = m_topBar->parentWidget()->layout())
        margins->setContentsMargins(side, 8, side, 8);
    placeOverlays();
}
