/*
 * Checks AdminDashboardController against a fake service: counters, decisions on pending
 * counsellors and expertise, and the user directory with its role, search and status switch. Most
 * tests sign in, let the controller finish the loads it starts by itself, clear the recorded
 * requests and then compare what one step asks for, often in exact order. Delayed replies create
 * the overlaps, where a second decision, a role change or a logout comes while a request is still
 * open.
 */
#include "admin_fixture.h"
#include "support/scenario_service.h"
#include "support/test_main.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "modules/admin/views/pages/kullanici_list_model.h"

#include <QApplication>

#include <QTest>
#include <algorithm>

using namespace std::chrono_literals;

// The approvals and user directory as the service sees them.
class AdminDashboardTest : public QObject
{
    Q_OBJECT
    AdminFixture f;

    static Json users(std::initializer_list<qint64> ids, const char *name)
    {
        Json rows = Json::array();
        for (qint64 id : ids)
            rows.push_back(Json{{"id", id}, {"ad_soyad", name}, {"aktif", 1}});
        return rows;
    }
    // The actions of the admin file in the order they were asked.
    QStringList adminActions() const
    {
        QStringList out;
        for (const auto &r : f.service->requests()) {
            if (!r.path.endsWith(f.kAdmin))
                continue;
            // Lists name their action in the query, while decisions and switches name it in the
            // JSON body, so the body is read when the query has none.
            const QString a = r.queryValue(QStringLiteral("action"));
            out.append(a.isEmpty() ? json::stringAt(r.json, "action") : a);
        }
        return out;
    }
    // bul() starts the first load of the counters and of both pending lists by itself. Waiting for
    // these and then clearing the record lets a test compare only the requests of its own step.
    // Replies scripted with f.answer before this call still serve after the clear.
    std::shared_ptr<AdminDashboardController> settled()
    {
        auto d = AdminDashboardController::bul();
        f.waitUntil([&] {
            return !d->isLoadingStats() && !d->isLoadingDanismanlar() && !d->isLoadingUzmanliklar();
        });
        f.service->clear();
        return d;
    }

private Q_SLOTS:
    void init() { f.startTest(); }
    void cleanup() { f.endTest(); }

    void nothingIsAskedWithoutASignedInAdmin()
    {
        auto d = AdminDashboardController::bul();
        // Gives a load that the new controller might have queued the chance to run, so that the
        // empty record below means something.
        QCoreApplication::processEvents();
        QVERIFY(!f.run(d->approveDanisman(4)));
        f.run(d->fetchKullanicilar());
        QVERIFY(f.service->requests().isEmpty());
    }

    // The counters come in mixed types: the text "12" reads as 12, the number 3.9 as 3 and the
    // text "1.5" as 0. A counter that the reply does not name, such as yeni_danisman_7gun, also
    // reads as 0.
    void countersAreReadFromTheirObject()
    {
        f.signIn();
        f.answer(f.kAdmin,
                 {{QStringLiteral("dashboard_stats"),
                   f.data(Json{{"toplam_kullanici", "12"},
                               {"toplam_veli", 3.9},
                               {"bekleyen_uzmanlik", "1.5"}})}});
        auto d = AdminDashboardController::bul();
        QVERIFY(f.waitUntil([&] { return !d->stats().isEmpty(); }));
        QCOMPARE(d->getStat(QStringLiteral("toplam_kullanici")), 12);
        QCOMPARE(d->getStat(QStringLiteral("toplam_veli")), 3);
        QCOMPARE(d->getStat(QStringLiteral("bekleyen_uzmanlik")), 0);
        QCOMPARE(d->getStat(QStringLiteral("yeni_danisman_7gun")), 0);
        // A reply without data leaves the counters as they were.
        f.answer(f.kAdmin,
                 {{QStringLiteral("dashboard_stats"), FakeService::json(Json{{"success", true}})}});
        f.run(d->fetchDashboardStats());
        QCOMPARE(d->getStat(QStringLiteral("toplam_kullanici")), 12);
    }

