/*
 * Runs the dashboard, inbox and auth controllers against a fake service that returns prepared
 * replies and records the requests it gets. Most tests follow one order: prepare the reply, sign
 * in counsellor 7, create the controller, wait until its state shows that the load has arrived,
 * then act and compare state, requests and snackbars. The order matters because a registered
 * dashboard starts its first load by itself, so a reply prepared later would miss it. Calls that
 * return a task are awaited with QCoro::waitFor, while loads the controller starts alone are
 * polled with waitUntil. Service, notifier and container are shared through the fixture, and init
 * and cleanup run around every test function and every data row.
 */
#include "danisman_auth_fixture.h"
#include "support/test_main.h"

#include "core/di.h"
#include "modules/danisman/controllers/danisman_dashboard_controller.h"
#include "modules/danisman/controllers/danisman_mesaj_controller.h"

#include <QTest>

namespace {
const QString kDashboard = QStringLiteral("danisman/danisman_dashboard.php");
const QString kMessages = QStringLiteral("danisman/danisman_mesajlar.php");

// Only the id and the status vary, since the tests look at the number of rows and at "durum" and
// not at the name.
Json appointment(qint64 id, const char *durum)
{
    return Json{{"id", id}, {"danisan_adi", "Zeynep Arslan"}, {"durum", durum}};
}
} // namespace

// QObject has to stay the first base class, because moc does not support it in a later place when
// a class has several bases.
class DanismanDashboardControllerTest : public QObject, public DanismanAuthFixture
{
    Q_OBJECT

    std::shared_ptr<DanismanDashboardController> signedInDashboard()
    {
        // The counsellor is set before the dashboard is registered, because the load that starts
        // then sends the counsellor's id. The caller must already have prepared the reply for that
        // load.
        auto auth = controller();
        auth->currentUser = DanismanModel::fromJson(Json{{"id", 7}, {"ad_soyad", "Elif Yıldırım"}});
        auto ctrl = Di::instance().put(makeController<DanismanDashboardController>());
        return ctrl;
    }

private Q_SLOTS:
    void init() { setUpAuth(); }
    void cleanup() { tearDownAuth(); }

    // Each field of a reply follows its own rule. Here "aktiviteler" is a text instead of an
    // array, so the one earlier activity stays, while the empty "randevular" array does replace
    // the old row and the absent "bu_ay_randevu" takes the number from 4 back to 0.
    void aReplyWithoutActivitiesKeepsThePreviousOnes()
    {
        service->enqueue(
            kDashboard,
            FakeService::json(Json{{"success", true},
                                   {"randevular", Json::array({appointment(1, "bekliyor")})},
                                   {"aktiviteler", Json::array({Json{{"baslik", "A"}}})},
                                   {"haftalik_stats", Json::array()},
                                   {"bu_ay_randevu", 4}}));
        auto ctrl = signedInDashboard();
        // The first load has no task to await here, so the test polls for its result. Without this
        // wait the second reply could be queued while the first is still pending.
        QVERIFY(waitUntil([&] { return ctrl->aktiviteler().size() == 1; }));
        QCOMPARE(ctrl->buAyRandevu(), 4);
        service->enqueue(
            kDashboard,
            FakeService::json(
                Json{{"success", true},
                     {"randevular", Json::array()},
                     {"aktiviteler", "bozuk"},
                     {"haftalik_stats", Json::array({Json{{"gun", "Pzt"}, {"sayi", 2}}})}}));
        QCoro::waitFor(ctrl->fetchDashboardData());
        QCOMPARE(ctrl->aktiviteler().size(), 1);
        QCOMPARE(ctrl->randevular().size(), 0);
        QCOMPARE(ctrl->haftalikStats().size(), 1);
        QCOMPARE(ctrl->buAyRandevu(), 0);
        const auto request = service->last();
        QCOMPARE(request.queryValue(QStringLiteral("danisman_id")), QStringLiteral("7"));
        // An empty action is what tells the dashboard request from the appointment list request,
        // which goes to the same path with the action "randevular".
        QVERIFY(request.queryValue(QStringLiteral("action")).isEmpty());
    }

    // No current user is set, so loading, changing a status and counting unread messages must all
    // end without a request. The calls are awaited in full, which means a count of 0 is not just a
    // request that has yet to leave.
    void nobodySignedInSendsNothing()
    {
        auto ctrl = Di::instance().put(makeController<DanismanDashboardController>());
        QCoro::waitFor(ctrl->fetchDashboardData());
        QCoro::waitFor(ctrl->updateRandevuDurum(3, QStringLiteral("iptal")));
        QCOMPARE(service->count(kDashboard), 0);
        auto inbox = Di::instance().put(makeController<DanismanMesajController>());
        QCoro::waitFor(inbox->fetchOkunmamisSayisi());
        QCOMPARE(service->count(kMessages), 0);
    }

