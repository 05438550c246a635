// The counsellor map with 2,000 counsellors on it: frames while panning and
// zooming once the tiles are cached, and the tile requests those frames
// cause (none). Tiles and photos come from a fake service on 127.0.0.1.
// Run by hand: QT_QPA_PLATFORM=offscreen ./danisman_harita_bench
#include "../support/measure.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/map/map_tile_loader.h"
#include "widgets/map/tile_map_view.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {
// Measures map repaints against a local service that answers the counsellor list, the tiles and
// the photos. The page is loaded first, then one fixed list of camera steps is replayed until a
// whole round causes no new tile request, and only then are the same steps timed. The steps just
// move the camera; the loops that run them do the repainting and the event handling. The service's
// request log is the shared record: its tile count ends the warm-up, and the difference at the end
// shows whether the timed frames asked for more.
constexpr int kCounsellors = 2000;

// Encodes a filled square with one slanted white line; for side 256 the line runs from (0, 85) to
// (256, 128).
QByteArray png(const QColor &colour, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 5));
    p.drawLine(0, side / 3, side, side / 2);
    // Painting has to be finished before the image is read for encoding.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Counts over the whole log since the service started, so a caller interested in one phase
// subtracts an earlier count. List and photo requests do not match the prefix.
int tileRequests(const FakeService &service)
{
    return int(std::count_if(
        service.requests().cbegin(), service.requests().cend(), [](const FakeService::Request &r) {
            return r.path.startsWith(QLatin1String("/tiles/"));
        }));
}

