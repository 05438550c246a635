/*
 * Runs the institution dashboard controller against a fake service and a clock that the test moves
 * by hand. init() signs in institution 7 before a test body starts, so loadDashboard() has a
 * record to fill and a cache key to write under. A load can send two kinds of request: one for the
 * change marker, answered from m_marker, and one for the summary, counted by fetches(). Tests
 * steer the cache by changing m_now and m_marker between loads, then compare the getters, the
 * signed-in record and the stored strings.
 */
#include "kurum_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "modules/kurum/controllers/kurum_dashboard_controller.h"
#include "services/cache_service.h"

class KurumDashboardControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The source given to Clock in init() reads this field at each call, so assigning it moves the
    // time for controllers that already exist.
    QDateTime m_now;
    // Sent as max_updated_at; an empty text is sent as null, the case of a server that gives no
    // marker.
    QString m_marker;

    // The values are uneven: danisman_sayisi is the text "6", son_sinav_adi is a number, the trend
    // has a bare 7 beside its one object, and the teacher and parent counts are absent.
    // summaryCopiesTheCountsIntoTheRecord() rests on these shapes.
    void answerSummary()
    {
        f.answer({{QStringLiteral("login"), f.kurum(7, "Bilgi Koleji")},
                  {QStringLiteral("dashboard"),
                   f.data(Json{
                       {"ogrenci_sayisi", 642},
                       {"danisman_sayisi", "6"},
                       {"sube_sayisi", 24},
                       {"son_sinav_adi", 5},
                       {"haftalik_trend", Json::array({{{"gun", "Pzt"}, {"devamsiz", 3}}, 7})}})}});
        // The lambda reads m_marker when a request comes, so a test can change the marker without
        // registering the answer again.
        f.service->respond(f.kUsers, [this](const FakeService::Request &) {
            return m_marker.isEmpty() ? f.data(Json{{"max_updated_at", nullptr}})
                                      : f.data(Json{{"max_updated_at", m_marker.toStdString()}});
        });
    }
    // Counts summary requests alone; the marker requests, answered under kUsers, do not add to it.
    int fetches() const { return int(f.actions(f.kPath, QStringLiteral("dashboard")).size()); }