    void maxHaftalikSeans_data()
    {
        QTest::addColumn<QList<int>>("counts"); // -1: no "sayi"
        QTest::addColumn<int>("most");
        QTest::newRow("empty") << QList<int>{} << 1;
        // The result never goes below 1: the largest of 0, missing and 0 is 0, yet 1 is expected,
        // the same as for no rows at all. In the next row 5 is above that floor and comes back
        // unchanged.
        QTest::newRow("zeros and missing") << QList<int>{0, -1, 0} << 1;
        QTest::newRow("2 5 3") << QList<int>{2, 5, 3} << 5;
    }
    void maxHaftalikSeans()
    {
        QFETCH(QList<int>, counts);
        QFETCH(int, most);
        // This controller is neither registered nor initialised, as the method only needs the
        // weekly rows that are set by hand below.
        auto ctrl = makeController<DanismanDashboardController>();
        DanismanDashboardController::Rows rows;
        // A negative count builds a row without the "sayi" key, which is a different case from a
        // row where it is 0.
        for (int c : counts)
            rows.append(c < 0 ? Json{{"gun", "Pzt"}} : Json{{"gun", "Pzt"}, {"sayi", c}});
        ctrl->haftalikStats = rows;
        QCOMPARE(ctrl->maxHaftalikSeans(), most);
    }

    // A refused change shows "Hata" with the service's message; the row stays.
    void refusedStatusChangeKeepsTheRow()
    {
        // The scripted reply serves the first load. The refusal queued afterwards is used for the
        // next request on the path, which is the status change.
        service->script(
            kDashboard,
            FakeService::json(Json{{"success", true},
                                   {"randevular", Json::array({appointment(5, "bekliyor")})}}));
        auto ctrl = signedInDashboard();
        QVERIFY(waitUntil([&] { return ctrl->randevular().size() == 1; }));
        service->enqueue(
            kDashboard,
            FakeService::json(Json{{"success", false}, {"message", "Randevu bulunamadı"}}, 404));
        // Taken after the first load, so the difference below counts only what the status change
        // sends.
        const int before = service->count(kDashboard);
        QCoro::waitFor(ctrl->updateRandevuDurum(5, QStringLiteral("onaylandi")));
        QCOMPARE(lastSnackbarText(), QStringLiteral("Hata|Randevu bulunamadı"));
        QCOMPARE(notifier->last().kind, UserNotifier::Kind::error);
        QCOMPARE(service->count(kDashboard), before + 1); // no reload
        QCOMPARE(json::stringAt(ctrl->randevular().first(), "durum"), QStringLiteral("bekliyor"));
        const auto body = actions(kDashboard, QStringLiteral("randevu_durum")).last().json;
        // The whole object is compared, so an extra field fails the test as well as a wrong one,
        // and the body that was really sent is printed on failure.
        const Json expected{
            {"action", "randevu_durum"}, {"id", 5}, {"danisman_id", 7}, {"durum", "onaylandi"}};
        QVERIFY2(body == expected, json::dump(body).constData());
    }

    void cancellationReloadsThenWarns()
    {
        service->script(kDashboard,
                        FakeService::json(Json{{"success", true}, {"message", "Güncellendi"}}));
        auto ctrl = signedInDashboard();
        // "Not loading" would also be true before the load has begun, so the test asks for at
        // least one request as well.
        QVERIFY(waitUntil([&] { return service->count(kDashboard) >= 1 && !ctrl->isLoading(); }));
        // Forgets the requests of the first load; the total of 3 below then belongs to the
        // cancellation alone.
        service->clear();
        QCoro::waitFor(ctrl->updateRandevuDurum(5, QStringLiteral("iptal")));
        QCOMPARE(service->requests().size(), 3); // change, dashboard, list
        QCOMPARE(actions(kDashboard, QStringLiteral("randevular")).size(), 1);
        QCOMPARE(notifier->last().title, QStringLiteral("İptal Edildi"));
        // A cancellation that succeeds is still shown as a warning and not as an error, which is
        // the kind a refused change gets.
        QCOMPARE(notifier->last().kind, UserNotifier::Kind::warning);
    }

