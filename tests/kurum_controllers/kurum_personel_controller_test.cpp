/*
 * Runs the staff operations of the user-management controller against a fake service and checks
 * both ends: the JSON each call posts and the snackbar text it leaves. Every test starts from a
 * fresh fixture signed in to institution 12 with the request and notification logs emptied. A test
 * usually scripts a reply with answer(), gets the controller from controller(), runs one operation
 * to its end with f.run(), then reads f.actions() and f.lastSnackbarText(). The reply has to be
 * scripted before the operation runs. The last tests cover when the group list is fetched again
 * and what happens with nobody signed in.
 */
#include "kurum_fixture.h"
#include "support/json_metatype.h"
#include "support/test_main.h"

#include "modules/kurum/controllers/kurum_kullanici_controller.h"

// The staff roles' operations of the user-management controller: the
// requests they send and what they report.
class KurumPersonelControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // The one endpoint behind the staff operations; requests to it are told apart by their
    // "action" field, so both answer() and f.actions() need the action name as well.
    static inline const QString kStaff = QStringLiteral("kurum/kurum/kurum_personel_yonetimi.php");

    std::shared_ptr<KurumKullaniciController> controller()
    {
        // Events already queued are run before the controller is handed out, so that work waiting
        // in the event loop does not land in the middle of a test's own calls.
        auto c = KurumKullaniciController::bul();
        QCoreApplication::processEvents();
        return c;
    }
    // Answers `action` with `reply`; lists and everything else succeed empty.
    void answer(const QString &action, const FakeService::Reply &reply)
    {
        // The lambda is called long after answer() has returned, so it holds action and reply by
        // value. Calling answer() again for the same action is how a test changes the outcome
        // halfway, as deleteLogsAndReports() does.
        f.service->respond(kStaff, [action, reply](const FakeService::Request &r) {
            if (json::stringAt(r.json, "action") == action)
                return reply;
            return KurumFixture::data(Json::array());
        });
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and before every data row, so rows share no
    // ticks, replies or logs through the fixture. The logs are cleared last because signing in may
    // fill them, and tests count requests from zero.
    void init()
    {
        f.setUpKurum();
        auto auth = f.controller();
        f.signIn(*auth, 12);
        f.service->clear();
        f.notifier->clear();
    }
    // Teardown sits here and not at the end of the tests because a failed QVERIFY or QCOMPARE
    // returns from the test function at once, while cleanup() still runs.
    void cleanup() { f.tearDownKurum(); }

    // The notice line appears when either channel reports sent as a real boolean true. The number
    // 1 does not count, and a missing notice leaves only the first line.
    void addReportsTheNotice_data()
    {
        QTest::addColumn<Json>("bildirim");
        QTest::addColumn<QString>("message");
        QTest::newRow("sms sent") << Json{{"sms", {{"sent", true}}}}
                                  << "Öğretmen eklendi\n📧 Giriş bilgileri kullanıcıya gönderildi";
        QTest::newRow("e-mail sent")
            << Json{{"sms", {{"sent", false}}}, {"email", {{"sent", true}}}}
            << "Öğretmen eklendi\n📧 Giriş bilgileri kullanıcıya gönderildi";
        QTest::newRow("1 is not true") << Json{{"sms", {{"sent", 1}}}} << "Öğretmen eklendi";
        QTest::newRow("no notice") << Json() << "Öğretmen eklendi";
    }
    void addReportsTheNotice()
    {
        QFETCH(Json, bildirim);
        QFETCH(QString, message);
        Json reply{{"success", true}};
        // A null row value stands for a reply without the key at all, which is a different case
        // from a key holding null.
        if (!bildirim.is_null())
            reply["bildirim"] = bildirim;
        answer(QStringLiteral("personel_ekle"), FakeService::json(reply));
        auto c = controller();
        // The role and institution here are deliberately wrong: "admin" and 99 must leave as
        // "ogretmen", from the call's argument, and 12, from the sign-in in init().
        const Json istek{{"ad_soyad", "Ayşe"}, {"rol", "admin"}, {"kurum_id", 99}};
        QVERIFY(f.run(c->personelEkle(QStringLiteral("ogretmen"), istek)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Başarılı ✅|") + message);
        const auto sent = f.actions(kStaff, QStringLiteral("personel_ekle"));
        QCOMPARE(sent.size(), 1);
        // The service's keys are set over the form's.
        QCOMPARE(json::stringAt(sent[0].json, "rol"), QStringLiteral("ogretmen"));
        QCOMPARE(json::intAt(sent[0].json, "kurum_id"), 12);
    }

    void deleteLogsAndReports()
    {
        auto c = controller();
        // Ticked first so that the deletion has something to remove: the selection must be empty
        // after account 4 is gone.
        c->togglePersonelSecim(QStringLiteral("danisman"), 4);
        answer(QStringLiteral("personel_sil"), FakeService::json(Json{{"success", true}}));
        QVERIFY(f.run(c->personelSil(QStringLiteral("danisman"), 4)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Silindi|Danışman silindi"));
        QCOMPARE(f.notifier->last().duration, std::chrono::milliseconds(4000));
        QVERIFY(c->personel(QStringLiteral("danisman"))->secim().isEmpty());
        answer(QStringLiteral("personel_sil"),
               FakeService::json(Json{{"success", false}, {"message", "Hesap bulunamadı"}}));
        // On a refusal the operation yields false and the service's own message is shown under the
        // "Hata" title.
        QVERIFY(!f.run(c->personelSil(QStringLiteral("danisman"), 5)));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Hesap bulunamadı"));
    }

    void bulk_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<Json>("reply");
        QTest::addColumn<QString>("snackbar");
        // The notified count is the sum of both channels, 3 + 2 = 5, while the 3 deleted teachers
        // match the three ids ticked in bulk().
        QTest::newRow("delete with notices")
            << "toplu_personel_sil"
            << Json{{"success", true}, {"bildirim_sayilari", {{"sms_sent", 3}, {"email_sent", 2}}}}
            << "Başarılı ✅|3 öğretmen silindi\n📧 5 kullanıcıya bildirim gönderildi";
        QTest::newRow("delete without notices")
            << "toplu_personel_sil" << Json{{"success", true}} << "Başarılı ✅|3 öğretmen silindi";
        // A success that lists failed ids changes the title and names those accounts: id 9 is
        // shown as "Can" through the row that bulk() puts in the teacher list.
        QTest::newRow("delete, one failed")
            << "toplu_personel_sil" << Json{{"success", true}, {"basarisiz_ids", {9}}}
            << "Kısmen tamamlandı|3 öğretmen silindi\nYapılamayanlar: Can";
        QTest::newRow("group") << "grup_ata" << Json{{"success", true}}
                               << "Başarılı ✅|3 öğretmen gruba atandı";
        QTest::newRow("refused") << "grup_ata" << Json{{"success", false}, {"message", "Grup yok"}}
                                 << "Hata|Grup yok";
    }
    void bulk()
    {
        QFETCH(QString, op);
        QFETCH(Json, reply);
        QFETCH(QString, snackbar);
        auto c = controller();
        const QString rol = QStringLiteral("ogretmen");
        c->ogretmenler = KurumKullaniciController::Rows{Json{{"id", 9}, {"ad_soyad", "Can"}}};
        // The ids are ticked out of numeric order on purpose: the request must carry [5,3,9], the
        // order of ticking, and not a sorted list.
        for (qint64 id : {5, 3, 9})
            c->togglePersonelSecim(rol, id);
        c->togglePersonelSecim(QStringLiteral("veli"), 1);
        answer(op, FakeService::json(reply));
        const bool ok
            = op == QLatin1String("grup_ata")
                  ? f.run(c->personelTopluGrupAta(rol, QStringLiteral("A"), QStringLiteral("mor")))
                  : f.run(c->personelTopluSil(rol));
        QCOMPARE(ok, json::boolAt(reply, "success"));
        QCOMPARE(f.lastSnackbarText(), snackbar);
        const auto sent = f.actions(kStaff, op);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::dumpString(json::member(sent[0].json, "ids")), QStringLiteral("[5,3,9]"));
        // Success empties the role's selection, also when some ids failed; a refusal keeps all 3
        // ticks, so the user can try again without selecting anew.
        QCOMPARE(c->personel(rol)->secim().size(), ok ? 0 : 3);
        // The parents' ticks are their own.
        QCOMPARE(c->personel(QStringLiteral("veli"))->secim().size(), 1);
    }

    void importReportsTheCounts()
    {
        // The counts differ from the two rows sent below, which proves that the message takes 12
        // and 2 from the reply and does not count the input.
        answer(QStringLiteral("toplu_personel_ekle"),
               FakeService::json(Json{{"success", true}, {"basarili", 12}, {"hatali", 2}}));
        auto c = controller();
        QVERIFY(f.run(c->personelTopluEkle(QStringLiteral("ogretmen"),
                                           {Json{{"ad_soyad", "A"}}, Json{{"ad_soyad", "B"}}})));
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Tamamlandı ✅|12 öğretmen eklendi, 2 hatalı"));
        const auto sent = f.actions(kStaff, QStringLiteral("toplu_personel_ekle"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::member(sent[0].json, "personeller").size(), size_t(2));
    }

    void tagsAndGroups()
    {
        auto c = controller();
        // This name is turned down before anything is sent, hence the request count of zero, which
        // relies on init() having cleared the log.
        QVERIFY(!f.run(c->personelOzelEtiketOlustur(
            QStringLiteral("Ş"), QStringLiteral("mavi"), QStringLiteral("veli"))));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Geçerli etiket adı girin"));
        QCOMPARE(f.service->requests().size(), 0);
        answer(QStringLiteral("ozel_etiket_olustur"), FakeService::json(Json{{"success", true}}));
        QVERIFY(f.run(c->personelOzelEtiketOlustur(
            QStringLiteral(" Nöbetçi "), QStringLiteral("mor"), QStringLiteral("veli"))));
        const auto tag = f.actions(kStaff, QStringLiteral("ozel_etiket_olustur"));
        // The code is derived from the trimmed name: " Nöbetçi " loses its outer spaces, N becomes
        // n, and ö and ç each become an underscore, giving n_bet_i. The display name is trimmed
        // but keeps its letters.
        QCOMPARE(json::stringAt(tag[0].json, "etiket_kodu"), QStringLiteral("n_bet_i"));
        QCOMPARE(json::stringAt(tag[0].json, "etiket_adi"), QStringLiteral("Nöbetçi"));
        const auto groupLists = [&] {
            return f.actions(kStaff, QStringLiteral("grup_listesi")).size();
        };
        // Taken just before the group is created, so the wait at the end looks for a list request
        // later than this point.
        const qsizetype listsBefore = groupLists();
        QVERIFY(f.run(c->personelGrupOlustur(
            QStringLiteral("veli"), QStringLiteral("Aile"), QStringLiteral("mavi"), std::nullopt)));
        const auto group = f.actions(kStaff, QStringLiteral("grup_olustur"));
        QCOMPARE(group.size(), 1);
        // With std::nullopt the description key is left out of the request altogether, not sent as
        // null or as an empty string.
        QVERIFY(!group[0].json.contains("aciklama"));
        // The group list reload it starts is not left to reach the next test's
        // service (an earlier reload of the list does not count).
        QVERIFY(f.waitUntil([&] { return groupLists() > listsBefore; }));
    }

    // Groups do not move the accounts' stamp: a new group is fetched all the same.
    void newGroupIsFetchedThoughTheStampStays()
    {
        // The stamp reply is the same for the whole test, so nothing in it tells the controller
        // that its cached group list is out of date.
        f.service->respond(f.kUsers, [](const FakeService::Request &) {
            return KurumFixture::data(
                Json{{"count", 1}, {"max_updated_at", "2025-01-01 10:00:00"}});
        });
        answer(QStringLiteral("grup_olustur"), FakeService::json(Json{{"success", true}}));
        auto c = controller();
        f.run(c->loadPersonelGruplar(QStringLiteral("veli")));
        f.run(c->loadPersonelGruplar(QStringLiteral("veli")));
        // Two loads give one list request: with the stamp unchanged, the second is served without
        // asking again. This makes the count of 2 below attributable to the new group.
        QCOMPARE(f.actions(kStaff, QStringLiteral("grup_listesi")).size(), 1);
        QVERIFY(f.run(c->personelGrupOlustur(
            QStringLiteral("veli"), QStringLiteral("Aile"), QStringLiteral("mavi"), std::nullopt)));
        // The reload may still be under way when the create call finishes, so the count is waited
        // for instead of compared at once.
        QVERIFY(f.waitUntil(
            [&] { return f.actions(kStaff, QStringLiteral("grup_listesi")).size() == 2; }));
    }

    void noInstitutionSendsNothing()
    {
        auto c = controller();
        // The controller is fetched while still signed in, then the session ends under it. The log
        // is cleared after the logout so that requests made by signing out are not counted against
        // the three calls below.
        f.run(f.controller()->logout());
        f.service->clear();
        QVERIFY(!f.run(c->personelEkle(QStringLiteral("veli"), Json{{"ad_soyad", "A"}})));
        QVERIFY(
            !f.run(c->personelSifreGuncelle(QStringLiteral("veli"), 1, QStringLiteral("abcd"))));
        // The load's result is not checked; what matters is that it, like the two refused calls
        // before it, reaches the service with no request.
        f.run(c->loadPersonelListesi(QStringLiteral("veli")));
        QCOMPARE(f.service->requests().size(), 0);
    }
};

// Q_OBJECT is used inside a .cpp file, so the moc output has to be included after the class, as
// the next line does; without it the meta-object code would be missing at link time.
NUVELA_REGISTER_TEST(KurumPersonelControllerTest);
#include "kurum_personel_controller_test.moc"
