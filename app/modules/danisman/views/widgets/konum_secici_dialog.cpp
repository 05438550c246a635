/*
 * Lets the user choose one map point in a modal dialog, by tapping the map or by asking the device
 * for its position. Both ways write the same point and selection flag and then call refresh(),
 * which brings the coordinate strip, the marker and the buttons in line with them. The caller
 * reads the outcome through sonuc(), which gives a point only after the dialog was accepted. A
 * position request is asynchronous and its answer may come after the dialog is gone, so the
 * callback works through a guarded pointer.
 */
#include "konum_secici_dialog.h"

#include "core/user_notifier.h"
#include "platform/geolocation.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icons.h"
#include "widgets/map/tile_map_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Shared by all dialogs of the process and read when a request starts; 20 seconds unless
// setLocationTimeoutForTests() replaces it.
std::chrono::milliseconds g_locationTimeout{20'000};

// Five decimals are about a metre of latitude. QString::number ignores the locale, so the
// separator stays a dot: the default point gives "39.93340, 32.85970".
QString coordinateText(const GeoPoint &p)
{
    return QString::number(p.lat, 'f', 5) + QStringLiteral(", ") + QString::number(p.lon, 'f', 5);
}

void notify(const QString &message)
{
    UserNotifier::Snackbar snackbar;
    snackbar.kind = UserNotifier::Kind::info;
    snackbar.message = message;
    snackbar.duration = std::chrono::seconds(4);
    UserNotifier::show(snackbar);
}
} // namespace

KonumSeciciDialog::KonumSeciciDialog(std::optional<double> enlem,
                                     std::optional<double> boylam,
                                     QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("konumSeciciDialog"));
    setWindowTitle(QStringLiteral("Konum Seçin"));
    setModal(true);
    // Both coordinates are needed, and a stored 0 counts as missing: 41.0 with 0 leaves the
    // default point, no selection and a disabled choose button until a tap or a fix arrives.
    if (enlem && boylam && *enlem != 0 && *boylam != 0) {
        m_selectedPoint = {*enlem, *boylam};
        m_hasSelection = true;
    }
    const QColor brand = QColor::fromRgba(AppTheme::kBrandBlue);
    // The id selector keeps the background on the dialog itself; a bare rule would be inherited by
    // the child widgets.
    setStyleSheet(QStringLiteral("QDialog#konumSeciciDialog { background: %1; }")
                      .arg(AppTheme::surfaceColor().name()));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 16, 12, 12);
    auto *icon = new QLabel;
    icon->setFixedSize(40, 40);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Icons::pixmap(Fa::locationDot, 18, Qt::white, devicePixelRatioF()));
    icon->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:1,y2:1, stop:0 #005DA9, "
                       "stop:1 #00AEEF); border-radius: 12px;"));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new QLabel(QStringLiteral("Konum Seçin"));
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800; color: %1;")
                             .arg(AppTheme::textDark().name()));
    auto *subtitle = new QLabel(QStringLiteral("Haritaya dokunarak konumunuzu belirleyin"));
    subtitle->setStyleSheet(
        QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::textGray().name()));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    auto *close = new QPushButton;
    close->setObjectName(QStringLiteral("kapatButton"));
    close->setIcon(Icons::icon(Fa::xmark, AppTheme::textGray()));
    close->setToolTip(QStringLiteral("Kapat"));
    close->setAccessibleName(QStringLiteral("Kapat"));
    close->setFixedSize(36, 36);
    close->setFlat(true);
    // Closing here rejects, so sonuc() gives nothing even when a point was already tapped.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    headerRow->addWidget(icon);
    headerRow->addSpacing(10);
    headerRow->addLayout(titles, 1);
    headerRow->addWidget(close, 0, Qt::AlignTop);
    column->addWidget(header);

    auto *gpsRow = new QHBoxLayout;
    gpsRow->setContentsMargins(20, 0, 20, 12);
    m_gps = new BusyButton(Icons::icon(Fa::crosshairs, Qt::white),
                           QStringLiteral("GPS'den Konumumu Al"));
    m_gps->setObjectName(QStringLiteral("gpsButton"));
    m_gps->setSolidColor(QColor(0xFF4CAF50), 40);
    m_gps->setFixedHeight(40);
    connect(m_gps, &QPushButton::clicked, this, &KonumSeciciDialog::getGpsLocation);
    gpsRow->addWidget(m_gps);
    column->addLayout(gpsRow);

    auto *divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::dividerColor().name()));
    column->addWidget(divider);

    // refresh() hides this strip while nothing is chosen, so the default point's coordinates do
    // not look like a choice.
    m_strip = new QWidget;
    auto *stripRow = new QHBoxLayout(m_strip);
    stripRow->setContentsMargins(20, 8, 20, 8);
    auto *crosshair = new QLabel;
    crosshair->setPixmap(Icons::pixmap(Fa::crosshairs, 14, brand, devicePixelRatioF()));
    m_coordinates = new QLabel;
    m_coordinates->setObjectName(QStringLiteral("koordinatLabel"));
    m_coordinates->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_coordinates->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(brand.name()));
    stripRow->addWidget(crosshair);
    stripRow->addWidget(m_coordinates, 1);
    column->addWidget(m_strip);

    m_map = new TileMapView;
    m_map->setTileStyle(MapTiles::standard());
    m_map->setMarkerStyle(TileMapView::MarkerStyle::pin);
    // Zoom 14 shows the surroundings of a point passed in; 6 gives a wide view around the default
    // point.
    m_map->moveTo(m_selectedPoint, m_hasSelection ? 14 : 6);
    // A tap is taken while a position request runs too; a fix that arrives later then replaces the
    // tapped point.
    connect(m_map, &TileMapView::tapped, this, &KonumSeciciDialog::select);
    column->addWidget(m_map, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 12, 20, 16);
    buttons->setSpacing(12);
    auto *cancel = new QPushButton(QStringLiteral("İptal"));
    cancel->setObjectName(QStringLiteral("iptalButton"));
    cancel->setFixedHeight(44);
    cancel->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 10px; "
                                         "color: %2; background: transparent; }")
                              .arg(AppTheme::dividerColor().name(), AppTheme::textBody().name()));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_choose = new QPushButton(Icons::icon(Fa::check, Qt::white), QStringLiteral("Konumu Seç"));
    m_choose->setObjectName(QStringLiteral("konumuSecButton"));
    m_choose->setFixedHeight(44);
    m_choose->setDefault(true);
    m_choose->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; border: none; border-radius: 10px; "
            "font-weight: 700; } QPushButton:disabled { background: #B0BEC5; }")
            .arg(brand.name()));
    connect(m_choose, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(m_choose, 2);
    column->addLayout(buttons);

    // 16 px from the window's edges, three quarters of its height.
    const QWidget *window = parent ? parent->window() : nullptr;
    // Without a parent the screen's free area is the measure, and 900 by 700 when there is no
    // screen either.
    const QSize room
        = window ? window->size() : (screen() ? screen()->availableSize() : QSize(900, 700));
    // A window of 1200 by 800 gives 1168 by 600; one of 300 by 400 falls under both lower bounds
    // and gives 320 by 360.
    resize(qMax(320, room.width() - 32), qMax(360, int(room.height() * 0.75)));
    // Has to come last: refresh() uses the strip, the label, the map and two of the buttons
    // without a null check.
    refresh();
}