    // An empty error text marks the row that must be accepted. The refused rows each break one
    // rule only, so the message shows which check answered.
    void submitChecksTheForm_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withDay");
        QTest::addColumn<bool>("withTime");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank name") << "   " << true << true << "Danışan adı boş olamaz";
        QTest::newRow("no time") << "Ali Veli" << true << false
                                 << "Tarih ve saat seçmeniz gerekiyor";
        QTest::newRow("valid") << " Ali Veli " << true << true << "";
    }
    void submitChecksTheForm()
    {
        QFETCH(QString, name);
        QFETCH(bool, withDay);
        QFETCH(bool, withTime);
        QFETCH(QString, error);
        auto ctrl = signedInDashboard();
        QVERIFY(waitUntil([&] { return !ctrl->isLoading(); }));
        ctrl->danisanAdi = name;
        ctrl->notlar = QStringLiteral("  ilk görüşme ");
        if (withDay)
            ctrl->randevuTarihi = QDate(2026, 3, 7);
        if (withTime)
            ctrl->randevuSaati = QTime(9, 5);
        // The return value says only whether the form passed and sending began. The request and
        // the success message come later, which is why the remaining checks wait for them.
        const bool started = ctrl->submitRandevu();
        QCOMPARE(started, error.isEmpty());
        if (!error.isEmpty()) {
            QCOMPARE(lastSnackbarText(), QStringLiteral("Hata|") + error);
            // A refused form must stop before the network, so no "randevu_ekle" request may exist
            // at all.
            QVERIFY(actions(kDashboard, QStringLiteral("randevu_ekle")).isEmpty());
            return;
        }
        QVERIFY(waitUntil(
            [&] { return !actions(kDashboard, QStringLiteral("randevu_ekle")).isEmpty(); }));
        const Json body = actions(kDashboard, QStringLiteral("randevu_ekle")).first().json;
        QCOMPARE(json::stringAt(body, "danisan_adi"), QStringLiteral("Ali Veli"));
        // Date and time are sent with leading zeros and seconds: 7 March 2026 becomes 2026-03-07
        // and 9:05 becomes 09:05:00. The name and the notes lose the spaces around them.
        QCOMPARE(json::stringAt(body, "tarih"), QStringLiteral("2026-03-07"));
        QCOMPARE(json::stringAt(body, "saat"), QStringLiteral("09:05:00"));
        // The test never chooses a kind, so "online" is the value the form sends when it is left
        // alone.
        QCOMPARE(json::stringAt(body, "tur"), QStringLiteral("online"));
        QCOMPARE(json::stringAt(body, "notlar"), QStringLiteral("ilk görüşme"));
        QCOMPARE(json::intAt(body, "danisman_id"), 7);
        QVERIFY(waitUntil([&] { return notifier->last().title == QStringLiteral("Başarılı ✅"); }));
        QVERIFY(!ctrl->randevuTarihi().has_value()); // cleared after success
    }

    // The page goes while the reply is held back; nothing touches it.
    void droppedWhileTheDashboardLoads()
    {
        FakeService::Reply slow
            = FakeService::json(Json{{"success", true}, {"randevular", Json::array()}});
        slow.delay = std::chrono::milliseconds(150);
        service->script(kDashboard, slow);
        auto auth = controller();
        auth->currentUser = DanismanModel::fromJson(Json{{"id", 7}});
        {
            // The controller is kept out of the container, so init is called by hand, and leaving
            // this block gives up the test's handle while the reply is still 150 ms away.
            auto ctrl = makeController<DanismanDashboardController>();
            ctrl->init();
            QVERIFY(ctrl->isLoading());
        }
        QVERIFY(waitUntil([&] { return service->count(kDashboard) == 1; }));
        // Waiting 250 ms goes past the 150 ms delay, so the reply arrives with the page gone. Then
        // pending deleteLater calls are run, so that a late access would crash inside this test
        // and not in a later one.
        QTest::qWait(250);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void inboxUnreadCount_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("count");
        QTest::newRow("number") << QByteArray(R"({"okunmamis_sayisi": 3})") << qint64(3);
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(0);
        // A number replaces the count and a missing key sets it to 0, but a number written as text
        // is ignored, so the 9 from the conversations stays.
        QTest::newRow("text keeps") << QByteArray(R"({"okunmamis_sayisi": "4"})") << qint64(9);
    }
    void inboxUnreadCount()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, count);
        auto auth = controller();
        auth->currentUser = DanismanModel::fromJson(Json{{"id", 7}});
        service->respond(kMessages, [data](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == QStringLiteral("conversations"))
                return FakeService::json(Json{
                    {"success", true}, {"data", Json::array({Json{{"okunmamis_sayisi", 9}}})}});
            return FakeService::json(
                Json{{"success", true}, {"data", json::parse(QByteArrayView(data))}});
        });
        auto inbox = makeController<DanismanMesajController>();
        // Loading the conversations first sets the count to 9, a value that differs from 0 and 3.
        // Only then can "kept" be told apart from "set to zero" in the second call.
        QCoro::waitFor(inbox->fetchKonusmalar());
        QCOMPARE(inbox->okunmamisSayisi(), 9);
        QCoro::waitFor(inbox->fetchOkunmamisSayisi());
        QCOMPARE(inbox->okunmamisSayisi(), count);
    }

    void akademiOpeningsAndLogout()
    {
        auto auth = controller();
        // Opening the same kind twice must count twice, although the kind and the page index are
        // the same after both calls.
        auth->akademiAc(QStringLiteral("pdf"), true);
        auth->akademiAc(QStringLiteral("pdf"), true);
        QCOMPARE(auth->akademiSayaci(), 2);
        QCOMPARE(auth->currentIndex(), 16);
        QCOMPARE(auth->akademiTip, std::optional<QString>(QStringLiteral("pdf")));
        QVERIFY(auth->akademiAutoOpen);
        // The panel is toggled before the logout so that the last check has a change to undo; the
        // logout also takes the index from 16 back to 0.
        auth->toggleNotificationsPanel();
        QCoro::waitFor(auth->logout());
        QCOMPARE(auth->currentIndex(), 0);
        QVERIFY(!auth->isNotificationsPanelOpen());
    }
};

NUVELA_REGISTER_TEST(DanismanDashboardControllerTest);
#include "danisman_dashboard_controller_test.moc"