    void aDecisionReloadsThePendingListThenTheCounters_data()
    {
        QTest::addColumn<bool>("danisman");
        QTest::addColumn<bool>("approve");
        QTest::newRow("approve counsellor") << true << true;
        QTest::newRow("reject counsellor") << true << false;
        QTest::newRow("approve expertise") << false << true;
        QTest::newRow("reject expertise") << false << false;
    }
    void aDecisionReloadsThePendingListThenTheCounters()
    {
        QFETCH(bool, danisman);
        QFETCH(bool, approve);
        f.signIn();
        auto d = settled();
        const QString note = QStringLiteral("Belgeler eksiksiz");
        bool done = false;
        if (danisman)
            done = f.run(approve ? d->approveDanisman(4, note) : d->rejectDanisman(4, note));
        else
            done = f.run(approve ? d->approveUzmanlik(4, note) : d->rejectUzmanlik(4, note));
        QVERIFY(done);
        // Approving and rejecting share one action per kind; only onay_durumu in the body tells
        // them apart.
        const QString action
            = danisman ? QStringLiteral("danisman_onayla") : QStringLiteral("uzmanlik_onayla");
        const QString list = danisman ? QStringLiteral("bekleyen_danismanlar")
                                      : QStringLiteral("bekleyen_uzmanliklar");
        // The order matters as well as the set: the decision, then the pending list it changes,
        // then the counters.
        QCOMPARE(adminActions(), (QStringList{action, list, QStringLiteral("dashboard_stats")}));
        const Json body = f.actions(f.kAdmin, action).first().json;
        QCOMPARE(json::intAt(body, "id"), 4);
        QCOMPARE(json::stringAt(body, "onay_durumu"),
                 approve ? QStringLiteral("onaylandi") : QStringLiteral("reddedildi"));
        // The typed note goes with either decision.
        QCOMPARE(json::stringAt(body, "onay_notu"), note);
        QCOMPARE(f.notifier->last().title,
                 approve ? QStringLiteral("Onaylandı ✅") : QStringLiteral("Reddedildi"));
        // Decided: a second decision on it is not sent.
        f.service->clear();
        // The second call is an approval whatever the first decision was, so a rejected entry is
        // closed to a later approval too.
        QVERIFY(!f.run(danisman ? d->approveDanisman(4) : d->approveUzmanlik(4)));
        QVERIFY(f.service->requests().isEmpty());
    }

