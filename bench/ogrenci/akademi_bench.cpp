// The academy browser's content grid with 500 contents: the time to put the
// list on view and the slowest frame while scrolling through it.
// Run by hand: QT_QPA_PLATFORM=offscreen ./akademi_bench
#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/views/akademi/akademi_icerik_grid.h"
#include "services/akademi_cache_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    UiAnimations::setEnabled(false);
    AkademiCacheService::init();
    QList<AkademiIcerik> list;
    for (int i = 0; i < 500; ++i) {
        AkademiIcerik ic;
        ic.id = i + 1;
        ic.baslik = QStringLiteral("Konu anlatımı %1: uzun bir başlık iki satıra taşar").arg(i + 1);
        ic.videoKaynak = AkademiVideoKaynak::dosya;
        ic.sureSaniye = 600 + i;
        ic.yukleyenAd = QStringLiteral("Mehmet Öztürk");
        ic.goruntulenme = i * 3;
        ic.dosyaBoyutu = 1024 * 1024 * (i % 50 + 1);
        list.append(ic);
    }
    AkademiIcerikGrid grid(AkademiTip::video);
    grid.resize(1400, 900);
    grid.show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    grid.icerikModel().setIcerikler(list);
    grid.repaint();
    const double ilk = t.nsecsElapsed() / 1e6; // includes loading the fonts
    // Another topic opened: the list replaced and painted again.
    QList<AkademiIcerik> ikinci = list;
    std::reverse(ikinci.begin(), ikinci.end());
    t.restart();
    grid.icerikModel().setIcerikler(ikinci);
    grid.repaint();
    const double acilis = t.nsecsElapsed() / 1e6;
    std::vector<double> kareler;
    QScrollBar *bar = grid.verticalScrollBar();
    for (int y = 0; y <= bar->maximum(); y += 120) { // one pass to warm the glyph caches
        bar->setValue(y);
        grid.repaint();
    }
    bar->setValue(0);
    for (int y = 0; y <= bar->maximum(); y += 120) {
        t.restart();
        bar->setValue(y);
        grid.repaint();
        kareler.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(kareler.begin(), kareler.end());
    std::printf("500 içerik: ilk açılış %.1f ms (yazı tipleri dahil), yeniden açılış %.1f ms,"
                " kaydırma %zu kare: ortanca %.1f ms, en yavaş %.1f ms\n",
                ilk,
                acilis,
                kareler.size(),
                kareler[kareler.size() / 2],
                kareler.back());
    return 0;
}
