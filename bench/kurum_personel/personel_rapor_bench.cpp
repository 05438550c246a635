// The personnel reports: 200 staff to the print dialog, the generic report
// of 50,000 working-time rows (its job, the longest UI stall meanwhile and
// the peak memory), the CSV and JSON copies of 50,000 rows and the reports
// tab made with its 22 cards. A "frame" is the longest gap between two
// turns of the UI thread's event loop while the work runs.
// Run by hand: QT_QPA_PLATFORM=offscreen ./personel_rapor_bench
#include "../kurum_ofis/ofis_bench_ortak.h"
#include "../support/measure.h"

#include "core/di.h"
#include "core/guarded.h"
#include "core/json.h"
#include "core/navigation/ui_animations.h"
#include "models/kurum/kurum_model.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_export_service.h"
#include "modules/kurum/views/ofis/ofis_kart_model.h"
#include "modules/kurum/views/personel_modulu/tabs/raporlama_tab.h"
#include "platform/print_service.h"
#include "services/cache_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Records when the dialog would open.
class Yazici : public PrintService
{
public:
    QCoro::Task<bool> printPdf(QByteArray pdf, QString) override
    {
        boyut = pdf.size();
        acildi = true;
        co_return true;
    }
    // Size from the last print that arrived; yazdir clears only acildi, so this value carries over
    // from run to run.
    qsizetype boyut = 0;
    bool acildi = false;
};

// The longest gap between turns of the event loop until `bitti` holds.
double enUzunKare(const std::function<bool()> &bitti)
{
    // The 2 ms given to processEvents stops it from taking on more events but cannot interrupt a
    // running handler, so one that blocks for 40 ms shows up as a 40 ms frame. bitti is asked only
    // between turns: true on entry gives 0, and if it never holds the loop does not end.
    QElapsedTimer t;
    t.start();
    qint64 son = t.nsecsElapsed();
    double enUzun = 0;
    while (!bitti()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        const qint64 simdi = t.nsecsElapsed();
        enUzun = std::max(enUzun, double(simdi - son) / 1e6);
        son = simdi;
    }
    return enUzun;
}

// Peak resident memory of the process in kB, from Linux's /proc. The peak does not fall when
// memory is freed, so two readings show growth above the earlier peak, not what is in use now. 0
// stands for an unreadable file or a missing line.
long tepeBellekKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n')) {
        // "VmHWM:   20480 kB" loses its six-character label, then the padding, and the first word
        // left is 20480.
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Builds the same rows on each call. Index 209 gives id 210, personel_id 10, entry 08:09 and 540 -
// 29 = 511 minutes. 50,000 rows make 250 for each of the 200 staff ids, and every seventh row,
// from the first, has a note with a comma and non-ASCII letters.
QList<Json> mesaiSatirlari(int n)
{
    QList<Json> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(Json{{"id", i + 1},
                        {"personel_id", 1 + i % 200},
                        {"tarih", "2026-03-04"},
                        {"giris", "08:0" + std::to_string(i % 10)},
                        {"cikis", "17:00"},
                        {"dakika", 540 - i % 30},
                        {"not", i % 7 == 0 ? "Geç geldi, izinli" : ""}});
    return out;
}

// Ids run from 1 to n, so 200 staff match the personel_id values of mesaiSatirlari. Of those 200,
// 66 fall in idari and 22 are not active.
QList<Json> personeller(int n)
{
    QList<Json> out;
    for (int i = 1; i <= n; ++i)
        out.append(Json{{"id", i},
                        {"ad_soyad", QStringLiteral("Personel %1 Çelik").arg(i).toStdString()},
                        {"pozisyon", "Öğretmen"},
                        {"departman", i % 3 ? "egitim" : "idari"},
                        {"telefon", "05321112233"},
                        {"eposta", "kisi@okul.k12.tr"},
                        {"maas", 32500.5 + i},
                        {"aktif", i % 9 != 0},
                        {"ise_giris_tarihi", "2019-09-02"},
                        {"dogum_tarihi", "1988-03-14"}});
    return out;
}

// One print from the call to the dialog: its time, the longest frame, whether it printed.
struct Baski
{
    double ms = 0;
    double kare = 0;
    bool yazdi = false;
};

Baski yazdir(Yazici &y, QCoro::Task<> is)
{
    // Left true by the run before, this flag would end the wait below on its first check.
    y.acildi = false;
    QElapsedTimer t;
    t.start();
    Guarded::start(std::move(is));
    // The second condition ends the wait when a job stops without printing; without it the loop
    // would go on for ever.
    const double kare = enUzunKare([&] { return y.acildi || !KurumPersonelExportService::calisiyor(); });
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The time is already taken. This wait drains the job, so that the next run does not begin
    // while this one is still going; frames in this tail are not reported.
    enUzunKare([] { return !KurumPersonelExportService::calisiyor(); });
    return {ms, kare, y.acildi};
}