// QDialog's result is Rejected until accept() runs, so a tapped point alone is not an answer. The
// selection flag is tested too, as the default point must not pass for a choice if accept() is
// called from elsewhere.
std::optional<GeoPoint> KonumSeciciDialog::sonuc() const
{
    if (result() == QDialog::Accepted && m_hasSelection)
        return m_selectedPoint;
    return std::nullopt;
}

// Each tap overwrites the last one. The map is not moved, since the tapped point is already in
// view.
void KonumSeciciDialog::select(const GeoPoint &point)
{
    m_selectedPoint = point;
    m_hasSelection = true;
    refresh();
}

// Whoever changes the point, the selection flag or the locating flag has to call this afterwards,
// as the widgets do not follow the fields by themselves. The map is given one marker or an empty
// list.
void KonumSeciciDialog::refresh()
{
    m_strip->setVisible(m_hasSelection);
    m_coordinates->setText(coordinateText(m_selectedPoint));
    m_choose->setEnabled(m_hasSelection);
    m_map->setMarkers(m_hasSelection ? QList<TileMapView::Marker>{{0, m_selectedPoint, {}, false}}
                                     : QList<TileMapView::Marker>{});
    m_gps->setBusy(m_isLocating, QStringLiteral("Konum Alınıyor..."));
}

void KonumSeciciDialog::getGpsLocation()
{
    // One request at a time: a further press is ignored until the callback has cleared the flag.
    if (m_isLocating)
        return;
    m_isLocating = true;
    refresh();
    QPointer<KonumSeciciDialog> self(this);
    Geolocation::fetch(g_locationTimeout, this, [self](const Geolocation::Result &result) {
        // The dialog can be destroyed while the request runs; the pointer is then null and no
        // member may be touched.
        if (!self)
            return;
        self->m_isLocating = false;
        using F = Geolocation::Failure;
        switch (result.failure) {
        case F::serviceDisabled:
            notify(QStringLiteral("Konum servisleri kapalı. Lütfen açın."));
            break;
        case F::permissionDenied:
            notify(QStringLiteral("Konum izni reddedildi."));
            break;
        case F::permissionDeniedForever:
            notify(QStringLiteral("Konum izni kalıcı olarak reddedildi. Ayarlardan izin verin."));
            break;
        case F::timeout:
            notify(QStringLiteral("Konum alınamadı: Konum belirleme zaman aşımına uğradı"));
            break;
        case F::error:
            notify(QStringLiteral("Konum alınamadı: ") + result.errorText);
            break;
        case F::none:
            // A reply without a failure code can still lack a position, so the two optionals are
            // read only after ok().
            if (result.ok()) {
                self->m_selectedPoint = {*result.latitude, *result.longitude};
                self->m_hasSelection = true;
                // A fix may lie far outside the visible part, so here the map has to follow,
                // unlike after a tap.
                self->m_map->moveTo(self->m_selectedPoint, 15);
            } else {
                // Positioning that ended without a fix says so too.
                notify(QStringLiteral("Konum alınamadı: Konum belirlenemedi"));
            }
            break;
        }
        // Runs after failures as well, which ends the busy state; a point chosen earlier stays
        // chosen.
        self->refresh();
    });
}

// The new value stays for later dialogs of the process until it is set again.
void KonumSeciciDialog::setLocationTimeoutForTests(std::chrono::milliseconds timeout)
{
    g_locationTimeout = timeout;
}
