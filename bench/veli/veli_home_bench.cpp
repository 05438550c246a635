// The parent home: from sign-in to its first painted frame against an empty
// page, and switching between its pages on the wide and the narrow layout.
// Run by hand: QT_QPA_PLATFORM=offscreen ./veli_home_bench
#include "../support/home_shots.h"
#include "../support/measure.h"
#include "../support/route_timing.h"
#include "bootstrap.h"
#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/veli_home_view.h"
#include "nuvela_app.h"
#include "routes/app_pages.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "support/fake_service.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Signs a fixed parent record in and takes two kinds of timings: navigator pushes through a
// NuvelaApp, judged as a ratio, then tab changes on a VeliHomeView standing alone, judged against
// 33 ms. Both parts go through the one auth controller, which holds the signed-in user and
// switches the tabs. The verdicts are only printed: main returns 0 even when a line says SLOW, so
// the output has to be read.
const Json kParent{{"id", 1},
                   {"ad_soyad", "Hülya Arslan"},
                   {"email", "hulya@ornek.tr"},
                   {"kurum_id", 1},
                   {"cocuk_id", 1},
                   {"cocuk_adi", "Zeynep Arslan"},
                   {"cocuk_sinifi", "12"},
                   {"cocuk_okulu", "Bilgi Koleji"}};

// The worst turn of the event loop while a page settles, the switch included.
double settle(const std::function<void()> &change, QWidget &home)
{
    // The change and its repaint form the first turn. Turns of 40, 12 and 9 ms give 40, not their
    // sum.
    QElapsedTimer t;
    t.start();
    change();
    // repaint() paints before it returns; update() would only queue the paint and move its cost
    // into a later turn.
    home.repaint();
    double worst = double(t.nsecsElapsed()) / 1e6;
    QElapsedTimer settle;
    settle.start();
    // The 150 ms are checked between turns only, so a turn begun at 149 ms still counts whole.
    // processEvents does not wait for events here, so idle time does not pass for a slow turn.
    while (settle.elapsed() < 150) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents(QEventLoop::AllEvents);
        worst = std::max(worst, double(turn.nsecsElapsed()) / 1e6);
    }
    return worst;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    Bootstrap::preloadImagePlugins(); // as start-up does
    UiAnimations::setEnabled(false);
    CacheTestSupport::resetBoxes();
    NvCache::init();
    FakeService service;
    service.start();
    AppNavigator navigator(AppPages::pages());
    navigator.replaceAll(QStringLiteral("/role-selection"));
    auto auth = VeliAuthController::bul();

    {
        // Sign-in (the record taken in, the user context set) to the home's
        // first paint, against an empty page through the same navigator.
        NuvelaApp shell(QStringLiteral("/dev/logs"));
        shell.resize(1400, 900);
        shell.show();
        QTest::qWait(100);
        // Both routes are opened once with the result dropped, so first-time costs do not land in
        // the first sample.
        pushToFirstPaint(shell, QStringLiteral("/bos-sayfa"));
        auth->signInWithRecord(kParent);
        pushToFirstPaint(shell, QStringLiteral("/veli/home"));
        std::vector<double> empty, home;
        for (int i = 0; i < 9; ++i) {
            empty.push_back(pushToFirstPaint(shell, QStringLiteral("/bos-sayfa")));
            // Cleared before the clock starts, so each round signs in from no user instead of over
            // the same record.
            auth->currentUser = std::nullopt;
            QElapsedTimer t;
            t.start();
            auth->signInWithRecord(kParent);
            const double signIn = t.nsecsElapsed() / 1e6;
            // Added up rather than timed with one clock, because pushToFirstPaint also goes back
            // and waits 30 ms before it returns. A sign-in of 4 ms and a paint after 20 ms count
            // as 24.
            home.push_back(signIn + pushToFirstPaint(shell, QStringLiteral("/veli/home")));
        }
        // The floor of 0.01 ms keeps the division finite when the empty page measures as zero.
        const double ratio = median(home) / std::max(median(empty), 0.01);
        std::printf("sign-in to the parent home's first paint: empty page %.2f ms, home %.2f ms "
                    "(median of 9), ratio %.2f (limit 3) %s\n",
                    median(empty),
                    median(home),
                    ratio,
                    ratio <= 3 ? "ok" : "SLOW");
    }

    auth->signInWithRecord(kParent);
    for (int width : {1400, 500}) {
        VeliHomeView home;
        home.resize(width, 900);
        home.show();
        home.shell()->layout();
        QApplication::processEvents();
        std::vector<double> switches;
        std::vector<PageFrames> pages;
        for (int round = 0; round < 3; ++round) {
            // Index 0 stands at both ends, so from the second round on the first switch asks for
            // the page already shown. That makes 13 switches a round and 39 per width, six of them
            // to index 0.
            for (int index : {0, 1, 4, 8, 9, 10, 11, 12, 13, 14, 20, 5, 0}) {
                switches.push_back(settle([&] { auth->changeTabDesktop(index); }, home));
                // Visits are grouped by title, so indexes that share a title would share one
                // entry.
                recordPage(pages, home.shell()->pages().titleFor(index), switches.back());
                if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                    std::printf("  page %2d: %7.2f ms\n", index, switches.back());
            }
        }
        const QByteArray what = QByteArrayLiteral("parent home page switch (")
                                + QByteArray::number(width) + QByteArrayLiteral(" px)");
        // The worst switch decides here, so a single one of the 39 at 33 ms or more prints SLOW.
        reportFrames(what.constData(), switches, 33);
        reportPages(pages, 33);
    }
    saveHomeShots([] { return new VeliHomeView; },
                  [&](int index) { auth->changeTabDesktop(index); },
                  {5, 6, 7, 70, 14, 1, 10, 0},
                  QStringLiteral("veli"));
    // Done inside main because static objects are destroyed only after `app` is gone.
    Di::instance().reset();
    KvBox::closeAll(); // before the SQL driver goes at exit
    return 0;
}
