// Timings of the timetable builder with a week of 70 blocks: repaints while
// a block is dragged over the days and moved, the PDF and the preview's
// first page.
#include "modules/ortak/services/ders_programi_pdf.h"
#include "modules/ortak/views/ders_programi/danisman_ders_programi_view.h"
#include "modules/ortak/views/ders_programi/ders_programi_hafta.h"
#include "modules/ortak/views/ders_programi/ders_programi_pdf_preview.h"
#include "sayfalar/dudi/pdf_bytes_view.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMimeData>
#include <QPdfDocument>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
// Loads a generated week into a shown timetable window and times four things on it in turn: drag
// hovers, moves, the PDF and the preview window. Each timed step is a lambda handed to millis(),
// which runs it once on the calling thread and returns the elapsed milliseconds. The hover and
// move stages work through the view and its durum(), while the PDF and preview stages are given
// the local program. Apart from the moves, which keep only their worst time, samples are collected
// in a list, sorted, and printed as the middle and the last value.
template<typename F>
double millis(F &&f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return double(timer.nsecsElapsed()) / 1e6;
}

QList<DersBlok> week()
{
    const QStringList subjects{
        "Matematik", "Fizik", "Kimya", "Biyoloji", "Türkçe", "Tarih", "Coğrafya"};
    QList<DersBlok> out;
    for (int i = 0; i < 70; ++i) {
        DersBlok b;
        b.id = QStringLiteral("b-%1").arg(i);
        // Days run from 1 to 7 and repeat, so i = 0 and i = 7 both fall on day 1 and each day gets
        // ten blocks.
        b.gun = i % 7 + 1;
        // The slot moves on after each full week: i = 0 to 6 take slot 0, i = 55 takes slot 7.
        // From i = 56 the index wraps to slots 0 and 1 again, and the added space keeps the text
        // different from the earlier block of the same day and slot. value() gives an empty entry
        // instead of failing if there are fewer than eight slots.
        b.saat = DersProgramiDurumu::saatDilimleri().value(i / 7 % 8)
                 + (i >= 56 ? QStringLiteral(" ") : QString());
        // Seven subjects over seven days means that each day holds ten blocks of a single subject.
        b.ders = subjects[i % subjects.size()];
        b.konu = QStringLiteral("Konu %1").arg(i);
        // A different colour per block with the top byte unchanged: the last one, i = 69, is
        // 0xFF04B1F9.
        b.renk = 0xFF005DA9 + i * 0x1010;
        // Cycles through 10, 20, 30 and 40; % and * bind from the left, so i = 7 gives 10 + 3 * 10
        // = 40.
        b.hedefSoru = 10 + i % 4 * 10;
        out.append(b);
    }
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    DersProgrami program;
    program.ogrenciId = 42;
    program.ogrenciAd = QStringLiteral("Ece Yıldız");
    program.ogrenciDuzey = QStringLiteral("TYT");
    program.danismanAd = QStringLiteral("Ayşe Kaya");
    program.bloklar = week();
    program.guncelleme = QDateTime::currentDateTime();

    DanismanDersProgramiView view(false, [] { return std::optional<DersProgramiDanisman>(); });
    view.resize(1400, 900);
    view.show();
    view.durum().programYukle(program);
    QCoreApplication::processEvents();

    // Dragging a block over every day: each row repaints its tint.
    const DersBlok dragged = program.bloklar.first();
    // Drag events only point to their mime data, so this object has to outlive every hover below.
    std::unique_ptr<QMimeData> mime(BlokSurukle::mimeData(dragged));
    QList<double> hovers;
    for (int round = 0; round < 5; ++round) {
        for (int gun = 1; gun <= 7; ++gun) {
            GunSatiri *row = view.hafta()->satir(gun);
            // Enter and leave form one sample, and the leave puts the row back for the next round.
            // repaint() paints at once, whereas update() would put the painting off beyond the
            // timer.
            hovers.append(millis([&] {
                QDragEnterEvent enter(
                    row->rect().center(), Qt::MoveAction, mime.get(), Qt::LeftButton, {});
                QCoreApplication::sendEvent(row, &enter);
                row->repaint();
                QDragLeaveEvent leave;
                QCoreApplication::sendEvent(row, &leave);
                row->repaint();
            }));
        }
    }
    // A move: the drop rebuilds the two rows and the window repaints.
    double worstMove = 0;
    // The block starts on day 1, so beginning at day 2 makes each of the six drops a real change
    // of day.
    for (int gun = 2; gun <= 7; ++gun) {
        worstMove = std::max(worstMove, millis([&] {
                                 // The block is looked up again for each move because the local
                                 // copy still says day 1. The result is dereferenced directly, so
                                 // the id must exist in the loaded week.
                                 view.durum().birak(gun, *view.durum().blok(dragged.id));
                                 // Delivers what the drop has posted, so that this work counts
                                 // towards the frame.
                                 QCoreApplication::sendPostedEvents();
                                 view.repaint();
                             }));
    }
    // The 35 samples (5 rounds of 7 days) must be in order before index 17 is the median and the
    // last one the worst.
    std::sort(hovers.begin(), hovers.end());
    std::printf("drag hover (enter and leave, two repaints): median %.1f ms, worst %.1f ms (first: "
                "fonts)\n",
                hovers[hovers.size() / 2],
                hovers.last());
    std::printf("move and repaint, worst frame: %.1f ms\n", worstMove);

    QList<double> pdf;
    QByteArray bytes;
    for (int i = 0; i < 5; ++i)
        pdf.append(millis([&] { bytes = DersProgramiPdf::olustur(program); }));
    std::sort(pdf.begin(), pdf.end());
    std::printf("PDF of 70 blocks: median %.1f ms, worst %.1f ms, %lld bytes\n",
                pdf[2],
                pdf.last(),
                qint64(bytes.size()));

    // The preview: time to its first page, and the longest the event loop
    // was kept from turning meanwhile (the window is blocked for that long),
    // seen as the widest gap between the ticks of a 2 ms timer.
    QList<double> first;
    QList<double> blocked;
    QList<double> closing;
    for (int i = 0; i < 5; ++i) {
        double longest = 0;
        QElapsedTimer tick;
        QTimer heartbeat;
        heartbeat.setTimerType(Qt::PreciseTimer);
        heartbeat.setInterval(2);
        // The timer can only fire when the event loop turns, so a turn of 30 ms shows up as a gap
        // of about 30 ms instead of 2.
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longest = std::max(longest, tick.nsecsElapsed() / 1e6);
            tick.restart();
        });
        // Started before the window is built, so the time to the first page includes construction.
        QElapsedTimer clock;
        clock.start();
        auto preview = std::make_unique<DersProgramiPdfPreview>(program);
        preview->resize(900, 900);
        QEventLoop loop;
        QObject::connect(
            preview.get(), &DersProgramiPdfPreview::belgeHazir, &loop, &QEventLoop::quit);
        // show() runs before the heartbeat starts, so its time is measured directly and compared
        // with the gaps.
        longest = std::max(longest, millis([&] { preview->show(); }));
        tick.start();
        heartbeat.start();
        // With pages already there, belgeHazir may have fired before the loop runs; that quit
        // would have no effect and exec() would go on waiting.
        if (preview->view()->pageCount() == 0)
            loop.exec();
        heartbeat.stop();
        // Paints synchronously, so the clock is read after the page area has been drawn; the paint
        // itself counts as a turn too.
        longest = std::max(longest, millis([&] { preview->repaint(); }));
        first.append(clock.nsecsElapsed() / 1e6);
        blocked.append(longest);
        // Going back right away: the page's renderer is still at work.
        closing.append(millis([&] { preview.reset(); }));
    }
    std::sort(first.begin(), first.end());
    std::sort(blocked.begin(), blocked.end());
    std::sort(closing.begin(), closing.end());
    std::printf("preview to first page: median %.1f ms, worst %.1f ms\n", first[2], first.last());
    std::printf("preview, longest UI-thread turn meanwhile: median %.1f ms, worst %.1f ms\n",
                blocked[2],
                blocked.last());
    std::printf("preview closed at once: median %.1f ms, worst %.1f ms\n",
                closing[2],
                closing.last());
    return 0;
}
