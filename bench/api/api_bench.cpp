// 1,000 sequential GETs against the loopback fake service, through ApiBase
// and through a bare QNetworkAccessManager, with the resident memory before
// and after each run.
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

namespace {
constexpr int kRequests = 1000;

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
    QNetworkAccessManager manager;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kRequests; ++i) {
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
        co_await reply;
        reply->readAll();
        reply->deleteLater();
    }
    co_return clock.nsecsElapsed();
}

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

    const qint64 rss0 = residentKiB();
    const qint64 bare = co_await throughBareManager(url);
    const qint64 rss1 = residentKiB();
    const qint64 api = co_await throughApiBase(url);
    const qint64 rss2 = residentKiB();
    service.clear();
    const qint64 api2 = co_await throughApiBase(url);
    const qint64 rss3 = residentKiB();

    std::printf("bare QNetworkAccessManager: %.1f ms (%.1f µs/request)\n", bare / 1e6,
                bare / 1e3 / kRequests);
    std::printf("ApiBase:                    %.1f ms (%.1f µs/request), again %.1f ms\n", api / 1e6,
                api / 1e3 / kRequests, api2 / 1e6);
    std::printf("ratio ApiBase / bare: %.2f\n", double(api) / double(bare));
    std::printf("resident KiB: start %lld, after bare %lld, after ApiBase %lld, after second ApiBase run %lld\n",
                rss0, rss1, rss2, rss3);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTimer::singleShot(0, &app, [&app] {
        [](QCoreApplication *a) -> QCoro::Task<> {
            co_await run();
            a->quit();
        }(&app);
    });
    return app.exec();
}
