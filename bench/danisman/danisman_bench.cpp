// Counsellor sign-in to the first painted frame of its home, against a fake
// service that answers at once, next to pushing an empty page the same way.
// Run by hand: QT_QPA_PLATFORM=offscreen ./danisman_bench
#include "../support/silent_notifier.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "routes/app_pages.h"
#include "services/api_services/danisman_api_service.h"
#include "services/credential_store.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/shell_navigator.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEvent>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRuns = 15;


class NoStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<bool> write(QString, QString) override { co_return true; }
    QCoro::Task<bool> remove(QString) override { co_return true; }
};

// Milliseconds until a widget of a page other than `before` paints.
class NewPagePaint : public QObject
{
public:
    NewPagePaint(NavigatorHost *host, QWidget *before)
        : m_host(host)
        , m_before(before)
    {
        qApp->installEventFilter(this);
        m_clock.start();
    }
    double ms = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (ms < 0 && e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget *page = m_host->topPage();
            auto *w = static_cast<QWidget *>(o);
            if (page && page != m_before && (w == page || page->isAncestorOf(w)))
                ms = m_clock.nsecsElapsed() / 1e6;
        }
        return QObject::eventFilter(o, e);
    }

private:
    NavigatorHost *m_host;
    QWidget *m_before;
    QElapsedTimer m_clock;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double timeOne(NavigatorHost &host, const std::function<void()> &start)
{
    NewPagePaint watch(&host, host.topPage());
    start();
    // No polling sleeps: the loop wakes for each event.
    QElapsedTimer limit;
    limit.start();
    while (watch.ms < 0 && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return watch.ms;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    UiAnimations::setEnabled(false);
    SilentNotifier notifier;
    CredentialStore::setInstance(std::make_unique<NoStore>());

    FakeService service;
    if (!service.start())
        return 1;
    service.script(QStringLiteral("danisman/danismanlar.php"),
                   FakeService::json(Json{
                       {"success", true},
                       {"data", Json{{"id", 1}, {"ad_soyad", "Elif Yıldırım"}, {"kurum_id", 1}}}}));

    QList<RouteEntry> table = AppPages::pages();
    table.append(
        {QStringLiteral("/bench/empty"), [] { return new QWidget; }, {}, RouteTransition::fade});
    AppNavigator navigator(table);
    NavigatorHost host(&navigator);
    navigator.setPresenter(&host);
    host.resize(1400, 900);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 1;

    std::vector<double> empty;
    std::vector<double> signIn;
    for (int i = 0; i < kRuns; ++i) {
        navigator.replaceAll(QStringLiteral("/danisman/login"));
        QTest::qWait(30);
        empty.push_back(
            timeOne(host, [&] { navigator.replaceAll(QStringLiteral("/bench/empty")); }));
        navigator.replaceAll(QStringLiteral("/danisman/login"));
        QTest::qWait(30);
        auto auth = DanismanAuthController::bul();
        auth->telefonController = QStringLiteral("5321234567");
        auth->sifreController = QStringLiteral("nuvela123");
        signIn.push_back(timeOne(host, [&] { Guarded::start(auth->login()); }));
    }
    // The whole home: its layout built after the first frame and painted.
    std::vector<double> whole;
    for (int i = 0; i < kRuns; ++i) {
        navigator.replaceAll(QStringLiteral("/danisman/login"));
        QTest::qWait(30);
        QElapsedTimer t;
        t.start();
        navigator.replaceAll(QStringLiteral("/danisman/home"));
        QElapsedTimer limit;
        limit.start();
        while (!host.topPage()->findChild<ShellNavigator *>() && limit.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            50);
        host.topPage()->repaint();
        whole.push_back(t.nsecsElapsed() / 1e6);
    }
    std::vector<double> request;
    std::vector<double> home;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        QCoro::waitFor(DanismanApiService::danismanLogin(QStringLiteral("5321234567"),
                                                         QStringLiteral("nuvela123")));
        request.push_back(t.nsecsElapsed() / 1e6);
        navigator.replaceAll(QStringLiteral("/danisman/login"));
        QTest::qWait(30);
        home.push_back(
            timeOne(host, [&] { navigator.replaceAll(QStringLiteral("/danisman/home")); }));
    }
    std::printf("of which the login request alone          median %7.2f ms\n", median(request));
    std::printf("and opening the home page alone           median %7.2f ms\n", median(home));
    const double e = median(empty);
    const double s = median(signIn);
    std::printf("empty page, replace to first paint      median %7.2f ms\n", e);
    std::printf("sign-in to the home's first paint        median %7.2f ms\n", s);
    std::printf("ratio %.2f (limit 3.00) %s\n", s / e, s <= 3 * e ? "ok" : "SLOW");
    std::printf("the whole home built and painted after   median %7.2f ms\n", median(whole));
    Di::instance().reset();
    return 0;
}
