// The counsellor directory with 2,000 counsellors: typing a search (each key,
// the debounced request, the reply of 2,000 records read and shown), applying
// a filter and scrolling, each step measured with its paint. Run by hand:
// QT_QPA_PLATFORM=offscreen ./danismanlar_bench
#include "../support/measure.h"
#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/ortak/controllers/danisman_profile_controller.h"
#include "modules/ortak/views/danisman/danismanlar/danismanlar_view.h"
#include "modules/ortak/views/danisman/filtre_sheet.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "support/fake_service.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kCounsellors = 2000;

Json counsellors(const QString &term)
{
    static const char *areas[] = {"Klinik Psikoloji",
                                  "Aile Danışmanlığı",
                                  "Kariyer Danışmanlığı",
                                  "Çocuk Psikolojisi",
                                  "Eğitim Psikolojisi",
                                  "Sınav Kaygısı"};
    static const char *cities[] = {"İstanbul", "Ankara", "İzmir", "Bursa", "Antalya", "Konya"};
    Json list = Json::array();
    for (int i = 0; i < kCounsellors; ++i) {
        const std::string name
            = "Danışman " + std::to_string(i + 1) + (i % 3 ? " Ayşe" : " Mehmet");
        if (!term.isEmpty() && !QString::fromStdString(name).contains(term, Qt::CaseInsensitive)
            && i % 2)
            continue; // the service narrows the list a little with every term
        list.push_back(Json{{"id", i + 1},
                            {"ad_soyad", name},
                            {"email", "d" + std::to_string(i) + "@ornek.com"},
                            {"telefon", "5321112233"},
                            {"sehir", cities[i % 6]},
                            {"ilce", "Merkez"},
                            {"uzmanlik_alanlari", {areas[i % 6], areas[(i + 1) % 6]}},
                            {"rating", (i % 50) / 10.0},
                            {"seans_ucreti", 300 + (i % 10) * 50},
                            {"deneyim_yili", i % 25},
                            {"degerlendirme_sayisi", i % 40},
                            {"tamamlanan_seans", i % 300},
                            {"online_gorusme", i % 2},
                            {"yuzyuze_gorusme", (i / 2) % 2},
                            {"onay_durumu", i % 4 ? "onaylandi" : "beklemede"},
                            {"is_online", i % 5 == 0}});
    }
    return list;
}

// The longest time the event loop was held between two turns while `work` ran.
class FrameProbe : public QObject
{
public:
    FrameProbe()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            if (m_last >= 0)
                m_worst = std::max(m_worst, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_worst = 0;
        m_last = -1;
        m_clock.start();
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        return m_worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = -1;
    double m_worst = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    AppFonts::registerAll();
    UiAnimations::setEnabled(false);
    CacheTestSupport::resetBoxes();
    NvCache::init();
    FakeService service;
    service.start();
    service.respond(QStringLiteral("danisman/danismanlar.php"), [](const FakeService::Request &r) {
        return FakeService::json(
            Json{{"success", true}, {"data", counsellors(r.queryValue(QStringLiteral("arama")))}});
    });

    auto controller = DanismanProfileController::bul();
    DanismanlarView view;
    view.resize(1400, 900);
    view.show();
    QElapsedTimer wait;
    wait.start();
    while ((controller->isLoading() || controller->danismanlar->isEmpty())
           && wait.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    std::printf("directory: %d counsellors shown\n", view.shownCount());

    auto *box = view.findChild<QLineEdit *>(QStringLiteral("aramaKutusu"));
    FrameProbe probe;
    std::vector<double> keys;
    std::vector<double> loops;
    const QString words[]
        = {QStringLiteral("ayse"), QStringLiteral("mehmet"), QStringLiteral("man 1")};
    for (const QString &word : words) {
        box->clear();
        probe.start();
        for (const QChar c : word) {
            // One key: the edit, the debounce restart and the repaint.
            QElapsedTimer t;
            t.start();
            QTest::keyClick(box, c.toLatin1(), Qt::NoModifier, 0);
            view.repaint();
            keys.push_back(t.nsecsElapsed() / 1e6);
            settle(80); // typing speed: a key every 80 ms
        }
        // The debounced search, the reply of up to 2,000 records and the new list.
        wait.restart();
        while ((controller->isLoading() || controller->searchQuery() != box->text())
               && wait.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        settle(50);
        view.repaint();
        loops.push_back(probe.stop());
    }
    reportFrames("directory, 2000 counsellors: one key typed (with paint)", keys, 33);
    reportFrames("directory, 2000 counsellors: longest frame while typing", loops, 33);

    // Applying a counted filter: online only, ordered by rating.
    std::vector<double> filters;
    for (int round = 0; round < 5; ++round) {
        view.openFilterSheet();
        using B = DanismanlarView;
        view.filtreSheet()
            ->chip(B::gorusme, round % 2 ? QString() : QStringLiteral("online"))
            ->click();
        view.filtreSheet()->chip(B::siralama, QStringLiteral("puan"))->click();
        QElapsedTimer t;
        t.start();
        view.applyFilters();
        view.repaint();
        filters.push_back(t.nsecsElapsed() / 1e6);
        view.filtreSheet()->close();
        settle(20);
    }
    reportFrames("directory, 2000 counsellors: filter applied (with paint)", filters, 33);

    // Scrolling the list.
    QScrollBar *bar = view.list()->verticalScrollBar();
    std::vector<double> frames;
    for (int step = 0; step < 300; ++step) {
        bar->setValue(bar->value() + 120);
        QElapsedTimer t;
        t.start();
        view.list()->viewport()->repaint();
        frames.push_back(t.nsecsElapsed() / 1e6);
    }
    reportFrames("directory, 2000 counsellors: scroll frame", frames, 33);
    view.hide();
    Di::instance().reset();
    KvBox::closeAll();
    return 0;
}
