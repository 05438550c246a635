// The back-office pages inside the institution home: each selected in the
// home (1400 px) to its first painted frame, against an empty page put in
// the same place, with the scenario service answering its few rows. A page
// may take at most three times the empty page (medians); the run exits
// with 1 and says which pages did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON): QT_QPA_PLATFORM=offscreen ./ofis_home_bench
// (BENCH_VERBOSE=1 prints every visit; BENCH_PAGES=20,43 times only those
// indices, for a profiler; BENCH_PROFILE_LATER=1 under callgrind counts only
// the rounds after the first; NUVELA_SCREENSHOTS=<dir> saves the pages at 500,
// 900 and 1400 px). The memory held and its peak after each round of
// visits must not grow after the second round by more than 5% (4 MB at
// least): a page left behind, or a reply kept, would.
// With --all: every page of the home in index order, three rounds; each
// page's first visit must paint within one frame (16 ms) and 5 times the
// empty page (median); a page not painted within 5 s is named so.
#include "../support/home_shots.h"
#include "../support/measure.h"
#include "../support/route_timing.h"
#include "ofis_bench_ortak.h"
#include "ofis_senaryo.h"
#include "bootstrap.h"
#include "caches/cache_test_support.h"
#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "routes/app_pages.h"
#include "services/cache_service.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "support/fake_service.h"
#include "support/scenario_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/shell_navigator.h"

#include <QApplication>
#include <QCoroTask>
#include <QStandardPaths>

#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif
#include <vector>