private Q_SLOTS:
    void init()
    {
        f.setUpKurum();
        m_now = QDateTime(QDate(2025, 1, 1), QTime(9, 0));
        Clock::setSource([this] { return m_now; });
        m_marker = QStringLiteral("2025-01-01 08:00:00");
        // Registers the login answer as well as the summary, so it has to run before login().
        answerSummary();
        auto auth = f.controller();
        auth->telefonController = QStringLiteral("2163450012");
        auth->sifreController = QStringLiteral("nuvela123");
        f.run(auth->login());
        QVERIFY(auth->currentKurum());
    }
    void cleanup() { f.tearDownKurum(); }

    void fallbacksWithoutASummary()
    {
        auto c = makeController<KurumDashboardController>();
        QCOMPARE(c->ogrenciSayisi(), 120);
        QCOMPARE(c->danismanSayisi(), 4);
        QCOMPARE(c->ogretmenSayisi(), 9);
        QCOMPARE(c->veliSayisi(), 0);
        // 120 + 4 + 9 + 0: the total uses the getter's parent count of 0, not the 80 held in the
        // record.
        QCOMPARE(c->toplamKullanici(), 133);
        QCOMPARE(c->sonSinavAdi(), QString());
        QVERIFY(c->haftalikTrend().isEmpty());
    }

    void summaryCopiesTheCountsIntoTheRecord()
    {
        auto c = makeController<KurumDashboardController>();
        f.run(c->loadDashboard());
        QCOMPARE(fetches(), 1);
        QVERIFY(!c->isLoading());
        const KurumModel k = *f.controller()->currentKurum();
        QCOMPARE(k.ogrenciSayisi, 642);
        QCOMPARE(k.danismanSayisi, 6);
        QCOMPARE(k.ogretmenSayisi, 9); // absent: kept
        QCOMPARE(k.veliSayisi, 80);    // absent: kept, while the getter gives 0
        QCOMPARE(k.rating, 4.5);
        QCOMPARE(c->veliSayisi(), 0);
        QCOMPARE(c->sonSinavAdi(), QStringLiteral("5"));
        // Two entries came, one object and the number 7; the one that is no object is dropped.
        QCOMPARE(c->haftalikTrend().size(), 1);
        QVERIFY(CacheService::getString(KurumDashboardController::cacheKey(7)));
        QCOMPARE(*CacheService::getString(KurumDashboardController::cacheKey(7) + "__metaSeen"),
                 m_marker);
    }

    // The copy is trusted while the marker stands still, but not for ever.
    void cacheRule_data()
    {
        // The fetches column counts both loads, so 1 means the second was served from the copy.
        // With an unchanged marker 5 minutes keeps the copy and 16 does not, so the age limit lies
        // between them. A moved marker, a null one or force asks again after 5 minutes already.
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("fetches");
        QTest::newRow("same marker, young copy") << 5 << "2025-01-01 08:00:00" << false << 1;
        QTest::newRow("same marker, old copy") << 16 << "2025-01-01 08:00:00" << false << 2;
        QTest::newRow("marker moved") << 5 << "2025-01-01 08:30:00" << false << 2;
        QTest::newRow("no marker") << 5 << "" << false << 2;
        QTest::newRow("refresh asked") << 5 << "2025-01-01 08:00:00" << true << 2;
    }
    void cacheRule()
    {
        QFETCH(int, minutesLater);
        QFETCH(QString, marker);
        QFETCH(bool, force);
        QFETCH(int, fetches);
        auto c = makeController<KurumDashboardController>();
        f.run(c->loadDashboard());
        m_now = m_now.addSecs(minutesLater * 60);
        m_marker = marker;
        // A second controller, so its 642 has to come from the store or a new fetch and not from
        // the first one's fields.
        auto again = makeController<KurumDashboardController>();
        f.run(again->loadDashboard(force));
        // this-> is needed because QFETCH declares a local named fetches that hides the method.
        QCOMPARE(this->fetches(), fetches);
        QVERIFY(!again->isLoading());
        QCOMPARE(again->ogrenciSayisi(), 642);
    }

    void unreadableCopyIsAMiss_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "{oops";
        QTest::newRow("an array") << "[1,2]";
    }
    void unreadableCopyIsAMiss()
    {
        QFETCH(QString, stored);
        // Planted before the first load: the controller has to get past text that does not parse,
        // or that parses to no object, and end with the fetched 642.
        CacheService::putString(KurumDashboardController::cacheKey(7), stored);
        auto c = makeController<KurumDashboardController>();
        f.run(c->loadDashboard());
        QCOMPARE(fetches(), 1);
        QCOMPARE(c->ogrenciSayisi(), 642);
    }

    void failedFetchKeepsTheCopy()
    {
        auto c = makeController<KurumDashboardController>();
        f.run(c->loadDashboard());
        // A changed marker sends the second load to the server, where it now meets the 500; the
        // earlier 642 must survive that.
        m_marker = QStringLiteral("moved");
        f.answer(
            {{QStringLiteral("dashboard"),
              FakeService::json(Json{{"success", false}, {"message", "Sunucu hatası"}}, 500)}});
        auto again = makeController<KurumDashboardController>();
        f.run(again->loadDashboard());
        QCOMPARE(again->ogrenciSayisi(), 642);
        QCOMPARE(f.logged(QStringLiteral("Dashboard verisi alınamadı")).size(), 1);
        // The login's greeting, then the failed reload behind the shown copy.
        QCOMPARE(f.notifier->snackbars().size(), 2);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Sunucu hatası"));
        // hata() stays empty while a copy is shown; the snackbar alone carries the message.
        QVERIFY(again->hata().isEmpty());
    }

    // Failure is not emptiness: a first fetch that fails gives its message
    // and no figures; the next fetch that succeeds clears it.
    void failedFirstFetchGivesTheFailure()
    {
        f.answer({{QStringLiteral("dashboard"),
                   FakeService::json(Json{{"success", false}, {"message", "Geçersiz kurum_id: 7"}},
                                     400)}});
        auto c = makeController<KurumDashboardController>();
        f.run(c->loadDashboard());
        QVERIFY(!c->dashboard());
        QVERIFY(!c->isLoading());
        QCOMPARE(c->hata(), QStringLiteral("Geçersiz kurum_id: 7"));
        answerSummary();
        f.run(c->loadDashboard(true));
        QVERIFY(c->dashboard());
        QVERIFY(c->hata().isEmpty());
        QCOMPARE(c->ogrenciSayisi(), 642);
    }

    void logoutDropsTheInstitutionsCopy()
    {
        auto c = makeController<KurumDashboardController>();
        f.run(c->loadDashboard());
        f.run(f.controller()->logout());
        QVERIFY(!CacheService::getString(KurumDashboardController::cacheKey(7)));
        QVERIFY(!CacheService::getString(KurumDashboardController::cacheKey(7) + "__metaSeen"));
    }

    // A summary that arrives after its institution signed out writes nothing:
    // neither into the next institution's record nor into the removed copy.
    void lateReplyAfterSignOutChangesNothing_data()
    {
        QTest::addColumn<qint64>("next");
        QTest::newRow("nobody signed in") << qint64(0);
        QTest::newRow("another institution") << qint64(8);
    }
    void lateReplyAfterSignOutChangesNothing()
    {
        QFETCH(qint64, next);
        FakeService::Reply slow = f.data(Json{{"ogrenci_sayisi", 642}, {"veli_sayisi", 1}});
        // The delay leaves time to sign out while the reply is under way. QTRY_COMPARE below first
        // waits until the request has gone out, or the logout could come before it.
        slow.delay = std::chrono::milliseconds(300);
        f.answer({{QStringLiteral("dashboard"), slow}});
        auto c = makeController<KurumDashboardController>();
        QCoro::Task<> load = c->loadDashboard();
        QTRY_COMPARE(fetches(), 1);
        f.run(f.controller()->logout());
        if (next)
            f.signIn(*f.controller(), next);
        f.run(std::move(load));
        QVERIFY(!CacheService::getString(KurumDashboardController::cacheKey(7)));
        QVERIFY(!CacheService::getString(KurumDashboardController::cacheKey(7) + "__fetchedAt"));
        QVERIFY(!c->dashboard());
        const std::optional<KurumModel> now = f.controller()->currentKurum();
        QCOMPARE(now.has_value(), next != 0);
        if (now) {
            QCOMPARE(now->id, next);
            // 120 and 80 are the counts the new record starts with, so a late 642 or 1 written
            // into it would show here.
            QCOMPARE(now->ogrenciSayisi, 120);
            QCOMPARE(now->veliSayisi, 80);
        }
    }
};

NUVELA_REGISTER_TEST(KurumDashboardControllerTest);
#include "kurum_dashboard_controller_test.moc"
