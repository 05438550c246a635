// The education-plan screens with many records: typing a search into the
// student list of 5,000 students and switching the status filter of 2,000
// plans. For every keystroke or switch, the longest single turn of the event
// loop until the list shows the answer (the frame the user waits for).
// Run by hand: QT_QPA_PLATFORM=offscreen <build>/bench/bep/bep_screens_bench
#include "../support/measure.h"

#include "bep/bep_test_support.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/database/sql.h"
#include "modules/bep/data/models/bep.h"
#include "modules/bep/data/models/ogrenci.h"
#include "modules/bep/presentation/bep_sayfalari.h"
#include "modules/bep/presentation/widgets/bep_ui.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/navigation/navigator_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

#include <cstdio>
#include <functional>
#include <vector>

using namespace bep;
using namespace Qt::StringLiterals;

namespace {
// The longest turn of the event loop from `act` until `done` holds and the
// page has painted once more.
double
longestTurn(QWidget *page, const std::function<void()> &act, const std::function<bool()> &done)
{
    // The result is in milliseconds. act() runs outside the event loop but blocks the window just
    // the same, so it is timed as the first turn.
    double longest = 0;
    QElapsedTimer turn;
    turn.start();
    act();
    longest = turn.nsecsElapsed() / 1e6;
    QElapsedTimer limit;
    limit.start();
    // done() is asked before the first pass, so an answer that act() has already brought needs no
    // pass at all. After 5 seconds the wait ends, and the longest turn so far is returned whether
    // or not done() came to hold.
    while (!done() && limit.elapsed() < 5000) {
        turn.restart();
        // The 2 ms limit is only checked between events, so one slow handler still shows up at its
        // full length.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    }
    turn.restart();
    // Paints at once instead of queueing an update, so that the drawing of the new list is
    // measured as a turn too.
    page->repaint();
    return std::max(longest, turn.nsecsElapsed() / 1e6);
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);
    // Declared before the navigator and the host, so it is destroyed after them.
    BepOrtam ortam;
    ortam.katalogYaz(4);
    auto db = AppDatabase::instance();
    const QStringList adlar{u"Elif"_s,
                            u"Mert"_s,
                            u"Zeynep"_s,
                            u"Ali"_s,
                            u"Ayşe"_s,
                            u"Can"_s,
                            u"Deniz"_s,
                            u"Ece"_s,
                            u"Emre"_s,
                            u"İrem"_s};
    const QStringList soyadlar{u"Yılmaz"_s,
                               u"Kaya"_s,
                               u"Demir"_s,
                               u"Şahin"_s,
                               u"Çelik"_s,
                               u"Yıldız"_s,
                               u"Aydın"_s,
                               u"Öztürk"_s,
                               u"Arslan"_s,
                               u"Doğan"_s};
    {
        // Students and plans go in under one Islem, confirmed once after both loops.
        sql::Islem islem(db->ac());
        for (int i = 0; i < 5000; ++i) {
            Ogrenci o;
            // Units digit for the first name, tens digit for the surname, then the number itself:
            // 4271 becomes "Mert Öztürk 4271".
            o.adSoyad
                = adlar.at(i % 10) + u' ' + soyadlar.at((i / 10) % 10) + u' ' + QString::number(i);
            o.okulNo = QString::number(1000 + i);
            o.sinif = QString::number(i % 8 + 1) + u"-A";
            sql::ekle(db->ac(), u"ogrenciler"_s, o.toMap());
        }
        const QList<BepDurum> durumlar{
            BepDurum::taslak, BepDurum::aktif, BepDurum::tamamlandi, BepDurum::arsiv};
        for (int i = 0; i < 2000; ++i) {
            Bep b;
            // Gives the first 2,000 students one plan each and relies on student ids counting up
            // from 1. The remainder keeps the id within 1 to 5,000 should there ever be more plans
            // than students.
            b.ogrenciId = i % 5000 + 1;
            b.egitimYili = u"2025-2026"_s;
            // Four states in turn, so each has 500 of the 2,000 plans.
            b.durum = durumlar.at(i % 4);
            sql::ekle(db->ac(), u"bepler"_s, b.toMap());
        }
        islem.onayla();
    }

    // A plain page to lie at the bottom of the navigator, below the module's screens. The module's
    // routes are added before the navigator is given the table.
    QList<RouteEntry> table{
        {u"/ev"_s, [] { return new QLabel(u"ev"_s); }, {}, RouteTransition::fade}};
    table.append(modulRotalari());
    AppNavigator nav(table);
    NavigatorHost host(&nav);
    host.resize(1400, 900);
    host.show();
    nav.push(u"/ev"_s);
    QCoreApplication::processEvents();

    // Student search as you type (the reload waits for no pause here).
    nav.push(Rotalar::ogrenciler);
    auto ogrenciler = Di::instance().find<OgrenciController>();
    ogrenciler->setAramaGecikmesi(std::chrono::milliseconds(0));
    QWidget *page = host.topPage();
    // Loads finished: the busy flag going back to false.
    int loads = 0;
    QObject context;
    // The callback runs for both changes of the flag and reads its new value: going busy adds 0,
    // going idle adds 1.
    ogrenciler->yukleniyor.subscribe(&context, [&] { loads += ogrenciler->yukleniyor() ? 0 : 1; });
    // Lets the load that comes with opening the page finish, and drops its time. Otherwise the end
    // of that load could be taken for the answer to the first keystroke.
    longestTurn(
        page,
        [] {},
        [&] { return !ogrenciler->yukleniyor() && ogrenciler->ogrenciler().size() == 5000; });
    QLineEdit *alan = page->findChild<QLineEdit *>();
    std::vector<double> typing;
    for (int round = 0; round < 3; ++round) {
        const QString aranan = u"Öztürk 42"_s;
        // The text has 9 characters, so n = 0 enters "Ö", n = 8 the whole text, and n = 9 empties
        // the field for the next round. That makes 10 samples a round and 30 in all. Each step
        // differs from the one before, which matters because setText() with an unchanged text
        // emits no change.
        for (int n = 0; n <= aranan.size(); ++n) {
            // Taken before the text is set, so that a load finishing inside setText() is counted
            // as well.
            const int before = loads;
            typing.push_back(longestTurn(
                page,
                [&] { alan->setText(n == aranan.size() ? QString() : aranan.left(n + 1)); },
                [&] { return loads > before; }));
        }
    }
    reportFrames("5,000 students: a keystroke of the search", typing, 33);

    // Plans: switching the status filter.
    nav.push(Rotalar::bepler);
    auto bepler = Di::instance().find<BepController>();
    // The plan list is now on top; repainting the student page would no longer measure what the
    // user sees.
    page = host.topPage();
    // As with the students, the opening load has to be over before a click is timed.
    longestTurn(
        page, [] {}, [&] { return !bepler->yukleniyor() && bepler->bepler().size() == 2000; });
    int planLoads = 0;
    bepler->yukleniyor.subscribe(&context, [&] { planLoads += bepler->yukleniyor() ? 0 : 1; });
    // Collected once for the three rounds, so the chips must outlive the reloads that their clicks
    // start.
    const QList<ui::Chip *> chips = page->findChildren<ui::Chip *>();
    std::vector<double> switching;
    for (int round = 0; round < 3; ++round) {
        for (ui::Chip *chip : chips) {
            const int before = planLoads;
            // A click has to end in a finished load. One that starts none keeps longestTurn()
            // waiting until its 5 second limit.
            switching.push_back(longestTurn(
                page, [&] { chip->click(); }, [&] { return planLoads > before; }));
        }
    }
    reportFrames("2,000 plans: switching the status filter", switching, 33);
    db->kapat();
    return 0;
}
