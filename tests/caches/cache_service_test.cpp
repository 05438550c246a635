/*
 * Checks the cache of named lists and maps kept per numeric id: its keys, the newest-time marker,
 * the fetch-time freshness, and the merging of single rows. Lists go in as JSON text through the
 * small helpers and come back as rows, so expected results can be written as literals. The merge
 * is run twice, once through upsertItem() and once on a worker thread from the stored text, and
 * both ways must agree. After the boxes are closed, reads give nothing and writes throw, until
 * init() is called again.
 */
#include "cache_test_support.h"
#include "support/test_main.h"

#include "services/cache_service.h"
#include "services/state_error.h"

#include <QFuture>
#include <QtConcurrentRun>

namespace {
// The length comes from qstrlen(), so the text must end in a null character. Despite the name it
// parses arrays as well, which list() relies on.
Json obj(const char *text)
{
    return json::parse(QByteArrayView(text, qstrlen(text)));
}

QList<Json> list(const char *text)
{
    QList<Json> out;
    // The parsed array is a temporary that the range-for keeps alive until the loop ends; the rows
    // are copied out before that.
    for (const Json &o : obj(text))
        out.append(o);
    return out;
}

// This name becomes the middle of the stored key, as in kkull_3_personel_data.
const QString kName = QStringLiteral("personel");
} // namespace

class CacheServiceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        CacheTestSupport::resetBoxes();
        CacheService::init();
    }
    void cleanupTestCase() { KvBox::closeAll(); }

    void beforeInitReadsAreEmptyAndWritesFail()
    {
        KvBox::closeAll();
        QVERIFY(!CacheService::getString(QStringLiteral("x")));
        QVERIFY(CacheService::getList(1, kName).isEmpty());
        QVERIFY(!CacheService::getMap(1, kName));
        QVERIFY(!CacheService::lastFetch(1, kName));
        QVERIFY(!CacheService::isFresh(1, kName));
        QVERIFY(!CacheService::getLocalMaxUpdated(1, kName));
        try {
            CacheService::setList(1, kName, {});
            // Reached only if setList() did not throw; an empty list is no excuse for skipping the
            // check that the box is open.
            QFAIL("no state error");
        } catch (const StateError &e) {
            // The message has letters outside ASCII, so the bytes of what() must be decoded as
            // UTF-8 before comparing.
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("CacheService.init() çağrılmadı. main() içinde await "
                                    "CacheService.init() ekleyin."));
        }
        QVERIFY_THROWS_EXCEPTION(StateError, CacheService::markFetch(1, kName));
        QVERIFY_THROWS_EXCEPTION(StateError, CacheService::clearKurum(1));
    }

    void keysAndMarker()
    {
        // Row 3 has an empty updated_at and a far later son_guncelleme, which must not count; the
        // marker is therefore row 2's time and not 2099. The bare 5 is not an object and is
        // dropped, leaving three rows.
        CacheService::setList(3, kName, list(R"([{"id":1,"updated_at":"2024-04-30 23:59:59"},
                                       {"id":2,"updated_at":"2024-05-01 09:00:00"},
                                       {"id":3,"updated_at":"","son_guncelleme":"2099-01-01"}, 5])"));
        QCOMPARE(CacheService::getLocalMaxUpdated(3, kName), QStringLiteral("2024-05-01 09:00:00"));
        QVERIFY(CacheService::getString(QStringLiteral("kkull_3_personel_data")));
        QCOMPARE(CacheService::getList(3, kName).size(), 3);

        // A list without timestamps keeps the marker; an empty one deletes it.
        CacheService::setList(3, kName, list(R"([{"id":9}])"));
        QCOMPARE(CacheService::getLocalMaxUpdated(3, kName), QStringLiteral("2024-05-01 09:00:00"));
        CacheService::setList(3, kName, {});
        QVERIFY(!CacheService::getLocalMaxUpdated(3, kName));
    }

    void unreadableListIsEmpty()
    {
        // Three kinds of bad content are tried: broken JSON, an object where a list belongs, and
        // an array where a map belongs. The reads must report nothing instead of throwing.
        CacheService::putString(QStringLiteral("kkull_1_personel_data"), QStringLiteral("[{"));
        QVERIFY(CacheService::getList(1, kName).isEmpty());
        CacheService::putString(QStringLiteral("kkull_1_personel_data"), QStringLiteral("{}"));
        QVERIFY(CacheService::getList(1, kName).isEmpty());
        CacheService::putString(QStringLiteral("kkull_1_personel_map"), QStringLiteral("[1]"));
        QVERIFY(!CacheService::getMap(1, kName));
    }

    void freshness_data()
    {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<bool>("fresh");
        // Without rows a recent fetch is not enough: 10 s is well inside the limit and still not
        // fresh.
        QTest::newRow("10 s, empty list") << qint64(10000) << false << false;
        // The limit is inclusive, so 60000 ms passes and 60001 ms fails.
        QTest::newRow("exactly 60 s") << qint64(60000) << true << true;
        QTest::newRow("60.001 s") << qint64(60001) << true << false;
        QTest::newRow("61 s") << qint64(61000) << true << false;
        // A negative age puts the fetch 5 s ahead of the clock, as after the clock is set back; it
        // counts as fresh.
        QTest::newRow("in the future") << qint64(-5000) << true << true;
    }
    void freshness()
    {
        QFETCH(qint64, ageMs);
        QFETCH(bool, withRows);
        QFETCH(bool, fresh);
        CacheService::setList(1, kName, withRows ? list(R"([{"id":1}])") : QList<Json>{});
        // The rows were written at kNow and only the fetch mark gets the older time. The stale
        // cases thus prove that age is taken from markFetch() and not from setList().
        CacheTestSupport::at(CacheTestSupport::kNow.addMSecs(-ageMs));
        CacheService::markFetch(1, kName);
        CacheTestSupport::at(CacheTestSupport::kNow);
        QCOMPARE(CacheService::isFresh(1, kName), fresh);
    }

    void upsert_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("removeOnInactive");
        QTest::addColumn<QString>("expected");
        // Must stay equal to the list stored in upsert(), because the row for an absent id expects
        // it back unchanged.
        const QString stored
            = QStringLiteral(R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5"}])");
        QTest::newRow("merge keeps members and place")
            << R"({"id":7,"ad":"c"})" << true
            << R"([{"id":5,"ad":"a"},{"id":7,"ad":"c","rol":"x","n":1},{"id":"5"}])";
        // An inactive flag may come as the text "0" or as false; both mean removal when
        // removeOnInactive is set.
        QTest::newRow("inactive text 0 removes")
            << R"({"id":7,"aktif":"0"})" << true << R"([{"id":5,"ad":"a"},{"id":"5"}])";
        QTest::newRow("inactive false, absent id adds nothing")
            << R"({"id":8,"aktif":false})" << true << stored;
        // With removeOnInactive off, aktif is merged like an ordinary member and the row stays.
        QTest::newRow("inactive kept when asked")
            << R"({"id":7,"aktif":0})" << false
            << R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1,"aktif":0},{"id":"5"}])";
        QTest::newRow("new id appended")
            << R"({"id":9})" << true
            << R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5"},{"id":9}])";
        QTest::newRow("text id matches only text")
            << R"({"id":"5","ad":"t"})" << true
            << R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5","ad":"t"}])";
        // Number ids match by value, so 5.0 finds the row with 5, and the merged row takes over
        // the incoming form of the id. The text "5" remains a separate row.
        QTest::newRow("real 5.0 equals number 5")
            << R"({"id":5.0,"ad":"r"})" << true
            << R"([{"id":5.0,"ad":"r"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5"}])";
        // A row without an id can match nothing and is appended. NvCache ignores such rows
        // instead.
        QTest::newRow("row without id appended")
            << R"({"ad":"k"})" << true
            << R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5"},{"ad":"k"}])";
    }
    void upsert()
    {
        QFETCH(QString, item);
        QFETCH(bool, removeOnInactive);
        QFETCH(QString, expected);
        CacheService::setList(
            1, kName, list(R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5"}])"));
        CacheService::upsertItem(1, kName, json::parse(item), removeOnInactive);
        // The rows are gathered into one array so that the comparison as text also covers their
        // order.
        Json got = Json::array();
        for (const Json &o : CacheService::getList(1, kName))
            got.push_back(o);
        QCOMPARE(json::dumpString(got), json::dumpString(json::parse(expected)));

        // The same merge done on a worker from the stored text, then written.
        CacheService::setList(
            1, kName, list(R"([{"id":5,"ad":"a"},{"id":7,"ad":"b","rol":"x","n":1},{"id":"5"}])"));
        // The stored text is read on the calling thread and captured by value, so the worker
        // handles only its own copies and never touches the box.
        QFuture<CacheService::MergedList> merging = QtConcurrent::run(
            [stored = CacheService::listText(1, kName), item, removeOnInactive] {
                return CacheService::mergeItems(stored, {json::parse(item)}, removeOnInactive);
            });
        // Blocks until the worker is done; the write then happens back on this thread.
        const CacheService::MergedList merged = merging.result();
        CacheService::writeMerged(1, kName, merged);
        Json rows = Json::array();
        for (const Json &o : merged.rows)
            rows.push_back(o);
        QCOMPARE(json::dumpString(rows), json::dumpString(got));
        // The text made by the worker must be stored as it is, and reading it back must give the
        // same rows.
        QCOMPARE(CacheService::listText(1, kName), std::optional<QString>(merged.text));
        QCOMPARE(CacheService::getList(1, kName), merged.rows);
    }

    void removeItemLeavesTextId()
    {
        // Both rows with the number 5 must go, not just the first one found; the text "5" stays.
        CacheService::setList(1, kName, list(R"([{"id":5},{"id":"5"},{"id":5}])"));
        CacheService::removeItem(1, kName, 5);
        const QList<Json> left = CacheService::getList(1, kName);
        QCOMPARE(left.size(), 1);
        QVERIFY(json::member(left[0], "id") == Json("5"));
    }

    void invalidateAndClearKurum()
    {
        CacheService::setList(1, kName, list(R"([{"id":1,"updated_at":"2024"}])"));
        CacheService::markFetch(1, kName);
        CacheService::setMap(1, kName, Json{{"a", 1}});
        CacheService::invalidate(1, kName);
        QVERIFY(CacheService::getList(1, kName).isEmpty());
        QVERIFY(!CacheService::getLocalMaxUpdated(1, kName));
        QVERIFY(!CacheService::lastFetch(1, kName));
        // invalidate() drops the rows, the marker and the fetch time, but the map under the same
        // name survives until clearKurum().
        QVERIFY(CacheService::getMap(1, kName) == Json({{"a", 1}}));

        // Id 12 guards the prefix used by clearKurum(1): it must end after the whole id, or "1"
        // would also match "12".
        CacheService::setList(12, kName, list(R"([{"id":1}])"));
        // This key ends in the same id but lacks the kkull_ prefix, so clearing must leave it.
        CacheService::putString(QStringLiteral("__metaSeen_1"), QStringLiteral("x"));
        CacheService::clearKurum(1);
        QVERIFY(!CacheService::getMap(1, kName));
        QCOMPARE(CacheService::getList(12, kName).size(), 1);
        QVERIFY(CacheService::getString(QStringLiteral("__metaSeen_1")));
    }
};

NUVELA_REGISTER_TEST(CacheServiceTest);
#include "cache_service_test.moc"
