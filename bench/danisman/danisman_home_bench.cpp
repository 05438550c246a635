// Switching between the counsellor home's pages, and scrolling the desktop
// dashboard with 500 upcoming appointments. Run by hand:
// QT_QPA_PLATFORM=offscreen ./danisman_home_bench
#include "../support/home_shots.h"
#include "../support/measure.h"
#include "bootstrap.h"
#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/danisman/views/dashboard/danisman_dashboard_view.h"
#include "modules/danisman/views/dashboard/randevu_table.h"
#include "routes/app_pages.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "support/fake_service.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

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

    auto auth = DanismanAuthController::bul();
    auth->currentUser = DanismanModel::fromJson(Json{{"id", 1},
                                                     {"ad_soyad", "Elif Yıldırım"},
                                                     {"aktif_danisan_sayisi", 24},
                                                     {"tamamlanan_seans", 412},
                                                     {"rating", 4.8}});
    auto dashboard = Di::instance().put(makeController<DanismanDashboardController>());
    DanismanDashboardController::Rows rows;
    static const char *codes[] = {"bekliyor", "onaylandi", "tamamlandi", "iptal"};
    for (int i = 0; i < 500; ++i)
        rows.append(Json{{"id", i + 1},
                         {"danisan_adi", "Danışan " + std::to_string(i + 1)},
                         {"tarih_formatted", "15.12.2026"},
                         {"saat", "10:00"},
                         {"tur_text", i % 2 ? "Yüz yüze" : "Online"},
                         {"durum_text", "Bekliyor"},
                         {"durum", codes[i % 4]}});
    QElapsedTimer wait;
    wait.start();
    while ((dashboard->isLoading() || wait.elapsed() < 200) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    dashboard->randevular = rows;

    DanismanHomeView home;
    home.resize(1400, 900);
    home.show();
    QApplication::processEvents();
    home.shell()->layout(); // built, as after its first frame
    QApplication::processEvents();

    // Page switches: the index change, the new page built and painted, and
    // every later turn of the event loop while the page settles (work it
    // deferred to a zero timer counts as a frame too).
    std::vector<double> switches;
    std::vector<PageFrames> pages;
    for (int round = 0; round < 3; ++round) {
        for (int index : {0, 7, 8, 9, 10, 12, 13, 14, 1, 5, 70, 16, 0}) {
            QElapsedTimer t;
            t.start();
            auth->changeTabDesktop(index);
            home.repaint();
            double worst = double(t.nsecsElapsed()) / 1e6;
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 150) {
                QElapsedTimer turn;
                turn.start();
                QApplication::processEvents(QEventLoop::AllEvents);
                worst = std::max(worst, double(turn.nsecsElapsed()) / 1e6);
            }
            switches.push_back(worst);
            recordPage(pages, home.shell()->pages().titleFor(index), worst);
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  page %2d: %7.2f ms\n", index, switches.back());
        }
    }
    reportFrames("home page switch (1400 px)", switches, 33);
    reportPages(pages, 33);

    auth->changeTabDesktop(0);
    home.repaint();
    auto *view = home.findChild<DanismanDashboardView *>();
    QScrollArea *area = view ? view->scrollArea() : nullptr;
    if (!area) {
        std::printf("dashboard not found\n");
        return 1;
    }
    QApplication::processEvents();
    QScrollBar *bar = area->verticalScrollBar();
    std::printf("dashboard scroll range: %d px, table %s, %d rows\n",
                bar->maximum(),
                view->table() ? qPrintable(view->table()->state()) : "none",
                view->table() ? view->table()->model()->rowCount() : -1);
    std::vector<double> frames;
    for (int step = 0; step < 300; ++step) {
        bar->setValue(bar->value() + 90);
        QElapsedTimer t;
        t.start();
        area->viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE") && frames.back() > 10)
            std::printf(
                "  scroll step %3d at %5d px: %6.2f ms\n", step, bar->value(), frames.back());
    }
    reportFrames("dashboard with 500 appointments: scroll frame", frames, 16);
    home.hide();
    saveHomeShots([] { return new DanismanHomeView; },
                  [&](int index) { auth->changeTabDesktop(index); },
                  {12, 13, 14, 70, 8, 9, 1, 10, 0},
                  QStringLiteral("danisman"));
    Di::instance().reset();
    KvBox::closeAll(); // before the SQL driver goes at exit
    return 0;
}
