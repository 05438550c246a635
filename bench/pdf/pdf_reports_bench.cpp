// Timings of the exam analysis reports; with a folder argument the sample
// documents are written there too.
#include "pdf/sinav_fixture.h"
#include "services/sinav_analiz/ogrenci_analiz_pdf_service.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstdio>

namespace {

// An empty `dir` means no folder was given, so nothing is written and the run only prints timings.
// The folder has to exist already, because QFile does not create directories; a file of the same
// name is replaced.
void write(const QString &dir, const QString &name, const QByteArray &bytes)
{
    if (dir.isEmpty())
        return;
    QFile file(dir + u'/' + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Runs `f` exactly once and returns wall-clock milliseconds with a fraction: 2,500,000 ns comes
// back as 2.5. A result that is needed later has to leave through a captured variable, as
// `single`, `top3` and `multi` do.
template<typename F>
double millis(F &&f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    using S = OgrenciAnalizPdfService;

    Json rows = Json::array();
    for (int i = 1; i <= 300; ++i)
        rows.push_back(SinavFixture::student(i));
    const Json exam = SinavFixture::exam(QStringLiteral("Şubat Genel Deneme Sınavı"), QStringLiteral("2025-02-10"));
    Json history = Json::array();
    for (int i = 0; i < 17; ++i) {
        Json r = SinavFixture::student(i + 3);
        r["sinav_adi"] = QStringLiteral("Deneme Sınavı %1").arg(i + 1).toStdString();
        // Seventeen exams do not fit in twelve months, so the month wraps and a letter for the
        // round is appended to keep the dates distinct: i = 0 gives "2025-01-01a", i = 12 gives
        // "2025-01-01b".
        r["sinav_tarihi"] = QStringLiteral("2025-%1-01").arg(i % 12 + 1, 2, 10, QChar(u'0')).toStdString() + char('a' + i / 12);
        history.push_back(r);
    }

    const double fonts = millis([] { S::loadFonts(); });
    QByteArray single, top3, multi;
    S::buildPdf(exam, rows[0], rows); // warm-up
    const double singleMs = millis([&] { single = S::buildPdf(exam, rows[0], rows); });
    const double top3Ms = millis([&] { top3 = S::buildTop3Pdf(exam, rows); });
    const double multiMs = millis([&] { multi = S::buildMultiExamPdf(QStringLiteral("Ayşe Yılmaz"), history,
                                                                      QStringLiteral("12"), QStringLiteral("A")); });
    write(out, QStringLiteral("tek.pdf"), single);
    write(out, QStringLiteral("ilk3.pdf"), top3);
    write(out, QStringLiteral("coklu.pdf"), multi);

    QTemporaryDir folder;
    QList<int> indexes;
    for (int i = 0; i < 300; ++i)
        indexes << i;
    // Runs on several pool threads at once under blockingMap, so it only reads the shared `exam`
    // and `rows` and keeps the bytes and the file local. Rows that yield the same file name share
    // one file, which would make the count printed at the end lower than 300.
    const auto report = [&](int i) {
        const Json &row = rows[size_t(i)];
        const QByteArray bytes = S::buildPdf(exam, row, rows);
        QFile file(folder.filePath(S::fileName(QString::fromStdString(row["ad_soyad"].get<std::string>()),
                                               QStringLiteral("_analiz.pdf"))));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    const double sequentialMs = millis([&] {
        for (int i : indexes)
            report(i);
    });
    // Writes the same names into the same folder as the sequential pass, so its files replace
    // those. blockingMap returns after the last report, so the time covers the whole batch.
    const double bulkMs = millis([&] { QtConcurrent::blockingMap(indexes, report); });
    std::printf("fonts loaded: %.1f ms\n", fonts);
    std::printf("single-student report: %.1f ms (%lld bytes)\n", singleMs, qint64(single.size()));
    std::printf("top-three report of 300: %.1f ms\n", top3Ms);
    std::printf("multi-exam report of 17 exams: %.1f ms\n", multiMs);
    std::printf("300 single-student reports into one folder, one thread: %.1f ms\n", sequentialMs);
    std::printf("300 single-student reports into one folder (%d threads): %.1f ms, %lld files\n",
                QThreadPool::globalInstance()->maxThreadCount(), bulkMs,
                qint64(QDir(folder.path()).entryList(QDir::Files).size()));
    return 0;
}
