#include "support/recording_notifier.h"
#include "support/recording_platform.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/danisman/views/widgets/konum_secici_dialog.h"
#include "platform/permissions.h"
#include "widgets/busy_button.h"
#include "widgets/map/tile_map_view.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
class DenyingPermissions : public Permissions
{
public:
    Status status = Status::denied;
    DenyingPermissions()
        : m_previous(Permissions::install(this))
    {}
    ~DenyingPermissions() override { Permissions::install(m_previous); }
    void request(Permission, std::function<void(Status)> done) override { done(status); }
    void requestAll(const QList<Permission> &, std::function<void(Statuses)> done) override
    {
        done({});
    }

private:
    Permissions *m_previous;
};

QString strip(const KonumSeciciDialog &d)
{
    return d.findChild<QLabel *>(QStringLiteral("koordinatLabel"))->text();
}
QPushButton *choose(const KonumSeciciDialog &d)
{
    return d.findChild<QPushButton *>(QStringLiteral("konumuSecButton"));
}
} // namespace

class KonumSeciciDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { UiAnimations::setEnabled(false); }

    void startsWithoutAPointUnlessBothCoordinatesAreSet_data()
    {
        QTest::addColumn<std::optional<double>>("enlem");
        QTest::addColumn<std::optional<double>>("boylam");
        QTest::newRow("none") << std::optional<double>() << std::optional<double>();
        QTest::newRow("lat 0") << std::optional<double>(0.0) << std::optional<double>(28.9);
        QTest::newRow("lon missing") << std::optional<double>(41.0) << std::optional<double>();
    }
    void startsWithoutAPointUnlessBothCoordinatesAreSet()
    {
        QFETCH(std::optional<double>, enlem);
        QFETCH(std::optional<double>, boylam);
        KonumSeciciDialog dialog(enlem, boylam);
        QVERIFY(!dialog.hasSelection());
        QCOMPARE(dialog.map()->center(), (GeoPoint{39.9334, 32.8597}));
        QCOMPARE(dialog.map()->zoom(), 6.0);
        QVERIFY(dialog.map()->markers().isEmpty());
        QVERIFY(!choose(dialog)->isEnabled());
        dialog.accept();
        QCOMPARE(dialog.sonuc(), std::nullopt);
    }

    void keepsTheGivenPoint()
    {
        KonumSeciciDialog dialog(41.0082, 28.9784);
        QCOMPARE(dialog.map()->zoom(), 14.0);
        QCOMPARE(strip(dialog), QStringLiteral("41.00820, 28.97840"));
        QVERIFY(choose(dialog)->isEnabled());
        choose(dialog)->click();
        QCOMPARE(dialog.sonuc(), (std::optional<GeoPoint>(GeoPoint{41.0082, 28.9784})));
    }

    void aTapMovesTheMarkerNotTheView()
    {
        KonumSeciciDialog dialog({}, {});
        dialog.resize(500, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TileMapView *map = dialog.map();
        const GeoPoint before = map->center();
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(40, 40));
        QVERIFY(dialog.hasSelection());
        QCOMPARE(map->center(), before);
        QCOMPARE(map->markers().size(), 1);
        QVERIFY(dialog.selectedPoint().lat > before.lat);
        QVERIFY(choose(dialog)->isEnabled());
        QVERIFY(!strip(dialog).isEmpty());
        dialog.reject();
        QCOMPARE(dialog.sonuc(), std::nullopt);
    }

    void aFixMovesAndZoomsTo15()
    {
        RecordingGeolocation geo;
        geo.setNextFix(38.4237, 27.1428);
        KonumSeciciDialog dialog({}, {});
        dialog.getGpsLocation();
        QVERIFY(!dialog.isLocating());
        QCOMPARE(dialog.map()->zoom(), 15.0);
        QCOMPARE(dialog.map()->center(), (GeoPoint{38.4237, 27.1428}));
        QCOMPARE(strip(dialog), QStringLiteral("38.42370, 27.14280"));
        QVERIFY(geo.lastTimeout() > std::chrono::milliseconds(0));
    }

    void locationFailuresAreReported_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("message");
        using F = Geolocation::Failure;
        using S = Permissions::Status;
        QTest::newRow("service off") << int(F::serviceDisabled) << int(S::granted)
                                     << "Konum servisleri kapalı. Lütfen açın.";
        QTest::newRow("denied") << int(F::none) << int(S::denied) << "Konum izni reddedildi.";
        QTest::newRow("denied forever")
            << int(F::none) << int(S::permanentlyDenied)
            << "Konum izni kalıcı olarak reddedildi. Ayarlardan izin verin.";
        QTest::newRow("timeout") << int(F::timeout) << int(S::granted)
                                 << "Konum alınamadı: Konum belirleme zaman aşımına uğradı";
        QTest::newRow("ended without a fix")
            << int(F::none) << int(S::granted) << "Konum alınamadı: Konum belirlenemedi";
    }
    void locationFailuresAreReported()
    {
        QFETCH(int, failure);
        QFETCH(int, permission);
        QFETCH(QString, message);
        RecordingNotifier notifier;
        RecordingGeolocation geo;
        DenyingPermissions permissions;
        permissions.status = Permissions::Status(permission);
        geo.setNext({std::nullopt, std::nullopt, Geolocation::Failure(failure), {}});
        KonumSeciciDialog dialog(41.0, 29.0);
        dialog.getGpsLocation();
        QCOMPARE(notifier.snackbars().size(), 1);
        QCOMPARE(notifier.last().message, message);
        QCOMPARE(notifier.last().duration, std::chrono::milliseconds(4000));
        QVERIFY(!dialog.isLocating());
        QCOMPARE(dialog.selectedPoint(), (GeoPoint{41.0, 29.0}));
    }

    // The button stays busy until the answer; a press meanwhile asks nothing.
    void gpsButtonBusyForTheWholeRequest_data()
    {
        QTest::addColumn<bool>("fix");
        QTest::newRow("fix") << true;
        QTest::newRow("failure") << false;
    }
    void gpsButtonBusyForTheWholeRequest()
    {
        QFETCH(bool, fix);
        RecordingNotifier notifier;
        RecordingGeolocation geo;
        if (fix)
            geo.setNextFix(38.4237, 27.1428);
        geo.hold();
        KonumSeciciDialog dialog({}, {});
        auto *gps = dialog.findChild<BusyButton *>(QStringLiteral("gpsButton"));
        QVERIFY(gps);
        gps->click();
        QVERIFY(gps->isBusy());
        QVERIFY(!gps->isEnabled());
        QCOMPARE(gps->text(), QStringLiteral("Konum Alınıyor..."));
        TestSupport::saveScreenshot(&dialog, QStringLiteral("konum_secici_gps_mesgul"), 500, 700);
        gps->click();
        dialog.getGpsLocation();
        QCOMPARE(geo.asked(), 1);
        geo.release();
        QVERIFY(!gps->isBusy());
        QVERIFY(gps->isEnabled());
        QCOMPARE(gps->text(), QStringLiteral("GPS'den Konumumu Al"));
        QCOMPARE(dialog.hasSelection(), fix);
        QCOMPARE(notifier.snackbars().size(), fix ? 0 : 1);
        gps->click();
        QCOMPARE(geo.asked(), 2);
    }

    // The dialog closed while the fix is on its way: nothing is shown.
    void aLateFixAfterClosingIsDropped()
    {
        RecordingNotifier notifier;
        RecordingGeolocation geo;
        geo.hold();
        auto *dialog = new KonumSeciciDialog({}, {});
        dialog->getGpsLocation();
        QVERIFY(dialog->isLocating());
        delete dialog;
        geo.release();
        QVERIFY(notifier.snackbars().isEmpty());
    }
};

NUVELA_REGISTER_TEST(KonumSeciciDialogTest);
#include "konum_secici_dialog_test.moc"
