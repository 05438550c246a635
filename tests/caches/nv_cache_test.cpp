/*
 * Checks the cache of record lists that are updated by deltas: incoming rows are merged into the
 * stored list by id, rows flagged as deleted are taken out, and the newest timestamp is kept
 * beside the list under a ":meta" key. The data tables give the incoming rows and the expected
 * list as JSON text, and results are compared as text, so row order matters too. Merging also runs
 * in separate steps from the stored text, which must end in the same list and time as
 * upsertMany(). The read-marking functions work on a list in memory and report whether it changed.
 */
#include "cache_test_support.h"
#include "support/test_main.h"

#include "services/cache_json.h"
#include "services/kv_box.h"
#include "services/nv_cache.h"
#include "services/state_error.h"

namespace {
QList<Json> list(const QString &text)
{
    QList<Json> out;
    for (const Json &o : json::parse(text))
        out.append(o);
    return out;
}

// Turns rows into one JSON text, so that two lists can be compared including their order.
QString text(const QList<Json> &l)
{
    return CacheJson::arrayText(l);
}

const QString kOgr = QStringLiteral("ogrenci");
const QString kBildirim = QStringLiteral("bildirim");
} // namespace

class NvCacheTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        CacheTestSupport::resetBoxes();
        NvCache::init();
    }
    void cleanupTestCase() { KvBox::closeAll(); }

    void keysOfAList()
    {
        const QString kind = QStringLiteral("mesaj_15");
        // The row has created_at but no updated_at, so the creation time serves as the newest
        // time.
        NvCache::setList(kind, kOgr, 42, list(R"([{"id":1,"created_at":"2024-05-01 10:00:00"}])"));
        KvBox *box = KvBox::find(QStringLiteral("nuvela_kv_v2"));
        // The key is kind, owner name and owner id joined by colons. The kind may hold an
        // underscore and digits of its own, as "mesaj_15" does.
        QVERIFY(box->text(QStringLiteral("mesaj_15:ogrenci:42")));
        QCOMPARE(box->text(QStringLiteral("mesaj_15:ogrenci:42:meta")),
                 QStringLiteral("2024-05-01 10:00:00"));
        QCOMPARE(NvCache::lastUpdatedAt(kind, kOgr, 42), QStringLiteral("2024-05-01 10:00:00"));
    }

    void newestByParsedTime()
    {
        // Comparing as text would pick row 2, because "T" sorts after a blank. As times, 10:00
        // beats 09:00, and the unreadable third value is passed over. The marker keeps the
        // original text of the winning row.
        NvCache::setList(kBildirim, kOgr, 1,
                         list(R"([{"id":1,"updated_at":"2024-05-01 10:00:00"},
                                  {"id":2,"updated_at":"2024-05-01T09:00:00"},
                                  {"id":3,"updated_at":"bozuk"}])"));
        QCOMPARE(NvCache::lastUpdatedAt(kBildirim, kOgr, 1), QStringLiteral("2024-05-01 10:00:00"));
    }

    void timestampReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        // A text without a zone is read as local time; the row with "Z" expects UTC.
        const QDateTime local(QDate(2024, 5, 1), QTime(10, 0));
        QTest::newRow("blank") << "2024-05-01 10:00:00" << local;
        QTest::newRow("T and ms") << "2024-05-01T10:00:00.250" << local.addMSecs(250);
        QTest::newRow("zone") << "2024-05-01T10:00:00Z"
                              << QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
        QTest::newRow("date only") << "2024-05-01" << QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        // Hour 24 is accepted and means midnight at the start of the next day, here 2 May.
        QTest::newRow("hour 24") << "2024-05-01 24:00:00" << QDateTime(QDate(2024, 5, 2), QTime(0, 0));
        // An invalid QDateTime stands for "no value expected".
        QTest::newRow("junk") << "bozuk" << QDateTime();
    }
    void timestampReading()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const std::optional<qint64> ms = CacheJson::isoMsecs(text);
        // Both sides must agree on whether there is a time at all; the value is read only after
        // that.
        QCOMPARE(ms.has_value(), expected.isValid());
        if (ms)
            QCOMPARE(*ms, expected.toMSecsSinceEpoch());
    }

    void merge_data()
    {
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("expected");
        // The same rows are stored by merge(). The number 5 and the text "5" are both present, to
        // show that ids of different type are different records.
        const QString cached = R"([{"id":5,"a":1},{"id":"5","a":2},{"id":6,"a":3}])";
        // A deletion flag may be the text "1", the value true, or a filled deleted_at. The
        // counterparts below, 0 and an empty deleted_at, are plain updates and are merged into the
        // row.
        QTest::newRow("silindi text 1") << R"([{"id":5,"silindi":"1"}])"
                                        << R"([{"id":"5","a":2},{"id":6,"a":3}])";
        QTest::newRow("silindi true") << R"([{"id":6,"silindi":true}])"
                                      << R"([{"id":5,"a":1},{"id":"5","a":2}])";
        QTest::newRow("deleted_at set") << R"([{"id":"5","deleted_at":"2024-01-01"}])"
                                        << R"([{"id":5,"a":1},{"id":6,"a":3}])";
        QTest::newRow("silindi 0 updates")
            << R"([{"id":5,"silindi":0,"b":9}])"
            << R"([{"id":5,"a":1,"silindi":0,"b":9},{"id":"5","a":2},{"id":6,"a":3}])";
        QTest::newRow("deleted_at empty updates")
            << R"([{"id":6,"deleted_at":""}])"
            << R"([{"id":5,"a":1},{"id":"5","a":2},{"id":6,"a":3,"deleted_at":""}])";
        // Deleting a record that was never cached changes nothing; in particular the deleted row
        // must not be appended.
        QTest::newRow("deleted and not cached") << R"([{"id":99,"silindi":1}])" << cached;
        QTest::newRow("text id is not number id")
            << R"([{"id":"6","a":7}])"
            << R"([{"id":5,"a":1},{"id":"5","a":2},{"id":6,"a":3},{"id":"6","a":7}])";
        // Rows are applied in order: the first has no id and is dropped, the second appends id 8,
        // and the third finds that new row and adds b to it. An index of ids built once before the
        // loop would append 8 twice.
        QTest::newRow("no id ignored, new appended, then merged")
            << R"([{"a":0},{"id":8,"a":1},{"id":8,"b":2}])"
            << R"([{"id":5,"a":1},{"id":"5","a":2},{"id":6,"a":3},{"id":8,"a":1,"b":2}])";
    }
    void merge()
    {
        QFETCH(QString, incoming);
        QFETCH(QString, expected);
        const QString kind = QStringLiteral("sohbet");
        NvCache::setList(kind, kOgr, 1, list(R"([{"id":5,"a":1},{"id":"5","a":2},{"id":6,"a":3}])"));
        const QList<Json> result = NvCache::upsertMany(kind, kOgr, 1, list(incoming));
        QCOMPARE(text(result), json::dumpString(json::parse(expected)));
        // The returned list and the stored one must not differ, as callers may use either.
        QCOMPARE(text(NvCache::getList(kind, kOgr, 1)), text(result));
        // Merged from the stored text (as a worker does) and stored: the same list and time.
        NvCache::setList(kind, kOgr, 2, list(R"([{"id":5,"a":1},{"id":"5","a":2},{"id":6,"a":3}])"));
        // Here the steps of upsertMany() are done one by one under owner 2: read the text, merge,
        // derive the newest time, then store both with putMerge().
        const NvCache::Merge m = NvCache::ofList(
            NvCache::merged(kind, NvCache::listFromText(NvCache::listText(kind, kOgr, 2)), list(incoming)));
        QCOMPARE(text(m.list), text(result));
        NvCache::putMerge(kind, kOgr, 2, m);
        QCOMPARE(text(NvCache::getList(kind, kOgr, 2)), text(result));
        QCOMPARE(NvCache::lastUpdatedAt(kind, kOgr, 2), NvCache::lastUpdatedAt(kind, kOgr, 1));
    }

    // Conversation rows come keyed by "sohbet_id"; the merge and the removal
    // take that key (a cached row of an older client may carry only "id").
    void conversationsMergeBySohbetId()
    {
        const QString kind = QStringLiteral("sohbet");
        // The cached row has only "id". The incoming sohbet_id 3 must still find it, keep its
        // place, set okunmamis to 0 and add the new key. Conversation 1 is appended and then
        // merged with its second row, while 2 is deleted without having been cached.
        NvCache::setList(kind, kOgr, 1, list(R"([{"id":3,"okunmamis":2}])"));
        const QList<Json> result = NvCache::upsertMany(
            kind, kOgr, 1, list(R"([{"sohbet_id":1,"okunmamis":2},{"sohbet_id":3,"okunmamis":0},
                     {"sohbet_id":1,"son_mesaj_id":5},{"sohbet_id":2,"silindi":1}])"));
        QCOMPARE(text(result),
                 json::dumpString(json::parse(QByteArrayView(R"([{"id":3,"okunmamis":0,"sohbet_id":3},
                     {"sohbet_id":1,"okunmamis":2,"son_mesaj_id":5}])"))));
        NvCache::upsert(kind, kOgr, 1, Json{{"sohbet_id", 3}, {"silindi", 1}});
        QCOMPARE(NvCache::getList(kind, kOgr, 1).size(), 1);
        // The remaining row has no "id" at all, so the removal has to look at sohbet_id.
        NvCache::removeItem(kind, kOgr, 1, 1);
        QVERIFY(NvCache::getList(kind, kOgr, 1).isEmpty());
        // Messages keep their own "id", whatever conversation they belong to.
        const QString messages = QStringLiteral("mesaj_1");
        // Both messages carry sohbet_id 1. Matching them by that key would fold them into one row.
        QCOMPARE(NvCache::upsertMany(
                     messages, kOgr, 1, list(R"([{"id":1,"sohbet_id":1},{"id":2,"sohbet_id":1}])"))
                     .size(),
                 2);
    }

    void emptyDeltaWritesNothing()
    {
        const QString kind = QStringLiteral("randevu_gelen");
        NvCache::setList(kind, kOgr, 1, list(R"([{"id":1,"updated_at":"2024-01-01"}])"));
        KvBox *box = KvBox::find(QStringLiteral("nuvela_kv_v2"));
        // A value that no row could produce. If the empty delta stored anything, the marker would
        // be worked out again as 2024-01-01 and the last check would fail.
        box->putText(QStringLiteral("randevu_gelen:ogrenci:1:meta"), QStringLiteral("marker"));
        QCOMPARE(NvCache::upsertMany(kind, kOgr, 1, {}).size(), 1);
        QCOMPARE(NvCache::lastUpdatedAt(kind, kOgr, 1), QStringLiteral("marker"));
    }

    void lastRecordRemovedDropsMeta()
    {
        const QString kind = QStringLiteral("randevu_giden");
        NvCache::setList(kind, kOgr, 1, list(R"([{"id":1,"updated_at":"2024-01-01"}])"));
        // A deleted row sent through upsert() empties the list, and the time must go with it, or
        // it would describe records that are no longer there.
        NvCache::upsert(kind, kOgr, 1, Json{{"id", 1}, {"silindi", 1}});
        QVERIFY(NvCache::getList(kind, kOgr, 1).isEmpty());
        QVERIFY(!NvCache::lastUpdatedAt(kind, kOgr, 1));
    }

    void markAllReadByCategory()
    {
        QList<Json> l = list(R"([{"id":1,"kategori":"duyuru","okundu":0},
                                 {"id":2,"kategori":"mesaj","okundu":0},
                                 {"id":3,"kategori":"duyuru","okundu":"1"}])");
        // Only row 1 changes. Row 2 is in another category, and row 3 already counts as read
        // through its text "1", so it gets no okundu_tarihi.
        QVERIFY(NvCache::markAllReadIn(l, CacheJson::nowIsoText(), Json("duyuru"), QStringLiteral("kategori")));
        QVERIFY(l[0]["okundu"] == Json(1));
        QCOMPARE(json::stringAt(l[0], "okundu_tarihi"), QStringLiteral("2024-05-01T12:00:00.000"));
        QVERIFY(l[1]["okundu"] == Json(0));
        QVERIFY(!json::has(l[2], "okundu_tarihi"));

        // Nothing left to mark: nothing changed, so nothing is to be stored.
        const QList<Json> before = l;
        QVERIFY(!NvCache::markAllReadIn(l, CacheJson::nowIsoText(), Json("duyuru"), QStringLiteral("kategori")));
        QCOMPARE(text(l), text(before));

        // The 2 is a record id, not a position, so the row at index 1 is marked. An unknown id, as
        // 9 below, returns false.
        QVERIFY(NvCache::markReadIn(l, 2, CacheJson::nowIsoText()));
        QVERIFY(l[1]["okundu"] == Json(1));
        QVERIFY(!NvCache::markReadIn(l, 9, CacheJson::nowIsoText()));
    }

    void notOpen()
    {
        KvBox::closeAll();
        QVERIFY(NvCache::getList(kBildirim, kOgr, 1).isEmpty());
        QVERIFY(!NvCache::lastUpdatedAt(kBildirim, kOgr, 1));
        // Even an empty list must throw when the box is closed, while the reads above simply give
        // nothing.
        QVERIFY_THROWS_EXCEPTION(StateError, NvCache::setList(kBildirim, kOgr, 1, {}));
    }
};

NUVELA_REGISTER_TEST(NvCacheTest);
#include "nv_cache_test.moc"