namespace {
// The home's indices of the pages on the back-office kit.
const QList<int> kOfisSayfalari{20, 21, 22, 23, 25, 27, 36, 37, 43, 49, 52, 56};
// Another page (Bakım, itself on the kit), shown between the timings so
// that the index changes.
constexpr int kSonraki = 44;
constexpr int kTurlar = 9;
constexpr double kKat = 3;
constexpr double kBuyume = 0.05;
constexpr double kBuyumeMb = 4;
constexpr int kTumTurlar = 3;
constexpr double kKare = 16;
constexpr double kTumKat = 5;
constexpr double kBoyamaSiniri = 5000;

// The indices of BENCH_PAGES among `sayfalar`, else all of them.
QList<int> secilenSayfalar(const QList<int> &sayfalar)
{
    QList<int> out;
    for (const QString &part : qEnvironmentVariable("BENCH_PAGES").split(u',', Qt::SkipEmptyParts)) {
        if (sayfalar.contains(part.toInt()))
            out.append(part.toInt());
    }
    return out.isEmpty() ? sayfalar : out;
}

// Every page's first visit against the empty page; true when each is within
// a frame and kTumKat empty pages.
bool tumSayfalariBildir(const std::vector<PageFrames> &sayfalar, double bosMedyan)
{
    const double sinir = std::min(kKare, kTumKat * bosMedyan);
    std::printf("every page of the home, first visit to its first paint (limit %.0f ms and "
                "%.0f x %.2f ms = %.2f ms):\n",
                kKare,
                kTumKat,
                bosMedyan,
                sinir);
    bool ok = true;
    for (const PageFrames &p : sayfalar) {
        const double ilk = p.visits.front();
        std::vector<double> later;
        for (auto it = p.visits.begin() + 1; it != p.visits.end(); ++it) {
            if (*it >= 0)
                later.push_back(*it);
        }
        const bool within = ilk >= 0 && ilk <= sinir;
        ok = ok && within;
        if (ilk < 0) {
            std::printf("  %s first: no paint within %.0f ms  NOT PAINTED\n",
                        p.title.leftJustified(22).toUtf8().constData(),
                        kBoyamaSiniri);
            continue;
        }
        std::printf("  %s first %7.2f ms  x%5.1f  later median %7.2f ms  %s\n",
                    p.title.leftJustified(22).toUtf8().constData(),
                    ilk,
                    ilk / std::max(bosMedyan, 0.01),
                    later.empty() ? -1.0 : median(later),
                    within ? "ok" : "SLOW");
    }
    return ok;
}

int hata(const char *neden)
{
    std::fprintf(stderr, "ofis_home_bench: %s\n", neden);
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const bool tumu = app.arguments().contains(QStringLiteral("--all"));
    FakeService service;
    ScenarioService scenario;
    if (const QString error = OfisBench::senaryoyaBagla(service, scenario); !error.isEmpty())
        return hata(qPrintable(error));
    AppNavigator navigator(AppPages::pages());
    if (!OfisBench::senaryoKurumuGir(navigator))
        return hata("the scenario institution did not sign in");
    auto auth = KurumAuthController::bul();

    bool ok = true;
    {
        KurumHomeView home;
        home.resize(1400, 900);
        home.show();
        settle(300); // the layout is built after the home's first frame
        ShellNavigator *nav = home.shell()->shellNavigator();
        if (!nav)
            return hata("the home has no wide layout at 1400 px");
        // An empty page where the pages go, the one before it deleted as a
        // page switch deletes it.
        const auto bosSayfa = [nav] {
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("bosSayfa"));
            delete nav->swapRootChild(page);
            return page;
        };
        std::vector<double> bos;
        std::vector<PageFrames> sayfalar;
        QList<int> hepsi;
        for (const HomePage &page : home.shell()->pages().pages())
            hepsi.append(page.index);
        const QList<int> indices = secilenSayfalar(tumu ? hepsi : kOfisSayfalari);
        std::vector<OfisBench::Bellek> bellekler;
        for (int tur = 0; tur < (tumu ? kTumTurlar : kTurlar); ++tur) {
            for (int index : indices) {
                // Untimed: another page, so that the index changes below,
                // then the empty page in its place.
                auth->changeTabDesktop(index == kSonraki ? kSonraki + 1 : kSonraki);
                bosSayfa();
                settle(30);
                bos.push_back(toFirstPaint(bosSayfa));
                settle(30);
                const double ms = toFirstPaint(
                    [&] {
                        auth->changeTabDesktop(index);
                        return home.shell()->currentPage();
                    },
                    tumu ? kBoyamaSiniri : 0);
                recordPage(sayfalar, home.shell()->pages().titleFor(index), ms);
                if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                    std::printf("  page %2d: %7.2f ms\n", index, ms);
                settle(150); // its replies land before the next timing
            }
            bellekler.push_back(OfisBench::bellek());
#ifdef CALLGRIND_ZERO_STATS
            if (tur == 0 && qEnvironmentVariableIsSet("BENCH_PROFILE_LATER"))
                CALLGRIND_ZERO_STATS;
#endif
        }
        const double bosMedyan = median(bos);
        if (tumu) {
            reportFrames("empty page inside the home to its first paint", bos, kKare);
            ok = tumSayfalariBildir(sayfalar, bosMedyan);
        } else {
            const double sinir = kKat * bosMedyan;
            reportFrames("empty page inside the home to its first paint", bos, sinir);
            std::printf("back-office page inside the home to its first paint (limit %.0f x %.2f ms "
                        "= %.2f ms, medians):\n",
                        kKat,
                        bosMedyan,
                        sinir);
            for (const PageFrames &p : sayfalar) {
                std::vector<double> later(p.visits.begin() + 1, p.visits.end());
                const double m = median(later);
                const double worst = *std::max_element(later.begin(), later.end());
                const bool within = m <= sinir;
                ok = ok && within;
                std::printf("  %-22s first %7.2f ms  median %7.2f  worst %7.2f ms  x%.1f %s\n",
                            p.title.toUtf8().constData(),
                            p.visits.front(),
                            m,
                            worst,
                            m / std::max(bosMedyan, 0.01),
                            within ? "ok" : "SLOW");
            }
            // From the second round on, each round visits what the one before did.
            std::printf("memory after each round of the %lld pages (held / peak, MB):", qlonglong(indices.size()));
            for (const OfisBench::Bellek &b : bellekler)
                std::printf(" %.0f/%.0f", b.simdi, b.tepe);
            std::printf("\n");
            if (bellekler.size() >= 3) {
                const OfisBench::Bellek &ikinci = bellekler[1];
                const OfisBench::Bellek &son = bellekler.back();
                const auto sinirMb = [](double mb) { return mb + std::max(kBuyumeMb, mb * kBuyume); };
                const bool sabit = son.simdi <= sinirMb(ikinci.simdi) && son.tepe <= sinirMb(ikinci.tepe);
                std::printf("%-58s %+.1f MB held, %+.1f MB peak (round 2 to %lld) %s\n",
                            "memory from the second round of visits to the last",
                            son.simdi - ikinci.simdi,
                            son.tepe - ikinci.tepe,
                            qlonglong(bellekler.size()),
                            sabit ? "ok" : "GROWS");
                ok = ok && sabit;
            }
        }
    }
    saveHomeShots([] { return new KurumHomeView; },
                  [&](int index) { auth->changeTabDesktop(index); },
                  kOfisSayfalari,
                  QStringLiteral("kurum_ofis"));
    if (!ok && tumu)
        std::printf("FAILED: a page's first visit takes more than a frame or %.0f times the "
                    "empty page, or it did not paint (above)\n",
                    kTumKat);
    else if (!ok)
        std::printf("FAILED: a back-office page takes more than %.0f times the empty page to its "
                    "first paint, or memory grows with the visits (above)\n",
                    kKat);
    Di::instance().reset();
    KvBox::closeAll(); // before the SQL driver goes at exit
    return ok ? 0 : 1;
}
