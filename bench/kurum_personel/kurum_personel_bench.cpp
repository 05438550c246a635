// 3,000 teacher accounts of one institution: the list's first paint from
// the cache, group, tag and search filters whose lists are cached (from the
// tap to the painted list, the frames on the way and after it), and
// scrolling frame by frame.
// The service address points at a closed local port, so only the cache
// answers. Run by hand: QT_QPA_PLATFORM=offscreen ./kurum_personel_bench
#include "../kurum_ofis/ofis_bench_ortak.h"
#include "../support/measure.h"

#include "core/di.h"
#include "core/json.h"
#include "core/navigation/ui_animations.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_personel_sayfalari.h"
#include "modules/kurum/views/kullanici_yonetimi/personel_list_model.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QThread>

namespace {
constexpr qint64 kKurum = 1;

// Every third teacher is in "Sözel", the others in "Fen Zümresi".
Json teachers(int count)
{
    static const char *branches[] = {"Matematik", "Fizik", "Türkçe", "Tarih", "Kimya"};
    static const char *tags[] = {"iyi", "takipte", "riskli", "yeni", "zumre_baskani"};
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i)
        rows.push_back(Json{{"id", i},
                            {"ad_soyad", QStringLiteral("Öğretmen %1 Yılmaz").arg(i).toStdString()},
                            {"telefon", "05321234567"},
                            {"brans", branches[i % 5]},
                            {"okul_adi", "Bilgi Koleji"},
                            {"kademe", "lise"},
                            {"cinsiyet", i % 2 ? "kadin" : "erkek"},
                            {"sehir", "İstanbul"},
                            {"ilce", "Kadıköy"},
                            {"ogrenci_sayisi", 40 + i % 80},
                            {"deneyim_yili", i % 20},
                            {"grup_adi", i % 3 == 0 ? "Sözel" : "Fen Zümresi"},
                            {"etiket", tags[i % 5]},
                            {"is_online", i % 7 == 0},
                            {"updated_at", "2026-01-01 10:00:00"}});
    return rows;
}

// The rows the service answers for a filter: those of `all` that `keep` keeps.
Json subset(const Json &all, const std::function<bool(const Json &)> &keep)
{
    Json rows = Json::array();
    for (const Json &row : all) {
        if (keep(row))
            rows.push_back(row);
    }
    return rows;
}

