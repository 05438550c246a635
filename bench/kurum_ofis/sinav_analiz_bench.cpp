// The exam analysis page under load: 3,000 successful students and 100
// trend rows. Measured: the four replies applied and painted (the longest
// event-loop pass while they land), the successful list scrolled frame by
// frame, and a reload with the trend tab shown replacing the chart's data
// (the chart itself kept). Frames may take at most 16 ms; the run exits
// with 1 and says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./sinav_analiz_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/views/ofis/ofis_grafik.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/pages/kurum_sinav_analiz_view.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTabBar>

#include <cstdio>

namespace {
// Sets both the size of the reply and the row count that main waits for, so the two stay equal.
// The text of the printed figures spells out 3,000 and 100 and does not follow these constants.
constexpr int kBasarili = 3000;
constexpr int kTrend = 100;
constexpr double kKare = 16;

// Builds the JSON body for one action. An action with no branch here still yields success with an
// empty data array.
QByteArray cevap(const QString &action)
{
    Json data = Json::array();
    // The summary returns early because its parts sit beside success in the reply, not under data.
    // Its counts agree with kBasarili: 4 grades of 750 and 6 bands of 500 both make 3,000.
    if (action == u"genel_analiz") {
        Json siniflar = Json::array();
        for (int i = 9; i <= 12; ++i)
            siniflar.push_back(Json{{"sinif", std::to_string(i)}, {"ogrenci_sayisi", 750}, {"ort_net", 40.0 + i * 3}});
        Json dagilim = Json::array();
        for (const char *a : {"0-20", "20-40", "40-60", "60-80", "80-100", "100+"})
            dagilim.push_back(Json{{"aralik", a}, {"sayi", 500}});
        return json::dump(Json{{"success", true},
                               {"genel", Json{{"katilimci_sayisi", kBasarili}, {"ort_net", 61.5}, {"max_net", 112.0},
                                              {"min_net", 4.25}, {"ort_turkce", 28.0}, {"ort_mat", 22.5},
                                              {"ort_fen", 11.0}, {"ort_sosyal", 13.75}}},
                               {"sinif_ortalamalari", siniflar},
                               {"net_dagilim", dagilim},
                               {"sinav", Json{{"id", 1}, {"sinav_adi", "TYT Deneme 1"}}}});
    }
    if (action == u"basarili_ogrenciler" || action == u"riskli_ogrenciler") {
        // Both lists share one row formula and differ only in length. toplam_net falls from 109.97
        // at i = 1 to 20.0 at i = 3000, and sinif cycles through 9 to 12 (i = 4 gives 9).
        const int n = action == u"basarili_ogrenciler" ? kBasarili : 200;
        for (int i = 1; i <= n; ++i)
            data.push_back(Json{{"id", i},
                                {"ad_soyad", QStringLiteral("Öğrenci %1 Şahin").arg(i).toStdString()},
                                {"sinif", std::to_string(9 + i % 4)},
                                {"toplam_net", 110.0 - i * 0.03},
                                {"ortalama", 30.0 + i % 20},
                                {"turkce_net", 30 + i % 10},
                                {"matematik_net", 25 + i % 15},
                                {"puan", 480.0 - i * 0.1}});
    } else if (action == u"trend_analiz") {
        // ort_net jumps about between 40 and 79 instead of rising evenly: i = 5 gives 40 + 35 =
        // 75, i = 6 gives 40 + 2 = 42.
        for (int i = 1; i <= kTrend; ++i)
            data.push_back(Json{{"sinav_adi", QStringLiteral("TYT Deneme %1").arg(i).toStdString()},
                                {"sinav_tarihi", "2026-11-02"},
                                {"katilimci", 3000},
                                {"ort_net", 40.0 + (i * 7 % 40)}});
    }
    return json::dump(Json{{"success", true}, {"data", data}});
}

// Selects the first tab whose text begins with baslik, so anything after that prefix is ignored.
// Returns false when there is no tab bar or no tab matches.
bool sekmeyeGec(QWidget &page, const QString &baslik)
{
    auto *tabs = page.findChild<QTabBar *>(QStringLiteral("sekmeler"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->tabText(i).startsWith(baslik)) {
            tabs->setCurrentIndex(i);
            settle(200);
            return true;
        }
    }
    return false;
}

OfisKartListesi *gorunenListe(QWidget &page)
{
    // isVisibleTo asks about hidden widgets between the list and the page, so a list on a tab page
    // that is not current is passed over.
    for (auto *l : page.findChildren<OfisKartListesi *>())
        if (l->isVisibleTo(&page))
            return l;
    return nullptr;
}
} // namespace

