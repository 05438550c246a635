/*
 * Builds the exam reports from small JSON records, reads each PDF back through PdfText and
 * compares its text with white space removed. Expected strings are therefore runs of table cells:
 * "TÜRKÇE40308228" is 40 questions, 30 correct, 8 wrong, 2 blank and a net of 28. The test classes
 * cover the value readers and file names, the report on one student, the report on an exam's best
 * three and the report over several exams. Coroutines of the service are waited for, so each slot
 * runs straight through. The saving tests share the downloads folder and have to empty it before
 * they count on a name.
 */
#include "support/recording_notifier.h"
#include "support/recording_print_service.h"
#include "support/test_main.h"

#include "pdf_text.h"
#include "services/pdf/pdf_error.h"
#include "services/sinav_analiz/analiz_rapor.h"
#include "services/sinav_analiz/ogrenci_analiz_pdf_service.h"
#include "sinav_fixture.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using S = OgrenciAnalizPdfService;
using SinavFixture::row;

// Two students of one exam; nets are correct - wrong / 4.
Json ali()
{
    // The two lists are correct and wrong answers in eight branches, four of TYT and then four of
    // AYT. The nets are 28, 9, 23.5 and 11, together 71.5, and 10, 5, 3 and 19.5, together 37.5,
    // which makes 109. The last argument is the rank.
    return row(QStringLiteral("ali yıldız"), 312.5, {{30, 10, 25, 12, 10, 5, 3, 20}, {8, 4, 6, 4, 0, 0, 0, 2}}, 3);
}
Json ayse()
{
    // The nets are 19, 7, 29, 9 and 11, 6, 2, 14, together 97. With the 109 of the other student
    // the average is 103, as expected on page 5.
    return row(QStringLiteral("Ayşe Kaya"), 280, {{20, 8, 30, 10, 12, 6, 2, 15}, {4, 4, 4, 4, 4, 0, 0, 4}}, 1);
}
Json exam()
{
    return SinavFixture::exam(QStringLiteral("Şubat Denemesi"), QStringLiteral("2025-02-10"));
}
Json scored(const QString &name, double puan, double net)
{
    // Holds name, score and total net only. Branch fields are absent, so the reports count them as
    // 0 unless a test adds them.
    Json r = Json::object();
    r["ad_soyad"] = name.toStdString();
    r["puan"] = puan;
    r["toplam_net"] = net;
    return r;
}
Json examRow(const QString &name, const QString &date, double puan, double net)
{
    // Name and date of the exam are put into the result row itself, since the report over several
    // exams is given no separate exam record.
    Json r = scored(QStringLiteral("Ali"), puan, net);
    r["sinav_adi"] = name.toStdString();
    r["sinav_tarihi"] = date.toStdString();
    return r;
}

PdfText single(const Json &sinav, const Json &sonuc, const Json &all)
{
    // waitFor runs an event loop until the task has finished, so the slots can use the result like
    // that of a plain call.
    return PdfText::read(QCoro::waitFor(S::generatePdf(sinav, sonuc, all)));
}

// The message of what `task` throws; empty when it completes.
template<typename T>
QString failureOf(QCoro::Task<T> task)
{
    // The task is a parameter and not a capture, so it is moved into the coroutine's own frame and
    // lives as long as the coroutine does. Both outcomes become a string, and the caller can go on
    // after a failure.
    const auto caught = [](QCoro::Task<T> t) -> QCoro::Task<QString> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            co_return QString::fromUtf8(e.what());
        }
        co_return QString();
    };
    return QCoro::waitFor(caught(std::move(task)));
}