// Sorts a copy, so the caller's order stays as it was. The median is the element at size / 2, the
// third of five or the second of three, and v must not be empty.
void satir(const char *ne, const std::vector<double> &v, const char *birim)
{
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    std::printf("%-58s median %9.2f %s  worst %9.2f %s\n", ne, s[s.size() / 2], birim, s.back(), birim);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("NUVELA_API_BASE_URL", "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    OfisBench::uygulamaHazirla();
    OfisBench::kurumGir();
    Yazici yazici;
    PrintService::install(&yazici);
    const int kosu = 5;

    const auto p = KurumPersonelController::bul();
    p->personeller.set(personeller(200));
    {
        std::vector<double> ms, kare;
        for (int i = 0; i < kosu; ++i) {
            const Baski b = yazdir(yazici, KurumPersonelExportService::exportPersonelListePdf());
            ms.push_back(b.ms);
            kare.push_back(b.kare);
        }
        satir("200 staff: staff list report to the print dialog", ms, "ms");
        satir("200 staff: longest frame meanwhile", kare, "ms");
        std::printf("  (bars: under 1000 ms; no frame over 16 ms; %lld bytes of PDF)\n", qint64(yazici.boyut));
    }

    const QList<Json> mesai = mesaiSatirlari(50000);
    {
        std::vector<double> ms, kare, bellek;
        // Read after the 50,000 rows exist, so their own memory is already in the starting mark.
        const long once = tepeBellekKb();
        for (int i = 0; i < 3; ++i) {
            const Baski b = yazdir(yazici, KurumPersonelExportService::exportGenericPdf(mesai, QStringLiteral("Mesai Kayıtları")));
            ms.push_back(b.ms);
            kare.push_back(b.kare);
            // Each run is compared with the same starting mark, so the values can only stay or
            // grow: 204800 kB at the start and 256000 kB now give 50 MB.
            bellek.push_back(double(tepeBellekKb() - once) / 1024.0);
        }
        satir("50,000 working-time rows: generic report to the dialog", ms, "ms");
        satir("50,000 rows: longest frame meanwhile", kare, "ms");
        satir("50,000 rows: peak memory above the start", bellek, "MB");
        std::printf("  (%lld bytes of PDF)\n", qint64(yazici.boyut));
        // Cancelled half way: how soon the job lets go.
        QElapsedTimer t;
        t.start();
        Guarded::start(KurumPersonelExportService::exportGenericPdf(mesai, QStringLiteral("Mesai Kayıtları")));
        // The timer fires inside the processEvents calls of the wait below, so iptal runs on the
        // UI thread. The printed time includes these 200 ms: 230 ms would mean that the job let go
        // 30 ms after the cancel.
        QTimer::singleShot(200, [] { KurumPersonelExportService::iptal(); });
        const double kareIptal = enUzunKare([] { return !KurumPersonelExportService::calisiyor(); });
        std::printf("%-58s %9.2f ms  longest frame %6.2f ms\n", "50,000 rows: cancelled at 200 ms, ended after",
                    double(t.nsecsElapsed()) / 1e6, kareIptal);
    }

    {
        measure("50,000 rows: CSV text (worker side)", kosu, [&] { (void)RaporlamaTab::csvMetni(mesai); }, 1e9);
        measure("50,000 rows: JSON text (worker side)", kosu, [&] { (void)RaporlamaTab::jsonMetni(mesai); }, 1e9);
    }

    {
        std::vector<double> ms;
        for (int i = 0; i < kosu; ++i) {
            QElapsedTimer t;
            t.start();
            RaporlamaTab tab;
            tab.resize(1400, 900);
            tab.show();
            QCoreApplication::processEvents();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            if (tab.model()->rowCount() != 22)
                std::printf("  cards: %d\n", tab.model()->rowCount());
        }
        satir("reports tab: made, 22 cards laid out, first paint", ms, "ms");
        RaporlamaTab tab;
        tab.resize(1400, 900);
        tab.show();
        QCoreApplication::processEvents();
        std::vector<double> sayim;
        for (int i = 0; i < kosu; ++i) {
            QElapsedTimer t;
            t.start();
            // Sizes go from 201 to 205, each different from the one before, so the old count
            // cannot satisfy the wait below. Building the list is part of the measured time.
            p->personeller.set(personeller(200 + i + 1));
            const double kare = enUzunKare([&] {
                return json::intAt(tab.model()->row(0), "sayi") == 200 + i + 1;
            });
            (void)kare;
            tab.repaint();
            sayim.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        satir("reports tab: a list changes, count repainted", sayim, "ms");
    }
    PrintService::install(nullptr);
    return 0;
}
