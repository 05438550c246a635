// The trial-exam results page under load: 40 exams and one exam of 1,000
// results. Measured: the results reply applied, sorted and painted; the
// results pane scrolled frame by frame; a sort change and a search
// keystroke to the next paint; and the page pushed with those rows loaded
// against an empty one (at most 3 times); the same for the LGS results page. Frames may take at most 16 ms;
// the run exits with 1 and says which did not. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./deneme_sonuclari_bench
#include "../support/measure.h"
#include "deneme_bench_verisi.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "modules/kurum/controllers/kurum_lgs_deneme_sinav_controller.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sonuclari_view.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_lgs_deneme_sinav_view.h"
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

template <class Sayfa>
double it(int genislik)
{
    QElapsedTimer t;
    t.start();
    Sayfa page;
    page.resize(genislik, 900);
    page.show();
    QCoreApplication::processEvents();
    page.repaint();
    return double(t.nsecsElapsed()) / 1e6;
}

// One results page (`Sayfa` over `c`) measured: its reply, scrolling, each
// sort chip, a search typed, and the page pushed loaded against empty.
template <class Sayfa, class Kontrol>
bool olc(const char *ad, std::shared_ptr<Kontrol> c, const DenemeSonucDuzeni &duzen)
{
    bool ok = true;
    const auto baslik = [ad](const char *ne) { return QStringLiteral("%1: %2").arg(QString::fromLatin1(ad), QString::fromLatin1(ne)).toStdString(); };
    settle(300);
    // An empty page pushed, the figure the loaded one is held to.
    c->sonuclar = KurumOfisController::Rows();
    std::vector<double> bos;
    for (int i = 0; i < 5; ++i)
        bos.push_back(it<Sayfa>(1400));
    {
        Sayfa page;
        page.resize(1400, 900);
        page.show();
        settle(300);
        const auto bitti = [&] { return c->sonuclar().size() == kSonuc; };
        Guarded::start([](std::shared_ptr<Kontrol> k) -> QCoro::Task<> { co_await k->loadSonuclar(1); }(c));
        const OfisBench::Turlar t = OfisBench::turlar(bitti, 10000, 300);
        std::printf("%-62s longest pass %8.2f ms  done after %8.2f ms\n", baslik("reply applied, sorted, painted").c_str(),
                    t.enUzun, t.sure);
        settle(200);
        QScrollArea *pane = page.panelleri()->paneller()->ikinciKaydirma();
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
        ok &= reportFrames(baslik("results pane scrolled (120 px steps)").c_str(), kareler, kKare);
        bar->setValue(0);
        std::vector<double> siralama;
        // Each chip twice: the new key, then the direction turned.
        for (int tur = 0; tur < 2; ++tur)
            for (const Ofis::SiralamaAnahtari &k : duzen.siralama)
                siralama.push_back(OfisBench::boyanana(page, [&] { page.panelleri()->siralama()->cip(k.kod)->click(); }));
        ok &= reportFrames(baslik("a sort chip to the next paint").c_str(), siralama, kKare);
        std::vector<double> arama;
        const QString yazi = QStringLiteral("öğrenci 12");
        for (int i = 1; i <= yazi.size(); ++i)
            arama.push_back(OfisBench::boyanana(page, [&] { Q_EMIT page.panelleri()->aramaAlani()->ara(yazi.left(i)); }));
        ok &= reportFrames(baslik("a search keystroke to the next paint").c_str(), arama, kKare);
        Q_EMIT page.panelleri()->aramaAlani()->ara(QString());
    }
    std::vector<double> dolu;
    for (int i = 0; i < 5; ++i)
        dolu.push_back(it<Sayfa>(1400));
    std::sort(bos.begin(), bos.end());
    std::sort(dolu.begin(), dolu.end());
    const double oran = dolu[2] / std::max(0.01, bos[2]);
    std::printf("%-62s empty %8.2f ms  loaded %8.2f ms  (x%.2f, limit x3) %s\n",
                baslik("page pushed with 40 exams and 1,000 results").c_str(), bos[2], dolu[2], oran,
                oran <= 3 ? "ok" : "SLOW");
    ok &= oran <= 3;
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    FakeService service;
    if (!OfisBench::hazirla(service, "deneme_sonuclari_bench"))
        return 2;
    const Json sinavlar = DenemeBench::sinavlar(kSinav, kSonuc);
    const QByteArray liste = json::dump(Json{{"success", true}, {"data", sinavlar}});
    const QByteArray sonuc = json::dump(Json{{"success", true}, {"sinav", sinavlar[0]}, {"data", DenemeBench::sonuclar(kSonuc)}});
    const QByteArray lgsSonuc
        = json::dump(Json{{"success", true}, {"sinav", sinavlar[0]}, {"data", DenemeBench::sonuclar(kSonuc, true)}});
    service.setResponder([liste, sonuc, lgsSonuc](const FakeService::Request &r) {
        const bool sonuclarMi = r.queryValue(QStringLiteral("action")) == u"sonuclar";
        const bool lgs = r.path.contains(QStringLiteral("lgs"));
        return FakeService::Reply{200, {{"Content-Type", "application/json"}}, !sonuclarMi ? liste : lgs ? lgsSonuc : sonuc};
    });
    OfisBench::kurumGir();
    bool ok = olc<KurumDenemeSonuclariView>("TYT", KurumDenemeSinavController::bul(), DenemeSonucDuzeni::yks());
    ok &= olc<KurumLgsDenemeSinavView>("LGS", KurumLgsDenemeSinavController::bul(), DenemeSonucDuzeni::lgs());
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    Di::instance().reset();
    return ok ? 0 : 1;
}