int main(int argc, char **argv)
{
    // Set before anything asks for a standard path, so that those paths resolve to Qt's test
    // locations and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    // Exit code 2 means the setup failed, apart from 1 for a failed measurement.
    if (!OfisBench::hazirla(service, "sinav_analiz_bench"))
        return 2;
    // The bodies are built once, ahead of the timings, so that serialising 3,000 rows does not
    // count in the measured passes.
    QHash<QString, QByteArray> cevaplar;
    for (const char *a : {"genel_analiz", "basarili_ogrenciler", "riskli_ogrenciler", "trend_analiz"})
        cevaplar.insert(QString::fromLatin1(a), cevap(QString::fromLatin1(a)));
    // The map is captured by value, so the responder does not depend on the local. Only the action
    // parameter picks the reply; one outside the four gets status 200 with an empty body.
    service.setResponder([cevaplar](const FakeService::Request &r) {
        return FakeService::Reply{200, {{"Content-Type", "application/json"}},
                                  cevaplar.value(r.queryValue(QStringLiteral("action")))};
    });
    OfisBench::kurumGir();
    bool ok = true;
    {
        // The inner block destroys the page before Di is reset below.
        KurumSinavAnalizView page;
        page.resize(1400, 900);
        page.show();
        // The row count is checked as well as the loading flag, so an idle controller without its
        // rows does not count as done.
        const auto bitti = [&] { return !page.controller()->yukleniyor() && page.controller()->liste(QStringLiteral("basarili"))().size() == kBasarili; };
        const OfisBench::Turlar t = OfisBench::turlar(bitti, 20000, 300);
        std::printf("%-62s longest pass %8.2f ms  done after %8.2f ms %s\n",
                    "four replies (3,000 + 100 rows): applied, painted", t.enUzun, t.sure,
                    t.enUzun <= kKare ? "ok" : "SLOW");
        // A negative sure means the rows were not in within 20 seconds, which fails the run
        // however short the passes were.
        ok &= t.sure >= 0 && t.enUzun <= kKare;

        sekmeyeGec(page, QStringLiteral("Başarılı"));
        // Looked up after the tab switch, since the choice depends on which tab is current.
        OfisKartListesi *liste = gorunenListe(page);
        if (!liste) {
            std::printf("FAILED: no list on the successful tab\n");
            return 1;
        }
        ok &= reportFrames("3,000 successful students scrolled (120 px steps)", OfisBench::kaydir(*liste), kKare);

        sekmeyeGec(page, QStringLiteral("Trend"));
        // The first chart found is only a fallback; the loop replaces it with one visible on the
        // current tab.
        OfisGrafik *grafik = page.findChild<OfisGrafik *>();
        for (OfisGrafik *g : page.findChildren<OfisGrafik *>())
            if (g->isVisibleTo(&page))
                grafik = g;
        // Remembered before the reload, to compare the object's identity afterwards.
        QObject *chart = grafik ? grafik->chart() : nullptr;
        // Started without waiting here, so that the reload's work runs in the event-loop passes
        // that turlar times next.
        Guarded::start(page.controller()->yukle(true));
        const OfisBench::Turlar y = OfisBench::turlar([&] { return !page.controller()->yukleniyor(); }, 20000, 300);
        const bool ayni = grafik && grafik->chart() == chart;
        std::printf("%-62s longest pass %8.2f ms  chart kept: %s %s\n", "reload on the trend tab (100 points)",
                    y.enUzun, ayni ? "yes" : "no", y.enUzun <= kKare ? "ok" : "SLOW");
        ok &= ayni && y.enUzun <= kKare;
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    Di::instance().reset();
    return ok ? 0 : 1;
}
