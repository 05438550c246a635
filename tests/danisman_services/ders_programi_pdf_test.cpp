/*
 * Renders programmes with DersProgramiPdf and reads the bytes back through PdfText, so the checks
 * see the finished document's text, page sizes, fonts and metadata. The document number and file
 * name are tested directly as strings. program() supplies a student, a counsellor and a fixed
 * update time, and dates are expected from that time, not from the clock. ProgramFixture is
 * therefore not needed; the shared header serves only for fixtureBlok.
 */
#include "../pdf/pdf_text.h"
#include "program_fixture.h"
#include "support/test_main.h"

#include "modules/ortak/services/ders_programi_pdf.h"
#include "services/pdf/pdf_error.h"

#include <QElapsedTimer>

namespace {
DersProgrami program(QList<DersBlok> bloklar, qint64 ogrenciId = 42)
{
    DersProgrami p;
    p.ogrenciId = ogrenciId;
    p.ogrenciAd = QStringLiteral("Ece Yıldız");
    p.ogrenciDuzey = QStringLiteral("12.Sınıf");
    p.danismanAd = QStringLiteral("Ayşe Kaya");
    p.bloklar = std::move(bloklar);
    // The odd 7 seconds and 310 milliseconds are there to be found again: they form the 7310 that
    // ends the document number.
    p.guncelleme = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 7, 310));
    return p;
}
} // namespace

class DersProgramiPdfTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void documentTextsReadBack()
    {
        // Handed over out of order on purpose: Wednesday before Monday, and Monday's 10:00 before
        // its 08:00. Day 8 is no weekday, which separates what is drawn by day from what is only
        // counted.
        const DersProgrami p = program({
            fixtureBlok("1", 3, "10:00 - 11:00", "Fizik", 0, 0xFF26A69A),
            fixtureBlok("2", 1, "10:00 - 11:00", "Matematik", 20),
            fixtureBlok("3", 1, "08:00 - 09:30", "Matematik", 10),
            fixtureBlok("4", 8, "08:00 - 09:30", "Matematik", 5, 0xFFE91E63),
        });
        const PdfText pdf = PdfText::read(DersProgramiPdf::olustur(p));
        QCOMPARE(pdf.pages.size(), 1);
        // A4 in PDF points, about 595.28 by 841.89, rounded to whole numbers.
        QCOMPARE(pdf.pageSizes.first().toSize(), QSize(595, 842));
        QCOMPARE(pdf.title, QStringLiteral("Haftalık Çalışma Programı — Ece Yıldız"));
        QCOMPARE(pdf.author, QStringLiteral("Ayşe Kaya"));
        QCOMPARE(pdf.subject, QStringLiteral("Resmi Çalışma Programı Belgesi"));
        QCOMPARE(pdf.creator, QStringLiteral("Nuvela"));
        QVERIFY(pdf.fonts.contains(QStringLiteral("Inter-Bold")));
        QVERIFY(pdf.fonts.contains(QStringLiteral("Inter-SemiBold")));
        const QString text = pdf.compact(0);
        // compact returns the page text without blanks, so they are taken out of the expected text
        // too. Phrases can then be written normally below.
        const auto has = [&](const QString &s) {
            return text.contains(QString(s).remove(u' '));
        };
        QVERIFY(has(QStringLiteral("HAFTALIK ÇALIŞMA PROGRAMI")));
        // Made of the update date, student id 42 padded to four digits, and 7310.
        QVERIFY(has(QStringLiteral("NV-20250301-0042-7310")));
        QVERIFY(has(QStringLiteral("01.03.2025")));
        QVERIFY(has(QStringLiteral("Ece Yıldız")));
        // Targets 0, 20, 10 and 5 add up to 35. The block on day 8 is included in both figures
        // although no day shows it.
        QVERIFY(has(QStringLiteral("4 blok · 35 soru")));
        QVERIFY(has(QStringLiteral("Sayfa 1/1")));
        QVERIFY(has(QStringLiteral("VELI / YETKILI")));
        // The signature captions are whole, never cut with an ellipsis.
        QVERIFY(has(QStringLiteral("HAZIRLAYAN DANIŞMAN")));
        // The small bold labels copy out once.
        QVERIFY(has(QStringLiteral("DERS DAĞILIMI")));
        QVERIFY(has(QStringLiteral("Hedef 10 soru")));
        // Days in week order, slots in text order within a day; day 8 in none.
        const qsizetype monday = text.indexOf(QStringLiteral("PAZARTESI"));
        const qsizetype wednesday = text.indexOf(QStringLiteral("ÇARŞAMBA"));
        QVERIFY(monday >= 0 && wednesday > monday);
        // Both searches start at the Monday heading, so they meet Monday's slots before
        // Wednesday's 10:00.
        QVERIFY(text.indexOf(QStringLiteral("08:00-09:30"), monday)
                < text.indexOf(QStringLiteral("10:00-11:00"), monday));
        QVERIFY(has(QStringLiteral("2 ders")) && has(QStringLiteral("3 ÇARŞAMBA 1 ders")));
        QVERIFY(has(QStringLiteral("Matematik×3")));
        // Fizik comes first both in the input and in the alphabet, so Matematik leading shows that
        // subjects are ordered by number of blocks, three against one.
        QVERIFY(text.indexOf(QStringLiteral("Matematik×3"))
                < text.indexOf(QStringLiteral("Fizik×1")));
    }

    void emptyProgrammeHasItsNote()
    {
        const PdfText pdf = PdfText::read(DersProgramiPdf::olustur(program({})));
        QCOMPARE(pdf.pages.size(), 1);
        const QString text = pdf.compact(0);
        QVERIFY(text.contains(QStringLiteral("Buprogramdadersbloğuyok")));
        QVERIFY(text.contains(QStringLiteral("0blok·0soru")));
        // The sign × belongs to the counts per subject, so its absence means that none is listed
        // when there are no blocks.
        QVERIFY(!text.contains(QStringLiteral("×")));
        QVERIFY(text.contains(QStringLiteral("Sayfa1/1")));
    }

    void longWeekFlowsOverPagesWithFooter()
    {
        QList<DersBlok> blocks;
        // i % 7 + 1 spreads the 70 blocks evenly, ten to each day from 1 to 7. The temporary id
        // text lives until the end of the statement, and fixtureBlok copies it into a QString
        // before that.
        for (int i = 0; i < 70; ++i)
            blocks.append(fixtureBlok(
                QByteArray::number(i).constData(), i % 7 + 1, "08:00 - 09:30", "Kimya", 5));
        QElapsedTimer timer;
        timer.start();
        const PdfText pdf = PdfText::read(DersProgramiPdf::olustur(program(blocks)));
        // The time is only logged, so a slow machine cannot fail the test.
        qInfo("70 blocks: %lld ms with reading back", timer.elapsed());
        QVERIFY(pdf.pages.size() > 1);
        const int n = int(pdf.pages.size());
        // arg replaces both %1 with the page count, which gives "Sayfa3/3" on the last of three
        // pages. The count itself is not fixed, so layout changes that alter it do not break the
        // test.
        QVERIFY(pdf.compact(n - 1).contains(QStringLiteral("Sayfa%1/%1").arg(n)));
        QVERIFY(pdf.compact(0).contains(QStringLiteral("Sayfa1/%1").arg(n)));
    }

    // The id always fills four digits here: 7 is padded to 0007, 98765 is cut to its first four,
    // and a negative id, such as those made up for typed-in students, loses its sign first.
    void documentNumber_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("middle");
        QTest::newRow("7") << qint64(7) << "-0007-";
        QTest::newRow("98765") << qint64(98765) << "-9876-";
        QTest::newRow("negative") << qint64(-1741000000123) << "-1741-";
    }
    void documentNumber()
    {
        QFETCH(qint64, id);
        QFETCH(QString, middle);
        const QString number = DersProgramiPdf::belgeNo(program({}, id));
        QVERIFY2(number.startsWith(QStringLiteral("NV-20250301") + middle), qPrintable(number));
    }

    // Each run of characters outside the permitted ones becomes a single underscore. In "Ece
    // (9-A)" the blank and the opening parenthesis give one, the closing parenthesis another,
    // while the hyphen stays. "../../etc" loses its whole path part the same way.
    void fileNames_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("safe");
        QTest::newRow("two blanks") << "Ali  Veli"
                                    << "Ali_Veli";
        QTest::newRow("slash") << "Ali/Veli"
                               << "Ali_Veli";
        QTest::newRow("class in parentheses") << "Ece (9-A)"
                                              << "Ece_9-A_";
        QTest::newRow("turkish letters stay") << "Üşür Öİ"
                                              << "Üşür_Öİ";
        QTest::newRow("other letters go") << "Hâle"
                                          << "H_le";
        QTest::newRow("path parts") << "../../etc"
                                    << "_etc";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fileNames()
    {
        QFETCH(QString, ad);
        QFETCH(QString, safe);
        QCOMPARE(DersProgramiPdf::guvenliAd(ad), safe);
        DersProgrami p = program({});
        p.ogrenciAd = ad;
        // The update time in milliseconds keeps file names of different versions apart. With an
        // empty name two underscores meet, as in "ders_programi__", and the name is still usable.
        QCOMPARE(DersProgramiPdf::dosyaAdi(p),
                 QStringLiteral("ders_programi_") + safe + u'_'
                     + QString::number(p.guncelleme.toMSecsSinceEpoch()) + QStringLiteral(".pdf"));
    }
};

NUVELA_REGISTER_TEST(DersProgramiPdfTest);
#include "ders_programi_pdf_test.moc"
