/*
 * Tests the tile map in layers: URL building and projection as plain calculations, then loading
 * and caching against a local fake server, then the view's taps, drags and wheel zoom. Painting a
 * view is what makes it ask its loader for tiles, so the loading cases call grab() and then wait
 * for the loader's signals or counters. Each loading case has its own service and temporary cache
 * directory, so no tile carries over from one case to another. The input cases run without a
 * loader and need no server.
 */
#include "support/fake_service.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "widgets/map/map_tile_loader.h"
#include "widgets/map/map_tiles.h"
#include "widgets/map/tile_map_view.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A tile in one flat colour. PNG is lossless, so a painted tile can later be recognised by exactly
// this colour.
QByteArray tilePng()
{
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(0x99, 0xCC, 0x99));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The max-age of 604800 seconds is 7 * 24 * 3600, one week, so a stored tile is still fresh when a
// second loader reads the same cache directory.
FakeService::Reply tileReply()
{
    FakeService::Reply reply;
    reply.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=604800"}};
    reply.body = tilePng();
    return reply;
}

// Counts what really reached the server, independently of the loader's own requestsSent(). Other
// paths are left out.
int tileRequests(const FakeService &service)
{
    int n = 0;
    for (const FakeService::Request &request : service.requests())
        n += request.path.startsWith(QLatin1String("/tiles/")) ? 1 : 0;
    return n;
}
} // namespace

class TileMapTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Turned off for all cases, as they read the camera right after a move or wheel step and do
    // not wait for motion to end.
    void initTestCase() { UiAnimations::setEnabled(false); }

    void tileUrls_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard") << "standard" << 6 << 37 << 24
                                  << "https://tile.openstreetmap.org/6/37/24.png";
        QTest::newRow("dark a") << "dark" << 6 << 36 << 24
                                << "https://a.basemaps.cartocdn.com/dark_all/6/36/24.png";
        QTest::newRow("light b") << "light" << 10 << 600 << 385
                                 << "https://b.basemaps.cartocdn.com/light_all/10/600/385.png";
        QTest::newRow("topo c") << "topo" << 19 << 2 << 0
                                << "https://c.tile.opentopomap.org/19/2/0.png";
    }
    // The path is zoom, x, y. Where a host letter is used, these rows fit (x + y) % 3 as the index
    // into a, b, c: 36 + 24 = 60 gives a, 600 + 385 = 985 gives b, and 2 + 0 = 2 gives c.
    void tileUrls()
    {
        QFETCH(QString, style);
        QFETCH(int, z);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, expected);
        // Any name other than the first three selects the topographic style, so a new row needs
        // its style added here.
        const MapTileStyle s = style == u"standard" ? MapTiles::standard()
                               : style == u"dark"   ? MapTiles::dark()
                               : style == u"light"  ? MapTiles::light()
                                                    : MapTiles::topographic();
        QCOMPARE(MapTiles::tileUrl(s.urlTemplate, z, x, y), expected);
    }

    // A fractional zoom uses the whole level below it, so 6.7 gives 6. Above 19 the level stays
    // put, and 21.5 still asks for level 19.
    void levelsStopAtNineteen()
    {
        QCOMPARE(MapTiles::levelFor(6.0), 6);
        QCOMPARE(MapTiles::levelFor(6.7), 6);
        QCOMPARE(MapTiles::levelFor(19.0), 19);
        QCOMPARE(MapTiles::levelFor(21.5), 19);
    }

    // Checks that each mapping undoes its counterpart, first on the projection alone and then
    // through a view's camera.
    void projectionRoundTrips()
    {
        const GeoPoint ankara{39.9334, 32.8597};
        const GeoPoint back = MapTiles::unproject(MapTiles::project(ankara));
        QVERIFY(qAbs(back.lat - ankara.lat) < 1e-9);
        QVERIFY(qAbs(back.lon - ankara.lon) < 1e-9);

        TileMapView view;
        view.resize(400, 300);
        view.moveTo(ankara, 12);
        // The camera's point lies in the middle of the 400 by 300 view.
        QCOMPARE(view.toScreen(ankara), QPointF(200, 150));
        const GeoPoint corner = view.toGeo(QPointF(0, 0));
        // The top left corner is north and west of the centre, so latitude is larger and longitude
        // smaller. Screen y grows downwards while latitude grows upwards, and a missed sign would
        // show here.
        QVERIFY(corner.lat > ankara.lat && corner.lon < ankara.lon);
        const QPointF again = view.toScreen(corner);
        QVERIFY(qAbs(again.x()) < 1e-6 && qAbs(again.y()) < 1e-6);
    }

    // The tiles the camera shows, fetched with the User-Agent; a second view
    // of the same place paints from the cache without any request, also
    // after a restart (disk cache).
    void cachedTilesNeedNoRequest()
    {
        FakeService service;
        QVERIFY(service.start());
        service.setResponder([](const FakeService::Request &) { return tileReply(); });
        QTemporaryDir cacheDir;
        const QString style = service.baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png");

        auto loader = std::make_unique<MapTileLoader>(nullptr, cacheDir.path());
        TileMapView first;
        first.setLoader(loader.get());
        first.setTileStyle({QStringLiteral("Test"), style, Qt::green});
        first.resize(512, 384);
        first.moveTo({39.9334, 32.8597}, 6);
        const QStringList urls = first.visibleTileUrls();
        QVERIFY(urls.size() >= 4);
        QVERIFY(urls.contains(service.baseUrl() + QStringLiteral("/tiles/6/37/24.png")));
        // The view is never shown, so grab() forces the paint that requests the tiles.
        first.grab();
        QTRY_COMPARE(loader->requestsSent(), int(urls.size()));
        const int sent = tileRequests(service);
        // One request per visible tile: a tile asked for twice during loading would make the
        // server's count larger.
        QCOMPARE(sent, int(urls.size()));
        QCOMPARE(service.last().header("User-Agent"), QByteArray("NuvelaHarita (com.nuvela.app)"));

        TileMapView second;
        second.setLoader(loader.get());
        second.setTileStyle(first.tileStyle());
        // Size, centre and zoom match the first view, so both need exactly the same tiles.
        second.resize(512, 384);
        second.moveTo(first.center(), first.zoom());
        const QImage picture = second.grab().toImage();
        // The middle pixel has the tile's colour in the very first paint, so the tile came from
        // memory within the call.
        QCOMPARE(picture.pixelColor(256, 192), QColor(0x99, 0xCC, 0x99));
        // Gives an unwanted request time to reach the server before the count is compared.
        QTest::qWait(50);
        QCOMPARE(tileRequests(service), sent);

        // A new run: memory is empty, the disk cache answers.
        loader = std::make_unique<MapTileLoader>(nullptr, cacheDir.path());
        TileMapView third;
        third.setLoader(loader.get());
        third.setTileStyle(first.tileStyle());
        third.resize(512, 384);
        third.moveTo(first.center(), first.zoom());
        third.grab();
        // The spy is attached after the paint and still sees every tile, so tiles read from disk
        // have to be announced later, through the event loop.
        QSignalSpy ready(loader.get(), &MapTileLoader::tileReady);
        QTRY_COMPARE(ready.count(), int(urls.size()));
        QCOMPARE(tileRequests(service), sent);
        // The new loader starts its own count, so 0 here means that it did not even try the
        // network.
        QCOMPARE(loader->requestsSent(), 0);
    }

    // 503 is tried again (the delays shortened); 404 leaves the tile blank
    // and is not asked again in the run.
    void failingServerRetriesThenGivesUp()
    {
        FakeService service;
        QVERIFY(service.start());
        QTemporaryDir cacheDir;
        MapTileLoader loader(nullptr, cacheDir.path());
        // Three delays mean up to three retries after the first attempt, so at most four requests
        // for a tile.
        loader.setRetryDelays({5, 5, 5});
        const QString busy = service.baseUrl() + QStringLiteral("/tiles/1/0/0.png");
        const QString missing = service.baseUrl() + QStringLiteral("/tiles/1/1/0.png");
        FakeService::Reply unavailable;
        unavailable.status = 503;
        // The three queued replies are used up first, and the scripted one answers after them. The
        // fourth request therefore succeeds, which is the last one allowed.
        for (int i = 0; i < 3; ++i)
            service.enqueue(QStringLiteral("/tiles/1/0/0.png"), unavailable);
        service.script(QStringLiteral("/tiles/1/0/0.png"), tileReply());
        FakeService::Reply notFound;
        notFound.status = 404;
        service.script(QStringLiteral("/tiles/1/1/0.png"), notFound);

        QSignalSpy ready(&loader, &MapTileLoader::tileReady);
        QSignalSpy failed(&loader, &MapTileLoader::tileFailed);
        QPixmap pixmap;
        // On a miss tile() returns false at once and starts the download. The result is reported
        // later by tileReady or tileFailed.
        QVERIFY(!loader.tile(busy, &pixmap));
        QVERIFY(!loader.tile(missing, &pixmap));
        QTRY_COMPARE(ready.count(), 1);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(service.count(QStringLiteral("/tiles/1/0/0.png")), 4);
        QVERIFY(loader.tile(busy, &pixmap));
        QVERIFY(loader.hasFailed(missing));
        QVERIFY(!loader.tile(missing, &pixmap));
        // Time for a wrongly repeated request to arrive, longer than the three 5 ms delays
        // together.
        QTest::qWait(30);
        QCOMPARE(service.count(QStringLiteral("/tiles/1/1/0.png")), 1);

        // Three 503 in a row after the last retry: the tile stays blank.
        const QString down = service.baseUrl() + QStringLiteral("/tiles/1/0/1.png");
        service.script(QStringLiteral("/tiles/1/0/1.png"), unavailable);
        QVERIFY(!loader.tile(down, &pixmap));
        // The spy already holds the 404 from above, so this failure is the second.
        QTRY_COMPARE(failed.count(), 2);
        // The first attempt and three retries, after which the loader stops.
        QCOMPARE(service.count(QStringLiteral("/tiles/1/0/1.png")), 4);
    }

    // No tile in view can be loaded: the map says so instead of staying grey.
    void mapWithoutTilesSaysSo()
    {
        FakeService service;
        QVERIFY(service.start());
        FakeService::Reply notFound;
        notFound.status = 404;
        service.setResponder([notFound](const FakeService::Request &) { return notFound; });
        QTemporaryDir cacheDir;
        MapTileLoader loader(nullptr, cacheDir.path());
        TileMapView view;
        view.setLoader(&loader);
        view.setTileStyle({QStringLiteral("Test"),
                           service.baseUrl() + QStringLiteral("/t/{z}/{x}/{y}.png"),
                           Qt::green});
        view.resize(400, 300);
        view.moveTo({39.9334, 32.8597}, 6);
        // Nothing has been requested before the first paint, and tiles not yet tried must not
        // count as unavailable.
        QVERIFY(!view.tilesUnavailable());
        view.grab();
        QTRY_VERIFY(view.tilesUnavailable());
        // A second paint is needed, because the first was made before any failure was known.
        const QImage picture = view.grab().toImage();
        bool text = false;
        // Searches the 60 rows around the middle of the 300 px view for a pixel that differs from
        // the plain background. It proves that something is drawn there without depending on font
        // or wording.
        for (int y = 120; y < 180 && !text; ++y)
            for (int x = 0; x < picture.width() && !text; ++x)
                text = picture.pixelColor(x, y) != QColor(0xFFE5E3DF);
        QVERIFY2(text, "the failure text is painted across the middle");
    }

    // A tap reports either a marker or a place on the map, not both: after one click on each, both
    // signals have fired once.
    void tapsHitMarkersOrTheMap()
    {
        TileMapView view;
        view.resize(400, 300);
        view.setLoader(nullptr);
        view.moveTo({39.9334, 32.8597}, 10);
        // Both markers stand on the same point, so the hit test has to choose between them.
        view.setMarkers({{1, {39.9334, 32.8597}, {}, false}, {2, {39.9334, 32.8597}, {}, true}});
        QCOMPARE(view.markerAt(QPointF(200, 150)), std::optional<qint64>(2)); // the one on top
        QCOMPARE(view.markerAt(QPointF(10, 10)), std::nullopt);

        QSignalSpy markers(&view, &TileMapView::markerTapped);
        QSignalSpy taps(&view, &TileMapView::tapped);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 150));
        QCOMPARE(markers.count(), 1);
        QCOMPARE(markers.first().first().toLongLong(), 2);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(taps.count(), 1);
        const GeoPoint tapped = taps.first().first().value<GeoPoint>();
        // The click at (20, 20) is above and left of the centre, so it must map to a place further
        // north and west.
        QVERIFY(tapped.lat > 39.9334 && tapped.lon < 32.8597);
        // A tap does not move the camera.
        QCOMPARE(view.center(), (GeoPoint{39.9334, 32.8597}));
    }

    // Dragging and zooming are checked in the same way: a place is noted under the pointer, and
    // afterwards it must again be under the pointer, within half a pixel.
    void dragPansAndWheelZoomsAroundTheCursor()
    {
        TileMapView view;
        view.resize(400, 300);
        view.setLoader(nullptr);
        view.moveTo({39.9334, 32.8597}, 8);
        const GeoPoint before = view.toGeo(QPointF(300, 150));
        QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(300, 150));
        QTest::mouseMove(&view, QPoint(250, 150));
        QTest::mouseMove(&view, QPoint(200, 150));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(200, 150));
        // The place grabbed at x 300 must have travelled with the pointer to x 200.
        const QPointF moved = view.toScreen(before);
        QVERIFY(qAbs(moved.x() - 200) < 0.5 && qAbs(moved.y() - 150) < 0.5);

        const QPointF cursor(100, 80);
        const GeoPoint under = view.toGeo(cursor);
        // An angle delta of 240 is two steps of a usual wheel at 120 each. It raises the zoom from
        // 8 to 9, so one step is half a level.
        QWheelEvent wheel(cursor,
                          view.mapToGlobal(cursor),
                          {},
                          QPoint(0, 240),
                          Qt::NoButton,
                          {},
                          Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&view, &wheel);
        QCOMPARE(view.zoom(), 9.0);
        // At (100, 80) the pointer is away from the centre, so a zoom around the view's middle
        // would shift this place and fail.
        const QPointF still = view.toScreen(under);
        QVERIFY(qAbs(still.x() - cursor.x()) < 0.5 && qAbs(still.y() - cursor.y()) < 0.5);
    }
};

NUVELA_REGISTER_TEST(TileMapTest);
#include "tile_map_test.moc"
