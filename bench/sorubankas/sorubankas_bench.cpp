// The question bank under load: a CSV of 5,000 rows read and shown, then
// saved against a local service while the window is measured; 2,000 AI
// drafts in the preview; the editor's list of 1,000 questions scrolled frame
// by frame. Every figure is also the longest turn of the event loop, which
// a 5 ms timer measures. Frames and turns leave out the time the thread
// waited for a processor held by other programs (a shared machine). Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./sorubankas_bench [csv] [taslak] [editor]
// (the parts named, all of them when none is).
#include "../support/measure.h"
#include "../support/silent_notifier.h"
#include "support/fake_service.h"
#include "support/loop_watchdog.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "sayfalar/sorubankas/sorubankas_ai_onizleme_view.h"
#include "sayfalar/sorubankas/sorubankas_csv_import_view.h"
#include "sayfalar/sorubankas/sorubankas_istatistik_cache.h"
#include "sayfalar/sorubankas/sorubankas_kategori.h"
#include "sayfalar/sorubankas/sorubankas_soru_kart.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {


// The limit only decides the word at the end of the line; a slow turn does not change the exit
// code. A value equal to the limit still counts as "ok".
void reportTurn(const char *what, double ms, double limitMs = 50)
{
    std::printf("%-58s longest turn %8.2f ms  (limit %.0f ms) %s\n", what, ms, limitMs, ms <= limitMs ? "ok" : "SLOW");
}

// Builds a header and `rows` lines of nine columns. The question text is quoted because it
// contains a comma, and its number makes each row different. The correct answer C points to the
// third option, 5.
QByteArray csv(int rows)
{
    QByteArray out
        = "soru_metni,tip,zorluk,secenek_a,secenek_b,secenek_c,secenek_d,dogru_cevap,cozum_metni\n";
    for (int i = 1; i <= rows; ++i)
        out += "\"Soru " + QByteArray::number(i)
               + ": Bir dik üçgenin dik kenarları 3 ve 4 birim ise, hipotenüsü kaç birimdir?\","
                 "coktan_secmeli,orta,3,4,5,6,C,Pisagor bağıntısından 5 bulunur.\n";
    return out;
}

// The milliseconds since `t` started, less the time the thread waited for a
// processor meanwhile (other programs on a loaded machine).
double msOwn(const QElapsedTimer &t, double waitedAtStart)
{
    // `waitedAtStart` has to be read just before `t` starts. If 20 ms have passed and the waiting
    // total rose from 100 to 104 ms meanwhile, the result is 16 ms.
    return double(t.nsecsElapsed()) / 1e6 - (LoopWatchdog::readyWaitMs() - waitedAtStart);
}

