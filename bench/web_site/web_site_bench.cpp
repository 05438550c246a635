// Web site by hand: route push to the first painted frame of the landing
// page (all sections) against an empty page pushed the same way, and the
// frame times of resizing the window across the width classes.
// Run: QT_QPA_PLATFORM=offscreen NUVELA_ASSETS_DIR=<build>/data/assets ./web_site_bench
#include "../support/route_timing.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "nuvela_app.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

// Times two things on one window kept for the whole run: pushes of an empty page and of the
// landing page, judged by the ratio of their medians, then resize steps on the landing page,
// judged by the single slowest step. Each part is preceded by an uncounted warm-up, so first-time
// costs stay out of the figures. The verdicts are printed text and the exit code is 0 either way.
int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    AppFonts::registerAll();
    // Applied before the window exists, so no restyling of live widgets falls into the timings.
    AppTheme::apply(AppTheme::lightTheme());
    UiAnimations::setEnabled(false);

    NuvelaApp app(QStringLiteral("/dev/logs"));
    app.resize(1280, 800);
    app.show();
    QTest::qWait(100);
    pushToFirstPaint(app, QStringLiteral("/bos-sayfa"));
    pushToFirstPaint(app, QStringLiteral("/anasayfa"));
    std::vector<double> empty, landing;
    // The two routes alternate, so a slow spell of the machine weighs on both medians.
    // pushToFirstPaint goes back after each push, so every push starts from the same page.
    for (int i = 0; i < 11; ++i) {
        empty.push_back(pushToFirstPaint(app, QStringLiteral("/bos-sayfa")));
        landing.push_back(pushToFirstPaint(app, QStringLiteral("/anasayfa")));
    }
    // Medians of 8 and 20 ms give 2.5; exactly 3 still passes.
    const double ratio = median(landing) / median(empty);
    std::printf("push to first paint: empty page %.2f ms (worst %.2f), landing page %.2f ms "
                "(worst %.2f), median of 11, ratio %.2f (limit 3) %s\n",
                median(empty),
                *std::max_element(empty.cbegin(), empty.cend()),
                median(landing),
                *std::max_element(landing.cbegin(), landing.cend()),
                ratio,
                ratio <= 3 ? "ok" : "SLOW");

    // Resizing across the width classes: each step laid out and painted.
    app.navigator()->push(QStringLiteral("/anasayfa"));
    // Unlike the timed pushes, this one is not taken back: the resizes need the landing page on
    // top, with its first paint behind it.
    QTest::qWait(100);
    int widths[] = {1400, 1100, 1023, 979, 900, 759, 640, 599, 500};
    // Pass 0 is the warm-up: its frames and worst step are dropped with the loop's locals, and
    // only pass 1 prints.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<double> frames;
        double worst = 0;
        int worstFrom = 0;
        int worstTo = 0;
        for (int round = 0; round < 3; ++round) {
            for (int w : widths) {
                const int from = app.width();
                QElapsedTimer clock;
                clock.start();
                // processEvents delivers the layout requests the resize posted, and repaint then
                // paints at once, so the clock covers both.
                app.resize(w, 800);
                QCoreApplication::processEvents();
                app.repaint();
                frames.push_back(clock.nsecsElapsed() / 1e6);
                if (frames.back() > worst) {
                    // The step is noted now because sorting the frames loses which widths each one
                    // belongs to.
                    worst = frames.back();
                    worstFrom = from;
                    worstTo = w;
                }
            }
            // Turning the list round makes the rounds sweep down, up, down, and in pass 1 up,
            // down, up. Each later round therefore begins by asking for the width the last one
            // ended on, a step that mostly measures the repaint.
            std::reverse(std::begin(widths), std::end(widths));
        }
        std::sort(frames.begin(), frames.end());
        if (pass == 1)
            std::printf("resize 1400 <-> 500: %zu frames, median %.2f ms, max %.2f ms (%d -> %d) "
                        "(limit 33) %s\n",
                        frames.size(),
                        frames[frames.size() / 2],
                        frames.back(),
                        worstFrom,
                        worstTo,
                        frames.back() <= 33 ? "ok" : "SLOW");
    }
    return 0;
}
