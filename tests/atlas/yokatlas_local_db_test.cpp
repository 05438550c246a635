/*
 * Checks the local atlas and its searches against a small asset written into a temporary folder,
 * which NUVELA_ASSETS_DIR names. The database code works on its own copy at
 * YokatlasLocalDb::path(). Several tests close the connection, then delete, shorten or replace
 * that copy, and expect the next read to bring it back from the asset. The other tests compare
 * codes, order and counts with the rows of assetRows(), so a change to those rows changes the
 * expected numbers in many places.
 */
#include "atlas_fixture.h"
#include "support/file_size_limit.h"
#include "support/test_main.h"

#include "core/paths.h"
#include "services/yokatlas_local_db.h"
#include "services/yokatlas_service.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

using AtlasFixture::codes;

using AtlasFixture::Row;

namespace {
// 40 L rows, 4 W rows and 3 O rows make 47 programmes with different names, 44 of them bachelor
// programmes. The L rows have the rank 100 * i and the base score 500 - i, so L01 is the best of
// them in both.
QList<Row> assetRows()
{
    QList<Row> rows;
    for (int i = 1; i <= 40; ++i) {
        // L05 gets an invalid QVariant and L06 one that holds QString(), two ways of having no
        // rank.
        QVariant tbs = QString::number(i * 100);
        if (i == 5)
            tbs = QVariant();
        if (i == 6)
            tbs = QString();
        // L07 and L08 lack the base score in the same two ways but keep their ranks.
        QVariant taban = QString::number(500 - i, 'f', 2);
        if (i == 7)
            taban = QVariant();
        if (i == 8)
            taban = QString();
        // Odd numbers are SAY and even ones EA, 20 of each. The remainder by 3 gives the
        // universities 0, 1 and 2.
        rows.append({QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("Program %1").arg(i),
                     QStringLiteral("ÜNİVERSİTE %1").arg(i % 3),
                     i % 2 ? QStringLiteral("SAY") : QStringLiteral("EA"),
                     QStringLiteral("lisans"),
                     tbs,
                     taban});
    }
    // W1 and W2 form a pair: if the percent sign acted as a wildcard, a search for %100 would find
    // both.
    rows.append({"W1", "Yüzde%100 Program", "X", "DIL", "lisans", "50", "480.5"});
    rows.append({"W2", "Yüzde100 Program", "X", "DIL", "lisans", "60", "470.5"});
    // The same kind of pair for the underscore, which as a wildcard would also match the x of W4.
    // The base score 0 of W3 serves the top lists.
    rows.append({"W3", "A_B Program", "X", "SÖZ", "lisans", "70", "0"});
    rows.append({"W4", "AxB Program", "X", "SÖZ", "lisans", "80", "460"});
    // The ranks 10 to 30 are better than those of all bachelor rows, so these would come first in
    // a bachelor search that did not filter by kind.
    for (int i = 1; i <= 3; ++i)
        rows.append({QStringLiteral("O%1").arg(i),
                     QStringLiteral("Önlisans %1").arg(i),
                     "Y",
                     "TYT",
                     "onlisans",
                     QString::number(i * 10),
                     "300",
                     {},
                     QStringLiteral("İZMİR")});
    return rows;
}

} // namespace

class YokatlasLocalDbTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_assets;

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the first test, so that the first copy is already made from the test asset.
        qputenv("NUVELA_ASSETS_DIR", m_assets.path().toUtf8());
        AtlasFixture::write(m_assets.filePath(QStringLiteral("yokatlas.db")),
                            assetRows(),
                            YokatlasLocalDb::versiyon);
        // AtlasFixture::write() leaves program_detaylari empty and has closed its connection, so
        // the blocks are added through a second one.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("det"));
        db.setDatabaseName(m_assets.filePath(QStringLiteral("yokatlas.db")));
        db.open();
        QSqlQuery q(db);
        // The shapes are mixed on purpose: a row of cells, a bare number and a short row in the
        // first block, an object as a row in the second, and a list where an object is expected in
        // the third.
        q.exec(QStringLiteral("INSERT INTO program_detaylari VALUES "
                              "('L01', 2025, 'kontenjan_yerlesme', "
                              "'{\"t\":[[\"A\",1,null],5,[\"x\"]],\"k\":{\"a\":1},\"n\":3}'),"
                              "('L01', 2025, 'cinsiyet_dagilimi', '{\"t\":[{\"a\":1}]}'),"
                              "('L01', 2025, 'ortalama_netler', '[1,2]')"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("det"));
    }
    void cleanupTestCase() { YokatlasLocalDb::close(); }

    void staleFilesAreReplaced_data()
    {
        QTest::addColumn<QVariant>("versiyon");
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<bool>("kept");
        const int current = YokatlasLocalDb::versiyon;
        // Only the exact current version is kept. An older or newer number, text that is no
        // number, a missing row and a file that is no database all lead to a new copy.
        QTest::newRow("current is kept") << QVariant(QString::number(current)) << false << true;
        QTest::newRow("previous") << QVariant(current - 1) << false << false;
        QTest::newRow("next") << QVariant(current + 1) << false << false;
        QTest::newRow("no number") << QVariant(QStringLiteral("üç")) << false << false;
        QTest::newRow("no row") << QVariant() << false << false;
        QTest::newRow("not a database") << QVariant() << true << false;
    }
    void staleFilesAreReplaced()
    {
        QFETCH(QVariant, versiyon);
        QFETCH(bool, garbage);
        QFETCH(bool, kept);
        YokatlasLocalDb::close();
        // Each data row needs a clean start: a file left by the one before already has the tables
        // that write() creates.
        QFile::remove(YokatlasLocalDb::path());
        if (garbage) {
            QFile f(YokatlasLocalDb::path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // These bytes lack the SQLite file header, so the file cannot be read as a database at
            // all.
            f.write(QByteArray(2048, 'z'));
        } else {
            AtlasFixture::write(YokatlasLocalDb::path(),
                                {{"OWN", "Kendi", "U", "SAY", "lisans", "1", "1"}},
                                versiyon);
        }
        // This read is the first use after close(), so it is what triggers the check of the file.
        const QStringList unis = YokatlasLocalDb::getUniversiteler();
        // The university U exists only in the file written here and ÜNİVERSİTE 1 only in the
        // asset, so the two checks tell which file is in use.
        QCOMPARE(unis.contains(QStringLiteral("U")), kept);
        QCOMPARE(unis.contains(QStringLiteral("ÜNİVERSİTE 1")), !kept);
    }

    void missingFileIsCopied()
    {
        YokatlasLocalDb::close();
        QFile::remove(YokatlasLocalDb::path());
        // One name for each of the 47 asset rows.
        QCOMPARE(YokatlasLocalDb::getProgramAdlari().size(), 47);
        QVERIFY(QFile::exists(YokatlasLocalDb::path()));
    }

    // A copy cut short whose meta version still reads is no atlas: it is
    // copied again from the asset instead of failing every search.
    void copyCutShortIsCopiedAgain()
    {
        // Makes sure that a complete copy exists before its end is cut off.
        YokatlasLocalDb::refresh();
        YokatlasLocalDb::close();
        QFile file(YokatlasLocalDb::path());
        QVERIFY(file.resize(file.size() - 4096));
        QCOMPARE(YokatlasLocalDb::getProgramAdlari().size(), 47);
        // Equal sizes show that the shortened file was replaced and not merely tolerated.
        QCOMPARE(QFileInfo(YokatlasLocalDb::path()).size(),
                 QFileInfo(m_assets.filePath(QStringLiteral("yokatlas.db"))).size());
    }

    // A full disk during the first copy leaves no half atlas behind.
    void copyOnAFullDiskIsRefused()
    {
        YokatlasLocalDb::close();
        QFile::remove(YokatlasLocalDb::path());
        const qint64 assetSize = QFileInfo(m_assets.filePath(QStringLiteral("yokatlas.db"))).size();
        {
            // Half the asset size makes the copy fail midway. The block ends the limit, so the
            // last read of this test can copy again.
            const FileSizeLimit full(assetSize / 2);
            QVERIFY_THROWS_EXCEPTION(YokatlasDbError, YokatlasLocalDb::refresh());
        }
        // Neither the atlas nor a file with the added .yeni may remain.
        QVERIFY(!QFileInfo::exists(YokatlasLocalDb::path()));
        QVERIFY(!QFileInfo::exists(YokatlasLocalDb::path() + QStringLiteral(".yeni")));
        QCOMPARE(YokatlasLocalDb::getProgramAdlari().size(), 47);
    }

    void searchOrderPagingAndCount()
    {
        YokatlasLocalDb::refresh();
        YokatlasAramaParams params;
        const YokatlasAramaSonucu first = YokatlasService::searchLisansPrograms(params);
        // The count covers all 44 bachelor matches, while a page holds at most 30.
        QCOMPARE(first.toplam, 44);
        QCOMPARE(first.programlar.size(), 30);
        // W1 has rank 50, ahead of W2 to W4 with 60 to 80 and L01 with 100.
        QCOMPARE(first.programlar.first().yopKodu, QStringLiteral("W1"));
        QStringList all = codes(first.programlar);
        params.offset = 30;
        const YokatlasAramaSonucu second = YokatlasService::searchLisansPrograms(params);
        QCOMPARE(second.toplam, 44);
        all += codes(second.programlar);
        QCOMPARE(all.size(), 44);
        // Programmes without a rank come last, whatever their place in the file.
        QCOMPARE(all.mid(42), (QStringList{"L05", "L06"}));
        // As a set there are still 44 codes, so no programme is repeated on the second page or
        // lost between the two.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 44);
        // Past the last match: no rows, the count still told.
        params.offset = 44;
        const YokatlasAramaSonucu past = YokatlasService::searchLisansPrograms(params);
        QCOMPARE(past.toplam, 44);
        QVERIFY(past.programlar.isEmpty());
        // 43 is the offset of the last match, so one row is left.
        params.offset = 43;
        QCOMPARE(YokatlasService::searchLisansPrograms(params).programlar.size(), 1);
    }

    // The worker-thread searches give what the direct ones give.
    void asynchronousSearchesMatch()
    {
        YokatlasAramaParams params;
        // The second page, so the comparison would also notice an offset that got lost on the way
        // to the worker: it holds the last 14 rows.
        params.offset = 30;
        const YokatlasAramaSonucu direct = YokatlasService::searchLisansPrograms(params);
        const YokatlasAramaSonucu async
            = QCoro::waitFor(YokatlasService::searchLisansProgramsAsync(params));
        QCOMPARE(async.toplam, direct.toplam);
        QCOMPARE(codes(async.programlar), codes(direct.programlar));
        params = {};
        // The associate rows are TYT, yet they are found, because this search leaves the score
        // type out.
        params.puanTuru = QStringLiteral("SAY");
        params.sehir = QStringLiteral("İZMİR");
        QCOMPARE(
            codes(QCoro::waitFor(YokatlasService::searchOnlisansProgramsAsync(params)).programlar),
            (QStringList{"O1", "O2", "O3"}));
    }

    // The worker-thread reads check a stale file and replace it on their
    // worker, once for two reads started together; the UI thread's own
    // connection is not opened for them.
    void asynchronousReadsRepairOnTheirWorker()
    {
        YokatlasLocalDb::close();
        QFile::remove(YokatlasLocalDb::path());
        AtlasFixture::write(YokatlasLocalDb::path(),
                            {{"OWN", "Kendi", "U", "SAY", "lisans", "1", "1"}},
                            YokatlasLocalDb::versiyon - 1);
        // Both tasks are started before either is awaited, so that they meet the same stale file.
        QCoro::Task<std::pair<QStringList, QStringList>> adlar = YokatlasLocalDb::getAdlarAsync();
        QCoro::Task<YokatlasAramaSonucu> arama
            = YokatlasService::searchLisansProgramsAsync(YokatlasAramaParams{});
        // The false argument looks the connection up without opening it; with the default this
        // check would open it itself.
        QVERIFY(!QSqlDatabase::database(QStringLiteral("yokatlas"), false).isOpen());
        const std::pair<QStringList, QStringList> names = QCoro::waitFor(std::move(adlar));
        // The stale file held a single programme, so 47 names can only come from the new copy.
        QCOMPARE(names.first.size(), 47);
        QVERIFY(names.second.contains(QStringLiteral("ÜNİVERSİTE 1")));
        QCOMPARE(QCoro::waitFor(std::move(arama)).toplam, 44);
        QCOMPARE(QFileInfo(YokatlasLocalDb::path()).size(),
                 QFileInfo(m_assets.filePath(QStringLiteral("yokatlas.db"))).size());
        QVERIFY(!QFileInfo::exists(YokatlasLocalDb::path() + QStringLiteral(".yeni")));
        QVERIFY(!QSqlDatabase::database(QStringLiteral("yokatlas"), false).isOpen());
    }

    void searchFilters_data()
    {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QString>("puanTuru");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("percent is literal") << "%100"
                                            << "" << QVariant() << QVariant() << QStringList{"W1"};
        QTest::newRow("underscore is literal")
            << "A_B"
            << "" << QVariant() << QVariant() << QStringList{"W3"};
        // The rows hold DIL with a dotless capital, whereas Turkish upper-casing turns dil into
        // DİL, which would match nothing. The text yüzde also has to match the capital in the
        // names.
        QTest::newRow("lower-case dil")
            << "yüzde"
            << "dil" << QVariant() << QVariant() << QStringList{"W1", "W2"};
        QTest::newRow("söz upper-cased")
            << ""
            << "söz" << QVariant() << QVariant() << QStringList{"W3", "W4"};
        // Between 200 and 900 the SAY rows have the ranks 300, 700 and 900. L05 would have 500 but
        // has no rank, and L07 stays because it lacks only the base score. The upper bound is
        // included.
        QTest::newRow("rank range")
            << ""
            << "SAY" << QVariant(200) << QVariant(900) << QStringList{"L03", "L07", "L09"};
        QTest::newRow("quote in text") << "'; DROP TABLE programlar; --"
                                       << "" << QVariant() << QVariant() << QStringList{};
    }
    void searchFilters()
    {
        QFETCH(QString, arama);
        QFETCH(QString, puanTuru);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QStringList, expected);
        YokatlasAramaParams params;
        params.arama = arama;
        params.puanTuru = puanTuru;
        // An invalid QVariant means no bound, so the field is left at its default.
        if (min.isValid())
            params.minSiralama = min.toLongLong();
        if (max.isValid())
            params.maxSiralama = max.toLongLong();
        const YokatlasAramaSonucu r = YokatlasService::searchLisansPrograms(params);
        QCOMPARE(codes(r.programlar), expected);
        // Each expected list fits on one page, so the total equals the number of rows returned.
        QCOMPARE(r.toplam, expected.size());
    }

    void associateSearchIgnoresScoreType()
    {
        // SAY is set although the matching rows are TYT; with that filter applied the result would
        // be empty.
        YokatlasAramaParams params;
        params.puanTuru = QStringLiteral("SAY");
        params.sehir = QStringLiteral("İZMİR");
        QCOMPARE(codes(YokatlasService::searchOnlisansPrograms(params).programlar),
                 (QStringList{"O1", "O2", "O3"}));
    }

    void reachableAndTarget()
    {
        // SAY rows are the odd i with base score 500 - i; i = 7 has none.
        const QStringList reachable = codes(
            YokatlasLocalDb::getKazanilabilecekProgramlar(QStringLiteral("say"), 2025, 490));
        // Below 490 the highest SAY base score is 489, that of L11.
        QCOMPARE(reachable.first(), QStringLiteral("L11"));
        // The odd numbers from 11 to 39 are 15 rows.
        QCOMPARE(reachable.size(), 15);
        QCOMPARE(YokatlasLocalDb::getKazanilabilecekProgramSayisi(QStringLiteral("SAY"), 2025, 490),
                 15);
        // A score of 0 reaches nothing, not even a row without a base score.
        QVERIFY(YokatlasLocalDb::getKazanilabilecekProgramlar(QStringLiteral("SAY"), 2025, 0)
                    .isEmpty());
        const QStringList target
            = codes(YokatlasLocalDb::getHedefProgramlar(QStringLiteral("SAY"), 2025, 490));
        // The scores above 490, nearest first: L09 with 491, L05 with 495, L03 with 497 and L01
        // with 499. L05 belongs here because it lacks only its rank.
        QCOMPARE(target, (QStringList{"L09", "L05", "L03", "L01"}));
        QCOMPARE(YokatlasLocalDb::getHedefProgramSayisi(QStringLiteral("SAY"), 2025, 490), 4);
        QVERIFY(!reachable.contains(QStringLiteral("L07"))
                && !target.contains(QStringLiteral("L07")));
        // The year columns start at 2022, so 2021 is reported as an error and not as an empty
        // list.
        QVERIFY_THROWS_EXCEPTION(
            YokatlasDbError, YokatlasLocalDb::getHedefProgramlar(QStringLiteral("SAY"), 2021, 400));
    }

    void topLists()
    {
        const auto all = YokatlasLocalDb::getAllTopProgramlar();
        QCOMPARE(all.size(), 4);
        QCOMPARE(all[0].first, QStringLiteral("SAY"));
        // There are 20 SAY rows, of which a top list keeps 10.
        QCOMPARE(all[0].second.size(), 10);
        QCOMPARE(all[0].second.first().yopKodu, QStringLiteral("L01"));
        QCOMPARE(codes(all[1].second), QStringList{"W4"}); // a base score of 0 is left out
        QCOMPARE(codes(all[3].second), (QStringList{"W1", "W2"}));
    }

    void blocks()
    {
        const std::optional<Json> b
            = YokatlasService::getKontenjanYerlesme(2025, QStringLiteral("L01"));
        QVERIFY(b);
        // Inside t the cells become text, 1 as "1" and null as an empty string, and the bare 5 is
        // dropped because it is no row. The values under k and n stay as stored.
        QCOMPARE(json::dumpString(*b),
                 QStringLiteral(R"({"t":[["A","1",""],["x"]],"k":{"a":1},"n":3})"));
        // The only element of t is an object and not a list, so t is left empty but still present.
        QCOMPARE(
            json::dumpString(*YokatlasService::getCinsiyetDagilimi(2025, QStringLiteral("L01"))),
            QStringLiteral(R"({"t":[]})"));
        // The stored block is a list and not an object, so it counts as no block.
        QVERIFY(!YokatlasService::getOrtalamaNetler(2025, QStringLiteral("L01")));
        QVERIFY(!YokatlasService::getProgramDetay(2025, QStringLiteral("L01")));
    }

    void programRecord()
    {
        YokatlasAramaParams params;
        // The text also matches Program 10 to Program 19; the highest rank allowed, 100, leaves
        // L01 alone.
        params.arama = QStringLiteral("Program 1");
        params.maxSiralama = 100;
        const YokatlasProgram p = YokatlasService::searchLisansPrograms(params).programlar.value(0);
        // Only years with a value are listed. The fixture writes 10 for 2023 and 12 for 2025 and
        // leaves 2022 and 2024 NULL, so the latest quota is 12.
        QCOMPARE(p.kontenjan.yillar(), (QStringList{"2023", "2025"}));
        QCOMPARE(p.sonKontenjan(), QStringLiteral("12"));
        QCOMPARE(p.sonTbs(), QStringLiteral("100"));
        // The fixture fills no yerlesen column, so there is no latest value.
        QVERIFY(!p.yerlesen.son());
        QVERIFY(p.isDevlet());
        QCOMPARE(p.toString(), QStringLiteral("Program 1 - ÜNİVERSİTE 1 (ANKARA)"));
        const Json j = p.toJson();
        QCOMPARE(json::stringAt(j, "sehir_adi"), QStringLiteral("ANKARA"));
        QCOMPARE(json::dumpString(j["kontenjan"]), QStringLiteral(R"({"2023":"10","2025":"12"})"));
    }
};

NUVELA_REGISTER_TEST(YokatlasLocalDbTest);
#include "yokatlas_local_db_test.moc"
