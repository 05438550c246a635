/*
 * Checks the lookups of DuzeyKatalog: the levels with their subjects and topics, the colour chosen
 * from a subject's name, and the levels that fit a free-text class. They are called without an
 * instance and need no clock or store, so no fixture is set up. The tables of rows mostly guard
 * the order and looseness of the text matching, where a small change in one rule can alter the
 * result of another.
 */
#include "support/test_main.h"

#include "modules/ortak/services/duzey_katalog.h"

class DuzeyKatalogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void catalogueHoldsItsCounts()
    {
        QCOMPARE(DuzeyKatalog::tumDuzeyler(),
                 QStringList({"LGS", "9.Sınıf", "10.Sınıf", "11.Sınıf", "12.Sınıf", "TYT", "AYT"}));
        int subjects = 0, topics = 0;
        // A subject is counted once for each level that lists it. Both totals are exact, so adding
        // or removing a single topic means changing them here as well.
        for (const QString &level : DuzeyKatalog::tumDuzeyler()) {
            for (const auto &[ders, konular] : DuzeyKatalog::dersler(level)) {
                ++subjects;
                topics += int(konular.size());
            }
        }
        QCOMPARE(subjects, 48);
        QCOMPARE(topics, 242);
        QCOMPARE(DuzeyKatalog::konular(QStringLiteral("TYT"), QStringLiteral("Matematik")).size(),
                 12);
        // An unknown level gives an empty list, so callers need not check the level first.
        QVERIFY(DuzeyKatalog::konular(QStringLiteral("Hazırlık"), QStringLiteral("Matematik"))
                    .isEmpty());
    }

    void subjectColours_data()
    {
        QTest::addColumn<QString>("ders");
        // qint64 because a colour with FF in its top byte, such as 0xFF005DA9, does not fit a
        // 32-bit signed int.
        QTest::addColumn<qint64>("renk");
        QTest::newRow("matematik") << "Matematik" << qint64(0xFF005DA9);
        QTest::newRow("geometri") << "Geometri" << qint64(0xFFE91E63);
        QTest::newRow("türkçe") << "Türkçe" << qint64(0xFFFF8F00);
        QTest::newRow("türk dili") << "Türk Dili" << qint64(0xFFFF8F00);
        // "Edebiyat" contains "biy", so the literature rule has to be tried before the one for
        // biology or it would get Biyoloji's green.
        QTest::newRow("edebiyat before biy") << "Edebiyat" << qint64(0xFFFF8F00);
        QTest::newRow("fizik") << "Fizik" << qint64(0xFF26A69A);
        QTest::newRow("kimya") << "Kimya" << qint64(0xFF6A1B9A);
        QTest::newRow("biyoloji") << "Biyoloji" << qint64(0xFF2E7D32);
        // Plain Unicode lowercasing turns İ into an i followed by a combining dot, which would
        // keep "inkılap" from matching. The same holds for İngilizce below.
        QTest::newRow("inkılap with dotted capital") << "İnkılap Tarihi" << qint64(0xFF795548);
        QTest::newRow("coğrafya") << "Coğrafya" << qint64(0xFF00897B);
        QTest::newRow("felsefe") << "Felsefe" << qint64(0xFF607D8B);
        QTest::newRow("din") << "Din Kültürü" << qint64(0xFF8D6E63);
        QTest::newRow("ingilizce with dotted capital") << "İngilizce" << qint64(0xFF1976D2);
        QTest::newRow("no rule") << "Fen Bilimleri" << qint64(0xFF455A64);
    }
    void subjectColours()
    {
        QFETCH(QString, ders);
        QFETCH(qint64, renk);
        QCOMPARE(DuzeyKatalog::dersRenk(ders), renk);
    }

    void levelsOfClassText_data()
    {
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<QStringList>("duzeyler");
        // Shared by 12th class and graduates (mezun), who get the same three levels.
        const QStringList son{"12.Sınıf", "TYT", "AYT"};
        QTest::newRow("12 with blanks") << "  12. Sınıf " << son;
        QTest::newRow("mezun") << "Mezun" << son;
        QTest::newRow("11") << "11" << QStringList{"11.Sınıf", "TYT"};
        QTest::newRow("8. sınıf") << "8. Sınıf" << QStringList{"LGS"};
        QTest::newRow("lgs") << "LGS" << QStringList{"LGS"};
        QTest::newRow("10") << "10.Sınıf" << QStringList{"10.Sınıf"};
        // A digit inside the text is enough: 18 is taken for class 8 and gives LGS, 19 for class
        // 9.
        QTest::newRow("18 has 8 first") << "18" << QStringList{"LGS"};
        QTest::newRow("19") << "19" << QStringList{"9.Sınıf"};
        QTest::newRow("tyt") << "tyt hazırlık" << QStringList{"TYT"};
        QTest::newRow("empty") << "" << QStringList{};
        // Text that names no known level gives an empty list, just like empty text.
        QTest::newRow("hazırlık") << "Hazırlık" << QStringList{};
    }
    void levelsOfClassText()
    {
        QFETCH(QString, sinif);
        QFETCH(QStringList, duzeyler);
        QCOMPARE(DuzeyKatalog::ogrenciDuzeylerinden(sinif), duzeyler);
    }
};

NUVELA_REGISTER_TEST(DuzeyKatalogTest);
#include "duzey_katalog_test.moc"