QString downloads()
{
    // Tests delete this folder with all its contents, so the run has to resolve it to a scratch
    // directory.
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace

class SinavAnalizReadersTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readers_data()
    {
        // The values are JSON source, so "\"12\"" is a text and "12.9" a number. A number is cut
        // towards zero for the integer: -3.7 gives -3. A text gives an integer only when it is a
        // whole number, so the text "12.0" is 0 as an integer but 12.0 as a double. A decimal
        // comma, true, null and a list give 0 for both.
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::newRow("integer") << "7" << qint64(7) << 7.0;
        QTest::newRow("real") << "12.9" << qint64(12) << 12.9;
        QTest::newRow("negative real") << "-3.7" << qint64(-3) << -3.7;
        QTest::newRow("whole text") << "\"12\"" << qint64(12) << 12.0;
        QTest::newRow("signed text") << "\"-4\"" << qint64(-4) << -4.0;
        QTest::newRow("text with point") << "\"12.0\"" << qint64(0) << 12.0;
        QTest::newRow("real text") << "\"12.5\"" << qint64(0) << 12.5;
        QTest::newRow("decimal comma") << "\"12,5\"" << qint64(0) << 0.0;
        QTest::newRow("junk") << "\"abc\"" << qint64(0) << 0.0;
        QTest::newRow("true") << "true" << qint64(0) << 0.0;
        QTest::newRow("null") << "null" << qint64(0) << 0.0;
        QTest::newRow("list") << "[1]" << qint64(0) << 0.0;
    }
    void readers()
    {
        QFETCH(QString, value);
        QFETCH(qint64, asInt);
        QFETCH(double, asDouble);
        const Json j = json::parse(value);
        QCOMPARE(AnalizRapor::toInt(j), asInt);
        QCOMPARE(AnalizRapor::toDouble(j), asDouble);
        // A key that the object does not have counts as 0 and does not throw.
        QCOMPARE(AnalizRapor::intAt(Json::object(), "yok"), qint64(0));
    }

    void numberTexts()
    {
        // Whole nets are written without decimals, all others here with two.
        QCOMPARE(AnalizRapor::netText(12), QStringLiteral("12"));
        QCOMPARE(AnalizRapor::netText(12.5), QStringLiteral("12.50"));
        QCOMPARE(AnalizRapor::netText(-0.25), QStringLiteral("-0.25"));
        QCOMPARE(AnalizRapor::netText(0), QStringLiteral("0"));
        // Zero carries a plus sign, and negative zero must not show as "-0.0".
        QCOMPARE(AnalizRapor::signedFixed(0, 2), QStringLiteral("+0.00"));
        QCOMPARE(AnalizRapor::signedFixed(-0.0, 1), QStringLiteral("+0.0"));
        QCOMPARE(AnalizRapor::signedFixed(-4, 2), QStringLiteral("-4.00"));
        // -2.5 of 40 is -6.25 %, and the fraction is dropped. With 0 questions there is nothing to
        // divide by, and the result is 0.
        QCOMPARE(AnalizRapor::percentText(AnalizRapor::successPercent(-2.5, 40)), QStringLiteral("-6%"));
        QCOMPARE(AnalizRapor::percentText(AnalizRapor::successPercent(5, 0)), QStringLiteral("0%"));
        // The values lie on both sides of a limit: 60 and 20 belong to the upper band, 59.9 and
        // 19.9 to the one below.
        QCOMPARE(AnalizRapor::bandColor(60), QColor(0x2E, 0x7D, 0x32));
        QCOMPARE(AnalizRapor::bandColor(59.9), QColor(0x15, 0x65, 0xC0));
        QCOMPARE(AnalizRapor::bandColor(20), QColor(0xE6, 0x51, 0x00));
        QCOMPARE(AnalizRapor::bandColor(19.9), QColor(0xC6, 0x28, 0x28));
    }

    void medianOfEvenCountIsMeanOfMiddleTwo()
    {
        // The input is not sorted, so the function has to order it: 10, 20, 30, 40 gives (20 + 30)
        // / 2 = 25. An empty list gives 0.
        QCOMPARE(AnalizRapor::median({10, 40, 20, 30}), 25.0);
        QCOMPARE(AnalizRapor::median({30, 10, 20}), 20.0);
        QCOMPARE(AnalizRapor::median({7}), 7.0);
        QCOMPARE(AnalizRapor::median({}), 0.0);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        // Letters become lower-case ASCII, so "Ş" and "ı" turn into "s" and "i". A run of white
        // space, tabs and the no-break space included, becomes one underscore, and none is left at
        // the end. Other signs are dropped, which also removes the dots and slashes of a path:
        // "../../etc/passwd" leaves "etcpasswd".
        QTest::newRow("exam") << "Şubat Sınavı 3" << "_ilk3_raporu.pdf" << "subat_sinavi_3_ilk3_raporu.pdf";
        QTest::newRow("student") << "Öğrenci" << "_coklu_analiz.pdf" << "ogrenci_coklu_analiz.pdf";
        QTest::newRow("capitals") << "İSMAİL ÇAĞLAR GÜNEŞ" << "_analiz.pdf" << "ismail_caglar_gunes_analiz.pdf";
        QTest::newRow("path") << "../../etc/passwd" << "_analiz.pdf" << "etcpasswd_analiz.pdf";
        QTest::newRow("backslash") << "a\\b:c" << "_analiz.pdf" << "abc_analiz.pdf";
        QTest::newRow("punctuation") << "Ali-Veli (12/A)" << "_analiz.pdf" << "aliveli_12a_analiz.pdf";
        QTest::newRow("white space") << "Ali\tVeli\n Can\u00A0Şen "
                                     << "_analiz.pdf"
                                     << "ali_veli_can_sen_analiz.pdf";
        // When cleaning leaves nothing, "rapor" is used, so that the file name does not consist of
        // the suffix alone.
        QTest::newRow("nothing left") << "?!"
                                      << "_analiz.pdf"
                                      << "rapor_analiz.pdf";
    }
    void fileNames()
    {
        QFETCH(QString, source);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        QCOMPARE(S::fileName(source, suffix), expected);
    }
};

class SinavAnalizSingleTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fivePagesWithTheExamFigures()
    {
        // The student's row is passed twice, as the result reported on and inside the list of all
        // results, from which averages, highest and lowest values come.
        const PdfText t = single(exam(), ali(), Json::array({ali(), ayse()}));
        QCOMPARE(t.pages.size(), 5);
        QCOMPARE(t.title, QStringLiteral("ali yıldız - Kişiye Özel Analiz"));
        QCOMPARE(t.author, QStringLiteral("Nuvela"));
        QCOMPARE(t.creator, QStringLiteral("Nuvela Eğitim Danışmanlık"));
        for (const QSizeF &size : t.pageSizes)
            QCOMPARE(size.toSize(), QSize(595, 842));

        // Cover: the name in Turkish capitals ("i" -> "İ"), class line, badges.
        QCOMPARE(t.compact(0),
                 QStringLiteral("NuvelaEğitimDanışmanlıkKİŞİYEÖZELANALİZALİYILDIZ12-AŞubatDenemesi"
                                "PuanTürü:SAYTarih:2025-02-10"));
        // Page 2: header with the unchanged name and page number; branch nets
        // (label, questions, correct, wrong, blank, net) with totals.
        const QString p2 = t.compact(1);
        QVERIFY(p2.startsWith(QStringLiteral("aliyıldız2Sayınaliyıldız,girdiğiniz")));
        // The totals are sums over the column: 40 + 20 + 40 + 20 = 120 questions, 77 correct, 22
        // wrong and 21 blank. Blank is what remains of the questions, 40 - 30 - 8 = 2 for the
        // first branch.
        QVERIFY(p2.contains(QStringLiteral("TYTBRANŞNETLERİDERSSORUDOĞRUYANLIŞBOŞNET"
                                           "TÜRKÇE40308228SOSYAL2010469MATEMATİK40256923.50FEN20124411"
                                           "TOPLAM12077222171.50")));
        QVERIFY(p2.contains(QStringLiteral("AYTBRANŞNETLERİ") + QStringLiteral("DERSSORUDOĞRUYANLIŞBOŞNET"
                                           "EDEBİYAT241001410TARİH105055COĞRAFYA63033MATEMATİK402021819.50"
                                           "TOPLAM803824037.50")));
        // Department nets: AYT "Sosyal" is Edebiyat + Tarih + Coğrafya.
        QVERIFY(p2.contains(QStringLiteral("TYT28923.501171.50") + QStringLiteral("EdebiyatSosyalMatematikFenTOPLAM")
                            + QStringLiteral("AYT101819.50-37.50")));
        QVERIFY(p2.endsWith(QStringLiteral("PUANLARPUANTOPLAMNETPUANTÜRÜSONUÇ312.50109.00SAY")));

        // Page 3: chart values and percentages truncated; summary with the
        // service's total net.
        const QString p3 = t.compact(2);
        // The chart shows 28 of 40 as 70 and 9 of 20 as 45. Fractions are dropped and not rounded:
        // on page 4 the total of 109 out of 200 is 54.5 % and is expected as 54%.
        QVERIFY(p3.startsWith(QStringLiteral("aliyıldız3BAŞARIYÜZDESİ70TYT-Türkçe45TYT-Sosyal")));
        QVERIFY(p3.contains(QStringLiteral("TYT-Türkçe284070%TYT-Sosyal92045%")));
        QVERIFY(p3.endsWith(QStringLiteral("SONUÇ71.5037.50109312.50")));

        // Page 4: 200 questions, total blank and overall percentage.
        QVERIFY(t.compact(3).contains(QStringLiteral("TOPLAM200115246110954%")));

        // Page 5: ranks from the row, averages over both rows.
        const QString p5 = t.compact(4);
        QVERIFY(p5.contains(QStringLiteral("GENELSIRA33330")));
        // The cells are the student's value, the average, the highest, the lowest and the
        // difference to the average: 312.50 - 296.25 = +16.25. For the net, highest and lowest are
        // only dashes.
        QVERIFY(p5.contains(QStringLiteral("PUAN312.50296.25312.50280.00+16.25NET109.00103.00--+6.00")));
        // The average is (23.5 + 29) / 2 = 26.25, so the difference is -2.75.
        QVERIFY(p5.contains(QStringLiteral("TYTMatematik23.5026.25-2.75")));
    }

    void edgeValues()
    {
        // No rank keys, no score type in the row (the exam has one), an
        // empty list of results, a negative net and more answers than questions.
        Json r = scored(QStringLiteral("Bora"), 250, 40);
        // There is a section but no class, so the cover's class line is "B" alone, without a
        // hyphen.
        r["sube"] = "B";
        r["tyt_turkce_net"] = -2.5;
        // 30 correct and 15 wrong exceed the 40 questions. The blank count is expected as 40 - 30
        // - 15 = -5 and is not raised to 0.
        r["tyt_turkce_dogru"] = 30;
        r["tyt_turkce_yanlis"] = 15;
        const PdfText t = single(exam(), r, Json::array());
        QCOMPARE(t.pages.size(), 5);
        QVERIFY(t.compact(0).contains(QStringLiteral("BORAB") + QStringLiteral("ŞubatDenemesiPuanTürü:SAY")));
        QVERIFY(t.compact(1).contains(QStringLiteral("TÜRKÇE403015-5-2.50")));
        // The exam's score type fills the gap on the cover only. In this table the line ends with
        // the net.
        QVERIFY(t.compact(1).endsWith(QStringLiteral("SONUÇ250.0040.00")));
        QVERIFY(t.compact(2).contains(QStringLiteral("TYT-Türkçe-2.5040-6%")));
        // The chart shows 0 for a negative percentage, while the table beside it keeps -6%.
        QVERIFY(t.compact(2).startsWith(QStringLiteral("Bora3BAŞARIYÜZDESİ0TYT-Türkçe")));
        const QString p5 = t.compact(4);
        // Missing ranks appear as dashes and not as 0. Averages over an empty list are 0, so the
        // difference equals the student's own value.
        QVERIFY(p5.contains(QStringLiteral("GENELSIRA----")));
        QVERIFY(p5.contains(QStringLiteral("PUAN250.000.000.000.00+250.00NET40.000.00--+40.00")));
    }

    void absentRecordsTakeDefaults()
    {
        // A null exam and an empty result must still give a report. Student and exam get default
        // names, and the cover leaves out the lines for class, score type and date.
        const PdfText t = single(Json(), Json::object(), Json::array());
        QCOMPARE(t.title, QStringLiteral("Öğrenci - Kişiye Özel Analiz"));
        QCOMPARE(t.compact(0),
                 QStringLiteral("NuvelaEğitimDanışmanlıkKİŞİYEÖZELANALİZÖĞRENCİDenemeSınavı"));
        // Question counts do not come from the row: all 200 remain and count as blank.
        QVERIFY(t.compact(3).contains(QStringLiteral("TOPLAM2000020000%")));
    }

    // A long name shrinks on the cover and is printed whole, in Turkish capitals.
    void longNameFitsTheCover()
    {
        // The local row hides the helper function of that name. It has a class but no section, so
        // the class line reads "12".
        const Json row{{"ad_soyad", "Muhammed Abdurrahman Karagözoğlu Yıldırımhanoğlu"},
                       {"sinif", "12"}};
        const PdfText t = single(exam(), row, Json::array({row}));
        QVERIFY2(t.compact(0).contains(QStringLiteral(
                     "KİŞİYEÖZELANALİZMUHAMMEDABDURRAHMANKARAGÖZOĞLUYILDIRIMHANOĞLU12")),
                 qPrintable(t.compact(0)));
        // The page header keeps the name as it was given; the capitals belong to the cover.
        QVERIFY(t.compact(1).startsWith(
            QStringLiteral("MuhammedAbdurrahmanKaragözoğluYıldırımhanoğlu2")));
    }

    void savedWithCounterAndSnackbar()
    {
        // The notifier is not handed to the service, so it has to exist before the call in order
        // to receive the snackbar.
        RecordingNotifier notifier;
        // Any file left from an earlier test would move the counter, so the folder starts out
        // empty.
        QDir(downloads()).removeRecursively();
        QVERIFY(QDir().mkpath(downloads()));
        // With the plain name and _(1) taken, the next free name is _(2). The snackbar has to show
        // that final name and not the one first asked for.
        for (const char *taken : {"ali_veli_analiz.pdf", "ali_veli_analiz_(1).pdf"}) {
            QFile file(downloads() + u'/' + QLatin1String(taken));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Json r = ali();
        r["ad_soyad"] = "Ali Veli";
        const QString path = QCoro::waitFor(S::generateAndShare(exam(), r, Json::array({r})));
        QCOMPARE(path, downloads() + QStringLiteral("/ali_veli_analiz_(2).pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(PdfText::read(file.readAll()).pages.size(), 5);
        QCOMPARE(notifier.snackbars().size(), 1);
        QCOMPARE(notifier.last().title, QStringLiteral("PDF İndirildi ✅"));
        QCOMPARE(notifier.last().message,
                 QStringLiteral("Dosya kaydedildi: ali_veli_analiz_(2).pdf\n📁 ") + downloads());
        QCOMPARE(notifier.last().duration, std::chrono::milliseconds(4000));
    }

    void printedThroughThePrintService()
    {
        RecordingPrintService printer;
        QVERIFY(QCoro::waitFor(S::generateAndPrint(exam(), ali(), Json::array({ali()}))));
        // The second job is answered with false, which the service has to pass on as its result.
        // The job is recorded all the same, so two are expected.
        printer.setNextAnswer(false);
        QVERIFY(!QCoro::waitFor(S::generateTop3AndPrint(exam(), Json::array({ali()}))));
        QCOMPARE(printer.jobs().size(), 2);
        QCOMPARE(PdfText::read(printer.jobs().at(0).pdf).pages.size(), 5);
        // One row gives three pages: cover, comparison and one detail page.
        QCOMPARE(PdfText::read(printer.jobs().at(1).pdf).pages.size(), 3);
        QVERIFY(printer.jobs().at(0).jobName.isEmpty());
    }

    void missingFontFailsTheReport()
    {
        RecordingNotifier notifier;
        QTemporaryDir empty;
        // The variable is put back right after the call and before any check, because a failing
        // check leaves the function. failureOf catches the exception, so the restoring line is
        // reached.
        const QByteArray old = qgetenv("NUVELA_ASSETS_DIR");
        qputenv("NUVELA_ASSETS_DIR", empty.path().toUtf8());
        const QString error = failureOf(S::generateAndShare(exam(), ali(), Json::array()));
        qputenv("NUVELA_ASSETS_DIR", old);
        QVERIFY2(error.startsWith(QStringLiteral("Yazı tipi yüklenemedi: ")), qPrintable(error));
        // The error has to come before anything is written or announced: neither a file nor a
        // snackbar may exist.
        QVERIFY(!QFile::exists(downloads() + QStringLiteral("/ali_yildiz_analiz.pdf")));
        QVERIFY(notifier.snackbars().isEmpty());
    }
};

class SinavAnalizTop3Test : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void podiumOfFive()
    {
        // Five rows out of order, with two tied at 450, a negative net and a net above the 200
        // questions. The average score is 1730 / 5 = 346 and covers the two rows that miss the
        // podium.
        Json rows = Json::array({scored(QStringLiteral("Can Ak"), 300, 60), scored(QStringLiteral("Deniz Su Er"), 450, 87.75),
                                 scored(QStringLiteral("Ece Şen"), 410, -3), scored(QStringLiteral("Filiz Ay"), 450, 250),
                                 scored(QStringLiteral("Gül Oz"), 120, 10)});
        rows[1]["sinif"] = "12";
        const PdfText t = PdfText::read(QCoro::waitFor(S::generateTop3Pdf(exam(), rows)));
        // Cover, comparison and one detail page for each of the three places.
        QCOMPARE(t.pages.size(), 5);
        QCOMPARE(t.title, QStringLiteral("Şubat Denemesi - İlk 3 Öğrenci Raporu"));
        QCOMPARE(t.creator, QStringLiteral("Nuvela Eğitim Danışmanlık"));
        QVERIFY(t.compact(0).startsWith(QStringLiteral("NuvelaEğitimDanışmanlıkSINAVBASARIRAPORUILK3OGRENCI"
                                                       "ŞubatDenemesiTarih:2025-02-101")));
        // Nets have one decimal in this report, so 87.75 appears as 87.8.
        QVERIFY(t.compact(0).contains(QStringLiteral("DENİZSUER12450.0087.8net")));
        QVERIFY(t.compact(0).endsWith(QStringLiteral("3ECEŞEN410.00-3.0net")));
        // Columns by place and first name; averages over all five rows.
        const QString p2 = t.compact(1);
        QVERIFY(p2.startsWith(QStringLiteral("Ilk3Ogrenci2DETAYLIKARSILASTIRMADERS")));
        QVERIFY(p2.contains(QStringLiteral("3.EceKURUMORT.TYTTurkce0.00.00.00.0")));
        // The scores of the three places, followed by the average of all five rows.
        QVERIFY(p2.contains(QStringLiteral("PUAN450.00450.00410.00346.00")));
        QVERIFY(p2.endsWith(QStringLiteral("BASARIYUZDESIKARSILASTIRMASITurkceSosyalMatematikFenEdebiyatTarihCografyaMatematik")));
        // Detail pages: place, difference to the average, rank of all rows.
        QVERIFY(t.compact(2).contains(QStringLiteral("450.00KurumOrt:346.00Fark:+104.00")));
        // The header gives name and page number 5, then the body starts with place 3. The
        // difference is 410 - 346 = +64.
        QVERIFY(t.compact(4).startsWith(QStringLiteral("EceŞen53.ECEŞEN410.00KurumOrt:346.00Fark:+64.00")));
        // -3 of 200 is -1.5 %, cut to -1%. The rank counts all five rows and not just the three
        // shown.
        QVERIFY(t.compact(4).endsWith(QStringLiteral("ToplamNet-3.0Puan410.00Siralama3/5Basari%-1%")));
        // Two students are tied at 450, so either may stand on the first detail page. Joining both
        // pages keeps the checks independent of that order. 87.75 of 200 gives 43%, and 250 of 200
        // gives 125%, which is not capped.
        const QString places = t.compact(2) + t.compact(3);
        QVERIFY(places.contains(QStringLiteral("Siralama1/5")));
        QVERIFY(places.contains(QStringLiteral("Siralama2/5")));
        QVERIFY(places.contains(QStringLiteral("ToplamNet87.8Puan450.00")) && places.contains(QStringLiteral("Basari%43%")));
        QVERIFY(places.contains(QStringLiteral("ToplamNet250.0Puan450.00")) && places.contains(QStringLiteral("Basari%125%")));
    }

    void fewerRows()
    {
        // Two rows give two detail pages. Veli with 20 comes before Ali with 10, although listed
        // second, and the average is 15.
        const PdfText two = PdfText::read(S::buildTop3Pdf(Json::object(), Json::array({scored("Ali Can", 10, 1), scored("Veli", 20, 2)})));
        QCOMPARE(two.pages.size(), 4);
        QCOMPARE(two.title, QStringLiteral("Deneme Sınavı - İlk 3 Öğrenci Raporu"));
        QVERIFY(two.compact(1).contains(QStringLiteral("DERS1.Veli2.AliKURUMORT.")));
        QVERIFY(two.compact(3).startsWith(
            QStringLiteral("AliCan42.ALİCAN10.00KurumOrt:15.00Fark:-5.00")));

        // Without rows the cover and the comparison page remain, and the table keeps only its
        // average column, filled with zeros.
        const PdfText none = PdfText::read(S::buildTop3Pdf(Json(), Json::array()));
        QCOMPARE(none.pages.size(), 2);
        QVERIFY(none.compact(0).endsWith(QStringLiteral("ILK3OGRENCIDenemeSınavı")));
        QVERIFY(none.compact(1).contains(QStringLiteral("DERSKURUMORT.TYTTurkce0.0")));
        QVERIFY(none.compact(1).contains(QStringLiteral("TOPLAMNET0.0PUAN0.00")));
    }

    void rowsMustBeMaps()
    {
        // A single entry that is not an object is enough to fail the report, even when it follows
        // a valid row.
        QVERIFY_THROWS_EXCEPTION(PdfError, S::buildTop3Pdf(Json(), Json::array({scored("A", 1, 1), 5})));
        QVERIFY_THROWS_EXCEPTION(PdfError, S::buildMultiExamPdf("A", Json::array({"x"}), {}, {}));
    }

    void savedUnderTheExamName()
    {
        RecordingNotifier notifier;
        // The folder is removed and not made again here, so the service has to create it. It also
        // means that no counter is added to the names.
        QDir(downloads()).removeRecursively();
        // Without an exam name the file is called "sinav", while the title inside the same report
        // falls back to "Deneme Sınavı".
        QCOMPARE(QCoro::waitFor(S::generateTop3AndShare(Json::object(), Json::array())),
                 downloads() + QStringLiteral("/sinav_ilk3_raporu.pdf"));
        QCOMPARE(QCoro::waitFor(S::generateTop3AndShare(exam(), Json::array())),
                 downloads() + QStringLiteral("/subat_denemesi_ilk3_raporu.pdf"));
        QCOMPARE(QCoro::waitFor(S::generateMultiExamAndShare(QStringLiteral("Öğrenci"), Json::array(), {}, {})),
                 downloads() + QStringLiteral("/ogrenci_coklu_analiz.pdf"));
    }
};

class SinavAnalizMultiTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void examsInDateOrder()
    {
        // The rows are given as April, February, March. Cover, table columns and trend all have to
        // follow the dates instead.
        const Json rows = Json::array({examRow(QStringLiteral("Nisan"), QStringLiteral("2025-04-20"), 300, 50),
                                       examRow(QStringLiteral("Şubat"), QStringLiteral("2025-02-10"), 280, 40),
                                       examRow(QStringLiteral("Mart"), QStringLiteral("2025-03-15"), 310, 45)});
        const PdfText t = PdfText::read(QCoro::waitFor(
            S::generateMultiExamPdf(QStringLiteral("Ali Yıldız"), rows, QStringLiteral("12"), QStringLiteral("A"))));
        QCOMPARE(t.pages.size(), 5);
        QCOMPARE(t.title, QStringLiteral("Ali Yıldız - Çoklu Sınav Analizi"));
        QCOMPARE(t.author, QStringLiteral("Nuvela"));
        // Unlike the other two reports, this one is expected to carry no creator.
        QVERIFY(t.creator.isEmpty());
        QCOMPARE(t.compact(0),
                 QStringLiteral(
                     "NuvelaEğitimDanışmanlıkÇOKLUSINAVANALİZİALİYILDIZ12-A"
                     "DahilEdilenSınavlar(3)1Şubat2025-02-102Mart2025-03-153Nisan2025-04-20"));
        QVERIFY(t.compact(1).startsWith(QStringLiteral("AliYıldız2NETLERVEPUANLARDERSŞubatMartNisanORT")));
        // The last column is the average: (40 + 45 + 50) / 3 = 45 and 890 / 3 = 296.67.
        QVERIFY(t.compact(1).endsWith(QStringLiteral("TOPLAMNET40.045.050.045.0PUAN280.00310.00300.00296.67")));
        QVERIFY(t.compact(2).contains(QStringLiteral("PuanDeğişimi280.0Şubat310.0Mart300.0Nisan")));
        // After the name come average, highest, lowest, first, last and change. For the score that
        // is 296.7, 310, 280, 280, 300 and 20. First and last follow the dates, so the April row
        // counts as the last although it was passed first.
        QVERIFY(t.compact(3).contains(
            QStringLiteral("TOPLAMNET45.050.040.040.050.010.0PUAN296.7310.0280.0280.0300.020.0")));
        QVERIFY(t.compact(4).endsWith(QStringLiteral("•İlksınavtoplamnet:40.0•Sonsınavtoplamnet:50.0•Netdeğişimi:+10.0")));
        // Every glyph, the change arrows included, is set in the two embedded fonts.
        QCOMPARE(t.fonts,
                 QStringList({QStringLiteral("Roboto-Bold"), QStringLiteral("Roboto-Regular")}));
    }

    void strengthsAndWeaknesses()
    {
        // Both exams have the same score and total net, so differences can come only from the
        // branch fields set below. The dates "1" and "2" put a before b.
        Json a = examRow(QStringLiteral("A"), QStringLiteral("1"), 1, 1);
        Json b = examRow(QStringLiteral("B"), QStringLiteral("2"), 1, 1);
        a["ayt_edebiyat_net"] = 12; // 12 of 24: exactly 50 %, strong
        b["ayt_edebiyat_net"] = 12;
        a["tyt_fen_net"] = 12;      // 11.9 of 20... weak below 50 %
        // The average is (12 + 7.8) / 2 = 9.9 of 20, that is 49.5 %, printed as 49% and listed as
        // weak. The fall from 12 to 7.8 is the -4.2 expected below.
        b["tyt_fen_net"] = 7.8;
        a["ayt_matematik_net"] = 45; // 45 of 40: 112 %
        b["ayt_matematik_net"] = 45;
        const PdfText t = PdfText::read(S::buildMultiExamPdf(QStringLiteral("Ali"), Json::array({a, b}), {}, {}));
        const QString p = t.compact(t.pages.size() - 1);
        QVERIFY(p.contains(QStringLiteral("GÜÇLÜYÖNLERAYTMatematik112%AYTEdebiyat50%GELİŞTİRİLMESİGEREKEN")));
        QVERIFY(p.contains(QStringLiteral("TYTFen49%")));
        // Branches without a change count neither as rising nor as falling, so the list of rising
        // ones holds only a dash.
        QVERIFY(p.contains(QStringLiteral("YÜKSELENDERSLER-DÜŞENDERSLERTYTFen-4.2")));
        QVERIFY(t.compact(3).contains(QStringLiteral("100%Matematik")));
    }

    void seventeenExamsOnThreeComparisonPages()
    {
        Json rows = Json::array();
        // Numbers are padded to two digits, "S01" to "S17", so that names and dates stay in order
        // when compared as text.
        for (int i = 1; i <= 17; ++i)
            rows.push_back(examRow(QStringLiteral("S%1").arg(i, 2, 10, QChar(u'0')),
                                   QStringLiteral("2025-%1").arg(i, 2, 10, QChar(u'0')), 100 + i, i));
        const PdfText t = PdfText::read(S::buildMultiExamPdf(QStringLiteral("Ali"), rows, {}, {}));
        // Eight exams fit on a comparison page, so 17 need 8 + 8 + 1 on three pages, two more than
        // a report with up to eight.
        QCOMPARE(t.pages.size(), 7);
        QVERIFY(t.compact(1).startsWith(QStringLiteral("Ali2NETLERVEPUANLARDERSS01S02S03S04S05S06S07S08ORT")));
        QVERIFY(t.compact(2).startsWith(QStringLiteral("Ali3NETLERVEPUANLARDERSS09S10S11S12S13S14S15S16ORT")));
        QVERIFY(t.compact(3).startsWith(QStringLiteral("Ali4NETLERVEPUANLARDERSS17ORT")));
        // The average column covers all 17 exams and not just those on its page: the mean of 1 to
        // 17 is 9, and that of the scores 101 to 117 is 109.
        QVERIFY(t.compact(3).endsWith(QStringLiteral("TOPLAMNET17.09.0PUAN117.00109.00")));
        QVERIFY(t.compact(4).startsWith(QStringLiteral("Ali5PUANVENETTRENDİ")));
    }

    void oneAndNoExams()
    {
        Json one = examRow(QStringLiteral("Deneme Sınavı Nisan Dönemi 2025"), QStringLiteral("2025-04-01"), 300, 50);
        const PdfText t = PdfText::read(S::buildMultiExamPdf(QStringLiteral("Ali"), Json::array({one}), {}, {}));
        QCOMPARE(t.pages.size(), 5);
        // The table heading keeps 16 characters of the exam name, "Deneme Sınavı Ni", and adds two
        // dots. The chart's label on the next page keeps 10. With a single exam there is no
        // average column, so one value follows each branch.
        QVERIFY(t.compact(1).contains(QStringLiteral("DERSDenemeSınavıNi..TÜRKÇE0.0SOSYAL")));
        QVERIFY(t.compact(2).contains(QStringLiteral("ToplamNetDeğişimi50.0DenemeSın..")));
        QVERIFY(t.compact(2).contains(QStringLiteral("Türkçe+0.0Ort:0.0")));
        // With one exam, average, highest, lowest, first and last are the same value, and the
        // change is 0.
        QVERIFY(t.compact(3).contains(QStringLiteral("PUAN300.0300.0300.0300.0300.00.0")));
        QVERIFY(t.compact(4).endsWith(QStringLiteral("•Düşenderssayısı:0")));

        const PdfText none = PdfText::read(S::buildMultiExamPdf(QStringLiteral("Ali"), Json::array(), {}, {}));
        // Without exams the report is one page shorter, so the statistics move from index 3 to 2
        // and the summary from 4 to 3.
        QCOMPARE(none.pages.size(), 4);
        QVERIFY(none.compact(0).endsWith(QStringLiteral("DahilEdilenSınavlar(0)")));
        QVERIFY(none.compact(2).contains(QStringLiteral("TYTTürkçe0.00.00.00.00.00.0")));
        QVERIFY(none.compact(3).contains(QStringLiteral("GÜÇLÜYÖNLER-GELİŞTİRİLMESİGEREKEN")));
        // All eight branches stand at 0 % and so count as weak, while the list of strong ones
        // shows a dash.
        QVERIFY(none.compact(3).contains(QStringLiteral("Geliştirilmesigerekenalan:8")));
    }
};

// Each class is registered separately. The moc file at the end covers all of them, because they
// are defined in this .cpp.
NUVELA_REGISTER_TEST(SinavAnalizReadersTest);
NUVELA_REGISTER_TEST(SinavAnalizSingleTest);
NUVELA_REGISTER_TEST(SinavAnalizTop3Test);
NUVELA_REGISTER_TEST(SinavAnalizMultiTest);
#include "sinav_analiz_test.moc"
