// 200 single-student reports written by the bulk job while the UI thread
// paints a progress ring every frame: the longest frame gap while it runs,
// and how long a cancel takes to end the job.
#include "pdf/sinav_fixture.h"
#include "core/bulk_job.h"
#include "services/sinav_analiz/ogrenci_analiz_pdf_service.h"
#include "widgets/progress_ring.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
struct Run
{
    double totalMs = 0;
    double worstFrameMs = 0;
    double cancelMs = -1;
    int written = 0;
    int files = 0;
};

Run run(const Json &exam, const Json &rows, int cancelAfter)
{
    using S = OgrenciAnalizPdfService;
    QTemporaryDir folder;
    QList<BulkJob::Item> items;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json row = rows[i];
        items.append({folder.filePath(QStringLiteral("rapor_%1.pdf").arg(i + 1)),
                      [exam, row, rows](QIODevice &out, const BulkJob::Cancelled &) {
                          const QByteArray bytes = S::buildPdf(exam, row, rows);
                          return out.write(bytes) == bytes.size() ? QString()
                                                                  : QStringLiteral("yazılamadı");
                      }});
    }
    BulkJob job;
    ProgressRing ring(64);
    ring.follow(job);
    ring.show();
    Run r;
    QElapsedTimer frame, total, cancel;
    // A frame every 16 ms on the UI thread; the gap between two is what a user feels.
    QTimer ticker;
    ticker.setInterval(16);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        r.worstFrameMs = std::max(r.worstFrameMs, frame.nsecsElapsed() / 1e6);
        ring.repaint();
        frame.restart();
    });
    QObject::connect(&job, &BulkJob::progressed, [&](int done, int) {
        if (cancelAfter > 0 && done == cancelAfter && !cancel.isValid()) {
            cancel.start();
            job.cancel();
        }
    });
    total.start();
    frame.start();
    ticker.start();
    job.start(items);
    job.wait(600000);
    ticker.stop();
    r.totalMs = total.nsecsElapsed() / 1e6;
    if (cancel.isValid())
        r.cancelMs = cancel.nsecsElapsed() / 1e6;
    r.written = int(job.writtenFiles().size());
    r.files = int(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size());
    return r;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OgrenciAnalizPdfService::loadFonts();
    Json rows = Json::array();
    for (int i = 1; i <= 200; ++i)
        rows.push_back(SinavFixture::student(i));
    const Json exam = SinavFixture::exam(QStringLiteral("Şubat Genel Deneme Sınavı"),
                                         QStringLiteral("2025-02-10"));
    // The same frames with no job: what the machine's load alone costs.
    {
        QElapsedTimer frame;
        double worst = 0;
        QTimer ticker;
        ticker.setInterval(16);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            worst = std::max(worst, frame.nsecsElapsed() / 1e6);
            frame.restart();
        });
        frame.start();
        ticker.start();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        std::printf("no job, 3 s: worst UI frame gap %.1f ms\n", worst);
    }
    const Run whole = run(exam, rows, 0);
    std::printf("200 reports: %.0f ms, %d written, %d files, worst UI frame gap %.1f ms\n",
                whole.totalMs, whole.written, whole.files, whole.worstFrameMs);
    const Run cut = run(exam, rows, 50);
    std::printf("cancelled after 50: ended %.1f ms after the cancel, %d written, %d files, "
                "worst UI frame gap %.1f ms\n",
                cut.cancelMs, cut.written, cut.files, cut.worstFrameMs);
    return 0;
}
