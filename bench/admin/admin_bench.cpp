// The admin console's long lists: 5,000 users, 1,000 counsellors and 500
// expertise applications. For each, a new reply applied to the list and
// painted, and scrolling it frame by frame. Run by hand:
// QT_QPA_PLATFORM=offscreen ./admin_bench
// The counsellors' and applications' cards are held to the back-office kit's:
// on a shared machine, run both on one core in the same run, five times, and
// compare the scroll medians:
// for i in 1 2 3 4 5; do taskset -c 6 ./admin_bench; taskset -c 6 ./ofis_kit_bench; done
#include "../support/measure.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/admin/controllers/admin_dashboard_controller.h"
#include "modules/admin/views/pages/danisman_yonetim_view.h"
#include "modules/admin/views/pages/kullanici_listesi_view.h"
#include "modules/admin/views/pages/uzmanlik_onay_view.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
using Rows = QList<Json>;

// The prefix keeps the two lists of a run apart: row 7 is "A Kişi 7" in one and "B Kişi 7" in the
// other, under the same id.
QString name(const char *prefix, int i)
{
    return QStringLiteral("%1 Kişi %2").arg(QLatin1String(prefix)).arg(i);
}

// The rows vary by position, so the cards do not all look alike: every third user is inactive and
// the odd ids are online.
Rows users(int count, const char *prefix)
{
    Rows rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(Json{{"id", i},
                         {"ad_soyad", name(prefix, i).toStdString()},
                         {"telefon", "5051112233"},
                         {"email", "kullanici@nuvela.com.tr"},
                         {"foto_url", ""},
                         {"aktif", i % 3 ? 1 : 0},
                         {"is_online", i % 2}});
    return rows;
}

// The approval state cycles with i % 3, so ids 1, 2 and 3 are "onaylandi", "reddedildi" and
// "beklemede". Odd ids carry a document link and even ones an empty text.
Rows counsellors(int count, const char *prefix)
{
    static const char *states[] = {"beklemede", "onaylandi", "reddedildi"};
    Rows rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(Json{{"id", i},
                         {"ad_soyad", name(prefix, i).toStdString()},
                         {"telefon", "5321110006"},
                         {"email", "danisman@nuvela.com.tr"},
                         {"sehir", "İstanbul"},
                         {"ilce", "Kadıköy"},
                         {"onay_durumu", states[i % 3]},
                         {"adli_sicil_kaydi", i % 2 ? "https://x/a.pdf" : ""},
                         {"hakkinda", "Aile danışmanı"}});
    return rows;
}

Rows applications(int count, const char *prefix)
{
    Rows rows;
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.append(Json{{"id", i},
                         {"danisman_adi", name(prefix, i).toStdString()},
                         {"uzmanlik_adi", "Aile Danışmanlığı"},
                         {"created_at", "2026-01-04"},
                         {"sertifika_url", i % 2 ? "https://x/s.pdf" : ""}});
    return rows;
}

// The page's scroller with the longest range: the list once it is filled.
QAbstractScrollArea *scroller(QWidget *page)
{
    // The search covers nested children too. Ranges are known only after layout, so run() calls
    // this once the filled list has been processed; before that the longest range may belong to
    // another area. On a tie the first one found stays.
    QAbstractScrollArea *best = nullptr;
    for (QAbstractScrollArea *a : page->findChildren<QAbstractScrollArea *>()) {
        if (!best || a->verticalScrollBar()->maximum() > best->verticalScrollBar()->maximum())
            best = a;
    }
    return best;
}

