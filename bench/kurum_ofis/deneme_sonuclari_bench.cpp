// The trial-exam results page under load: 40 exams and one exam of 1,000
// results. Measured: the results reply applied, sorted and painted; the
// results pane scrolled frame by frame; a sort change and a search
// keystroke to the next paint; and the page pushed with those rows loaded
// against an empty one (at most 3 times). Frames may take at most 16 ms;
// the run exits with 1 and says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./deneme_sonuclari_bench
#include "../support/measure.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sonuclari_view.h"
#include "modules/kurum/views/ofis/ofis_iki_panel.h"
#include "modules/kurum/views/ofis/ofis_kart_listesi.h"
#include "modules/kurum/views/ofis/ofis_siralama.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kSonuc = 1000;
constexpr int kSinav = 40;
constexpr double kKare = 16;

Json sinavlar()
{
    Json a = Json::array();
    for (int i = 1; i <= kSinav; ++i)
        a.push_back(Json{{"id", i},
                         {"sinav_adi", QStringLiteral("TYT Deneme %1").arg(i).toStdString()},
                         {"toplam_katilimci", i == 1 ? kSonuc : 30},
                         {"puan_turu", "TYT"},
                         {"pdf_dosya", "deneme.pdf"}});
    return a;
}

Json sonuclar()
{
    static const char *adlar[] = {"Ömer", "Şule", "İrem", "Can", "Ela", "Mert", "Zeynep", "Ahmet"};
    Json a = Json::array();
    for (int i = 1; i <= kSonuc; ++i)
        a.push_back(Json{{"id", i},
                         {"ogrenci_id", i},
                         {"ad_soyad", QStringLiteral("%1 Öğrenci %2").arg(QString::fromUtf8(adlar[i % 8])).arg(i).toStdString()},
                         {"sinif", QStringLiteral("%1").arg(9 + i % 4).toStdString()},
                         {"sube", QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 5)).toStdString()},
                         {"puan", 200.0 + (i * 37 % 300)},
                         {"toplam_net", 20.0 + (i * 13 % 90)},
                         {"tyt_turkce_net", 10.0 + i % 30},
                         {"tyt_turkce_dogru", 12 + i % 28},
                         {"tyt_turkce_yanlis", i % 6},
                         {"tyt_mat_net", 5.5 + i % 30},
                         {"tyt_fen_net", i % 20},
                         {"tyt_sosyal_net", 3 + i % 17},
                         {"siralama_sinif", 1 + i % 40},
                         {"siralama_kurum", i}});
    return a;
}


double it(int genislik)
{
    QElapsedTimer t;
    t.start();
    KurumDenemeSonuclariView page;
    page.resize(genislik, 900);
    page.show();
    QCoreApplication::processEvents();
    page.repaint();
    return double(t.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "deneme_sonuclari_bench"))
        return 2;
    const QByteArray liste = json::dump(Json{{"success", true}, {"data", sinavlar()}});
    const QByteArray sonuc
        = json::dump(Json{{"success", true}, {"sinav", sinavlar()[0]}, {"data", sonuclar()}});
    service.setResponder([liste, sonuc](const FakeService::Request &r) {
        const bool sonuclarMi = r.queryValue(QStringLiteral("action")) == u"sonuclar";
        return FakeService::Reply{200, {{"Content-Type", "application/json"}}, sonuclarMi ? sonuc : liste};
    });
    OfisBench::kurumGir();
    bool ok = true;

    auto c = KurumDenemeSinavController::bul();
    settle(300);
    // An empty page pushed, the figure the loaded one is held to.
    c->sonuclar = KurumOfisController::Rows();
    std::vector<double> bos;
    for (int i = 0; i < 5; ++i)
        bos.push_back(it(1400));
    {
        KurumDenemeSonuclariView page;
        page.resize(1400, 900);
        page.show();
        settle(300);
        const auto bitti = [&] { return c->sonuclar().size() == kSonuc; };
        Guarded::start([](std::shared_ptr<KurumDenemeSinavController> k) -> QCoro::Task<> {
            co_await k->loadSonuclar(1);
        }(c));
        const OfisBench::Turlar t = OfisBench::turlar(bitti, 10000, 300);
        std::printf("%-62s longest pass %8.2f ms  done after %8.2f ms\n", "1,000 results: reply applied, sorted, painted",
                    t.enUzun, t.sure);
        settle(200);
        QScrollArea *pane = page.paneller()->ikinciKaydirma();
        std::vector<double> kareler;
        QScrollBar *bar = pane->verticalScrollBar();
        for (int step = 0; step < 4000 && bar->value() < bar->maximum(); ++step) {
            QElapsedTimer s;
            s.start();
            bar->setValue(bar->value() + 120);
            QCoreApplication::processEvents();
            pane->viewport()->repaint();
            kareler.push_back(double(s.nsecsElapsed()) / 1e6);
        }
        ok &= reportFrames("1,000 results: results pane scrolled (120 px steps)", kareler, kKare);
        bar->setValue(0);
        std::vector<double> siralama;
        for (const QString &k : DenemeSinavTabani::siralamaAnahtarlari())
            siralama.push_back(OfisBench::boyanana(page, [&] { page.siralama()->cip(k)->click(); }));
        ok &= reportFrames("1,000 results: a sort chip to the next paint", siralama, kKare);
        std::vector<double> arama;
        const QString yazi = QStringLiteral("öğrenci 12");
        for (int i = 1; i <= yazi.size(); ++i)
            arama.push_back(OfisBench::boyanana(page, [&] { Q_EMIT page.aramaAlani()->ara(yazi.left(i)); }));
        ok &= reportFrames("1,000 results: a search keystroke to the next paint", arama, kKare);
        Q_EMIT page.aramaAlani()->ara(QString());
    }
    std::vector<double> dolu;
    for (int i = 0; i < 5; ++i)
        dolu.push_back(it(1400));
    std::sort(bos.begin(), bos.end());
    std::sort(dolu.begin(), dolu.end());
    const double oran = dolu[2] / std::max(0.01, bos[2]);
    std::printf("%-62s empty %8.2f ms  loaded %8.2f ms  (x%.2f, limit x3) %s\n",
                "page pushed with 40 exams and 1,000 results", bos[2], dolu[2], oran, oran <= 3 ? "ok" : "SLOW");
    ok &= oran <= 3;
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    Di::instance().reset();
    return ok ? 0 : 1;
}
