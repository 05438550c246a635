/*
 * Drives a BildirimController against a fake service and compares three things: the requests it
 * sends, the rows and counters it shows, and the list it stores through NvCache. The fake service
 * answers from members of the test class, so a test sets these, starts the controller, changes
 * them and triggers the next request. Several tests start two operations without awaiting the
 * first, to pin down how overlapping changes to the stored list combine. Others switch the user or
 * drop the controller while work is still pending.
 */
#include "ortak_fixture.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "platform/push_messaging.h"

using namespace std::chrono_literals;

namespace {
const QString kPath = QStringLiteral("ortak/bildirimler.php");

// Gives its fixed token without waiting on anything, so a test that installs it depends on the
// controller's registration request and not on a push service.
class TokenPush : public PushMessaging
{
public:
    QCoro::Task<QString> token() override { co_return QStringLiteral("tok-1"); }
    QString platform() const override { return QStringLiteral("linux"); }
};

// `is` run to its end, then `*son` set.
QCoro::Task<> bildirimBitince(QCoro::Task<> is, bool *son)
{
    // The task is taken by value and moved here because a QCoro task can't be copied. It then
    // lives in this coroutine's frame while it runs. The bool behind `son` must outlive the
    // coroutine, so callers wait for it to turn true before they return.
    co_await std::move(is);
    *son = true;
}

// Reads what was stored, not what the controller shows, so a test can compare the two. The role is
// fixed to "ogrenci"; a test with another role has to ask NvCache itself.
QList<Json> saklanan(qint64 id)
{
    return NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("ogrenci"), id);
}

// Keeps the order of the list, so comparing the result checks the order of the rows as well as
// which ones are there.
QList<qint64> kimlikler(const QList<Json> &liste)
{
    QList<qint64> ids;
    for (const Json &e : liste)
        ids << json::intAt(e, "id");
    return ids;
}

QList<qint64> kimlikler(const QList<Bildirim> &liste)
{
    QList<qint64> ids;
    for (const Bildirim &b : liste)
        ids << b.id;
    return ids;
}
} // namespace

class BildirimControllerTest : public QObject
{
    Q_OBJECT
    OrtakFixture f;
    // Read when a request arrives, not when the handler is set up. A test can therefore assign a
    // new list after the first load, and the next refresh gets it.
    Json m_liste = Json::array();
    std::chrono::milliseconds m_gecikme{0}; // of the list reply
    Json m_sayac = Json{{"success", true},
                        {"okunmamis", 0},
                        {"mesaj_okunmamis", 0},
                        {"kategoriler", Json::object()}};

    // The id becomes part of the key of the stored list, so tests that read the cache must use the
    // same one; the default is 7. What the service should answer on the first load must be set
    // before this call.
    std::shared_ptr<BildirimController> baslat(qint64 id = 7)
    {
        auto c = BildirimController::bul();
        c->init(id, QStringLiteral("ogrenci"));
        // init() returns before its requests are answered. Waiting for a counter request as well
        // as for the end of loading means that a later count of requests starts from a settled
        // state.
        f.waitUntil([&] {
            return f.actions(kPath, QStringLiteral("sayac")).size() >= 1 && !c->yukleniyor();
        });
        // The condition above sees that the counter request was sent, not that its reply was
        // handled. This pause leaves time for the reply, so tests can look at the counters
        // straight away.
        QTest::qWait(30);
        return c;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the members changed by
    // one test are put back before the next.
    void init()
    {
        f.setUpAll();
        m_liste = Json::array();
        m_gecikme = 0ms;
        m_sayac = Json{{"success", true},
                       {"okunmamis", 0},
                       {"mesaj_okunmamis", 0},
                       {"kategoriler", Json::object()}};
        // One path serves the list, the counters and the changes, so the handler tells them apart.
        // The counter action is tested first, since a GET carrying it would otherwise be answered
        // with the list. What is neither gets a plain success.
        f.service->respond(kPath, [this](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"sayac")
                return FakeService::json(m_sayac);
            if (r.method == "GET") {
                FakeService::Reply liste = OrtakFixture::data(m_liste);
                // Just the list reply is held back, so a test can let a read or delete finish
                // while a refresh is still waiting.
                liste.delay = m_gecikme;
                return liste;
            }
            return FakeService::json(Json{{"success", true}});
        });
    }
    void cleanup() { f.tearDownAll(); }

