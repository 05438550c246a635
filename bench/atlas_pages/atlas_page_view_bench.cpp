// The programme search page itself over the generated atlas: from a search
// started to its results shown, and the longest single turn of the event
// loop meanwhile (the window is blocked for that long). Run by hand with
// QT_QPA_PLATFORM=offscreen and NUVELA_ASSETS_DIR=<build>/data/assets:
//   <build>/bench/atlas_pages/atlas_page_view_bench
#include "../support/measure.h"

#include "core/navigation/ui_animations.h"
#include "sayfalar/shared/models/taban_puanlar_state.h"
#include "sayfalar/shared/views/taban_puanlar_view.h"
#include "services/yokatlas_local_db.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Samples of one scenario in milliseconds. searches() appends one value to both lists for each
// run, so the same index in total and longest belongs to the same search, and report() prints the
// two lists separately.
struct Turns
{
    std::vector<double> total;
    std::vector<double> longest;
};

// Runs `start` on the page, then the event loop until the answer is applied.
void searches(TabanPuanlarView &view, int runs, const std::function<void()> &start, Turns *out)
{
    TabanPuanlarState *state = view.state();
    for (int i = 0; i < runs; ++i) {
        // Read before start(), so that an answer applied while start() is still running also
        // counts as a change and the wait below ends at once.
        const int before = state->revizyon();
        double longest = 0;
        QElapsedTimer all;
        all.start();
        {
            QElapsedTimer turn;
            turn.start();
            // What start() does before it returns blocks the window as well, so it counts as the
            // first turn.
            start();
            longest = turn.nsecsElapsed() / 1e6;
        }
        // There is no time limit here: start() must lead to a new revizyon() value, or the loop
        // goes on.
        while (state->revizyon() == before) {
            QElapsedTimer turn;
            turn.start();
            // The 2 ms limit is only checked between events. A single slow handler still runs to
            // its end, and that is how a turn far above 2 ms shows up.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            longest = std::max(longest, turn.nsecsElapsed() / 1e6);
        }
        QElapsedTimer paint;
        paint.start();
        // repaint() paints at once instead of queueing an update, so the cost of drawing the
        // results is part of both numbers.
        view.repaint();
        longest = std::max(longest, paint.nsecsElapsed() / 1e6);
        out->total.push_back(all.nsecsElapsed() / 1e6);
        out->longest.push_back(longest);
    }
}

void report(const char *what, const Turns &turns)
{
    reportFrames((std::string(what) + ": to results").c_str(), turns.total, 300);
    reportFrames((std::string(what) + ": longest UI turn").c_str(), turns.longest, 20);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvela-bench"));
    QStandardPaths::setTestModeEnabled(true);
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);
    // Test mode is already on, so locations from QStandardPaths are not the user's own. Without
    // the removal, a file left by an earlier run would be opened instead of a new copy.
    QFile::remove(YokatlasLocalDb::path());
    YokatlasLocalDb::database();

    TabanPuanlarView view(false);
    view.resize(1400, 900);
    view.show();
    QCoreApplication::processEvents();
    TabanPuanlarState *state = view.state();
    // These two searches are never reported; they keep first-use costs out of the samples below.
    Turns warm;
    searches(
        view, 2, [&] { state->ara(); }, &warm);

    Turns first;
    searches(
        view, 15, [&] { state->ara(); }, &first);
    report("page 1, no filter", first);

    Turns text;
    searches(
        view,
        15,
        [&] {
            state->programMetni = QStringLiteral("bilgisayar");
            state->ara();
        },
        &text);
    report("text search 'bilgisayar' page 1", text);

    Turns paging;
    // The state keeps its text between searches, so without this the paging would run over the
    // 'bilgisayar' results.
    state->programMetni.clear();
    // Lives outside the lambda so that it advances from run to run: the 15 runs ask for 10, 20 and
    // so on up to 150.
    int page = 0;
    searches(
        view, 15, [&] { state->sayfayaGit(++page * 10); }, &paging);
    report("page switch (every tenth page)", paging);
    return 0;
}
