// Timings of the score calculator: one calculation with its nets, typing in
// a subject card, and the reachable and target programmes over the full
// atlas. Run by hand: build with -DNUVELA_BUILD_BENCH=ON, then
//   NUVELA_ASSETS_DIR=<build>/data/assets QT_QPA_PLATFORM=offscreen
//   <build>/bench/puan_hesapla/puan_hesapla_bench

#include "../support/measure.h"
#include "core/navigation/ui_animations.h"
#include "sayfalar/puan_hesapla/helpers/puan_formulleri.h"
#include "sayfalar/puan_hesapla/helpers/sinav_tanimlari.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/puan_hesapla/widgets/ders_giris_karti.h"
#include "services/yokatlas_local_db.h"
#include "services/yokatlas_puan_sorgusu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvela-bench"));
    QStandardPaths::setTestModeEnabled(true);
    UiAnimations::setEnabled(false);

    SinavListesi sinavlar = SinavTanimlari::tumSinavlar();
    // Each pair holds the texts for correct and wrong answers of one subject of the first exam:
    // {"30", "10"} puts 30 in `dogruController` and 10 in `yanlisController` of subject 0. The
    // loop below relies on that exam having at least four subjects.
    const char *tyt[][2] = {{"30", "10"}, {"23", "0"}, {"11", "0"}, {"14", "1"}};
    for (int i = 0; i < 4; ++i) {
        sinavlar[0]->dersler[size_t(i)]->dogruController.set(QLatin1String(tyt[i][0]));
        sinavlar[0]->dersler[size_t(i)]->yanlisController.set(QLatin1String(tyt[i][1]));
    }
    for (const auto &d : sinavlar[3]->dersler)
        d->dogruController.set(QStringLiteral("5"));
    {
        constexpr int kRuns = 100000;
        QElapsedTimer t;
        t.start();
        // The scores are summed and their mean printed, so the compiler cannot drop the calls as
        // unused. The input stays the same, so the mean is also the single score.
        double sum = 0;
        for (int i = 0; i < kRuns; ++i)
            sum += PuanFormulleri::puanHesapla(*sinavlar[3], 85, sinavlar[0].get()).puan;
        // Nanoseconds become microseconds per call: 200 ms for the 100,000 runs would be
        // 200,000,000 / 1e3 / 100,000 = 2 us.
        std::printf("%-58s %8.3f us per calculation (limit 10 us) [%g]\n",
                    "AYT-SÖZ score with nets and TYT contribution",
                    double(t.nsecsElapsed()) / 1e3 / kRuns,
                    sum / kRuns);
    }

    // Typing: each key press through the card and the page's rebuild.
    PuanHesaplaView view(true);
    view.resize(1400, 1000);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    // The exam is chosen before the field is looked up, so that the field belongs to that exam's
    // card. The pointer is then used in every run, so this widget has to survive the rebuild that
    // typing causes.
    view.sinavSec(3);
    QLineEdit *edit = view.girisKarti()->satir(0)->dogruAlani();
    edit->setFocus();
    measure(
        "typing one digit in a subject card (incl. repaint)",
        200,
        [&] {
            // Backspace takes away the digit that the previous run typed, so the text does not
            // grow from run to run. One run is therefore two edits, followed by the queued events
            // and a forced repaint.
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClick(edit, Qt::Key_1);
            QCoreApplication::processEvents();
            view.repaint();
        },
        16);

    // The old file is removed before database() is called, and that call stands outside measure(),
    // so its cost stays out of the query times below.
    QFile::remove(YokatlasLocalDb::path());
    YokatlasLocalDb::database();
    for (const char *tur : {"SAY", "EA", "SÖZ", "DIL", "TYT"}) {
        // The literals are UTF-8; read as Latin-1, the "Ö" of "SÖZ" would turn into two characters
        // and the score type would no longer match.
        const QString puanTuru = QString::fromUtf8(tur);
        const QString label = QStringLiteral("reachable + target, one year (%1 400)").arg(puanTuru);
        // The temporary from toUtf8() lives until the whole measure() call has ended, so the
        // pointer to the label stays valid throughout.
        measure(
            label.toUtf8().constData(),
            30,
            [&] { YokatlasPuanSorgusu::yilProgramlari(puanTuru, 2025, 400); },
            20);
    }
    const YilProgramlari y = YokatlasPuanSorgusu::yilProgramlari(QStringLiteral("SAY"), 2025, 400);
    std::printf("SAY 400 in 2025: %lld reachable (%lld listed), %lld targets (%lld listed)\n",
                y.kazanilabilirSayisi,
                qint64(y.kazanilabilir.size()),
                y.hedefSayisi,
                qint64(y.hedef.size()));
    // Same score type, year and score as the SAY row above, so the two timings can be compared
    // directly.
    measure(
        "the four separate atlas calls for comparison (SAY 400)",
        30,
        [] {
            const QString say = QStringLiteral("SAY");
            YokatlasLocalDb::getKazanilabilecekProgramlar(say, 2025, 400);
            YokatlasLocalDb::getKazanilabilecekProgramSayisi(say, 2025, 400);
            YokatlasLocalDb::getHedefProgramlar(say, 2025, 400);
            YokatlasLocalDb::getHedefProgramSayisi(say, 2025, 400);
        },
        20);
    std::printf("atlas file: %s\n", qPrintable(YokatlasLocalDb::path()));
    YokatlasLocalDb::close();
    return 0;
}