    void firstLoadThenDelta()
    {
        // Read state comes both as a number and as a string, and the last element is not an object
        // at all. Two rows are expected below, so the broken element is dropped without losing the
        // rest.
        m_liste = json::parse(QByteArrayView(R"([
            {"id":1,"kategori":"odev","baslik":"Ödev","okundu":0,"created_at":"2025-01-01 10:00:00"},
            {"id":2,"kategori":"mesaj","baslik":"Mesaj","okundu":"1","created_at":"2025-01-02 10:00:00"},
            "bozuk"])"));
        m_sayac["okunmamis"] = 1;
        m_sayac["mesaj_okunmamis"] = 4;
        m_sayac["kategoriler"] = Json{{"odev", 1}};
        auto c = baslat();
        // An empty action name picks out the list requests, which carry no action.
        auto lists = f.actions(kPath, QString());
        QCOMPARE(lists.size(), 1);
        // Nothing is stored yet, so there is no entry to ask from and the whole list is requested.
        QVERIFY(!lists.first().queryKeys().contains(QStringLiteral("since")));
        QCOMPARE(lists.first().queryValue(QStringLiteral("rol")), QStringLiteral("ogrenci"));
        QCOMPARE(c->bildirimler->size(), 2);
        QCOMPARE(c->okunmamis(), 1);
        QCOMPARE(c->mesajOkunmamis(), 4);
        QCOMPARE(c->kategoriSayisi(QStringLiteral("odev")), 1);

        // The delta asks from the newest entry; a deleted row leaves the list.
        m_liste = json::parse(QByteArrayView(R"([{"id":1,"silindi":"1"},
            {"id":3,"kategori":"sinav","baslik":"Sınav","created_at":"2025-01-03 09:00:00"}])"));
        QCoro::waitFor(c->yenile());
        lists = f.actions(kPath, QString());
        QCOMPARE(lists.last().queryValue(QStringLiteral("since")),
                 QStringLiteral("2025-01-02 10:00:00"));
        // Two rows were shown; the reply removes row 1 and adds row 3, which leaves 2 and 3. The
        // size alone would not reveal a reply that was ignored, hence the check of both ids.
        QCOMPARE(c->bildirimler->size(), 2);
        QCOMPARE(c->bildirimler->first().id, 2);
        QCOMPARE(c->bildirimler->last().id, 3);
    }

    // What a stored list shows: the rows of the chosen category (all with
    // none), and the unread counts of every row, a row without a category
    // counted as "sistem".
    void shownRowsAndCounts_data()
    {
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QList<qint64>>("gosterilen");
        QTest::newRow("every category") << QString() << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("one category") << QStringLiteral("odev") << QList<qint64>{1, 3};
        QTest::newRow("none of it") << QStringLiteral("sinav") << QList<qint64>{};
    }
    void shownRowsAndCounts()
    {
        QFETCH(QString, kategori);
        QFETCH(QList<qint64>, gosterilen);
        const QList<Json> liste{Json{{"id", 1}, {"kategori", "odev"}, {"okundu", 0}},
                                Json{{"id", 2}, {"kategori", "mesaj"}, {"okundu", "1"}},
                                Json{{"id", 3}, {"kategori", "odev"}, {"okundu", false}},
                                Json{{"id", 4}}};
        // Called on the class with a hand-made list, so no controller, request or cache takes
        // part.
        const BildirimController::Gorunum g = BildirimController::gorunum(liste, kategori);
        QList<qint64> ids;
        for (const Bildirim &b : g.gosterilen)
            ids << b.id;
        QCOMPARE(ids, gosterilen);
        // Rows 1, 3 and 4 are unread; row 4 has no read field and counts as unread. Row 2 is read,
        // given as the string "1". The expected counts are the same in each data row because the
        // chosen category filters the rows but not the counts.
        QCOMPARE(g.okunmamis, 3);
        // "mesaj" has no entry rather than one of 0, as its single row is read.
        QCOMPARE(g.sayilar, (BildirimController::KategoriSayilari{{QStringLiteral("odev"), 2},
                                                                  {QStringLiteral("sistem"), 1}}));
    }