    void aDecisionIsSentOnceWhileItRuns()
    {
        f.signIn();
        auto d = settled();
        // The delay holds the first approval open for 300 ms, which leaves time to try a second
        // decision on the same entry.
        FakeService::Reply slow = f.data(Json::object());
        slow.delay = 300ms;
        f.service->enqueue(f.kAdmin, slow);
        // Starts the approval without waiting for it. The controller is passed as a parameter
        // because parameters are kept in the coroutine's frame; a capture would be gone with the
        // temporary lambda at the end of this statement, while the coroutine is still suspended.
        Guarded::start([](auto c) -> QCoro::Task<> {
            co_await c->approveDanisman(5);
        }(d));
        // The entry must be marked before the reply is there, since this mark is what the view and
        // the next call can see meanwhile.
        QVERIFY(d->isIslenenDanisman(5));
        QVERIFY(!f.run(d->rejectDanisman(5, QStringLiteral("x"))));
        // The counters are the last step after a decision, so once they are asked the first
        // approval is through and the count of one is final.
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("dashboard_stats")).size() == 1; }));
        QCOMPARE(f.actions(f.kAdmin, QStringLiteral("danisman_onayla")).size(), 1);
    }

    void aRefusedDecisionKeepsTheListAndItsButtons()
    {
        f.signIn();
        f.answer(f.kAdmin,
                 {{QStringLiteral("bekleyen_danismanlar"), f.data(users({4}, "Burak Şahin"))}});
        auto d = AdminDashboardController::bul();
        QVERIFY(f.waitUntil([&] { return d->bekleyenDanismanlar().size() == 1; }));
        f.service->clear();
        // The pending list is already loaded, so this single queued 409 goes to the approval that
        // follows.
        f.service->enqueue(
            f.kAdmin,
            FakeService::json(Json{{"success", false}, {"message", "Bu danışman zaten onaylanmış"}},
                              409));
        QVERIFY(!f.run(d->approveDanisman(4)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Bu danışman zaten onaylanmış"));
        QCOMPARE(adminActions(), QStringList{QStringLiteral("danisman_onayla")});
        QCOMPARE(d->bekleyenDanismanlar().size(), 1);
        // The mark has to be lifted after a refusal as well, or the entry could not be decided
        // again.
        QVERIFY(!d->isIslenenDanisman(4));
    }

    // Once the management list has been loaded, an approval fetches it again as its last request.
    // Without that earlier load the sequence ends at the counters, as
    // aDecisionReloadsThePendingListThenTheCounters shows.
    void theManagementListShowsTheDecisionOnceConfirmed()
    {
        f.signIn();
        auto d = settled();
        f.answer(f.kAdmin, {}); // every list empty
        f.run(d->fetchTumDanismanlar(QStringLiteral("beklemede")));
        f.service->clear();
        f.run(d->approveDanisman(6));
        QCOMPARE(adminActions().last(), QStringLiteral("tum_danismanlar"));
    }

    void theStatusSwitchNamesTheLoadedRolesTable_data()
    {
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<int>("sent");
        QTest::newRow("on") << true << 1;
        QTest::newRow("off") << false << 0;
    }
    void theStatusSwitchNamesTheLoadedRolesTable()
    {
        QFETCH(bool, aktif);
        QFETCH(int, sent);
        f.signIn();
        f.answer(f.kAdmin,
                 {{QStringLiteral("kullanicilar"), f.data(users({5, 6}, "Mehmet Öztürk"))}});
        auto d = settled();
        d->changeRol(QStringLiteral("ogretmen"));
        // The role changes before its rows are there, so both conditions are needed: the switch
        // below works only on a row that is loaded.
        QVERIFY(f.waitUntil(
            [&] { return d->kullanicilarRol() == u"ogretmen" && !d->isLoadingKullanicilar(); }));
        // Another role's table, or a row not shown, is never switched.
        QVERIFY(!f.run(d->toggleKullaniciDurum(5, QStringLiteral("ogrenciler"), aktif)));
        QVERIFY(!f.run(d->toggleKullaniciDurum(99, QStringLiteral("ogretmenler"), aktif)));
        QVERIFY(f.actions(f.kAdmin, QStringLiteral("kullanici_durum")).isEmpty());
        f.service->clear();
        QVERIFY(f.run(d->toggleKullaniciDurum(5, QStringLiteral("ogretmenler"), aktif)));
        const auto switched = f.actions(f.kAdmin, QStringLiteral("kullanici_durum"));
        QCOMPARE(switched.size(), 1);
        // The exact text shows that the state goes out as the number 1 or 0, not as true or false.
        QCOMPARE(QString::fromStdString(switched.first().json.dump()),
                 QStringLiteral(
                     R"({"action":"kullanici_durum","id":5,"tablo":"ogretmenler","aktif":%1})")
                     .arg(sent));
        QCOMPARE(f.notifier->last().title,
                 aktif ? QStringLiteral("Aktif Edildi") : QStringLiteral("Pasif Edildi"));
        QCOMPARE(adminActions().last(), QStringLiteral("kullanicilar"));
    }

    void aRefusedSwitchKeepsTheRows()
    {
        f.signIn();
        f.answer(f.kAdmin,
                 {{QStringLiteral("kullanicilar"), f.data(users({5}, "Zeynep Arslan"))},
                  {QStringLiteral("kullanici_durum"),
                   FakeService::json(Json{{"success", false}, {"message", "Yetkiniz yok"}}, 403)}});
        auto d = settled();
        // No role has been chosen here, so this loads the starting role's users. The switch is
        // sent for danismanlar, which is therefore the table belonging to that role.
        f.run(d->fetchKullanicilar());
        f.service->clear();
        QVERIFY(!f.run(d->toggleKullaniciDurum(5, QStringLiteral("danismanlar"), false)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Yetkiniz yok"));
        QCOMPARE(adminActions(), QStringList{QStringLiteral("kullanici_durum")});
        // The row still reads 1: the new state is not written into the list ahead of the service's
        // answer.
        QCOMPARE(json::intAt(d->kullanicilar().first(), "aktif"), 1);
    }

    // Students are asked first but answer after 400 ms with id 31; parents are asked second and
    // answer at once with id 41. The students' rows then arrive last and must not replace the
    // parents'.
    void aLateReplyForAnotherRoleIsDropped()
    {
        f.signIn();
        auto d = settled();
        f.service->respond(f.kAdmin, [](const FakeService::Request &r) {
            const QString rol = r.queryValue(QStringLiteral("rol"));
            FakeService::Reply reply
                = OrtakFixture::data(users({rol == u"ogrenci" ? 31 : 41}, "X"));
            if (rol == u"ogrenci")
                reply.delay = 400ms;
            return reply;
        });
        d->changeRol(QStringLiteral("ogrenci"));
        d->changeRol(QStringLiteral("veli"));
        QVERIFY(f.waitUntil(
            [&] { return f.service->requests().size() == 2 && !d->isLoadingKullanicilar(); }));
        // Longer than the 400 ms delay, so the late reply has come in before the list is checked.
        QTest::qWait(600); // the student reply arrives after the parents'
        QCOMPARE(d->kullanicilarRol(), QStringLiteral("veli"));
        QCOMPARE(json::intAt(d->kullanicilar().first(), "id"), 41);
        QVERIFY(!d->isLoadingKullanicilar());
    }

    void theSearchStaysWhenTheRoleChanges()
    {
        f.signIn();
        auto d = settled();
        d->searchKullanicilar(QStringLiteral("ayşe"));
        d->changeRol(QStringLiteral("veli"));
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("kullanicilar")).size() == 2; }));
        // Both loads carry the search; the parents' one names the new role.
        const auto asked = f.actions(f.kAdmin, QStringLiteral("kullanicilar"));
        // The two loads may come in either order, so the parents' request is looked up by its role
        // and not by its position.
        const auto veli
            = std::find_if(asked.cbegin(), asked.cend(), [](const FakeService::Request &r) {
                  return r.queryValue(QStringLiteral("rol")) == u"veli";
              });
        QVERIFY(veli != asked.cend());
        QCOMPARE(veli->queryKeys(), (QStringList{"action", "rol", "sayfa", "limit", "arama"}));
        QCOMPARE(veli->queryValue(QStringLiteral("arama")), QStringLiteral("ayşe"));
        QVERIFY(f.waitUntil([&] { return !d->isLoadingKullanicilar(); }));
        d->searchKullanicilar(QString());
        QVERIFY(f.waitUntil(
            [&] { return f.actions(f.kAdmin, QStringLiteral("kullanicilar")).size() == 3; }));
        // An emptied search leaves the key out altogether instead of sending it with no text.
        QVERIFY(!f.actions(f.kAdmin, QStringLiteral("kullanicilar"))
                     .last()
                     .queryKeys()
                     .contains(QStringLiteral("arama")));
    }

    // Replies come from the scenario files here, so the session is opened with a real login() and
    // a switched user stays switched when the list is loaded again.
    void theScenarioUsersCarryTheirStates()
    {
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*f.service);
        auto c = f.auth();
        c->emailController = QStringLiteral("admin@nuvela.com.tr");
        c->passwordController = QStringLiteral("nuvela123");
        f.run(c->login());
        QVERIFY(c->currentAdmin());
        auto d = settled();
        const auto states = [&] {
            QMap<qint64, bool> out;
            for (const Json &u : d->kullanicilar())
                out.insert(json::intAt(u, "id"), KullaniciListModel::aktif(u));
            return out;
        };
        d->changeRol(QStringLiteral("veli"));
        QVERIFY(f.waitUntil(
            [&] { return !d->isLoadingKullanicilar() && d->kullanicilar().size() == 3; }));
        // Comparing whole maps also fails on a user too many or too few, not only on a wrong
        // state.
        QCOMPARE(states(), (QMap<qint64, bool>{{1, true}, {2, true}, {3, false}}));
        // Switched on, the reloaded list shows the parent active.
        QVERIFY(f.run(d->toggleKullaniciDurum(3, QStringLiteral("veliler"), true)));
        // value(3) is false both for an inactive and for an absent user, so the wait ends only
        // when the reloaded list shows parent 3 as active.
        QVERIFY(f.waitUntil([&] { return !d->isLoadingKullanicilar() && states().value(3); }));
        // A search in any case keeps the matching users.
        d->searchKullanicilar(QStringLiteral("ARSLAN"));
        QVERIFY(f.waitUntil(
            [&] { return !d->isLoadingKullanicilar() && d->kullanicilar().size() == 1; }));
        QCOMPARE(json::stringAt(d->kullanicilar().first(), "ad_soyad"),
                 QStringLiteral("Hülya Arslan"));
    }

    // The list request is still open when logout() runs, and the 450 ms wait outlasts its 300 ms
    // delay, so the reply arrives after sign-out. The local pointer d keeps the unregistered
    // controller alive, which makes it possible to see that its list stayed empty.
    void aReplyAfterLogoutChangesNothing()
    {
        f.signIn();
        auto d = settled();
        FakeService::Reply slow = f.data(users({1}, "X"));
        slow.delay = 300ms;
        f.service->enqueue(f.kAdmin, slow);
        Guarded::start(d->fetchKullanicilar());
        f.run(AdminAuthController::bul()->logout());
        QTest::qWait(450);
        QVERIFY(d->kullanicilar().isEmpty());
        QVERIFY(!Di::instance().isRegistered<AdminDashboardController>());
    }
};

// The .moc include below has to stay in this file, because the Q_OBJECT class is declared here and
// not in a header.
NUVELA_REGISTER_TEST(AdminDashboardTest);
#include "admin_dashboard_test.moc"