// Paints of a widget, so that a frame is known to have shown the list.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A filter as the user makes it: the time from the tap until the list has
// been painted with the new rows, each pass of the event loop on the way as
// a frame (the tap's own with it); each later pass (the list's next
// batches, the service's answers) is a frame of its own until the list is
// laid out.
void filterFrames(KurumOgretmenlerView &page, KurumKullaniciController &c, const QString &rol)
{
    PaintCounter counter;
    page.list()->viewport()->installEventFilter(&counter);
    const auto chip = [&page](const char *name) {
        return page.findChild<QAbstractButton *>(QString::fromUtf8(name));
    };
    const std::vector<std::pair<int, std::function<void()>>> steps{
        {1000,
         [&] {
             chip("cip_grup_Sözel")->click();
         }},
        {3000,
         [&] {
             chip("cip_tumu")->click();
         }},
        {600,
         [&] {
             chip("cip_etiket_iyi")->click();
         }},
        {3000,
         [&] {
             chip("cip_tumu")->click();
         }},
        {-1,
         [&] {
             c.searchPersonel(rol, QStringLiteral("12"));
         }},
        {3000,
         [&] {
             chip("filtreTemizle")->click();
         }},
    };
    std::vector<double> first;
    std::vector<double> toPaint;
    std::vector<double> later;
    for (int round = 0; round < 3; ++round) {
        for (const auto &[rows, step] : steps) {
            const int before = counter.paints;
            QElapsedTimer t;
            t.start();
            QElapsedTimer pass;
            pass.start();
            step();
            const auto shown = [&] {
                return rows < 0 ? page.model()->rowCount() < 3000
                                : page.model()->rowCount() == rows;
            };
            bool tap = true;
            while ((counter.paints == before || !shown()) && t.elapsed() < 2000) {
                if (!tap)
                    pass.restart();
                QCoreApplication::processEvents();
                // A pass with nothing to do waits for a worker: no frame.
                if (const double ms = double(pass.nsecsElapsed()) / 1e6; tap || ms > 0.1)
                    toPaint.push_back(ms);
                else
                    QThread::usleep(100);
                tap = false;
            }
            first.push_back(double(t.nsecsElapsed()) / 1e6);
            if (!shown())
                std::printf("rows: %d, expected %d\n", page.model()->rowCount(), rows);
            QElapsedTimer idle;
            idle.start();
            while (idle.elapsed() < 150) {
                QElapsedTimer pass;
                pass.start();
                QCoreApplication::processEvents();
                // Passes with nothing to do are left out.
                if (const double ms = double(pass.nsecsElapsed()) / 1e6; ms > 0.1)
                    later.push_back(ms);
            }
        }
    }
    page.list()->viewport()->removeEventFilter(&counter);
    if (later.empty())
        later.push_back(0);
    reportFrames("3,000 teachers: tap on a filter to the painted list", first, 16);
    reportFrames("3,000 teachers: frames from a tap to the painted list", toPaint, 16);
    reportFrames("3,000 teachers: frames after a filter (layout, replies)", later, 16);
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("NUVELA_API_BASE_URL", "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    OfisBench::uygulamaHazirla();
    OfisBench::kurumGir();
    const QString rol = QStringLiteral("ogretmen");
    using C = KurumKullaniciController;
    const Json all = teachers(3000);
    const auto put = [&](const std::optional<QString> &grup,
                         const std::optional<QString> &etiket,
                         const QString &arama,
                         const Json &rows) {
        CacheService::putString(C::personelListKey(kKurum, rol, grup, etiket, arama),
                                json::dumpString(rows));
    };
    put({}, {}, {}, all);
    put(QStringLiteral("Sözel"), {}, {}, subset(all, [](const Json &r) {
            return r["grup_adi"] == "Sözel";
        }));
    put({}, QStringLiteral("iyi"), {}, subset(all, [](const Json &r) {
            return r["etiket"] == "iyi";
        }));
    put({}, {}, QStringLiteral("12"), subset(all, [](const Json &r) {
            return r["ad_soyad"].get<std::string>().find("12") != std::string::npos;
        }));
    CacheService::putString(
        QStringLiteral("personelGrup_%1_%2").arg(kKurum).arg(rol),
        json::dumpString(Json::array(
            {Json{{"grup_adi", "Fen Zümresi"}, {"uye_sayisi", 3000}},
             Json{{"grup_adi", "Sözel"}, {"uye_sayisi", 1000}, {"grup_renk", "mor"}}})));

    measure(
        "3,000 teachers: page built, cached rows shown, painted",
        7,
        [&] {
            KurumOgretmenlerView page;
            page.resize(1280, 900);
            page.show();
            // The queued cache-first loads; a long copy is decoded on a worker.
            QElapsedTimer wait;
            wait.start();
            do
                QCoreApplication::processEvents();
            while (page.model()->rowCount() != 3000 && wait.elapsed() < 2000);
            page.list()->viewport()->repaint();
            if (page.model()->rowCount() != 3000)
                std::printf("rows: %d\n", page.model()->rowCount());
        },
        100);

    KurumOgretmenlerView page;
    page.resize(1280, 900);
    page.show();
    settle(400);
    auto c = C::bul();
    filterFrames(page, *c, rol);
    // The last filter's rows land and the list's batched layout runs before
    // scrolling is timed, so a frame below is a scroll and nothing else.
    settle(300);

    QScrollBar *bar = page.list()->verticalScrollBar();
    std::vector<double> frames;
    for (int step = 0; step < 400 && bar->value() < bar->maximum(); ++step) {
        QElapsedTimer t;
        t.start();
        bar->setValue(bar->value() + 120);
        QCoreApplication::processEvents();
        page.list()->viewport()->repaint();
        frames.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("3,000 teachers: scroll frames (120 px steps)", frames, 16);
    std::vector<double> ticks;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        c->togglePersonelSecim(rol, 100 + i);
        QCoreApplication::processEvents();
        page.list()->viewport()->repaint();
        ticks.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    reportFrames("3,000 teachers: ticking a card, painted", ticks, 16);
    Di::instance().reset();
    return 0;
}