// Keeps the event loop turning until `done` holds or the limit has passed. `done` is asked before
// the first turn, so a condition that already holds returns at once. The caller is not told about
// a timeout and has to look at the state itself.
template<typename Done>
void runUntil(Done done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// Scrolls from the current position to the end, for at most 300 frames, and returns one time per
// frame. The maximum is read anew each round because layout may still change it. The bar clamps
// the last step: a maximum of 1000 with steps of 120 gives nine frames, the last one moving 40.
// With nothing to scroll the list is empty.
std::vector<double> scrollFrames(QAbstractScrollArea *area, QWidget *painted, int step)
{
    std::vector<double> frames;
    QScrollBar *bar = area->verticalScrollBar();
    for (int i = 0; i < 300 && bar->value() < bar->maximum(); ++i) {
        const double waited = LoopWatchdog::readyWaitMs();
        QElapsedTimer t;
        t.start();
        bar->setValue(bar->value() + step);
        QCoreApplication::processEvents();
        // repaint() paints before it returns, so the painting falls inside the measured frame
        // instead of being left for a later turn.
        painted->repaint();
        frames.push_back(msOwn(t, waited));
    }
    return frames;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QStringList parts = app.arguments().mid(1);
    // Without arguments every part runs; otherwise only those named do, so "csv editor" leaves out
    // the drafts.
    const auto wanted = [&parts](const char *part) {
        return parts.isEmpty() || parts.contains(QLatin1String(part));
    };
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);
    SilentNotifier notifier;
    FakeService service;
    if (!service.start())
        return 1;
    int stored = 0;
    // Each "ekle" request raises `stored` and gets the new value as its id, starting at 1; other
    // requests get a bare success. `stored` is thus the number of saved questions, which the save
    // loop and the printed figures below rely on.
    service.setResponder([&stored](const FakeService::Request &r) {
        if (json::stringAt(r.json, "action") == u"ekle")
            return FakeService::json({{"success", true}, {"id", ++stored}});
        return FakeService::json({{"success", true}});
    });

    if (wanted("csv")) {
        SorubankasCsvImportView view({QStringLiteral("danisman"), 1, QStringLiteral("Elif")});
        view.resize(1400, 900);
        // Started after the view has been constructed, so the figure covers showing the window but
        // not building the page.
        QElapsedTimer t;
        t.start();
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return 1;
        std::printf("%-58s %8.2f ms\n",
                    "CSV page first shown (the process's first window)",
                    t.nsecsElapsed() / 1e6);
        settle(300); // the levels asked for at the start
        // The text is built before the watchdog and the timer restart, so generating it is in
        // neither figure. The number of rows follows the importer's maximum, while the "5,000" in
        // the labels is fixed text and has to be changed along with it.
        const QByteArray file = csv(SoruCsv::kMaxRows);
        LoopWatchdog parsing;
        t.restart();
        view.csvParseEt(file);
        runUntil([&] { return !view.okunuyor(); }, 20000);
        view.repaint();
        std::printf("%-58s %8.2f ms\n", "CSV of 5,000 rows read, checked and shown", t.nsecsElapsed() / 1e6);
        reportTurn("CSV of 5,000 rows: while read and shown", parsing.longest(), 10);

        auto *scroll = view.findChild<QScrollArea *>();
        reportFrames("CSV of 5,000 rows: scroll frames (120 px steps)",
                     scrollFrames(scroll, scroll->viewport(), 120),
                     16);

        // The fake service's answers carry no levels, subjects or topics, so a choice with made-up
        // ids is set here directly, before the save starts.
        view.filtre()->uygula({AkademiSeviye{.id = 1}, AkademiDers{.id = 10}, AkademiKonu{.id = 100}});
        LoopWatchdog saving;
        t.restart();
        Guarded::start(view.kaydet());
        // Stops at 1,000 stored rows rather than waiting for the whole file, or after a minute.
        // `ms` is taken before the save is told to stop, while `stored` is printed afterwards and
        // may include a row answered in between.
        runUntil([&] { return stored >= 1000; }, 60000);
        const double ms = t.nsecsElapsed() / 1e6;
        view.durdur();
        // The save has to wind down before the block ends, because `view` is destroyed there.
        runUntil([&] { return !view.kaydediliyor(); }, 10000);
        std::printf("%-58s %8.2f ms (%d rows)\n", "CSV rows saved one request at a time", ms, stored);
        reportTurn("CSV save: while saving", saving.longest());
    }

    if (wanted("taslak")) {
        QList<AiSoruTaslak> drafts;
        for (int i = 1; i <= 2000; ++i) {
            AiSoruTaslak d;
            d.soruMetni = QStringLiteral("Taslak %1: Aşağıdakilerden hangisi bir asal sayıdır?").arg(i);
            d.tip = SoruTip::coktanSecmeli;
            d.secenekler = {"4", "6", "7", "9"};
            d.dogruCevap = QStringLiteral("C");
            d.cozumMetni = QStringLiteral("7 yalnız 1'e ve kendisine bölünür.");
            drafts << d;
        }
        const AiOnizlemeView::Girdi girdi{drafts,
                                          1,
                                          10,
                                          100,
                                          {QStringLiteral("danisman"), 1, QStringLiteral("Elif")},
                                          SoruKaynak::ai};
        // Each call builds and destroys its own view, so no run profits from cards an earlier one
        // laid out. A single processEvents() brings it to the first paint; placing all the cards
        // is covered by the watchdog below.
        measure(
            "2,000 AI drafts: preview built and first painted",
            3,
            [&] {
                AiOnizlemeView view(girdi);
                view.resize(1400, 900);
                view.show();
                QCoreApplication::processEvents();
                view.repaint();
            },
            50);
        // In place before the view is constructed, so that the constructor and show() fall within
        // its time as well as the batches that follow.
        LoopWatchdog building;
        AiOnizlemeView view(girdi);
        view.resize(1400, 900);
        view.show();
        settle(1500); // every card placed, batch by batch
        reportTurn("2,000 AI drafts: while built and laid out", building.longest());
        reportFrames("2,000 AI drafts: scroll frames (120 px steps)",
                     scrollFrames(view.liste(), view.liste()->viewport(), 120),
                     16);
        measure(
            "2,000 AI drafts: a tick repainted",
            20,
            [&] {
                view.secimDegistir(1000);
                // Repaints at once instead of leaving the update to the event loop, so the paint
                // belongs to the measured call.
                view.liste()->viewport()->repaint();
            },
            16);
        LoopWatchdog saving;
        // The CSV part may have raised the counter already. The responder holds it by reference,
        // so the reset makes the printed number count drafts only and lets the ids start at 1
        // again.
        stored = 0;
        QElapsedTimer t;
        t.start();
        // The wait below ends as soon as kaydediliyor() is false, so the save has to report itself
        // as running by the time start() returns; otherwise the loop would not turn at all.
        Guarded::start(view.kaydet());
        // Unlike the CSV part, this waits for the whole save, for at most two minutes. The printed
        // count shows how far it came: 2000 when every draft was stored.
        runUntil([&] { return !view.kaydediliyor(); }, 120000);
        std::printf("%-58s %8.2f ms (%d drafts)\n", "2,000 AI drafts stored one request at a time",
                    t.nsecsElapsed() / 1e6, stored);
        reportTurn("2,000 AI drafts: while stored", saving.longest());
    }

    if (wanted("editor")) {
        QList<Soru> many;
        for (int i = 1; i <= 1000; ++i) {
            Soru s;
            s.id = i;
            s.soruMetni = QStringLiteral("Soru %1: Bir dik üçgenin dik kenarları 3 ve 4 birim ise "
                                         "hipotenüsü kaç birimdir? Açıklamasıyla yazınız.")
                              .arg(i);
            s.tip = SoruTip::coktanSecmeli;
            s.secenekler = {"3", "4", "5", "6"};
            s.dogruCevap = QStringLiteral("C");
            s.etiketler = QStringLiteral("#geometri #pisagor");
            many << s;
        }
        // QListView takes ownership of neither its model nor its delegate, so both live here on
        // the stack. The cache is declared before the delegate that points to it and therefore
        // outlives it.
        SoruIstatistikCache istatistik;
        SoruListModel model;
        SoruListView view;
        SoruKartDelegate delegate(&istatistik);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(1100, 900);
        view.show();
        // Started after the empty view has been shown, so the figure is about filling and laying
        // out the list, not about opening the window. It is read before the scrolling begins.
        LoopWatchdog filling;
        model.setSorular(many);
        settle(500);
        reportTurn("Editor with 1,000 questions: filled and laid out", filling.longest());
        reportFrames("Editor with 1,000 questions: scroll frames (120 px steps)",
                     scrollFrames(&view, view.viewport(), 120),
                     16);
    }
    return 0;
}
