#include "support/test_main.h"
#include "support/time_budget.h"

#include "core/bulk_job.h"

#include <QDir>
#include <QElapsedTimer>
#include <QIODevice>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <stdexcept>

namespace {
// Writes `text` in a few pieces, asking between them whether to stop.
BulkJob::Item piece(const QString &target, const QByteArray &text)
{
    return {target, [text](QIODevice &out, const BulkJob::Cancelled &) {
                return out.write(text) == text.size() ? QString() : QStringLiteral("yazılamadı");
            }};
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
} // namespace

// The off-UI file job: what a cancel and a failing item leave behind, and
// the list of files written.
class BulkJobTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEveryItemAndReportsThem()
    {
        QTemporaryDir dir;
        BulkJob job;
        QSignalSpy progress(&job, &BulkJob::progressed);
        QSignalSpy finished(&job, &BulkJob::finished);
        QList<BulkJob::Item> items;
        for (int i = 1; i <= 3; ++i)
            items.append(piece(dir.filePath(QStringLiteral("rapor_%1.pdf").arg(i)), "%PDF-1.4"));
        QVERIFY(job.start(items));
        QVERIFY(!job.start({}));
        QVERIFY(job.wait());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(job.writtenFiles().size(), 3);
        QCOMPARE(filesIn(dir.path()), QStringList({"rapor_1.pdf", "rapor_2.pdf", "rapor_3.pdf"}));
        QCOMPARE(progress.last(), QVariantList({3, 3}));
        // The same targets again replace the files.
        QVERIFY(job.start({piece(dir.filePath(QStringLiteral("rapor_1.pdf")), "yeni")}));
        QVERIFY(job.wait());
        QFile again(dir.filePath(QStringLiteral("rapor_1.pdf")));
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), QByteArray("yeni"));
    }

    // A failure in one item is reported with its text and the rest are written;
    // the failed one leaves nothing.
    void failingItemIsReportedAndTheJobGoesOn()
    {
        QTemporaryDir dir;
        BulkJob job;
        const QString bad = dir.filePath(QStringLiteral("ikinci.pdf"));
        QList<BulkJob::Item> items{
            piece(dir.filePath(QStringLiteral("birinci.pdf")), "bir"),
            {bad, [](QIODevice &out, const BulkJob::Cancelled &) {
                 out.write("yarım");
                 return QStringLiteral("Öğrencinin sonucu yok");
             }},
            {dir.filePath(QStringLiteral("ucuncu.pdf")),
             [](QIODevice &, const BulkJob::Cancelled &) -> QString {
                 throw std::runtime_error("bozuk veri");
             }},
            piece(dir.filePath(QStringLiteral("dorduncu.pdf")), "dört"),
            // A folder where a file should go cannot be written.
            piece(dir.path(), "x"),
        };
        QVERIFY(job.start(items));
        QVERIFY(job.wait());
        QCOMPARE(job.results().size(), 5);
        QCOMPARE(job.results().at(1).error, QStringLiteral("Öğrencinin sonucu yok"));
        QCOMPARE(job.results().at(2).error, QStringLiteral("bozuk veri"));
        QVERIFY(!job.results().at(4).written());
        QCOMPARE(job.writtenFiles(),
                 QStringList({dir.filePath(QStringLiteral("birinci.pdf")),
                              dir.filePath(QStringLiteral("dorduncu.pdf"))}));
        QCOMPARE(filesIn(dir.path()), QStringList({"birinci.pdf", "dorduncu.pdf"}));
    }

    // A cancel in the middle of an item keeps no part of it: neither the
    // target nor its temporary, and no later item starts.
    void cancelLeavesNoFile()
    {
        QTemporaryDir dir;
        BulkJob job;
        std::atomic_bool writing{false};
        const auto slow = [&writing](QIODevice &out, const BulkJob::Cancelled &cancelled) {
            writing = true;
            for (int i = 0; i < 500 && !cancelled(); ++i) {
                out.write(QByteArray(1024, 'x'));
                QThread::msleep(5);
            }
            return QString();
        };
        QVERIFY(job.start({{dir.filePath(QStringLiteral("buyuk.pdf")), slow},
                           piece(dir.filePath(QStringLiteral("sonraki.pdf")), "y")}));
        QVERIFY(waitUntil([&] { return writing.load(); }));
        QSignalSpy finished(&job, &BulkJob::finished);
        QElapsedTimer clock;
        clock.start();
        job.cancel();
        QVERIFY(finished.wait(int(timeBudget(2000))));
        QVERIFY2(clock.elapsed() < timeBudget(200), qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(job.writtenFiles().isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    // A job destroyed while it writes stops and leaves no file.
    void destroyedWhileWriting()
    {
        QTemporaryDir dir;
        std::atomic_bool writing{false};
        {
            BulkJob job;
            QVERIFY(job.start({{dir.filePath(QStringLiteral("a.pdf")),
                                [&writing](QIODevice &out, const BulkJob::Cancelled &cancelled) {
                                    writing = true;
                                    while (!cancelled()) {
                                        out.write("x");
                                        QThread::msleep(2);
                                    }
                                    return QString();
                                }}}));
            QVERIFY(waitUntil([&] { return writing.load(); }));
        }
        QCOMPARE(filesIn(dir.path()), QStringList());
    }
};

NUVELA_REGISTER_TEST(BulkJobTest);
#include "bulk_job_test.moc"
