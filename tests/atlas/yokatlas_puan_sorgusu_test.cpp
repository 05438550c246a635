/*
 * Checks the combined score query against a small atlas database built from rows() in a temporary
 * folder. initTestCase writes that database and makes YokatlasLocalDb read it, so the test
 * functions depend on it having run. They check lists and counts for chosen scores, compare the
 * same results with the separate atlas calls, and finally run the query in the background, where a
 * failure comes back as an empty optional instead of an exception.
 */
#include "atlas_fixture.h"
#include "support/test_main.h"

#include "services/yokatlas_local_db.h"
#include "services/yokatlas_puan_sorgusu.h"

#include <QFutureWatcher>
#include <QTemporaryDir>

using AtlasFixture::codes;

using AtlasFixture::Row;

namespace {

QList<Row> rows()
{
    QList<Row> out;
    // taban is a QVariant so that a null can be stored beside an empty text, blanks, a zero and a
    // word; the tests expect none of these five rows among the reachable programs.
    const auto say = [&](const char *kod, const QVariant &taban) {
        out.append({QLatin1String(kod), "P", "U", "SAY", "lisans", "100", taban});
    };
    say("A250", "250");
    say("A29999", "299.99");
    say("A300", "300");
    say("A30001", "300.01");
    say("A350", "350");
    say("A35001", "350.01");
    say("BOS", "");
    say("BOSLUK", "  ");
    say("NULL", QVariant());
    say("SIFIR", "0");
    say("YAZI", "Dolmadı");
    // Sixty values from 100 to 159 push the matches past the list limit: at 300 they join A250,
    // A29999 and A300 for a count of 63, while the list stops at 50.
    for (int i = 0; i < 60; ++i)
        out.append({QStringLiteral("S%1").arg(i),
                    "P",
                    "U",
                    "SAY",
                    "lisans",
                    "100",
                    QString::number(100 + i)});
    // Its 300 would be reachable too, so mixing up the score types would raise the SAY count to
    // 64.
    out.append({"EA300", "P", "U", "EA", "lisans", "100", "300"});
    out.append({"SOZ", "P", "U", "SÖZ", "lisans", "100", "280", "290"});
    return out;
}
} // namespace

class YokatlasPuanSorgusuTest : public QObject
{
    Q_OBJECT
    QTemporaryDir m_assets;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("NUVELA_ASSETS_DIR", m_assets.path().toUtf8());
        AtlasFixture::write(
            m_assets.filePath(QStringLiteral("yokatlas.db")), rows(), YokatlasLocalDb::versiyon);
        YokatlasLocalDb::refresh();
    }
    void cleanupTestCase() { YokatlasLocalDb::close(); }

    void reachableAndTargetsOfAYear()
    {
        const YilProgramlari y
            = YokatlasPuanSorgusu::yilProgramlari(QStringLiteral("say"), 2025, 300);
        QCOMPARE(y.kazanilabilirSayisi, 63);
        QCOMPARE(y.kazanilabilir.size(), 50);
        QCOMPARE(codes(y.kazanilabilir).mid(0, 4), (QStringList{"A300", "A29999", "A250", "S59"}));
        // At 300 the targets lie above the score and at most 50 points away: 300.01 and 350 count,
        // 350.01 does not.
        QCOMPARE(y.hedefSayisi, 2);
        QCOMPARE(codes(y.hedef), (QStringList{"A30001", "A350"}));

        const YilProgramlari soz
            = YokatlasPuanSorgusu::yilProgramlari(QStringLiteral("SÖZ"), 2023, 300);
        QCOMPARE(codes(soz.kazanilabilir), QStringList{"SOZ"});
        const YilProgramlari none
            = YokatlasPuanSorgusu::yilProgramlari(QStringLiteral("DIL"), 2025, 300);
        // A score type without rows gives zeros, whereas the year 2021 throws.
        QCOMPARE(none.kazanilabilirSayisi + none.hedefSayisi, 0);
        QVERIFY_THROWS_EXCEPTION(
            YokatlasDbError, YokatlasPuanSorgusu::yilProgramlari(QStringLiteral("SAY"), 2021, 300));
    }

    // One statement answers what the four atlas calls answer.
    void agreesWithTheAtlasCalls_data()
    {
        QTest::addColumn<double>("puan");
        // The scores sit on the edges: 299.99 leaves A300 a target, 300.0 makes it reachable, and
        // 400.0 leaves no targets.
        for (double p : {0.0, 120.5, 299.99, 300.0, 349.99, 400.0})
            QTest::newRow(qPrintable(QString::number(p))) << p;
    }
    void agreesWithTheAtlasCalls()
    {
        QFETCH(double, puan);
        const QString say = QStringLiteral("SAY");
        const YilProgramlari y = YokatlasPuanSorgusu::yilProgramlari(say, 2025, puan);
        QCOMPARE(codes(y.kazanilabilir),
                 codes(YokatlasLocalDb::getKazanilabilecekProgramlar(say, 2025, puan)));
        QCOMPARE(y.kazanilabilirSayisi,
                 YokatlasLocalDb::getKazanilabilecekProgramSayisi(say, 2025, puan));
        QCOMPARE(codes(y.hedef), codes(YokatlasLocalDb::getHedefProgramlar(say, 2025, puan)));
        QCOMPARE(y.hedefSayisi, YokatlasLocalDb::getHedefProgramSayisi(say, 2025, puan));
    }

    void runsAwayFromTheUiThread()
    {
        QFutureWatcher<std::optional<YilProgramlari>> ok;
        ok.setFuture(YokatlasPuanSorgusu::yilProgramlariArkada(QStringLiteral("SAY"), 2025, 300));
        QFutureWatcher<std::optional<YilProgramlari>> failed;
        failed.setFuture(
            YokatlasPuanSorgusu::yilProgramlariArkada(QStringLiteral("SAY"), 1999, 300));
        QTRY_VERIFY(ok.isFinished() && failed.isFinished());
        QCOMPARE(ok.result()->hedefSayisi, 2);
        QVERIFY(!failed.result());
    }
};

NUVELA_REGISTER_TEST(YokatlasPuanSorgusuTest);
#include "yokatlas_puan_sorgusu_test.moc"
