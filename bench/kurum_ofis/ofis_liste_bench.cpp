// A record page of 3,000 rows: the reply applied and its list painted in one
// frame (from the start of the pass that puts the rows in to the end of the
// pass that paints them, at most 16 ms) on a first load and on a reload
// that changes every tenth row; the reload keeps the scroll place; then the
// 3,000 cards scrolled frame by frame (no frame over 16 ms). The run exits
// with 1 and says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./ofis_liste_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/views/pages/kurum_arac_view.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kSatir = 3000;
constexpr double kKare = 16;

// The model's changes and the list's paints after the first of them.
class Izleyici : public QObject
{
public:
    bool degisti = false;
    int boyama = 0;
    explicit Izleyici(QListView *list)
        : m_list(list)
    {
        QAbstractItemModel *m = list->model();
        const auto isaretle = [this] { degisti = true; };
        connect(m, &QAbstractItemModel::rowsInserted, this, isaretle);
        connect(m, &QAbstractItemModel::rowsRemoved, this, isaretle);
        connect(m, &QAbstractItemModel::dataChanged, this, isaretle);
        connect(m, &QAbstractItemModel::layoutChanged, this, isaretle);
        connect(m, &QAbstractItemModel::modelReset, this, isaretle);
        list->viewport()->installEventFilter(this);
    }
    ~Izleyici() override { m_list->viewport()->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (degisti && event->type() == QEvent::Paint)
            ++boyama;
        return false;
    }

private:
    QListView *m_list;
};

// Milliseconds from the start of the pass that changed the list to the end
// of the pass that painted it, and how many passes that took (1: one frame).
struct Kare
{
    double ms = -1;
    int gecis = 0;
};

Kare uygulaVeBoya(QListView *list, const std::function<void()> &baslat)
{
    Izleyici iz(list);
    baslat();
    Kare out;
    QElapsedTimer t;
    t.start();
    double basla = -1;
    while (t.elapsed() < 10000) {
        const double once = double(t.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        const double sonra = double(t.nsecsElapsed()) / 1e6;
        if (basla < 0 && iz.degisti)
            basla = once;
        if (basla >= 0) {
            ++out.gecis;
            if (iz.boyama > 0 && list->model()->rowCount() == kSatir) {
                out.ms = sonra - basla;
                break;
            }
        } else if (sonra - once < 0.1) {
            QThread::usleep(100);
        }
    }
    return out;
}

QListView *listesi(QWidget &page)
{
    return page.findChild<QListView *>(QStringLiteral("kartListesi"));
}

bool rapor(const char *ne, const std::vector<Kare> &kareler)
{
    std::vector<double> ms;
    int enCok = 0;
    for (const Kare &k : kareler) {
        ms.push_back(k.ms < 0 ? 1e9 : k.ms);
        enCok = std::max(enCok, k.gecis);
    }
    const bool ok = reportFrames(ne, ms, kKare);
    std::printf("  (at most %d pass%s from the rows put in to the painted list)\n", enCok, enCok == 1 ? "" : "es");
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "ofis_liste_bench"))
        return 2;
    // Made once: the service answers in this thread, and its own work is no frame of the page.
    Json ikinci = OfisBench::araclar(kSatir, nullptr);
    for (std::size_t i = 0; i < ikinci.size(); i += 10)
        ikinci[i]["km"] = 999999;
    const FakeService::Reply cevaplar[2]
        = {FakeService::json(Json{{"success", true}, {"data", OfisBench::araclar(kSatir, nullptr)}}),
           FakeService::json(Json{{"success", true}, {"data", ikinci}})};
    int hangisi = 0;
    service.respond(QStringLiteral("kurum/kurum/kurum_arac.php"), [&](const FakeService::Request &r) {
        if (r.queryValue(QStringLiteral("action")) == u"istatistik")
            return FakeService::json(
                Json{{"success", true},
                     {"genel", {{"toplam", kSatir}, {"aktif", 750}, {"bakim_gerekli", 750}}}});
        return cevaplar[hangisi];
    });
    OfisBench::kurumGir();

    bool ok = true;
    // First loads: each page its own, the list made with its first reply.
    std::vector<Kare> ilk;
    for (int i = 0; i < 5; ++i) {
        hangisi = 0;
        auto page = std::make_unique<KurumAracView>();
        page->resize(1280, 900);
        page->show();
        QListView *list = listesi(*page);
        if (!list) {
            std::fprintf(stderr, "ofis_liste_bench: the vehicle page has no card list\n");
            return 2;
        }
        ilk.push_back(uygulaVeBoya(list, [] {}));
        settle(100);
    }
    ok &= rapor("3,000 rows: first reply applied to the painted list", ilk);

    KurumAracView page;
    page.resize(1280, 900);
    page.show();
    QListView *list = listesi(page);
    uygulaVeBoya(list, [] {});
    settle(300);
    auto *yenile = page.findChild<QAbstractButton *>(QStringLiteral("yenileDugmesi"));
    QScrollBar *bar = list->verticalScrollBar();
    std::vector<Kare> yeniden;
    bool yerinde = true;
    for (int i = 0; i < 6; ++i) {
        bar->setValue(bar->maximum() / 2 + i * 500);
        settle(50);
        const int yer = bar->value();
        const QModelIndex ust = list->indexAt({10, 10});
        hangisi = 1 - hangisi;
        yeniden.push_back(uygulaVeBoya(list, [yenile] { yenile->click(); }));
        settle(100);
        if (bar->value() != yer || list->indexAt({10, 10}).row() != ust.row()) {
            std::printf("reload %d moved the list: %d -> %d px, row %d -> %d\n", i, yer, bar->value(),
                        ust.row(), list->indexAt({10, 10}).row());
            yerinde = false;
        }
    }
    ok &= rapor("3,000 rows: reload applied to the painted list", yeniden);
    std::printf("%-58s %s\n", "3,000 rows: the reload keeps the scroll place", yerinde ? "ok" : "MOVED");
    ok &= yerinde;

    settle(200);
    const std::vector<double> frames = OfisBench::kaydir(*list);
    ok &= reportFrames("3,000 rows: scroll frames (120 px steps)", frames, kKare);

    if (!ok)
        std::printf("FAILED: a figure above is over its limit\n");
    Di::instance().reset();
    return ok ? 0 : 1;
}