// Processor time of the calling thread only: waiting is left out, and so is work done on other
// threads. Only the difference of two readings is meaningful.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Every camera of one pan and one zoom sweep, in order.
std::vector<std::function<void(TileMapView &)>> cameraPath()
{
    // Holds 120 pan steps followed by 41 zoom steps. main() tells them apart by index 120, so the
    // order and the first count must match it.
    std::vector<std::function<void(TileMapView &)>> steps;
    for (int i = 0; i < 120; ++i) // pan east and back, 12 px a frame
        steps.push_back([i](TileMapView &map) {
            // Rises from 0 to 720 px at i = 60 and falls back to 12 px at i = 119.
            const double dx = (i < 60 ? i : 120 - i) * 12.0;
            // Back to the fixed centre first, because toGeo() converts with the current camera;
            // without this the offsets would add up from step to step. It also makes each step
            // independent of the one before.
            map.moveTo({39.9334, 32.8597}, 6.0);
            map.moveTo(map.toGeo(QPointF(map.width() / 2.0 + dx, map.height() / 2.0)), 6.0);
        });
    for (int i = 0; i <= 40; ++i) // zoom 6 to 8 and back by 0.1
        steps.push_back([i](TileMapView &map) {
            // i = 0 gives zoom 6, i = 10 gives 7, i = 20 gives 8, and i = 40 is back at 6.
            map.moveTo({39.9334, 32.8597}, 6.0 + (i <= 20 ? i : 40 - i) * 0.1);
        });
    return steps;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);
    FakeService service;
    service.start();
    // Set before the view is created, and with the /tiles prefix that both the responder and
    // tileRequests() look for.
    qputenv("NUVELA_HARITA_OSM_BASE_URL", (service.baseUrl() + QStringLiteral("/tiles")).toUtf8());

    const QByteArray tile = png(QColor(0xF2, 0xEF, 0xE9), 256);
    const QByteArray photo = png(QColor(0x90, 0xA4, 0xAE), 160);
    Json rows = Json::array();
    // A fixed seed puts the markers in the same places on each run, so that timings can be
    // compared.
    QRandomGenerator random(22);
    for (int i = 0; i < kCounsellors; ++i) {
        // Ids start at 1, which is the one selected later. Latitudes lie from 36.2 up to 41.8 and
        // longitudes from 26.5 up to 44.5.
        Json row{{"id", i + 1},
                 {"ad_soyad", "Danışman " + std::to_string(i + 1)},
                 {"onay_durumu", "onaylandi"},
                 {"enlem", 36.2 + random.bounded(5.6)},
                 {"boylam", 26.5 + random.bounded(18.0)},
                 {"is_online", i % 3 == 0}};
        // Takes i = 0, 7, ... 1995, which is 286 rows. As 7 and 300 have no common factor, no two
        // of them get the same photo number.
        if (i % 7 == 0) // one in seven with a photo, 300 different ones
            row["foto_url"]
                = QString(service.baseUrl() + QStringLiteral("/foto/%1.png").arg(i % 300))
                      .toStdString();
        rows.push_back(row);
    }
    const QByteArray list
        = QByteArray::fromStdString(Json{{"success", true}, {"data", rows}}.dump());
    // The list is encoded once beforehand and the pictures are ready too, so a reply only hands
    // out existing bytes. Any path that is neither the list nor a tile gets the photo.
    service.setResponder([&](const FakeService::Request &r) {
        FakeService::Reply reply;
        if (r.path.endsWith(QLatin1String("danismanlar.php"))) {
            reply.headers = {{"Content-Type", "application/json"}};
            reply.body = list;
            return reply;
        }
        // The max-age lets a client keep the pictures for an hour, far longer than the run.
        reply.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=3600"}};
        reply.body = r.path.startsWith(QLatin1String("/tiles/")) ? tile : photo;
        return reply;
    });

    DanismanHaritaView view(false);
    view.resize(1400, 900);
    view.show();
    QElapsedTimer wait;
    wait.start();
    // Replies arrive through the event loop, so it must keep turning here. After 10 seconds the
    // run goes on regardless, and the marker count printed next shows how much was loaded.
    while ((view.isLoading() || view.map()->markers().size() < kCounsellors)
           && wait.elapsed() < 10'000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    TileMapView &map = *view.map();
    std::printf("markers on the map: %lld\n", static_cast<long long>(map.markers().size()));
    view.selectDanisman(1);

    // Warm-up: walk the path until no new tile is asked for.
    const auto steps = cameraPath();
    // No count can be -1, so the first round runs even when nothing has been requested yet.
    int before = -1;
    // With counts of 0, 300 and 300 at the start of three rounds, the third is not run, since the
    // second added nothing. Twenty rounds is the limit if requests never stop.
    for (int round = 0; round < 20 && tileRequests(service) != before; ++round) {
        before = tileRequests(service);
        for (const auto &step : steps) {
            step(map);
            map.repaint();
            // Gives the requests caused by this frame 15 ms of event handling before the camera
            // moves on.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 15)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // Late replies can still lead to work, so the loop turns for another 1.5 seconds before
        // the counts are compared.
        wait.restart();
        while (wait.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const int cachedRequests = tileRequests(service);
    std::printf("tile requests during warm-up: %d\n", cachedRequests);

    std::vector<double> pan, zoom, panCpu, zoomCpu;
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < steps.size(); ++i) {
            // The camera moves before either clock is read, so the samples hold the repaint alone.
            steps[i](map);
            const double cpu = threadCpuMs();
            QElapsedTimer t;
            t.start();
            map.repaint();
            (i < 120 ? pan : zoom).push_back(double(t.nsecsElapsed()) / 1e6);
            (i < 120 ? panCpu : zoomCpu).push_back(threadCpuMs() - cpu);
            // Pending events are handled between samples, outside the timed part.
            QApplication::processEvents();
        }
    }
    reportFrames("map, 2,000 markers: pan frame (1400 px, tiles cached)", pan, 16);
    reportFrames("map, 2,000 markers: zoom frame (1400 px, tiles cached)", zoom, 16);
    // The same frames in this thread's processor time: what the frame costs
    // apart from waiting for a core on a busy machine.
    reportFrames("  pan frame, processor time", panCpu, 16);
    reportFrames("  zoom frame, processor time", zoomCpu, 16);
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) {
        // auto makes a copy here, so emptying the map leaves it intact and the markers can be put
        // back for the page frames below.
        const auto markers = map.markers();
        map.setMarkers({});
        std::vector<double> bare;
        for (const auto &step : steps) {
            step(map);
            QElapsedTimer t;
            t.start();
            map.repaint();
            bare.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        reportFrames("  tiles alone: frame", bare, 16);
        map.setMarkers(markers);
    }
    // Lets requests that are still pending reach the service before the final count.
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    std::printf("tile requests while measuring: %d\n", tileRequests(service) - cachedRequests);

    // The whole page with its overlays, one frame.
    std::vector<double> page;
    // Steps 0 to 39 all belong to the eastward pan. Repainting the view instead of the map
    // includes the widgets lying over it.
    for (int i = 0; i < 40; ++i) {
        steps[size_t(i)](map);
        QElapsedTimer t;
        t.start();
        view.repaint();
        page.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("whole map page with the card open: frame", page, 16);
    view.hide();
    Di::instance().reset();
    return 0;
}
