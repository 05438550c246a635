/*
 * Drives the institution account controller against a scripted service and checks three things:
 * the requests it sends, the rows and snackbars it shows, and what it leaves in the cache. A test
 * seeds CacheService or scripts replies, takes the registered controller, runs one of its
 * coroutines to the end and compares the recorded requests with the controller's lists. Seeding
 * comes first because a load picks its path (copy, delta or full fetch) from what is already
 * cached. The tests about late results fill the global thread pool, so that a logout or a filter
 * change can be placed between a reply and its use. Sign-in state, cache and thread pool are
 * shared, which is why each test sets up and tears down the whole fixture.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_kullanici_controller.h"
#include "services/cache_service.h"

#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

// Rows, loads, poll and changes of the institution's accounts against the
// fake service.
class KurumKullaniciControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // Student rows, tags, groups, lessons and goals go to this endpoint. The stamp check for the
    // student list still goes to kUsers with rol=ogrenci, so a test of that cache answers both.
    static inline const QString kOgrenci = QStringLiteral("kurum/kurum/kurum_ogrenci_yonetimi.php");

    // Call it after seeding the cache and the replies a test depends on: taking the controller and
    // running the event pass may already start work.
    std::shared_ptr<KurumKullaniciController> controller()
    {
        auto c = KurumKullaniciController::bul();
        // Runs what is already queued on this thread, so it doesn't first run in the middle of a
        // test's own steps.
        QCoreApplication::processEvents();
        return c;
    }
    // The stamp lands in `updated_at`, which the delta tests rely on; tests that don't look at it
    // pass a filler such as "x".
    static Json row(qint64 id, const char *name, const char *stamp)
    {
        return Json{{"id", id}, {"ad_soyad", name}, {"updated_at", stamp}};
    }
    // Answers the user-list file: the full list, the delta and the meta call.
    void answerUsers(const Json &full, const Json &delta, const Json &meta)
    {
        // The three replies are captured by value because the handler stays installed after this
        // call has returned.
        f.service->respond(f.kUsers, [this, full, delta, meta](const FakeService::Request &r) {
            const QString action = r.queryValue(QStringLiteral("action"));
            if (action == QLatin1String("kurum_kullanicilari_meta"))
                return f.data(meta);
            // The full list and the delta share one action; only a non-empty `since` tells them
            // apart.
            if (action == QLatin1String("kurum_kullanicilari"))
                return f.data(r.queryValue(QStringLiteral("since")).isEmpty() ? full : delta);
            return FakeService::json(Json{{"success", true}});
        });
    }
    // Every worker of the global pool kept busy until `release()`.
    struct WorkersHeld
    {
        // Read once, so that the jobs started, the permits waited for and the permits released are
        // the same number.
        const int count = QThreadPool::globalInstance()->maxThreadCount();
        QSemaphore gate;
        // Returns only when the pool has no free thread left. Work the controller queues after
        // that stays queued until `release()`, while the test's own thread keeps handling events
        // and replies.
        WorkersHeld()
        {
            QSemaphore held;
            for (int i = 0; i < count; ++i)
                QThreadPool::globalInstance()->start([this, &held] {
                    // The job first reports that it occupies a thread, then blocks on the gate. In
                    // the other order the constructor would wait forever.
                    held.release();
                    gate.acquire();
                });
            // Waiting for all permits proves that every job is running and not merely queued. It
            // also keeps the local `held`, captured by reference, alive until each job has
            // reported.
            held.acquire(count);
        }
        // Gives one permit per blocked job; a smaller number would leave workers stuck and a later
        // waitForDone() without a limit hanging.
        void release() { gate.release(count); }
    };
    // The raw queries of the user-list file in the order they were sent. Being raw, they keep the
    // percent-encoding, so a comparison covers the order, the parameters and their escaping.
    QStringList userQueries() const
    {
        QStringList out;
        for (const auto &r : f.service->requests()) {
            if (r.path.endsWith(f.kUsers))
                out.append(r.rawQuery);
        }
        return out;
    }

private Q_SLOTS:
    // Runs before each test and each data row. The 12 comes back in the expected queries and cache
    // keys below, so changing it here means changing those too.
    void init() { f.setUpSignedIn(12); }
    // Qt Test also runs this after a failed check, so leftover work is drained before the next
    // test starts.
    void cleanup() { f.tearDownKurum(); }

    // Each row pairs a cache state and a meta reply with the exact queries they must lead to.
    // `names` is both the list shown and, by its length, the size of the copy left in the cache.
    void deltaSync_data()
    {
        QTest::addColumn<QList<Json>>("cached");
        QTest::addColumn<QString>("localStamp");
        QTest::addColumn<Json>("meta");
        QTest::addColumn<Json>("delta");
        QTest::addColumn<QStringList>("queries");
        QTest::addColumn<QStringList>("names");

        // Two rows whose newest stamp is 11:00:00. The rows below use that as the local stamp, so
        // count 2 with 11:00:00 means up to date.
        const QList<Json> two{row(1, "Ayşe", "2025-01-01 10:00:00"),
                              row(2, "Ali", "2025-01-01 11:00:00")};
        const QString meta = QStringLiteral("action=kurum_kullanicilari_meta&kurum_id=12&rol=veli");
        const QString full = QStringLiteral("action=kurum_kullanicilari&kurum_id=12&rol=veli");
        // `since` carries the local stamp, with the space as %20 and the colons as %3A.
        // `aktif=all` goes with it because a delta also has to report rows that became inactive,
        // which the merge takes out.
        const QString delta = QStringLiteral("action=kurum_kullanicilari&kurum_id=12&aktif=all"
                                             "&since=2025-01-01%2011%3A00%3A00&rol=veli");
        // With nothing cached there is nothing to compare, so the meta call is left out and the
        // full list is asked for directly.
        QTest::newRow("no copy: full fetch")
            << QList<Json>{} << QString() << Json::object() << Json::array() << QStringList{full}
            << QStringList{"Full"};
        QTest::newRow("same stamp and count: only the meta call")
            << two << QStringLiteral("2025-01-01 11:00:00")
            << Json{{"count", 2}, {"max_updated_at", "2025-01-01 11:00:00"}} << Json::array()
            << QStringList{meta} << QStringList{"Ayşe", "Ali"};
        // Row 1 comes with aktif "0" and leaves, row 2 gets a new name and row 3 is added: 2 - 1 +
        // 1 = 2. That equals the meta count, so no full fetch follows. The count arrives as the
        // text "2" and must still compare as a number.
        QTest::newRow("new stamp: delta merged, removed and added")
            << two << QStringLiteral("2025-01-01 11:00:00")
            << Json{{"count", "2"}, {"max_updated_at", "2025-01-02 09:00:00"}}
            << Json::array({Json{{"id", 1}, {"aktif", "0"}},
                            row(3, "Can", "2025-01-02 09:00:00"),
                            Json{{"id", 2}, {"ad_soyad", "Ali Veli"}}})
            << QStringList{meta, delta} << QStringList{"Ali Veli", "Can"};
        // The empty delta leaves 2 rows against a count of 5, so the merged result is not trusted
        // and the full list replaces it. This is the longest path, with three requests.
        QTest::newRow("delta leaves a count mismatch: full fetch")
            << two << QStringLiteral("2025-01-01 11:00:00")
            << Json{{"count", 5}, {"max_updated_at", "2025-01-02 09:00:00"}} << Json::array()
            << QStringList{meta, delta, full} << QStringList{"Full"};
        // A count of 0 settles the matter by itself: even with a newer stamp neither a delta nor a
        // full fetch is sent.
        QTest::newRow("server empty: list and copy removed")
            << two << QStringLiteral("2025-01-01 11:00:00")
            << Json{{"count", 0}, {"max_updated_at", "2025-01-02 09:00:00"}} << Json::array()
            << QStringList{meta} << QStringList{};
        // Local and server stamps are equal but 2 rows stand against 3. The load skips the delta
        // and goes straight to the full list.
        QTest::newRow("count differs without a new stamp: full fetch")
            << two << QStringLiteral("2025-01-01 11:00:00")
            << Json{{"count", 3}, {"max_updated_at", "2025-01-01 11:00:00"}} << Json::array()
            << QStringList{meta, full} << QStringList{"Full"};
    }
    void deltaSync()
    {
        QFETCH(QList<Json>, cached);
        QFETCH(QString, localStamp);
        QFETCH(Json, meta);
        QFETCH(Json, delta);
        QFETCH(QStringList, queries);
        QFETCH(QStringList, names);
        // An empty `cached` writes nothing at all, so the first row tests a missing copy and not a
        // stored empty list.
        if (!cached.isEmpty())
            CacheService::setList(12, QStringLiteral("veli"), cached);
        if (!localStamp.isEmpty())
            CacheService::setLocalMaxUpdated(12, QStringLiteral("veli"), localStamp);
        // The full reply is one row named "Full", so the names shown reveal whether the list came
        // from the full fetch or from the copy and the delta.
        answerUsers(Json::array({row(9, "Full", "2025-01-03 08:00:00")}), delta, meta);

        auto c = controller();
        // Drops what taking the controller may have requested, as the comparison below needs the
        // load's queries alone.
        f.service->clear();
        f.run(c->loadKullanicilar(QStringLiteral("veli")));

        QCOMPARE(userQueries(), queries);
        QStringList shown;
        for (const Json &r : c->veliler())
            shown.append(json::stringAt(r, "ad_soyad"));
        QCOMPARE(shown, names);
        // The copy must follow the screen: a merge that only reached the list shown would bring
        // the old rows back on the next load.
        QCOMPARE(CacheService::getList(12, QStringLiteral("veli")).size(), names.size());
        QVERIFY(!c->yukleniyor());
    }

    // A failed delta must leave both the rows and the stamp alone. If the stamp moved to
    // 2025-02-01 with the old rows, the next check would find stamp and count equal and never
    // fetch the missed change.
    void deltaKeepsTheStampWhenItFails()
    {
        // No stamp is stored separately here. The 2025-01-01 expected at the end is the
        // `updated_at` of this row.
        CacheService::setList(12, QStringLiteral("ogretmen"), {row(1, "A", "2025-01-01")});
        f.service->respond(f.kUsers, [this](const FakeService::Request &r) {
            // The meta call succeeds with a newer stamp, which leads the load to the delta; that
            // and anything else on this file then fails with status 500.
            if (r.queryValue(QStringLiteral("action")) == QLatin1String("kurum_kullanicilari_meta"))
                return f.data(Json{{"count", 1}, {"max_updated_at", "2025-02-01"}});
            return FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500);
        });
        auto c = controller();
        f.run(c->loadKullanicilar(QStringLiteral("ogretmen")));
        QCOMPARE(c->ogretmenler().size(), 1);
        QCOMPARE(CacheService::getLocalMaxUpdated(12, QStringLiteral("ogretmen")),
                 std::optional<QString>(QStringLiteral("2025-01-01")));
    }

    void studentListIsCachedPerFilterAndRefreshedByTheStamp()
    {
        // Counts every request to the student endpoint, so an unchanged number proves that the
        // copy was used.
        int lists = 0;
        QString stamp = QStringLiteral("2025-01-01 10:00:00");
        f.service->respond(kOgrenci, [&](const FakeService::Request &r) {
            ++lists;
            return f.data(Json::array({row(
                1, r.queryValue(QStringLiteral("grup_adi")).isEmpty() ? "Tümü" : "A grubu", "x")}));
        });
        // `stamp` is captured by reference, so assigning it later in the test changes what the
        // next meta call reports.
        f.service->respond(f.kUsers, [&](const FakeService::Request &) {
            return f.data(Json{{"count", 1}, {"max_updated_at", stamp.toStdString()}});
        });
        auto c = controller();
        f.run(c->loadFiltrelenmisOgrenciler());
        QCOMPARE(lists, 1);
        // The filter values are part of the key, and an unfiltered list has them empty. This is
        // what keeps a filtered list from overwriting the full one.
        QVERIFY(CacheService::getString(QStringLiteral("ogrenciList_12_g=_e=_a=")));
        // The server stamp is kept beside the list under the same key with a suffix. A later load
        // compares it with the meta reply to decide whether the copy still holds.
        QCOMPARE(CacheService::getString(QStringLiteral("ogrenciList_12_g=_e=_a=__metaSeen")),
                 std::optional<QString>(stamp));

        // Group A has no copy of its own yet, so the list is fetched although the stamp has not
        // changed.
        c->seciliGrup = QStringLiteral("A");
        f.run(c->loadFiltrelenmisOgrenciler());
        QCOMPARE(lists, 2);
        QCOMPARE(json::stringAt(c->ogrenciler()[0], "ad_soyad"), QStringLiteral("A grubu"));
        QVERIFY(userQueries().last().contains(QStringLiteral("rol=ogrenci")));

        // Back to all: the copy shows at once and the same stamp fetches nothing.
        c->seciliGrup = std::nullopt;
        f.run(c->loadFiltrelenmisOgrenciler());
        QCOMPARE(lists, 2);
        QCOMPARE(json::stringAt(c->ogrenciler()[0], "ad_soyad"), QStringLiteral("Tümü"));

        // A newer stamp makes the copy outdated: the same filter that fetched nothing a moment ago
        // now leads to the third fetch.
        stamp = QStringLiteral("2025-01-01 12:00:00");
        f.run(c->loadFiltrelenmisOgrenciler());
        QCOMPARE(lists, 3);
    }

    void brokenCopyIsFetchedAgain()
    {
        // Text cut off in the middle of an object, which cannot be parsed. The load must treat it
        // like a missing copy and not fail or show an empty list.
        CacheService::putString(QStringLiteral("ogrenciList_12_g=_e=_a="), QStringLiteral("[{"));
        f.service->script(kOgrenci, f.data(Json::array({row(4, "Deniz", "x")})));
        auto c = controller();
        f.run(c->loadFiltrelenmisOgrenciler());
        QCOMPARE(c->ogrenciler().size(), 1);
        // The broken text has to be replaced as well, otherwise each later load would stumble over
        // it again.
        QVERIFY(json::parse(*CacheService::getString(QStringLiteral("ogrenciList_12_g=_e=_a=")))
                    .is_array());
    }

    void lateDeltaMergeIsDropped_data()
    {
        QTest::addColumn<qint64>("nextKurum");
        // 0 means that nobody signs in after the logout; the test signs in only for a non-zero id.
        QTest::newRow("logout") << qint64(0);
        QTest::newRow("another institution") << qint64(13);
    }
    void lateDeltaMergeIsDropped()
    {
        QFETCH(qint64, nextKurum);
        const QString veli = QStringLiteral("veli");
        // One cached row with an older stamp, against a count of 2 and a newer stamp, sends the
        // load through meta, delta and merge, the path this test interrupts.
        CacheService::setList(12, veli, {row(1, "Ayşe", "2025-01-01 10:00:00")});
        CacheService::setLocalMaxUpdated(12, veli, QStringLiteral("2025-01-01 10:00:00"));
        answerUsers(Json::array(),
                    Json::array({row(3, "Can", "2025-01-02 09:00:00")}),
                    Json{{"count", 2}, {"max_updated_at", "2025-01-02 09:00:00"}});
        auto c = controller();
        f.service->clear();

        // Every worker is held, so the merge waits until the user has left.
        WorkersHeld workers;
        // A QCoro task starts running when it is called, so the load proceeds through the event
        // loop while the test keeps the handle and acts in between.
        QCoro::Task<> load = c->loadKullanicilar(veli);
        // The second query is the delta; before it is sent there is no merge to hold up.
        QTRY_COMPARE(userQueries().size(), 2);
        // Leaves time for the delta's reply to arrive. The task must still be unfinished
        // afterwards, which shows that it waits for a worker and not for the network.
        QTest::qWait(200);
        QVERIFY(!load.isReady());

        auto auth = f.controller();
        f.run(auth->logout());
        if (nextKurum)
            f.signIn(*auth, nextKurum);
        // Only now can the merge run, with the institution it was started for already signed out.
        workers.release();
        // Finishing the load and then draining the pool comes before the checks, so that a late
        // write to the list or the cache would be seen by them.
        f.run(std::move(load));
        QThreadPool::globalInstance()->waitForDone();

        QVERIFY(c->veliler().isEmpty());
        // The copy of institution 12 must not take the late row either, even though the delta did
        // belong to it.
        for (const Json &r : CacheService::getList(12, veli))
            QVERIFY(json::stringAt(r, "ad_soyad") != QLatin1String("Can"));
        // An advanced stamp without the merged row would make the next sign-in of institution 12
        // believe that it already has the change.
        QVERIFY(CacheService::getLocalMaxUpdated(12, veli)
                != std::optional<QString>(QStringLiteral("2025-01-02 09:00:00")));
    }

    // A long cached staff list is decoded on a worker. It shows once decoded
    // unless another filter of the role was applied meanwhile or the user
    // left (or another institution signed in).
    void lateDecodeIsDropped_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("rows");
        // `rows` is the number shown at the end: the 2000 decoded ones, the single row of the
        // other filter, or none once the user has left.
        QTest::newRow("nothing: the decoded list shows") << "nothing" << 2000;
        QTest::newRow("another filter") << "filter" << 1;
        QTest::newRow("logout") << "logout" << 0;
        QTest::newRow("another institution") << "kurum" << 0;
    }
    void lateDecodeIsDropped()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, rows);
        const QString rol = QStringLiteral("ogretmen");
        using C = KurumKullaniciController;
        Json many = Json::array();
        for (int i = 1; i <= 2000; ++i)
            many.push_back(row(i, "Öğretmen Yılmaz", "2025-01-01 10:00:00"));
        const QString text = json::dumpString(many);
        // Guards the premise of the test: a shorter text would be decoded at once and the held
        // workers would hold up nothing.
        QVERIFY(text.size() > 64 * 1024); // longer than what is decoded at once
        CacheService::putString(C::personelListKey(12, rol, QStringLiteral("Sözel"), {}, {}), text);
        // The unfiltered copy is a single short row, so it can be decoded at once and shown while
        // the workers are still held.
        CacheService::putString(C::personelListKey(12, rol, {}, {}, {}),
                                json::dumpString(Json::array({row(1, "Ayşe", "x")})));
        auto c = controller();

        WorkersHeld workers;
        c->filterPersonelByGrup(rol, QStringLiteral("Sözel"));
        // The list must still be empty after these events, because the decode has no worker to run
        // on.
        QTest::qWait(50);
        QVERIFY(c->ogretmenler().isEmpty());
        auto auth = f.controller();
        if (meanwhile == QLatin1String("filter")) {
            c->filterPersonelByGrup(rol, std::nullopt);
            // Checked without waiting, as the short copy shows within the call. It is then the
            // newer choice that the late decode of 2000 rows must not replace.
            QCOMPARE(c->ogretmenler().size(), 1);
        } else if (meanwhile != QLatin1String("nothing")) {
            f.run(auth->logout());
            if (meanwhile == QLatin1String("kurum"))
                f.signIn(*auth, 13);
        }
        workers.release();
        // The decode ends on a worker but its result reaches the list through this thread's event
        // loop. Without the wait that follows, a wrongly applied late list would go unnoticed and
        // the "nothing" row would not show its 2000 rows.
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(100);
        QCOMPARE(c->ogretmenler().size(), rows);
    }

    void noInstitutionLoadsNothing()
    {
        auto c = controller();
        f.run(f.controller()->logout());
        // Cleared after the logout, so that the count of 0 concerns only the two loads and the
        // poll below.
        f.service->clear();
        f.run(c->loadFiltrelenmisOgrenciler());
        f.run(c->loadKullanicilar(QStringLiteral("veli")));
        f.run(c->refreshOnlineDurumlar());
        QCOMPARE(f.service->requests().size(), 0);
        // The early return must not leave the loading flag raised, or the page would show a load
        // that never ends.
        QVERIFY(!c->yukleniyor());
    }

    // Rows, ticks, the tag filter and custom tags all go at logout. The poll differs: it stops,
    // but its viewer stays registered.
    void anotherInstitutionSeesNothingOfThePrevious()
    {
        f.service->script(kOgrenci, f.data(Json::array({row(1, "Zeynep", "x")})));
        auto c = controller();
        f.run(c->loadFiltrelenmisOgrenciler());
        c->toggleOgrenciSecim(1);
        c->seciliEtiket = QStringLiteral("iyi");
        c->ozelEtiketler.set({Json{{"etiket_kodu", "burslu"}}});
        QObject viewer;
        c->startOnlinePolling(&viewer);
        QVERIFY(c->isPolling());

        auto auth = f.controller();
        f.run(auth->logout());
        QVERIFY(!c->isPolling());
        QVERIFY(c->ogrenciler().isEmpty());
        QVERIFY(c->seciliOgrenciler().isEmpty());
        QVERIFY(!c->seciliEtiket());
        QVERIFY(c->ozelEtiketler().isEmpty());
        f.signIn(*auth, 13);
        // Polling is on again without a second start call, since the viewer never left. Only
        // stopOnlinePolling() with that viewer ends it.
        QVERIFY(c->isPolling());
        c->stopOnlinePolling(&viewer);
        QVERIFY(!c->isPolling());
    }

    void pollUpdatesOnlyKnownIntegerIds()
    {
        auto c = controller();
        // Three cases in one list: an integer id the reply knows, an id held as text, and an
        // integer id missing from the reply.
        c->ogrenciler.set({Json{{"id", 1}, {"is_online", false}},
                           Json{{"id", "2"}, {"is_online", false}},
                           Json{{"id", 3}, {"is_online", false}, {"son_giris", "eski"}}});
        c->veliler.set({Json{{"id", 5}, {"is_online", false}}});
        f.service->respond(kOgrenci, [](const FakeService::Request &) {
            // Id 2 matches no row because the list holds it as the text "2", id 8 is unknown and
            // must not be added, and the last entry is not even an object. Only row 1 changes.
            return KurumFixture::data(
                Json::array({Json{{"id", 1}, {"is_online", true}, {"son_giris", "2025-01-01"}},
                             Json{{"id", 2}, {"is_online", true}},
                             Json{{"id", 8}, {"is_online", true}},
                             "bozuk"}));
        });
        f.service->respond(f.kUsers, [](const FakeService::Request &) {
            return KurumFixture::data(Json::array({Json{{"id", 5}, {"is_online", 1}}}));
        });
        int notified = 0;
        c->ogrenciler.subscribe(this, [&] { ++notified; });
        f.run(c->refreshOnlineDurumlar());
        // One notification for the whole list, however many rows the reply names.
        QCOMPARE(notified, 1);
        // The dumped text is compared so that the JSON type counts too: `true` here, and below the
        // number 1 exactly as the service sent it.
        QCOMPARE(json::dumpString(json::member(c->ogrenciler()[0], "is_online")),
                 json::dumpString(Json(true)));
        QCOMPARE(json::dumpString(json::member(c->ogrenciler()[1], "is_online")),
                 json::dumpString(Json(false)));
        QCOMPARE(json::stringAt(c->ogrenciler()[2], "son_giris"), QStringLiteral("eski"));
        QCOMPARE(c->ogrenciler().size(), 3);
        QCOMPARE(json::dumpString(json::member(c->veliler()[0], "is_online")),
                 json::dumpString(Json(1)));
        // Only lists that hold rows are asked for.
        QCOMPARE(f.actions(f.kUsers, QStringLiteral("kurum_kullanicilari")).size(), 1);

        // The same reply again changes no value, so subscribers must stay quiet.
        f.run(c->refreshOnlineDurumlar());
        QCOMPARE(notified, 1); // nothing changed: no repaint
    }

    void pollSkipsACycleWhileOneRuns()
    {
        auto c = controller();
        c->ogrenciler.set({Json{{"id", 1}}});
        FakeService::Reply slow = f.data(Json::array());
        // The 300 ms delay keeps the first cycle open while the second call is made. The second
        // returns without a request of its own.
        slow.delay = std::chrono::milliseconds(300);
        f.service->script(kOgrenci, slow);
        auto first = c->refreshOnlineDurumlar();
        f.run(c->refreshOnlineDurumlar());
        f.run(std::move(first));
        QCOMPARE(f.actions(kOgrenci, QStringLiteral("online_durumlar")).size(), 1);
    }

    void pollStartsOnceAndRunsAtOnce()
    {
        auto c = controller();
        c->ogrenciler.set({Json{{"id", 1}}});
        f.service->script(kOgrenci, f.data(Json::array()));
        QObject a;
        QObject b;
        // Viewers are tracked by object: two of them share one poll, and it ends only when the
        // last one stops.
        c->startOnlinePolling(&a);
        c->startOnlinePolling(&b);
        QVERIFY(f.waitUntil(
            [&] { return f.actions(kOgrenci, QStringLiteral("online_durumlar")).size() == 1; }));
        c->stopOnlinePolling(&a);
        QVERIFY(c->isPolling());
        c->stopOnlinePolling(&b);
        QVERIFY(!c->isPolling());
    }

    void selectionKeepsTickingOrder()
    {
        auto c = controller();
        c->toggleOgrenciSecim(4);
        c->toggleOgrenciSecim(2);
        // The second toggle of 4 takes it out again: 4, then 4 2, then 2, then 2 7. The order of
        // ticking is kept and not sorted.
        c->toggleOgrenciSecim(4);
        c->toggleOgrenciSecim(7);
        QCOMPARE(c->seciliOgrenciler(), (QList<qint64>{2, 7}));
    }

    void tagCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        // The blank, Ö and ğ are three characters outside a-z and 0-9 in a row, and they become a
        // single underscore.
        QTest::newRow("turkish letters") << "Burslu Öğrenci"
                                         << "burslu_renci";
        // The dotless ı and the hyphen each become an underscore, while the one the final "!"
        // would leave is dropped from the end.
        QTest::newRow("punctuation") << "Sınav-2024!"
                                     << "s_nav_2024";
        QTest::newRow("capital I") << "IŞIK"
                                   << "i_ik";
        QTest::newRow("blanks around") << "  Mezun  "
                                       << "mezun";
        // A name made only of such letters leaves an empty code, the case ozelEtiketOlustur()
        // refuses.
        QTest::newRow("only outside letters") << "Ö"
                                              << "";
        QTest::newRow("one letter") << "A"
                                    << "a";
    }
    void tagCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QCOMPARE(KurumKullaniciController::etiketKodu(name), code);
    }

    void allTagsAddTheCustomOnes()
    {
        auto c = controller();
        c->ozelEtiketler.set(
            {Json{{"etiket_kodu", "burslu"}, {"etiket_adi", "Burslu"}, {"renk", "yesil"}},
             Json{{"etiket_adi", "Kodsuz"}},
             Json{{"etiket_kodu", "vip"}, {"renk", "pembe"}}});
        const auto all = c->tumEtiketler();
        // The five tags at 0 to 4 are there without any custom ones. Of the three custom rows the
        // one without a code is left out: 5 + 2 = 7.
        QCOMPARE(all.size(), 7);
        QCOMPARE(all[5].bilgi.ad, QStringLiteral("Burslu"));
        QCOMPARE(all[5].bilgi.renk, QColor(0xFF4CAF50));
        QVERIFY(all[5].bilgi.ozel);
        // This row has no `etiket_adi`, so its code serves as the name.
        QCOMPARE(all[6].bilgi.ad, QStringLiteral("vip"));
        QCOMPARE(all[6].bilgi.renk, QColor(0xFF2196F3));
    }

    void customTagNeedsAUsableName()
    {
        auto c = controller();
        // "Ö" is not blank, but its code is empty, so the name is refused before any request is
        // sent.
        QVERIFY(!f.run(c->ozelEtiketOlustur(QStringLiteral("Ö"), QStringLiteral("mavi"))));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Geçerli bir etiket adı girin"));
        QCOMPARE(f.service->requests().size(), 0);

        f.service->script(kOgrenci, f.data(Json::array()));
        QVERIFY(
            f.run(c->ozelEtiketOlustur(QStringLiteral(" Burslu Öğrenci "), QStringLiteral("mor"))));
        const auto sent = f.actions(kOgrenci, QStringLiteral("ozel_etiket_olustur"));
        QCOMPARE(sent.size(), 1);
        // Code and name treat the input differently: the code is reduced to a-z, 0-9 and
        // underscores, the name only loses the blanks around it.
        QCOMPARE(json::stringAt(sent[0].json, "etiket_kodu"), QStringLiteral("burslu_renci"));
        QCOMPARE(json::stringAt(sent[0].json, "etiket_adi"), QStringLiteral("Burslu Öğrenci"));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|Etiket oluşturuldu"));
    }

    void groupWithoutDescriptionSendsNull()
    {
        auto c = controller();
        QVERIFY(f.run(
            c->grupOlustur(QStringLiteral("Sayısal"), QStringLiteral("yesil"), std::nullopt)));
        const auto sent = f.actions(kOgrenci, QStringLiteral("grup_olustur"));
        QCOMPARE(sent.size(), 1);
        // The key must be present and null. This differs from dersAta(), where an optional value
        // that isn't given is left out of the body.
        QVERIFY(sent[0].json.contains("aciklama"));
        QVERIFY(json::member(sent[0].json, "aciklama").is_null());
    }

    void bulkChanges_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("snackbar");
        QTest::newRow("tag") << false << true << "Başarılı ✅|3 öğrenci için etiket güncellendi";
        QTest::newRow("group") << true << true << "Başarılı ✅|3 öğrenci gruba atandı";
        QTest::newRow("refused group") << true << false << "Hata|Grup bulunamadı";
    }
    void bulkChanges()
    {
        QFETCH(bool, group);
        QFETCH(bool, accepted);
        QFETCH(QString, snackbar);
        auto c = controller();
        for (qint64 id : {5, 3, 9})
            c->toggleOgrenciSecim(id);
        f.service->respond(kOgrenci, [accepted](const FakeService::Request &r) {
            const QString a = json::stringAt(r.json, "action");
            // Only the two bulk actions can be refused; other requests to this endpoint, such as a
            // reload, get an empty list.
            if ((a == QLatin1String("grup_ata") || a == QLatin1String("etiket_guncelle"))
                && !accepted)
                return FakeService::json(Json{{"success", false}, {"message", "Grup bulunamadı"}});
            return KurumFixture::data(Json::array());
        });
        const bool ok = group
                            ? f.run(c->topluGrupAta(QStringLiteral("A"), QStringLiteral("kirmizi")))
                            : f.run(c->topluEtiketGuncelle(QStringLiteral("iyi")));
        QCOMPARE(ok, accepted);
        QCOMPARE(f.lastSnackbarText(), snackbar);
        const auto sent = f.actions(
            kOgrenci, group ? QStringLiteral("grup_ata") : QStringLiteral("etiket_guncelle"));
        QCOMPARE(sent.size(), 1);
        // The ids go out in the order they were ticked, 5 3 9, and not sorted.
        QCOMPARE(json::dumpString(json::member(sent[0].json, "ogrenci_ids")),
                 json::dumpString(Json::array({5, 3, 9})));
        // A success clears the ticks. A refusal keeps all three, so the change can be sent again
        // without selecting anew.
        QCOMPARE(c->seciliOgrenciler().size(), accepted ? 0 : 3);
    }

    // The students' bulk change shares the staff frame: one request while one
    // runs, and the ids the reply names as failed listed by name.
    void bulkChangeIsSentOnceAndNamesTheFailed()
    {
        auto c = controller();
        // Only id 3 has a row to take a name from. The failed id 8 has none and appears in the
        // snackbar as "#8".
        c->ogrenciler = KurumKullaniciController::Rows{Json{{"id", 3}, {"ad_soyad", "Ece Kaya"}}};
        for (qint64 id : {5, 3})
            c->toggleOgrenciSecim(id);
        f.service->respond(kOgrenci, [](const FakeService::Request &r) {
            if (json::stringAt(r.json, "action") == QLatin1String("grup_ata"))
                return FakeService::json(Json{{"success", true}, {"basarisiz_ids", {3, 8}}});
            return KurumFixture::data(Json::array());
        });
        // The first call is left running while the second is made. The second gives false without
        // a request, and only the first one's snackbar appears.
        auto first = c->topluGrupAta(QStringLiteral("A"), QStringLiteral("mavi"));
        auto second = c->topluGrupAta(QStringLiteral("A"), QStringLiteral("mavi"));
        QVERIFY(f.run(std::move(first)));
        QVERIFY(!f.run(std::move(second)));
        QCOMPARE(f.actions(kOgrenci, QStringLiteral("grup_ata")).size(), 1);
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral(
                     "Kısmen tamamlandı|2 öğrenci gruba atandı\nYapılamayanlar: Ece Kaya, #8"));
        // The ticks go even after a partial success, unlike after a refusal.
        QVERIFY(c->seciliOgrenciler().isEmpty());
    }

    void bulkWithoutSelectionSendsNothing()
    {
        auto c = controller();
        QVERIFY(!f.run(c->topluEtiketGuncelle(QStringLiteral("iyi"))));
        // Counted by action: a reload of the test before may still arrive.
        QVERIFY(f.actions(kOgrenci, QStringLiteral("etiket_guncelle")).isEmpty());
        // An empty selection is turned down silently: the result is false, but no error is shown.
        QVERIFY(f.notifier->snackbars().isEmpty());
    }

    void lessonAndGoalBodies()
    {
        auto c = controller();
        QVERIFY(f.run(c->dersAta(4, QStringLiteral("Fizik"), std::nullopt, std::nullopt)));
        // Found by action: a reload may reach the service after the reply.
        QCOMPARE(f.actions(kOgrenci, QStringLiteral("ders_ata")).size(), 1);
        Json body = f.actions(kOgrenci, QStringLiteral("ders_ata")).last().json;
        // The action has already served to find the request. With it removed, the whole body is
        // compared, so an unexpected extra key fails the test just like a missing one.
        body.erase("action");
        QCOMPARE(
            json::dumpString(body),
            json::dumpString(Json{{"kurum_id", 12}, {"ogrenci_id", 4}, {"ders_adi", "Fizik"}}));
        QVERIFY(f.run(c->hedefAta(4,
                                  QStringLiteral("universite"),
                                  QStringLiteral("ODTÜ"),
                                  std::nullopt,
                                  450.5,
                                  std::nullopt)));
        QCOMPARE(f.actions(kOgrenci, QStringLiteral("hedef_ata")).size(), 1);
        body = f.actions(kOgrenci, QStringLiteral("hedef_ata")).last().json;
        body.erase("action");
        // `hedef_puan` keeps its fraction, the two values not given leave no null behind, and
        // `oncelik` goes out as 1 although no argument of the call holds a 1.
        QCOMPARE(json::dumpString(body),
                 json::dumpString(Json{{"kurum_id", 12},
                                       {"ogrenci_id", 4},
                                       {"hedef_tipi", "universite"},
                                       {"hedef_adi", "ODTÜ"},
                                       {"hedef_puan", 450.5},
                                       {"oncelik", 1}}));
    }

    void deleteRemovesTheTickAndReloads()
    {
        auto c = controller();
        c->toggleOgrenciSecim(4);
        f.service->script(kOgrenci, f.data(Json::array()));
        QVERIFY(f.run(c->kullaniciSil(4)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Silindi|Kullanıcı başarıyla silindi"));
        // A tick left on a deleted student would put its id into the next bulk change.
        QVERIFY(c->seciliOgrenciler().isEmpty());
        const auto sent = f.actions(f.kUsers, QStringLiteral("kullanici_sil"));
        QCOMPARE(json::dumpString(json::member(sent[0].json, "kullanici_id")),
                 json::dumpString(Json(4)));
    }

    // The quick parent add: the new account's id from the reply (a number or
    // a numeric text), the row from the reloaded parents, and a reply that
    // names no account taken as a failure.
    void quickParentAdd_data()
    {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("snackbar");
        const QString ok = QStringLiteral("Başarılı ✅|Veli eklendi");
        // Id 57 is among the reloaded parents, so the row returned carries the listed name and not
        // the "Ayla Kaya" that was typed.
        QTest::newRow("integer id, listed")
            << Json{{"success", true}, {"kullanici_id", 57}} << qint64(57) << "Listeli Veli" << ok;
        // Id 58 is not in the reloaded list, so the row is built from the typed name, and the text
        // "58" comes back as an integer.
        QTest::newRow("numeric text, not listed yet")
            << Json{{"success", true}, {"kullanici_id", "58"}} << qint64(58) << "Ayla Kaya" << ok;
        // The service reports success, so the parents are still reloaded, but the caller gets no
        // row and is told to pick the parent from the list.
        QTest::newRow("no id") << Json{{"success", true}, {"message", "Tamam"}} << qint64(0) << ""
                               << "Hata|Veli kaydedildi, ancak yanıtta yeni hesabın numarası yok. "
                                  "Veliyi listeden seçin.";
        QTest::newRow("zero id") << Json{{"success", true}, {"kullanici_id", 0}} << qint64(0) << ""
                                 << "Hata|Veli kaydedildi, ancak yanıtta yeni hesabın numarası "
                                    "yok. Veliyi listeden seçin.";
        QTest::newRow("refused") << Json{{"success", false}, {"message", "Telefon kayıtlı"}}
                                 << qint64(0) << ""
                                 << "Hata|Telefon kayıtlı";
    }
    void quickParentAdd()
    {
        QFETCH(Json, reply);
        QFETCH(qint64, id);
        QFETCH(QString, name);
        QFETCH(QString, snackbar);
        // Anything but the add itself is answered with a list holding only id 57, which decides
        // between the listed and the typed name.
        f.service->respond(f.kUsers, [reply](const FakeService::Request &r) {
            if (json::stringAt(r.json, "action") == QLatin1String("kullanici_ekle"))
                return FakeService::json(reply);
            return KurumFixture::data(
                Json::array({Json{{"id", 57}, {"ad_soyad", "Listeli Veli"}}}));
        });
        auto c = controller();
        const std::optional<Json> row = f.run(c->hizliVeliEkle(
            QStringLiteral("Ayla Kaya"), std::nullopt, QStringLiteral("abcd"), std::nullopt));
        QCOMPARE(row.has_value(), id > 0);
        if (row) {
            QCOMPARE(json::intAt(*row, "id"), id);
            QCOMPARE(json::stringAt(*row, "ad_soyad"), name);
        }
        QCOMPARE(f.lastSnackbarText(), snackbar);
        const auto sent = f.actions(f.kUsers, QStringLiteral("kullanici_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent[0].json, "rol"), QStringLiteral("veli"));
        // Without a phone or an e-mail neither key is sent.
        QVERIFY(!sent[0].json.contains("telefon"));
        QVERIFY(!sent[0].json.contains("email"));
        // The parents were asked again after a success only.
        QCOMPARE(c->veliSecenekleri().size(), qsizetype(reply["success"].get<bool>() ? 1 : 0));
    }

    void photoUploadTakesTheAddress_data()
    {
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("url");
        QTest::newRow("url") << Json{{"success", true}, {"url", "https://x/a.jpg"}}
                             << "https://x/a.jpg";
        QTest::newRow("only foto_url")
            << Json{{"success", true}, {"foto_url", "https://x/b.jpg"}} << "https://x/b.jpg";
        // A `url` that is present wins even when empty; `foto_url` is read only when `url` is
        // missing. The upload then counts as having no address.
        QTest::newRow("empty url beats foto_url")
            << Json{{"success", true}, {"url", ""}, {"foto_url", "https://x/b.jpg"}} << "";
        QTest::newRow("no address") << Json{{"success", true}, {"message", "İşlem başarılı"}} << "";
        QTest::newRow("refused") << Json{{"success", false}, {"message", "Dosya çok büyük"}} << "";
    }
    void photoUploadTakesTheAddress()
    {
        QFETCH(Json, reply);
        QFETCH(QString, url);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("foto.png"));
        // A real image is written to disk because the upload is given a path and not the bytes.
        // The temporary folder is removed when `dir` goes out of scope.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        f.service->script(QStringLiteral("ogrenci_belge_yukle.php"), FakeService::json(reply));
        f.service->script(kOgrenci, f.data(Json::array()));
        auto c = controller();
        const std::optional<QString> got = f.run(c->ogrenciFotoYukleVeAl(4, path));
        // No result and an empty address both compare as "", so this line doesn't tell them apart.
        QCOMPARE(got.value_or(QString()), url);
        if (url.isEmpty()) {
            QVERIFY(!c->yukleniyor());
            // Without an address the user sees an error even if the service reported success,
            // since there is no picture to show.
            QCOMPARE(f.notifier->last().title, QStringLiteral("Hata"));
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(KurumKullaniciControllerTest);
#include "kurum_kullanici_controller_test.moc"
