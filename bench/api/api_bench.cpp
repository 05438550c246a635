// 1,000 sequential GETs against the loopback fake service, through ApiBase
// and through a bare QNetworkAccessManager, with the resident memory before
// and after each run; then ten parallel slow POSTs.
#include "services/api_services/api_base.h"
#include "support/fake_service.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <vector>

namespace {
constexpr int kRequests = 1000;

// Reads the resident size from the Linux process status: a line "VmRSS:   5120 kB" loses its label
// of six characters and its padding, and the first word gives 5120. Where the file or the line is
// absent the result is -1.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Awaits each answer before sending the next, so one request is under way at a time. Failures are
// counted and printed but do not stop the run, whose time then includes them.
QCoro::Task<qint64> throughApiBase(const QString &url)
{
    QElapsedTimer clock;
    clock.start();
    int ok = 0;
    for (int i = 0; i < kRequests; ++i)
        ok += (co_await ApiBase::get(url)).success ? 1 : 0;
    if (ok != kRequests)
        std::printf("ApiBase: %d of %d succeeded\n", ok, kRequests);
    co_return clock.nsecsElapsed();
}

QCoro::Task<qint64> throughBareManager(const QString &url)
{
    // One manager serves the whole run, so its connections can be reused between requests; a new
    // one per request would measure the setup instead.
    QNetworkAccessManager manager;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRequests; ++i) {
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
        co_await reply;
        // The body is read, though not used, so that it is fetched from the reply as a real caller
        // would do. The reply belongs to the caller and is handed to deleteLater() because its
        // signal handling may still be on the stack.
        reply->readAll();
        reply->deleteLater();
    }
    co_return clock.nsecsElapsed();
}

// Ten POSTs at once against a service that answers each after 1 s, with a
// 1.5 s limit per attempt: all should succeed in about 1 s.
QCoro::Task<> parallelPosts(FakeService &service)
{
    using namespace std::chrono_literals;
    const QString path = QStringLiteral("ortak/yavas.php");
    FakeService::Reply slow = FakeService::json({{"success", true}});
    slow.delay = 1s;
    service.script(path, slow);
    ApiBase::setAttemptTimeoutForTests(1500ms);
    QElapsedTimer clock;
    clock.start();
    // A QCoro task starts running when it is created, so all ten requests are under way before the
    // first is awaited. Awaiting inside the first loop would run them in turn and take about 10 s.
    std::vector<QCoro::Task<ApiResponse>> calls;
    for (int i = 0; i < 10; ++i)
        calls.push_back(ApiBase::post(ApiBase::endpoint(path), Json{{"i", i}}));
    int ok = 0;
    int timedOut = 0;
    for (auto &call : calls) {
        const ApiResponse r = co_await std::move(call);
        ok += r.success ? 1 : 0;
        // Timeouts are recognised by the exact message text, so a change of that wording would
        // leave this count at 0.
        timedOut += r.message == QStringLiteral("Bağlantı zaman aşımına uğradı") ? 1 : 0;
    }
    std::printf("10 parallel POSTs (1 s each, 1.5 s limit): %.0f ms, %d succeeded, %d timed out, "
                "server applied %d\n",
                clock.nsecsElapsed() / 1e6,
                ok,
                timedOut,
                service.count(path));
    // Sets the limit to 30 s again, so that the short one does not reach calls made after this
    // test.
    ApiBase::setAttemptTimeoutForTests(30s);
}

// The service lives in this coroutine's frame and so stays up across every await below. When it
// cannot start, the early return still lets main() quit the application.
QCoro::Task<> run()
{
    FakeService service;
    if (!service.start()) {
        std::printf("fake service did not start\n");
        co_return;
    }
    const QString path = QStringLiteral("ortak/bildirimler.php");
    service.script(path, FakeService::json({{"success", true},
                                            {"data", Json::array({{{"id", 1}, {"baslik", "Ödev"}}})}}));
    const QString url = ApiQuery(ApiBase::endpoint(path)).add("rol", "ogrenci").add("id", 7);

    co_await throughApiBase(url); // warm-up of both paths
    co_await throughBareManager(url);
    service.clear();

    // Memory is read between the runs, so each difference belongs to one of them: rss2 - rss1 is
    // the first measured ApiBase run and rss3 - rss2 the second. Growth that repeats in the second
    // points to memory kept per request.
    const qint64 rss0 = residentKiB();
    const qint64 bare = co_await throughBareManager(url);
    const qint64 rss1 = residentKiB();
    const qint64 api = co_await throughApiBase(url);
    const qint64 rss2 = residentKiB();
    service.clear();
    const qint64 api2 = co_await throughApiBase(url);
    const qint64 rss3 = residentKiB();

    // The clocks count nanoseconds: 250,000,000 ns print as 250.0 ms and, divided by 1e3 and 1000
    // requests, as 250.0 µs each.
    std::printf("bare QNetworkAccessManager: %.1f ms (%.1f µs/request)\n", bare / 1e6,
                bare / 1e3 / kRequests);
    std::printf("ApiBase:                    %.1f ms (%.1f µs/request), again %.1f ms\n", api / 1e6,
                api / 1e3 / kRequests, api2 / 1e6);
    std::printf("ratio ApiBase / bare: %.2f\n", double(api) / double(bare));
    std::printf("resident KiB: start %lld, after bare %lld, after ApiBase %lld, after second ApiBase run %lld\n",
                rss0, rss1, rss2, rss3);
    co_await parallelPosts(service);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Delayed until the event loop runs, since a quit() before exec() would have no effect.
    QTimer::singleShot(0, &app, [&app] {
        // The application comes in as a parameter and not as a capture. Parameters are copied into
        // the coroutine frame, while captures belong to the lambda object, which is gone after the
        // first suspension.
        [](QCoreApplication *a) -> QCoro::Task<> {
            co_await run();
            a->quit();
        }(&app);
    });
    return app.exec();
}