// Measures one page in three parts: replacing its list, scrolling in small steps, and paging from
// the top. target is the controller's list behind the page, so assigning to it stands for a reply
// that has arrived.
void run(const QString &what, QWidget *page, Rx<Rows> &target, const Rows &all, const Rows &other)
{
    page->resize(1280, 900);
    page->show();
    // The events of the first showing are worked off here, so they do not count in the first
    // measured reply.
    QCoreApplication::processEvents();
    bool flip = false;
    // Held in a variable because measure() gets a bare pointer into it, which must stay valid
    // during the call.
    const QByteArray reply = (what + QStringLiteral(": a reply applied and painted")).toUtf8();
    measure(
        reply.constData(),
        9,
        [&] {
            // Two lists of different length and content take turns, so each assignment is a real
            // change. The first one is all, as flip starts false.
            target = flip ? other : all;
            flip = !flip;
            // Queued work and layout belong to the measured time. repaint() then paints at once,
            // where update() would only ask for a later paint.
            QCoreApplication::processEvents();
            page->repaint();
        },
        16);

    // The measured runs may have ended on either list, so the full one is set again before the
    // scroller is looked up.
    target = all;
    QCoreApplication::processEvents();
    QAbstractScrollArea *area = scroller(page);
    std::vector<double> frames;
    QScrollBar *bar = area->verticalScrollBar();
    // Ends at the bottom or after 400 steps, which is at most 400 * 120 = 48,000 px, so a very
    // long list is scrolled only in part.
    for (int step = 0; step < 400 && bar->value() < bar->maximum(); ++step) {
        QElapsedTimer t;
        t.start();
        // The clock covers the move, the events it causes and the painting of the viewport,
        // together one frame.
        bar->setValue(bar->value() + 120);
        QCoreApplication::processEvents();
        area->viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE") && frames.back() > 16)
            std::printf("  scroll step %3d: %6.2f ms\n", step, frames.back());
    }
    const QByteArray scroll = (what + QStringLiteral(": scroll frames (120 px steps)")).toUtf8();
    reportFrames(scroll.constData(), frames, 16);
    std::printf("  %d of %d frames over 16 ms\n",
                int(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16; })),
                int(frames.size()));

    // A page down at a time from the top, the list laid out: each frame
    // shows a screen of cards not drawn before.
    std::vector<double> pages;
    // The jump back to the top is processed before the first clock starts, so it is not part of
    // any page.
    bar->setValue(0);
    QCoreApplication::processEvents();
    for (int step = 0; step < 60 && bar->value() < bar->maximum(); ++step) {
        QElapsedTimer t;
        t.start();
        // A step of one viewport height leaves no overlap with the screen before. The scroll bar
        // stops at its maximum, so the last step may be shorter.
        bar->setValue(bar->value() + area->viewport()->height());
        QCoreApplication::processEvents();
        area->viewport()->repaint();
        pages.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const QByteArray paged = (what + QStringLiteral(": a page down, new cards")).toUtf8();
    reportFrames(paged.constData(), pages, 16);
}
} // namespace

int main(int argc, char **argv)
{
    // Sends the standard paths to test locations, and so has to come before code that may look up
    // a settings or data folder.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    // Set before any page is built, so it holds for all three runs.
    UiAnimations::setEnabled(false);
    auto ctrl = AdminDashboardController::bul();
    {
        // Each page has its own block and is destroyed before the next one is made. Only one page
        // is alive during a measurement, and none is left when the controller is released.
        KullaniciListesiView page;
        run(QStringLiteral("5,000 users"),
            &page,
            ctrl->kullanicilar,
            users(5000, "A"),
            users(1200, "B"));
    }
    {
        DanismanYonetimView page;
        run(QStringLiteral("1,000 counsellors"),
            &page,
            ctrl->tumDanismanlar,
            counsellors(1000, "A"),
            counsellors(300, "B"));
    }
    {
        UzmanlikOnayView page;
        run(QStringLiteral("500 expertise applications"),
            &page,
            ctrl->bekleyenUzmanliklar,
            applications(500, "A"),
            applications(150, "B"));
    }
    // This function's own hold on the controller is given up before the container is reset, so the
    // pointer does not outlive that reset.
    ctrl.reset();
    Di::instance().reset();
    return 0;
}
