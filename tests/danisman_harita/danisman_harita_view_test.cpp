/*
 * Drives the counsellor map page as a user would and checks what it shows, with a fake service
 * standing in for the server. A test first scripts the directory reply with answer(), then builds
 * the page with openPage(), which by default waits for the first load, and only then clicks or
 * calls the page. Results are read back from the map's markers, camera and selection, and from
 * child widgets looked up by object name, so those names are part of what is tested. The animation
 * switch, the load time-out and the environment outlast a single page, which is why init() or the
 * test itself puts them back.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "modules/ortak/views/danisman/harita/harita_detay_karti.h"
#include "modules/ortak/views/danisman/harita/harita_kurallari.h"
#include "modules/ortak/views/danisman/harita/harita_ogeleri.h"
#include "widgets/map/map_tiles.h"
#include "widgets/map/tile_map_view.h"

#include <QBuffer>
#include <QGraphicsEffect>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>

namespace {
// The directory's path, used both to script its replies and to find or count the requests made for
// it.
const QString kHesap = QStringLiteral("danisman/danismanlar.php");

// Builds one directory row. A null coordinate leaves its key out altogether; a test that needs an
// explicit JSON null has to assign it to the row afterwards, as countsOfOneCounsellor() does.
Json danisman(int id, const char *onay, const Json &enlem, const Json &boylam)
{
    Json row{{"id", id},
             {"ad_soyad", "Danışman " + std::to_string(id)},
             {"onay_durumu", onay},
             {"sehir", "Ankara"},
             {"ilce", "Çankaya"}};
    if (!enlem.is_null())
        row["enlem"] = enlem;
    if (!boylam.is_null())
        row["boylam"] = boylam;
    return row;
}

// Ten counsellors: eight approved, five of those with a position.
Json tenCounsellors()
{
    // Rows 1 to 5 have a usable position, row 4 as numeric text. Rows 6, 7 and 8 are approved but
    // fail on latitude: zero, absent, and text that is no number. Rows 9 and 10 have good
    // coordinates and fail on approval, so each reason for leaving a row off the map occurs by
    // itself.
    return Json::array({danisman(1, "onaylandi", 41.01, 28.97),
                        danisman(2, "onaylandi", 39.93, 32.86),
                        danisman(3, "onaylandi", 38.42, 27.14),
                        danisman(4, "onaylandi", "37.00", "35.32"),
                        danisman(5, "onaylandi", 40.19, 29.06),
                        danisman(6, "onaylandi", 0, 30.0),
                        danisman(7, "onaylandi", nullptr, 30.0),
                        danisman(8, "onaylandi", "kuzey", 30.0),
                        danisman(9, "beklemede", 39.0, 35.0),
                        danisman(10, "reddedildi", 40.0, 36.0)});
}

// Draws a simple 256 by 256 map tile in memory and returns it as PNG bytes, so the screenshots
// need neither a network nor an image file.
QByteArray tilePng()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0xF2, 0xEF, 0xE9));
    QPainter p(&image);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 6));
    p.drawLine(0, 90, 256, 140);
    p.drawLine(120, 0, 80, 256);
    p.setPen(QPen(QColor(0xAA, 0xD3, 0xDF), 1));
    p.setBrush(QColor(0xAA, 0xD3, 0xDF));
    p.drawEllipse(170, 170, 60, 40);
    // Drawing is finished before the image is encoded below.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QLabel *label(const QWidget &root, const char *name)
{
    return root.findChild<QLabel *>(QLatin1String(name));
}

// Asks whether the widget itself is hidden, relative to its parent, so the answer does not depend
// on the window being on screen. A null pointer, as findChild gives without a match, counts as not
// shown.
bool shown(const QWidget *w)
{
    return w && w->isVisibleTo(w->parentWidget());
}
} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the slot of the same
// name. QObject has to stay the first base class, because moc requires it. The macro Q_OBJECT is
// also why the .moc file is included at the end.
class DanismanHaritaViewTest : public QObject, public OrtakFixture
{
    Q_OBJECT

    void answer(const Json &list, std::chrono::milliseconds delay = {})
    {
        // The delay holds the reply back, which gives a test time to look at the page while it is
        // still loading. Tests call answer() again midway to give the following load another list.
        FakeService::Reply reply = data(list);
        reply.delay = delay;
        service->script(kHesap, reply);
    }

    // The page laid out and shown, after its first load.
    std::unique_ptr<DanismanHaritaView> openPage(int width = 1400, bool wait = true)
    {
        // The page is created anew for each call and owned by the caller, so resetting the pointer
        // closes it. With wait false it is returned while its first load is still running.
        auto view = std::make_unique<DanismanHaritaView>(false);
        view->resize(width, 900);
        view->show();
        if (wait)
            waitUntil([&] { return !view->isLoading(); });
        // Handles events still queued after the load, such as layout requests, so that geometry is
        // settled before a test measures or clicks.
        QCoreApplication::processEvents();
        return view;
    }

    void tapMarker(DanismanHaritaView &view, double lat, double lon)
    {
        // Converts the geographic position to a point in the map widget and clicks the map there,
        // since markers are entries of the map and not widgets of their own. The position must lie
        // in the visible part, so move the camera first.
        const QPointF at = view.map()->toScreen({lat, lon});
        QTest::mouseClick(view.map(), Qt::LeftButton, {}, at.toPoint());
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init() before every test and every data row. Without animations a
        // selection or its removal takes effect at once, and the tests can check it on the next
        // line.
        UiAnimations::setEnabled(false);
        setUpAll();
        // The time-out is a static setting that outlives the page.
        // aSlowLoadEndsTheWaitButStillArrives() lowers it to 150 ms, so it is put back to 15
        // seconds here for each test.
        DanismanHaritaView::setLoadTimeoutForTests(std::chrono::milliseconds(15'000));
    }
    void cleanup() { tearDownAll(); }

    void onlyApprovedCounsellorsWithAPositionAreOnTheMap()
    {
        answer(tenCounsellors());
        auto view = openPage();
        QList<qint64> ids;
        for (const TileMapView::Marker &m : view->map()->markers())
            ids.append(m.id);
        // The ids are compared as a list, so the markers must also keep the order of the reply.
        QCOMPARE(ids, (QList<qint64>{1, 2, 3, 4, 5}));
        QCOMPARE(label(*view, "haritaSayiPill")->text(), QStringLiteral("5"));
        // The second number counts approved counsellors, with or without a position: rows 1 to 8
        // give 8, of which 5 are placed. Rows 9 and 10 enter neither number.
        QCOMPARE(label(*view, "haritaAltBaslik")->text(), QStringLiteral("5/8 danışman haritada"));
        auto *badge = view->findChild<PressScaleButton *>(QStringLiteral("haritaSayiRozeti"));
        QVERIFY(shown(badge));
        QCOMPARE(badge->look().text, QStringLiteral("5 Danışman"));
        QVERIFY(!shown(view->findChild<QWidget *>(QStringLiteral("haritaBosDurum"))));
        QVERIFY(view->findChild<PulsingDot *>()->isActive());
        // The numeric-text coordinates were read as numbers.
        QCOMPARE(view->map()->markers().at(3).position, (GeoPoint{37.0, 35.32}));

        // The one request: the directory without a search text, 100 at most.
        const auto requests = actions(kHesap, QString());
        // The checks below read the last request, so there must be at least one.
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.last().method, QByteArray("GET"));
        QCOMPARE(requests.last().queryValue(QStringLiteral("limit")), QStringLiteral("100"));
        QVERIFY(!requests.last().queryKeys().contains(QStringLiteral("arama")));
    }

    // The student's map counts the markers it placed: coordinates or the
    // province's centre, whatever the approval.
    void studentHeaderCountsThePlacedMarkers()
    {
        // Three ways to a marker or none: row 1 has coordinates, row 2 has none but lies in
        // Ankara, whose centre serves instead, and this row names a city that is no province. That
        // leaves 2 markers, one of them not approved.
        Json nowhere = danisman(3, "beklemede", nullptr, nullptr);
        nowhere["sehir"] = "Atlantis";
        answer(Json::array({danisman(1, "onaylandi", 41.01, 28.97),
                            danisman(2, "beklemede", nullptr, nullptr),
                            nowhere}));
        DanismanSayfaRolu rol;
        rol.rol = UserRole::ogrenci;
        rol.ilMerkezindeGoster = true;
        rol.sadeceOnayli = false;
        // Built by hand because openPage() takes no role.
        auto view = std::make_unique<DanismanHaritaView>(false, rol);
        view->resize(1400, 900);
        view->show();
        QVERIFY(waitUntil([&] { return !view->isLoading(); }));
        QCOMPARE(view->map()->markers().size(), 2);
        // In this role the header gives the number of markers alone, without a total after a
        // slash.
        QCOMPARE(label(*view, "haritaAltBaslik")->text(), QStringLiteral("2 danışman haritada"));
    }

    // Coordinates travel as JSON text, so one string column can hold a number, a quoted string or
    // null.
    void countsOfOneCounsellor_data()
    {
        QTest::addColumn<QString>("onay");
        QTest::addColumn<QString>("enlem"); // JSON text
        QTest::addColumn<QString>("boylam");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("approved, placed") << "onaylandi"
                                          << "41.0"
                                          << "29.0"
                                          << "1/1 danışman haritada";
        QTest::newRow("latitude 0") << "onaylandi"
                                    << "0"
                                    << "29.0"
                                    << "0/1 danışman haritada";
        QTest::newRow("longitude 0") << "onaylandi"
                                     << "41.0"
                                     << "0.0"
                                     << "0/1 danışman haritada";
        QTest::newRow("longitude missing") << "onaylandi"
                                           << "41.0"
                                           << "null"
                                           << "0/1 danışman haritada";
        QTest::newRow("text that reads as a number") << "onaylandi"
                                                     << "\"41.5\""
                                                     << "\"29\""
                                                     << "1/1 danışman haritada";
        QTest::newRow("text that does not") << "onaylandi"
                                            << "\"41,5 K\""
                                            << "29.0"
                                            << "0/1 danışman haritada";
        // Without an approved row the total is 0, and the header then falls back to its loading
        // text instead of showing 0/0. The next row shows that the approval is compared with
        // regard to case.
        QTest::newRow("waiting") << "beklemede"
                                 << "41.0"
                                 << "29.0"
                                 << "Danışman yükleniyor...";
        QTest::newRow("approval in other case") << "Onaylandi"
                                                << "41.0"
                                                << "29.0"
                                                << "Danışman yükleniyor...";
    }
    void countsOfOneCounsellor()
    {
        QFETCH(QString, onay);
        QFETCH(QString, enlem);
        QFETCH(QString, boylam);
        QFETCH(QString, subtitle);
        Json row = danisman(1, onay.toUtf8().constData(), nullptr, nullptr);
        // Parsing keeps the JSON type: 41.0 becomes a number, while "41.5" with its quotes becomes
        // a string. The word null becomes an explicit null, unlike the absent key in
        // tenCounsellors().
        row["enlem"] = Json::parse(enlem.toStdString());
        row["boylam"] = Json::parse(boylam.toStdString());
        answer(Json::array({row}));
        auto view = openPage();
        // The expected marker count is read from the subtitle: "1/1 ..." starts with 1 and means
        // placed, while "0/1 ..." and the loading text do not.
        const bool placed = subtitle.startsWith(u'1');
        QCOMPARE(view->map()->markers().size(), placed ? 1 : 0);
        QCOMPARE(label(*view, "haritaAltBaslik")->text(), subtitle);
        // The empty state and the count badge exclude each other: without a marker the first is
        // shown, with one the second.
        QCOMPARE(shown(view->findChild<QWidget *>(QStringLiteral("haritaBosDurum"))), !placed);
        QCOMPARE(shown(view->findChild<QWidget *>(QStringLiteral("haritaSayiRozeti"))), placed);
    }

    void emptyListShowsTheEmptyStateAndRetries()
    {
        answer(Json::array());
        auto view = openPage();
        QVERIFY(view->map()->markers().isEmpty());
        QCOMPARE(label(*view, "haritaAltBaslik")->text(), QStringLiteral("Danışman yükleniyor..."));
        QVERIFY(!view->findChild<PulsingDot *>()->isActive());
        QVERIFY(shown(view->findChild<QWidget *>(QStringLiteral("haritaBosDurum"))));
        QVERIFY(!shown(view->findChild<QWidget *>(QStringLiteral("haritaSayiRozeti"))));
        QVERIFY(!shown(view->findChild<QWidget *>(QStringLiteral("yukleniyorPill"))));

        // The new list is scripted before the click, because the retry starts its request from
        // there.
        answer(tenCounsellors());
        const int before = service->count(kHesap);
        auto *retry = view->findChild<PressScaleButton *>(QStringLiteral("tekrarDeneButton"));
        QTest::mouseClick(retry, Qt::LeftButton);
        QCOMPARE(service->count(kHesap) >= before, true);
        QVERIFY(waitUntil([&] { return view->map()->markers().size() == 5; }));
        QVERIFY(!shown(view->findChild<QWidget *>(QStringLiteral("haritaBosDurum"))));
    }

    void aFailedReloadKeepsTheMarkers()
    {
        answer(tenCounsellors());
        auto view = openPage();
        QCOMPARE(view->map()->markers().size(), 5);
        // The reply fails both by its status, 500, and by its success field.
        service->script(kHesap,
                        FakeService::json(Json{{"success", false}, {"message", "Hata"}}, 500));
        view->refreshData();
        // refreshData() must raise the loading flag before it returns. Otherwise the wait below
        // could end at once and the checks would look at the page before the failed reply arrived.
        QVERIFY(view->isLoading());
        QVERIFY(waitUntil([&] { return !view->isLoading(); }));
        QCOMPARE(view->map()->markers().size(), 5);
        QCOMPARE(label(*view, "haritaAltBaslik")->text(), QStringLiteral("5/8 danışman haritada"));
    }

    // A load slower than the time-out: the pill goes, the markers come later.
    void aSlowLoadEndsTheWaitButStillArrives()
    {
        // The times are staggered: the page stops waiting after 150 ms, the check below gives up
        // after 600 ms, and the reply comes after 900 ms. The loading flag can therefore only have
        // fallen through the time-out, and the map must still be empty then. Keep this order if
        // you change a number.
        DanismanHaritaView::setLoadTimeoutForTests(std::chrono::milliseconds(150));
        answer(tenCounsellors(), std::chrono::milliseconds(900));
        auto view = openPage(1400, false);
        QVERIFY(view->isLoading());
        QVERIFY(shown(view->findChild<QWidget *>(QStringLiteral("yukleniyorPill"))));
        QVERIFY(waitUntil([&] { return !view->isLoading(); }, 600));
        QVERIFY(view->map()->markers().isEmpty());
        QVERIFY(!shown(view->findChild<QWidget *>(QStringLiteral("yukleniyorPill"))));
        QVERIFY(waitUntil([&] { return view->map()->markers().size() == 5; }));
        // The late arrival fills in the markers without bringing the pill back.
        QVERIFY(!shown(view->findChild<QWidget *>(QStringLiteral("yukleniyorPill"))));
    }

    // The page goes while its load is held back; the reply reaches the list only.
    void closingThePageDuringALoad()
    {
        answer(tenCounsellors(), std::chrono::milliseconds(300));
        auto view = openPage(1400, false);
        // Fetched while the page is still open, so the list can be watched after the page is gone.
        const auto controller = DanismanProfileController::bul();
        view.reset();
        // The controller's list holds all 10 rows, since approval and position are sorted out by
        // the page and not by the list.
        QVERIFY(waitUntil([&] { return controller->danismanlar().size() == 10; }));
        // Leaves time for anything still queued by the load to run with the page already
        // destroyed.
        QTest::qWait(50);
        answer(tenCounsellors());
        auto next = openPage();
        QCOMPARE(next->map()->markers().size(), 5);
    }

    void selectingSetsTheZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("expected");
        // Selecting raises a far zoom and leaves a near one alone: 6 becomes 12, while 10 and 14
        // stay. So 12 is not a minimum for every selection, as 10 shows.
        QTest::newRow("14 kept") << 14.0 << 14.0;
        QTest::newRow("6 to 12") << 6.0 << 12.0;
        QTest::newRow("10 kept") << 10.0 << 10.0;
    }
    void selectingSetsTheZoom()
    {
        QFETCH(double, zoom);
        QFETCH(double, expected);
        answer(tenCounsellors());
        auto view = openPage();
        // Centres the map on counsellor 2, so the tap lands in the middle of the view at each
        // zoom.
        view->map()->moveTo({39.93, 32.86}, zoom);
        tapMarker(*view, 39.93, 32.86);
        QVERIFY(view->selected());
        QCOMPARE(view->selected()->id, 2);
        QCOMPARE(view->map()->selectedId(), std::optional<qint64>(2));
        QCOMPARE(view->map()->zoom(), expected);
        QCOMPARE(view->map()->center(), (GeoPoint{39.93, 32.86}));
        QVERIFY(shown(view->card()));
    }

    void selectionReplacesAndDeselects()
    {
        answer(tenCounsellors());
        auto view = openPage();
        view->selectDanisman(1);
        view->toggleCard();
        QVERIFY(view->isCardExpanded());
        view->selectDanisman(3);
        QCOMPARE(view->card()->danisman().id, 3);
        // Choosing another counsellor collapses the card, and the page and the card must agree on
        // that, as each reports its own state.
        QVERIFY(!view->isCardExpanded());
        QVERIFY(!view->card()->isExpanded());
        // A tap on the map away from the markers closes the card.
        view->map()->moveTo({36.0, 44.0}, 8);
        // The camera was moved far to the east first. With 256-pixel tiles, zoom 8 gives about 182
        // pixels per degree of longitude, so the nearest marker at 35.32 lies some 1580 pixels
        // west of the centre at 44, outside a page 1400 pixels wide.
        QTest::mouseClick(view->map(), Qt::LeftButton, {}, QPoint(50, 400));
        QVERIFY(!view->selected());
        QVERIFY(!view->map()->selectedId());
        QVERIFY(!shown(view->card()));
        // A reload keeps the style, the camera and the selection.
        view->setStyleIndex(2);
        view->selectDanisman(5);
        // Read after the selection, because selecting moves the camera itself. The reload is then
        // the only thing that could change it.
        const GeoPoint centre = view->map()->center();
        view->refreshData();
        QVERIFY(waitUntil([&] { return !view->isLoading(); }));
        QCOMPARE(view->styleIndex(), 2);
        QCOMPARE(view->map()->center(), centre);
        QCOMPARE(view->selected()->id, 5);
    }

    // With animations: the card slides in, and out before the selection goes.
    void cardSlidesInAndOut()
    {
        answer(tenCounsellors());
        auto view = openPage(900);
        // Switched on after the page has opened, so only the card's movement is animated.
        UiAnimations::setEnabled(true);
        view->selectDanisman(2);
        QVERIFY(shown(view->card()));
        // The card's graphics effect is enabled during the slide and disabled at its end, which
        // makes it the sign that the card has arrived.
        QTRY_VERIFY(view->card()->graphicsEffect() && !view->card()->graphicsEffect()->isEnabled());
        view->deselectDanisman();
        QVERIFY(view->selected()); // until the card is out
        QTRY_VERIFY(!view->selected());
        QVERIFY(!shown(view->card()));
        view->selectDanisman(3);
        view.reset(); // closed while the card comes in
        // Gives the timers of the interrupted slide a chance to fire after the page is gone.
        QTest::qWait(100);
        // init() does the same before the next test, so a failed check above, which returns early,
        // does not leave animations on.
        UiAnimations::setEnabled(false);
    }

    void controlsStandAboveTheCard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("none");
        QTest::addColumn<int>("collapsed");
        QTest::addColumn<int>("expanded");
        // Distances in pixels from the bottom of the map area. On the narrow page an expanded card
        // pushes the controls up by another 180, from 340 to 520; on the wide page they stay at
        // 360 either way.
        QTest::newRow("narrow") << 500 << 20 << 340 << 520;
        QTest::newRow("wide") << 900 << 20 << 360 << 360;
    }
    void controlsStandAboveTheCard()
    {
        QFETCH(int, width);
        QFETCH(int, none);
        QFETCH(int, collapsed);
        QFETCH(int, expanded);
        answer(tenCounsellors());
        auto view = openPage(width);
        auto *area = view->findChild<QWidget *>(QStringLiteral("haritaAlani"));
        auto *fabs = view->findChild<QWidget *>(QStringLiteral("haritaDugmeleri"));
        auto *badge = view->findChild<QWidget *>(QStringLiteral("haritaSayiRozeti"));
        const auto lift = [&](QWidget *w) {
            // QRect::bottom() is the last row inside the rectangle, hence the extra 1. In an area
            // 800 high, a widget at y 740 with height 40 has its bottom at 779, and 800 - 779 - 1
            // gives a gap of 20.
            return area->height() - w->geometry().bottom() - 1;
        };
        QCOMPARE(lift(fabs), none);
        view->selectDanisman(1);
        QCOMPARE(lift(fabs), collapsed);
        QCOMPARE(lift(badge), collapsed);
        view->toggleCard();
        QCOMPARE(lift(fabs), expanded);
        view->deselectDanisman();
        QCOMPARE(lift(fabs), none);
        // The card: across the narrow map, 420 px on a wide one.
        view->selectDanisman(1);
        // The card widget extends 10 pixels beyond the visible card on every side; these are taken
        // off before measuring.
        const QRect card = view->card()->geometry().adjusted(10, 10, -10, -10);
        if (width < 600) {
            QCOMPARE(card.left(), 12);
            // A margin of 12 on the left and 12 on the right makes the 24.
            QCOMPARE(card.width(), area->width() - 24);
            QCOMPARE(area->height() - card.bottom() - 1, 16);
        } else {
            QCOMPARE(card.left(), 24);
            QCOMPARE(card.width(), 420);
            QCOMPARE(area->height() - card.bottom() - 1, 24);
        }
        QVERIFY(card.height() <= HaritaDetayKarti::kMaxHeight);
    }

    void cameraButtons()
    {
        answer(tenCounsellors());
        auto view = openPage();
        // One step in and two out, each a whole level: 9 to 10, then 9, then 8. The centre must
        // not move with the zoom.
        view->map()->moveTo({41.0, 29.0}, 9);
        QTest::mouseClick(view->findChild<QWidget *>(QStringLiteral("yakinlastirButton")),
                          Qt::LeftButton);
        QCOMPARE(view->map()->zoom(), 10.0);
        QCOMPARE(view->map()->center(), (GeoPoint{41.0, 29.0}));
        QTest::mouseClick(view->findChild<QWidget *>(QStringLiteral("uzaklastirButton")),
                          Qt::LeftButton);
        QTest::mouseClick(view->findChild<QWidget *>(QStringLiteral("uzaklastirButton")),
                          Qt::LeftButton);
        QCOMPARE(view->map()->zoom(), 8.0);
        QTest::mouseClick(view->findChild<QWidget *>(QStringLiteral("turkiyeButton")),
                          Qt::LeftButton);
        QCOMPARE(view->map()->center(), (GeoPoint{39.9334, 32.8597}));
        QCOMPARE(view->map()->zoom(), 6.0);
    }

    void stylesChangeTheTiles()
    {
        answer(Json::array());
        auto view = openPage();
        QCOMPARE(view->map()->tileStyle().name, QStringLiteral("Standart"));
        // The index follows the order of the menu checked below, so 3 is the fourth entry.
        view->setStyleIndex(3);
        QCOMPARE(view->map()->tileStyle().name, QStringLiteral("Topografik"));
        const QStringList urls = view->map()->visibleTileUrls();
        QVERIFY(!urls.isEmpty());
        for (const QString &url : urls) {
            // Each address must name one of the subdomains a, b or c, and the 6 after the host is
            // the zoom the page opened with.
            QVERIFY2(url.contains(QRegularExpression(QStringLiteral(
                         "^https://[abc]\\.tile\\.opentopomap\\.org/6/\\d+/\\d+\\.png$"))),
                     qPrintable(url));
        }
        view->setStyleIndex(0);
        QVERIFY(view->map()->visibleTileUrls().first().startsWith(
            QStringLiteral("https://tile.openstreetmap.org/6/")));

        // Through the menu: four items in order; a choice switches the tiles.
        QTest::mouseClick(view->findChild<QWidget *>(QStringLiteral("haritaStiliButton")),
                          Qt::LeftButton);
        // The click returns while the menu is still open, so the page has to show it without
        // blocking; a menu run with exec() would hold the test up at the click.
        auto *menu = view->findChild<QMenu *>(QStringLiteral("haritaStiliMenu"));
        QVERIFY(menu);
        QStringList names;
        for (QAction *action : menu->actions())
            names.append(action->text());
        QCOMPARE(names,
                 (QStringList{QStringLiteral("Standart"),
                              QStringLiteral("Koyu"),
                              QStringLiteral("Açık"),
                              QStringLiteral("Topografik")}));
        TestSupport::saveScreenshot(menu, QStringLiteral("danisman_harita_stil_menusu"));
        // trigger() sets off the action without a mouse click and does not close the menu, which
        // is therefore closed explicitly below.
        menu->actions().at(1)->trigger();
        QCOMPARE(view->styleIndex(), 1);
        QVERIFY(view->map()->visibleTileUrls().first().contains(
            QStringLiteral("basemaps.cartocdn.com/dark_all/6/")));
        menu->close();
    }

    void detailCard()
    {
        Json row = danisman(7, "onaylandi", 41.0, 29.0);
        // Seven fields of work, though the card shows just the first 5 as tags.
        row["uzmanlik_alanlari"] = Json::array({"Aile Danışmanlığı",
                                                "Oyun Terapisi",
                                                "EMDR",
                                                "Stres Yönetimi",
                                                "Sınav Kaygısı",
                                                "Kariyer Danışmanlığı",
                                                "Psikoeğitim"});
        row["rating"] = 4.5;
        row["degerlendirme_sayisi"] = 12;
        row["seans_ucreti"] = 749.6;
        row["hesap_dogrulama"] = true;
        row["online_gorusme"] = true;
        row["sehir"] = "";
        answer(Json::array({row}));
        auto view = openPage(900);
        view->selectDanisman(7);
        HaritaDetayKarti *card = view->card();
        QList<QColor> colours;
        QStringList tags;
        // Tags carry their text and colour as dynamic properties, and this is how they are told
        // from the card's other children. Both lists are filled in the same pass, so index i means
        // the same tag in each.
        for (QWidget *w : card->findChildren<QWidget *>()) {
            if (w->property("etiket").isValid()) {
                tags.append(w->property("etiket").toString());
                colours.append(w->property("renk").value<QColor>());
            }
        }
        QCOMPARE(tags.size(), 5);
        QCOMPARE(tags.first(), QStringLiteral("Aile Danışmanlığı"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(colours.at(i), HaritaKurallari::etiketRengi(i).koyu);
        QCOMPARE(label(*card, "puanMetni")->text(), QStringLiteral("4.5"));
        QCOMPARE(label(*card, "degerlendirmeSayisi")->text(), QStringLiteral(" (12)"));
        // The fee is rounded to a whole number, 749.6 to 750, not cut off at 749.
        QCOMPARE(label(*card, "ucretMetni")->text(), QStringLiteral("750/seans"));
        // The row has no is_online field, and a missing one counts as offline.
        QCOMPARE(label(*card, "durumRozeti")->text(), QStringLiteral("Çevrimdışı"));
        QVERIFY(card->findChild<QWidget *>(QStringLiteral("dogrulandiIsareti")));
        // Without a city the place line says so.
        QVERIFY(card->findChild<QWidget *>(QStringLiteral("kartKonum")));
        QStringList kinds;
        for (QWidget *w : card->findChildren<QWidget *>(QStringLiteral("gorusmeTuru")))
            kinds.append(w->property("metin").toString());
        // Only online_gorusme is set in the row, so the other kind of meeting must not appear.
        QCOMPARE(kinds, QStringList{QStringLiteral("Online")});
        // Nothing to expand: only the toggle and the button follow.
        QTest::mouseClick(card->findChild<QWidget *>(QStringLiteral("genisletmeSeridi")),
                          Qt::LeftButton);
        QVERIFY(view->isCardExpanded());
        QVERIFY(card->isExpanded());
        // Sections of the expanded card are marked by the property "bolum". This row has no text
        // about the counsellor, no hours and no languages, so expanding it must add none.
        bool anySection = false;
        for (QWidget *w : card->findChildren<QWidget *>())
            anySection |= w->property("bolum").isValid();
        QVERIFY(!anySection);
    }

    void profileButtonOpensTheDetailRoute()
    {
        answer(tenCounsellors());
        // The navigator is never passed to the page, yet the button has to reach it, so it must
        // exist before the click. Being declared before the page, it also outlives it.
        AppNavigator nav(
            {{QStringLiteral("/kok"), [] { return new QWidget; }, {}, RouteTransition::fade},
             {QStringLiteral("/danisman/detay/:id"),
              [] { return new QWidget; },
              {},
              RouteTransition::slide}});
        nav.replaceAll(QStringLiteral("/kok"));
        auto view = openPage();
        view->selectDanisman(4);
        QTest::mouseClick(
            view->card()->findChild<QWidget *>(QStringLiteral("profiliGoruntuleButton")),
            Qt::LeftButton);
        // The root route counts as 1, and the detail route is pushed on top of it instead of
        // replacing it.
        QCOMPARE(nav.depth(), 2);
        QCOMPARE(nav.parameter(QStringLiteral("id")), QStringLiteral("4"));
        QVERIFY(view->selected()); // the map keeps its state for the way back
    }

    void rules()
    {
        using namespace HaritaKurallari;
        using Y = Yildiz;
        // The half star starts at .5: 4.5 gives four full and one half, while 4.4 leaves the fifth
        // empty.
        QCOMPARE(yildizlar(4.5), (std::array<Y, 5>{Y::dolu, Y::dolu, Y::dolu, Y::dolu, Y::yarim}));
        QCOMPARE(yildizlar(4.4), (std::array<Y, 5>{Y::dolu, Y::dolu, Y::dolu, Y::dolu, Y::bos}));
        QCOMPARE(yildizlar(0), (std::array<Y, 5>{Y::bos, Y::bos, Y::bos, Y::bos, Y::bos}));
        QCOMPARE(yildizlar(5), (std::array<Y, 5>{Y::dolu, Y::dolu, Y::dolu, Y::dolu, Y::dolu}));
        QCOMPARE(puanMetni(0), QStringLiteral("0.0"));
        QCOMPARE(ucretMetni(749.6), QStringLiteral("750/seans"));
        // Thousands are written without a separator.
        QCOMPARE(ucretMetni(12500), QStringLiteral("12500/seans"));
        // A fee of 0 gives an empty text, not "0/seans".
        QCOMPARE(ucretMetni(0), QString());
        // The stops lie 0.3 before the position, at it and 0.3 after it. The first is limited only
        // from below, the last only from above, and the middle one on both sides. At -1 that gives
        // 0, 0 and -0.7; at 2 it gives 1.7, 1 and 1.
        QCOMPARE(ShimmerPill::stops(-1), (std::array<double, 3>{0, 0, -0.7}));
        QCOMPARE(ShimmerPill::stops(0.5), (std::array<double, 3>{0.2, 0.5, 0.8}));
        QCOMPARE(ShimmerPill::stops(2), (std::array<double, 3>{1.7, 1, 1}));
    }

    void screenshots()
    {
        // Tiles from the fake service, so the pictures show a map.
        qputenv("NUVELA_HARITA_OSM_BASE_URL",
                (service->baseUrl() + QStringLiteral("/tiles")).toUtf8());
        const QByteArray png = tilePng();
        // The PNG is captured by value, so the responder does not depend on a local variable of
        // this test.
        service->setResponder([png](const FakeService::Request &) {
            FakeService::Reply reply;
            reply.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=600"}};
            reply.body = png;
            return reply;
        });
        Json list = tenCounsellors();
        // The first row gets the details that the expanded card has room for, in contrast to the
        // sparse one in detailCard().
        list[0]["is_online"] = true;
        list[0]["uzmanlik_alanlari"]
            = Json::array({"Sınav Kaygısı", "Kariyer Danışmanlığı", "EMDR"});
        list[0]["rating"] = 4.5;
        list[0]["degerlendirme_sayisi"] = 12;
        list[0]["deneyim_yili"] = 9;
        list[0]["tamamlanan_seans"] = 214;
        list[0]["online_gorusme"] = true;
        list[0]["yuzyuze_gorusme"] = true;
        list[0]["seans_ucreti"] = 750;
        list[0]["hesap_dogrulama"] = true;
        list[0]["hakkinda"] = "Ergenlerle ve aileleriyle sınav dönemlerinde çalışıyorum. Bilişsel "
                              "davranışçı yöntemlerle kaygıyı yönetmeyi öğretiyorum.";
        list[0]["calisma_saatleri"] = "Hafta içi 10:00 - 18:00";
        list[0]["diller"] = Json::array({"Türkçe", "İngilizce"});
        answer(list);
        // 500 shows the narrow layout, with the card across the map; 900 and 1400 show the wide
        // one.
        for (int width : {500, 900, 1400}) {
            auto view = openPage(width);
            // The page counts as loaded once the list is in, while the tiles come by separate
            // requests; the pause gives them time to arrive.
            QTest::qWait(300);
            TestSupport::saveScreenshot(view.get(), QStringLiteral("danisman_harita"), width);
            view->selectDanisman(1);
            TestSupport::saveScreenshot(
                view.get(), QStringLiteral("danisman_harita_secili"), width);
            // Follows the picture of the collapsed card, because the toggle changes that same
            // card.
            view->toggleCard();
            TestSupport::saveScreenshot(view.get(), QStringLiteral("danisman_harita_acik"), width);
        }
        answer(Json::array());
        auto empty = openPage(900);
        TestSupport::saveScreenshot(empty.get(), QStringLiteral("danisman_harita_bos"), 900);
        // The variable belongs to the whole process. Left in place, it would point other tests at
        // a fake service that is no longer theirs.
        qunsetenv("NUVELA_HARITA_OSM_BASE_URL");
    }
};

// Adds the class to the tests that the shared main runs.
NUVELA_REGISTER_TEST(DanismanHaritaViewTest);
#include "danisman_harita_view_test.moc"