    // A refresh while a category is chosen shows that category's rows of the
    // merged list, the new ones among them.
    void refreshKeepsTheChosenCategory()
    {
        m_liste = json::parse(QByteArrayView(R"([
            {"id":1,"kategori":"odev","baslik":"Ödev","okundu":0,"created_at":"2025-01-01 10:00:00"},
            {"id":2,"kategori":"mesaj","baslik":"Mesaj","okundu":0,"created_at":"2025-01-02 10:00:00"}])"));
        auto c = baslat();
        QCoro::waitFor(c->kategoriSec(QStringLiteral("odev")));
        QCOMPARE(c->bildirimler->size(), 1);
        m_liste = json::parse(QByteArrayView(R"([
            {"id":3,"kategori":"odev","baslik":"Yeni","okundu":0,"created_at":"2025-01-03 10:00:00"},
            {"id":4,"kategori":"mesaj","baslik":"Başka","okundu":0,"created_at":"2025-01-03 11:00:00"}])"));
        QCoro::waitFor(c->yenile());
        // Rows 1 and 3 belong to the chosen category, while the stored list checked below holds
        // all four. The filter thus affects what is shown and not what is kept.
        QCOMPARE(c->bildirimler->size(), 2);
        QCOMPARE(c->bildirimler->last().baslik, QStringLiteral("Yeni"));
        QCOMPARE(NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("ogrenci"), 7).size(), 4);
    }

    void sameUserAgainChangesNothing()
    {
        auto c = baslat();
        // Taken after the first load has settled, so a request that shows up in the next 50 ms can
        // come only from the second init() or a poll.
        const int n = f.service->requests().size();
        c->init(7, QStringLiteral("ogrenci"));
        QTest::qWait(50);
        QCOMPARE(f.service->requests().size(), n);
        QVERIFY(c->pollCalisiyor());
    }

    void counterPoll_data()
    {
        QTest::addColumn<int>("sunucu");
        QTest::addColumn<bool>("yenilendi");
        // The controller starts from 3. With 5 on the server there must be rows it doesn't have,
        // so the list is fetched; with 2 the number is taken over and no list request follows.
        QTest::newRow("more on the server refreshes") << 5 << true;
        QTest::newRow("fewer just sets") << 2 << false;
    }
    void counterPoll()
    {
        QFETCH(int, sunucu);
        m_liste = json::parse(
            QByteArrayView(R"([{"id":1,"okundu":0},{"id":2,"okundu":0},{"id":3,"okundu":0}])"));
        m_sayac["okunmamis"] = 3;
        auto c = baslat();
        QCOMPARE(c->okunmamis(), 3);
        const int listeler = f.actions(kPath, QString()).size();
        m_sayac["okunmamis"] = sunucu;
        QCoro::waitFor(c->sayaclariYenile());
        QTEST(f.actions(kPath, QString()).size() > listeler, "yenilendi");
        // The list reply still holds three unread rows, yet 5 is expected after the refresh: the
        // server's number stands, not the count of the loaded rows.
        QCOMPARE(c->okunmamis(), qint64(sunucu));
    }

    void pollTicksAreTheCounterOnly()
    {
        // Set before the controller starts, so its polling uses the short interval. The value is
        // set on the class and outlasts this controller, which is why the test sets 30 s at its
        // end.
        BildirimController::setPollIntervalForTests(60ms);
        auto c = baslat();
        const int sayac = f.actions(kPath, QStringLiteral("sayac")).size();
        QVERIFY(f.waitUntil(
            [&] { return f.actions(kPath, QStringLiteral("sayac")).size() >= sayac + 2; }));
        // The one list request is that of the first load. The counters don't rise between ticks,
        // so no tick has cause to fetch the list.
        QCOMPARE(f.actions(kPath, QString()).size(), 1);
        c->close();
        BildirimController::setPollIntervalForTests(30s);
    }

    void markAllReadWithCategory()
    {
        m_liste = json::parse(QByteArrayView(R"([{"id":1,"kategori":"odev","okundu":0},
                                                 {"id":2,"kategori":"sinav","okundu":0}])"));
        auto c = baslat();
        QCoro::waitFor(c->hepsiniOku());
        // With no category chosen the field is left out of the body altogether, not sent empty.
        QVERIFY(!f.actions(kPath, QStringLiteral("hepsini_oku")).first().json.contains("kategori"));
        QVERIFY(f.allLogText().contains(QStringLiteral("(hepsi)")));
        QCOMPARE(c->okunmamis(), 0);

        m_liste = json::parse(QByteArrayView(R"([{"id":1,"kategori":"odev","okundu":0},
                                                 {"id":2,"kategori":"sinav","okundu":0}])"));
        // The call above marked the stored rows read. Clearing them makes the next load bring both
        // in again as unread, so the second half can tell which one changes.
        NvCache::clear(QStringLiteral("bildirim"), QStringLiteral("ogrenci"), 7);
        QCoro::waitFor(c->kategoriSec(QStringLiteral("odev")));
        QCOMPARE(c->bildirimler->size(), 1);
        QCoro::waitFor(c->hepsiniOku());
        const auto posts = f.actions(kPath, QStringLiteral("hepsini_oku"));
        QCOMPARE(posts.size(), 2);
        QCOMPARE(json::stringAt(posts.last().json, "kategori"), QStringLiteral("odev"));
        const QList<Json> cached
            = NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("ogrenci"), 7);
        QCOMPARE(json::intAt(cached[0], "okundu"), 1);
        // Row 2 is in "sinav", outside the chosen category, so it stays unread in the stored list
        // even though the same call marked row 1.
        QCOMPARE(json::intAt(cached[1], "okundu"), 0);
    }

    void readAndDelete()
    {
        m_liste = json::parse(
            QByteArrayView(R"([{"id":1,"kategori":"odev","okundu":0},{"id":2,"okundu":1}])"));
        m_sayac["okunmamis"] = 1;
        m_sayac["kategoriler"] = Json{{"odev", 1}};
        auto c = baslat();
        QCoro::waitFor(c->okundu(1));
        QCOMPARE(c->okunmamis(), 0);
        QCOMPARE(c->kategoriSayisi(QStringLiteral("odev")), 0);
        QVERIFY(c->bildirimler->first().okundu);
        // Already read: the request still goes, no counter goes below 0.
        QCoro::waitFor(c->okundu(1));
        QCOMPARE(f.actions(kPath, QStringLiteral("okundu")).size(), 2);
        QCOMPARE(c->okunmamis(), 0);

        // Queued for the next request on this path, ahead of the general handler. The status is
        // 200 and the refusal is in the body, so the controller has to look at "success" to notice
        // it.
        f.service->enqueue(kPath,
                           FakeService::json(Json{{"success", false}, {"message", "yok"}}, 200));
        QCoro::waitFor(c->sil(2));
        // The row is gone from both the shown and the stored list despite the refusal; the failure
        // appears only in the log.
        QCOMPARE(c->bildirimler->size(), 1);
        QCOMPARE(NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("ogrenci"), 7).size(),
                 1);
        QVERIFY(!f.logged(QStringLiteral("Bildirim silme başarısız")).isEmpty());
    }

    // Changes of the stored list made while others wait keep every write,
    // in the order made, and the rows shown follow them.
    void aReadThenARefreshKeepBoth()
    {
        m_liste = json::parse(QByteArrayView(R"([
            {"id":1,"kategori":"odev","baslik":"Eski","okundu":0,"created_at":"2025-01-01 10:00:00"},
            {"id":2,"kategori":"odev","baslik":"İkinci","okundu":0,"created_at":"2025-01-01 11:00:00"}])"));
        auto c = baslat();
        // The new version of row 1 has no read field. Merging must take the new title and leave
        // the read mark set by the tap; replacing the whole row would lose that mark.
        m_liste = json::parse(QByteArrayView(R"([
            {"id":1,"baslik":"Yeni","updated_at":"2025-01-02 10:00:00"},
            {"id":3,"kategori":"sinav","baslik":"Üçüncü","okundu":0,"created_at":"2025-01-03 10:00:00"}])"));
        bool okundu = false;
        bool yenilendi = false;
        // Both operations are started before either is awaited, so their changes to the stored
        // list can overlap. If each wrote back a copy read at its start, the later write would
        // undo the earlier one.
        Guarded::start(bildirimBitince(c->okundu(1), &okundu));
        Guarded::start(bildirimBitince(c->yenile(), &yenilendi));
        QVERIFY(f.waitUntil([&] { return okundu && yenilendi; }));
        const QList<Json> d = saklanan(7);
        QCOMPARE(kimlikler(d), (QList<qint64>{1, 2, 3}));
        QCOMPARE(json::intAt(d[0], "okundu"), 1);
        QCOMPARE(json::stringAt(d[0], "baslik"), QStringLiteral("Yeni"));
        QCOMPARE(kimlikler(c->bildirimler()), (QList<qint64>{1, 2, 3}));
        QVERIFY(c->bildirimler->first().okundu);
        QCOMPARE(c->bildirimler->first().baslik, QStringLiteral("Yeni"));
    }

    void twoTapsInARowBothStored()
    {
        m_liste = json::parse(QByteArrayView(R"([{"id":1,"kategori":"odev","okundu":0},
                                                 {"id":2,"kategori":"odev","okundu":0},
                                                 {"id":3,"kategori":"odev","okundu":0}])"));
        m_sayac["okunmamis"] = 3;
        m_sayac["kategoriler"] = Json{{"odev", 3}};
        auto c = baslat();
        bool birinci = false;
        bool ikinci = false;
        // The second tap starts without waiting for the first. Both must count: 3 unread less 2
        // gives 1, in the total and in the category.
        Guarded::start(bildirimBitince(c->okundu(1), &birinci));
        Guarded::start(bildirimBitince(c->okundu(2), &ikinci));
        QVERIFY(f.waitUntil([&] { return birinci && ikinci; }));
        const QList<Json> d = saklanan(7);
        QCOMPARE(json::intAt(d[0], "okundu"), 1);
        QCOMPARE(json::intAt(d[1], "okundu"), 1);
        QCOMPARE(json::intAt(d[2], "okundu"), 0);
        QVERIFY(c->bildirimler->at(0).okundu && c->bildirimler->at(1).okundu && !c->bildirimler->at(2).okundu);
        QCOMPARE(c->okunmamis(), 1);
        QCOMPARE(c->kategoriSayisi(QStringLiteral("odev")), 1);
    }

    void aDeleteDuringARefreshStaysDeleted()
    {
        m_liste = json::parse(QByteArrayView(R"([
            {"id":1,"okundu":0,"created_at":"2025-01-01 10:00:00"},
            {"id":2,"okundu":0,"created_at":"2025-01-01 11:00:00"}])"));
        auto c = baslat();
        m_liste = json::parse(QByteArrayView(R"([{"id":3,"okundu":0,"created_at":"2025-01-03 10:00:00"}])"));
        // Set after the first load, so it slows the refresh alone and leaves time for the delete
        // in between.
        m_gecikme = 150ms;
        bool yenilendi = false;
        bool silindi = false;
        Guarded::start(bildirimBitince(c->yenile(), &yenilendi));
        // The first request is from the initial load; the second shows that the refresh is under
        // way before the delete begins.
        QVERIFY(f.waitUntil([&] { return f.actions(kPath, QString()).size() == 2; }));
        Guarded::start(bildirimBitince(c->sil(2), &silindi));
        // Checked without waiting: the row leaves the shown list at once, before the held-back
        // reply arrives.
        QCOMPARE(kimlikler(c->bildirimler()), QList<qint64>{1});
        QVERIFY(f.waitUntil([&] { return yenilendi && silindi; }));
        // The late reply adds row 3 to the list as it stands after the delete. Merging it into a
        // copy taken before the delete would bring row 2 back.
        QCOMPARE(kimlikler(saklanan(7)), (QList<qint64>{1, 3}));
        QCOMPARE(kimlikler(c->bildirimler()), (QList<qint64>{1, 3}));
    }

    // A tap while the stored list of a category is read: the rows shown
    // keep the tapped one read all along.
    void aTapWhileACategoryIsReadStaysRead()
    {
        m_liste = json::parse(QByteArrayView(R"([{"id":1,"kategori":"odev","okundu":0},
                                                 {"id":2,"kategori":"sinav","okundu":0},
                                                 {"id":3,"kategori":"odev","okundu":0}])"));
        auto c = baslat();
        m_liste = json::parse(QByteArrayView(R"([{"id":4,"kategori":"odev","okundu":0}])"));
        bool dokunuldu = false;
        bool geriDondu = false;
        QObject izleyen;
        // Looks at each update and not just at the end state, because a row that turns unread for
        // a moment would be correct again by the time the test finishes. Once set, the flag stays
        // set.
        c->bildirimler.subscribe(&izleyen, [&] {
            for (const Bildirim &b : c->bildirimler())
                geriDondu |= dokunuldu && b.id == 1 && !b.okundu;
        });
        bool secildi = false;
        bool okundu = false;
        Guarded::start(bildirimBitince(c->kategoriSec(QStringLiteral("odev")), &secildi));
        Guarded::start(bildirimBitince(c->okundu(1), &okundu));
        // Set after the tap has been started, since updates before it may rightly show row 1 as
        // unread.
        dokunuldu = true;
        QVERIFY(f.waitUntil([&] { return secildi && okundu; }));
        // Rows 1 and 3 come from the stored list and row 4 from the new reply, so choosing a
        // category also fetches the list. Row 2 is in another category and stays out.
        QCOMPARE(kimlikler(c->bildirimler()), (QList<qint64>{1, 3, 4}));
        QVERIFY(c->bildirimler->first().okundu);
        QVERIFY(!geriDondu);
        QCOMPARE(json::intAt(saklanan(7)[0], "okundu"), 1);
    }

    void anotherUserWhileAWriteWaits()
    {
        m_liste = json::parse(QByteArrayView(R"([{"id":1,"okundu":0},{"id":2,"okundu":0}])"));
        auto c = baslat();
        m_liste = json::parse(QByteArrayView(R"([{"id":10,"okundu":0}])"));
        bool eskisi = false;
        QObject izleyen;
        bool okundu = false;
        bool silindi = false;
        Guarded::start(bildirimBitince(c->okundu(1), &okundu));
        Guarded::start(bildirimBitince(c->sil(2), &silindi));
        // The user changes while the read and the delete of user 7 are still unfinished. Their
        // writes must still go to user 7's stored list, and their results must not appear in the
        // rows of user 8.
        c->init(8, QStringLiteral("ogrenci"));
        // Subscribed after the switch, so the old rows shown before it don't count. An empty list
        // passes as well, since there is no row to compare.
        c->bildirimler.subscribe(&izleyen, [&] {
            for (const Bildirim &b : c->bildirimler())
                eskisi |= b.id != 10;
        });
        QVERIFY(f.waitUntil([&] {
            return okundu && silindi && kimlikler(c->bildirimler()) == QList<qint64>{10} && !c->yukleniyor();
        }));
        // Leaves time for a late update from the old user's work, which the subscription above
        // would catch.
        QTest::qWait(100);
        QVERIFY(!eskisi);
        QCOMPARE(kimlikler(c->bildirimler()), QList<qint64>{10});
        // Both writes reached the list of user 7: row 1 is marked read and row 2 is gone.
        const QList<Json> d = saklanan(7);
        QCOMPARE(kimlikler(d), QList<qint64>{1});
        QCOMPARE(json::intAt(d[0], "okundu"), 1);
        QCOMPARE(kimlikler(saklanan(8)), QList<qint64>{10});
    }

    void pushTokenNamesTheRealPlatform()
    {
        TokenPush push;
        // Installed before the controller starts, so the token is there when it registers. The
        // object lives on this test's stack, so the former one is put back at the end.
        PushMessaging *previous = PushMessaging::install(&push);
        baslat(9);
        QVERIFY(f.waitUntil([&] {
            return !f.service->requests().isEmpty()
                   && f.service->count(QStringLiteral("ortak/fcm.php")) == 1;
        }));
        const auto r
            = f.actions(QStringLiteral("ortak/fcm.php"), QStringLiteral("register")).first();
        QCOMPARE(json::stringAt(r.json, "platform"), QStringLiteral("linux"));
        QCOMPARE(json::stringAt(r.json, "token"), QStringLiteral("tok-1"));
        QCOMPARE(json::intAt(r.json, "id"), 9);
        PushMessaging::install(previous);
    }

    void desktopHasNoPushToken()
    {
        // The same start as in the test above but without a push implementation installed, so no
        // registration may be sent.
        baslat(9);
        QTest::qWait(50);
        QCOMPARE(f.service->count(QStringLiteral("ortak/fcm.php")), 0);
    }

    void droppedWhileRefreshIsHeldBack()
    {
        auto c = BildirimController::bul();
        FakeService::Reply late = OrtakFixture::data(Json::array({Json{{"id", 1}}}));
        late.delay = 300ms;
        // The list and the counters share this path, so two replies are queued to hold back both
        // requests of the start, whichever goes first.
        f.service->enqueue(kPath, late);
        f.service->enqueue(kPath, late);
        c->init(5, QStringLiteral("veli"));
        // Becomes null when the controller is destroyed and doesn't keep it alive, so it can show
        // whether the pending requests still hold it.
        QPointer<BildirimController> guard(c.get());
        // The container's reference and the local one are both dropped while the replies are still
        // 300 ms away.
        Di::instance().reset();
        c.reset();
        QTest::qWait(500);
        // Runs deletions that were asked for with deleteLater(), so the check below doesn't find
        // an object that is merely waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        // The reply still fed the cache of its user.
        QCOMPARE(NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("veli"), 5).size(), 1);
    }
};

NUVELA_REGISTER_TEST(BildirimControllerTest);
#include "bildirim_controller_test.moc"
