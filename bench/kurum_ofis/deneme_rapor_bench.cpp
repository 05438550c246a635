// The analysis reports of a trial exam of 1,000 results. Measured: the
// personal report and the top-three report over 3,000 rows, each built on
// this thread (a bar of 50 ms for work left on it); the bulk run of one
// report per student on the workers, its longest event-loop pass (at most
// 16 ms), its progress, reports per second against the same reports made
// one after another on this thread, and the memory it held; a cancel
// stopping the run within one report. Run by hand (built with
// -DNUVELA_BUILD_BENCH=ON):
// QT_QPA_PLATFORM=offscreen ./deneme_rapor_bench
#include "../support/measure.h"
#include "deneme_bench_verisi.h"
#include "ofis_bench_ortak.h"
#include "support/fake_service.h"

#include "core/di.h"
#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_deneme_sinav_controller.h"
#include "services/pdf/pdf_file.h"
#include "services/sinav_analiz/ogrenci_analiz_pdf_service.h"
#include "services/sinav_analiz/toplu_analiz.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kSonuc = 1000;
constexpr int kBasarili = 3000;
constexpr double kKare = 16;
constexpr double kUiSiniri = 50;

int sayfaSayisi(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page") - pdf.count("/Type /Pages") + pdf.count("/Type/Page")
               - pdf.count("/Type/Pages"));
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    FakeService service;
    if (!OfisBench::hazirla(service, "deneme_rapor_bench"))
        return 2;
    const Json sinav = DenemeBench::sinavlar(1, kSonuc)[0];
    const Json tum = DenemeBench::sonuclar(kSonuc);
    const QByteArray sonuc = json::dump(Json{{"success", true}, {"sinav", sinav}, {"data", tum}});
    service.setResponder([sonuc](const FakeService::Request &) {
        return FakeService::Reply{200, {{"Content-Type", "application/json"}}, sonuc};
    });
    OfisBench::kurumGir();
    bool ok = true;

    OgrenciAnalizPdfService::loadFonts();
    const QByteArray ornek = OgrenciAnalizPdfService::buildPdf(sinav, tum[0], tum);
    std::printf("personal report: %d pages, %lld bytes\n", sayfaSayisi(ornek), qint64(ornek.size()));
    // Over the bar: the work goes to a worker rather than stay on this thread.
    measure("personal report of 1,000 results built (bar for this thread)", 9,
            [&] { OgrenciAnalizPdfService::buildPdf(sinav, tum[7], tum); }, kUiSiniri);
    const Json basarili = DenemeBench::sonuclar(kBasarili);
    measure("top-three report of 3,000 rows built (bar for this thread)", 9,
            [&] { OgrenciAnalizPdfService::buildTop3Pdf(sinav, basarili); }, kUiSiniri);

    // The reports one after another on this thread: the rate before the workers.
    QTemporaryDir tek;
    {
        constexpr int n = 60;
        QElapsedTimer s;
        s.start();
        for (int i = 0; i < n; ++i)
            PdfFile::saveUnique(tek.path(), QStringLiteral("r%1.pdf").arg(i),
                                OgrenciAnalizPdfService::buildPdf(sinav, tum[i], tum));
        const double sn = double(s.nsecsElapsed()) / 1e9;
        std::printf("%-62s %8.1f reports/s (%d in %.2f s)\n", "one thread, one report after another", n / sn, n, sn);
    }

    auto c = KurumDenemeSinavController::bul();
    settle(300);
    Guarded::start([](std::shared_ptr<KurumDenemeSinavController> k) -> QCoro::Task<> {
        co_await k->loadSonuclar(1);
    }(c));
    if (OfisBench::turlar([&] { return c->sonuclar().size() == kSonuc; }, 20000, 100).sure < 0) {
        std::printf("FAILED: the results did not load\n");
        return 1;
    }
    const QString klasor = QDir(TopluAnaliz::tabanKlasor()).filePath(TopluAnaliz::klasorAdi(sinav));
    const auto temizle = [&] {
        for (const QString &d : QDir(TopluAnaliz::tabanKlasor()).entryList({TopluAnaliz::klasorAdi(sinav) + u'*'},
                                                                           QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(QDir(TopluAnaliz::tabanKlasor()).filePath(d)).removeRecursively();
    };
    temizle();

    // The whole bulk run while the event loop is timed.
    {
        const OfisBench::Bellek once = OfisBench::bellek();
        QStringList adimlar;
        QObject izleyen;
        c->topluIlerleme.subscribe(&izleyen, [&] {
            if (!c->topluIlerleme().isEmpty())
                adimlar.append(c->topluIlerleme());
        });
        bool bitti = false;
        Guarded::start([](std::shared_ptr<KurumDenemeSinavController> k, bool *b) -> QCoro::Task<> {
            co_await k->generateTopluAnalizPdf();
            *b = true;
        }(c, &bitti));
        double tepe = 0;
        const OfisBench::Turlar t = OfisBench::turlar(
            [&] {
                tepe = std::max(tepe, OfisBench::bellek().simdi);
                return bitti;
            },
            600000, 50);
        const qsizetype dosya = QDir(klasor).entryList(QDir::Files).size();
        std::printf("%-62s %8.1f reports/s (%lld files in %.2f s)\n", "bulk run on the workers",
                    dosya / (t.sure / 1000), qint64(dosya), t.sure / 1000);
        std::printf("%-62s longest pass %8.2f ms (limit %.0f) %s\n", "bulk run: the event loop meanwhile", t.enUzun,
                    kKare, t.enUzun <= kKare ? "ok" : "SLOW");
        std::printf("%-62s %lld steps, first \"%s\", last \"%s\"\n", "bulk run: progress", qint64(adimlar.size()),
                    qPrintable(adimlar.value(0)), qPrintable(adimlar.value(adimlar.size() - 1)));
        std::printf("%-62s before %.0f MB, peak during %.0f MB, after %.0f MB\n", "bulk run: resident memory",
                    once.simdi, tepe, OfisBench::bellek().simdi);
        ok &= t.enUzun <= kKare && dosya == kSonuc;
        temizle();
    }

    // A cancel after 40 reports: the run ends within about one report's time.
    {
        bool bitti = false;
        Guarded::start([](std::shared_ptr<KurumDenemeSinavController> k, bool *b) -> QCoro::Task<> {
            co_await k->generateTopluAnalizPdf();
            *b = true;
        }(c, &bitti));
        OfisBench::turlar([&] { return c->topluIlerleme().startsWith(QStringLiteral("40 /")); }, 60000, 0);
        QElapsedTimer s;
        s.start();
        c->topluAnalizIptal();
        OfisBench::turlar([&] { return bitti; }, 60000, 0);
        const double ms = double(s.nsecsElapsed()) / 1e6;
        const qsizetype dosya = QDir(klasor).entryList(QDir::Files).size();
        std::printf("%-62s %8.2f ms to the end, %lld files kept\n", "bulk run cancelled after 40 reports", ms,
                    qint64(dosya));
        temizle();
    }
    if (!ok)
        std::printf("FAILED: a figure above is over its limit (SLOW)\n");
    Di::instance().reset();
    return ok ? 0 : 1;
}
