/*
 * Drives the counsellor sign-in controller against a fake service, navigator, notifier and
 * credential store, to pin down what login and logout send, store and release. A typical test
 * scripts the service replies, takes a controller from the fixture, fills its fields and waits for
 * the operation through f.run. The outcome is then read from the places login and logout write to:
 * the request list, the route stack, the snackbars, the log context, the preferences and the
 * secret store. Several of these are process-wide instances, so init and cleanup must surround
 * every test to keep one from leaking into the next.
 */
#include "danisman_auth_fixture.h"
#include "support/test_main.h"

#include "core/logging/nv_logger.h"
#include "core/oturum.h"
#include "modules/danisman/controllers/danisman_mesaj_controller.h"
#include "services/api_services/danisman_api_service.h"

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class DanismanAuthControllerTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;

    // Waits until login has finished but returns no result, so callers read success or failure
    // from currentUser, the navigator or the notifier. The password is fixed, which lets tests
    // search files, logs and stores for it.
    void signIn(DanismanAuthController &c, const QString &phone = QStringLiteral("5321234567"))
    {
        c.telefonController = phone;
        c.sifreController = QStringLiteral("nuvela123");
        f.run(c.login());
    }

private Q_SLOTS:
    // Runs before every test and also before every data row, so no row sees the state of the one
    // before.
    void init() { f.setUpAuth(); }
    void cleanup() { f.tearDownAuth(); }

    void loginSendsTheBodyAndLaterRequestsCarryTheIdentity()
    {
        // The institution id comes as the string "3" here, not as a number, and must still reach
        // the header checked below as 3.
        f.answer({{QStringLiteral("login"), f.record(5, "Elif Yıldırım", "3")}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("  5321234567 ");
        c->sifreController = QStringLiteral(" nuvela123 ");
        f.run(c->login());

        // The blanks typed around both values must be gone from the body, and one tap must give
        // exactly one request.
        const auto logins = f.actions(f.kPath, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(json::stringAt(logins.first().json, "telefon"), QStringLiteral("5321234567"));
        QCOMPARE(json::stringAt(logins.first().json, "sifre"), QStringLiteral("nuvela123"));
        QCOMPARE(c->currentUser()->id, 5);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/home")});
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hoş Geldiniz! 👋|Merhaba Elif Yıldırım"));
        // The password travels in the request body, so this guards against request logging that
        // would write it out.
        QVERIFY(!f.allLogText().contains(QStringLiteral("nuvela123")));

        // No identity is passed in this call. It has to come from what login stored, which is why
        // a different service class is used to show it.
        f.run(DanismanApiService::getDanisman(5));
        FakeService::Request next = f.service->last();
        QCOMPARE(next.header("X-NV-User-Id"), QByteArray("5"));
        QCOMPARE(next.header("X-NV-User-Rol"), QByteArray("danisman"));
        QCOMPARE(next.header("X-NV-User-Kurum"), QByteArray("3"));

        f.run(c->logout());
        QVERIFY(!c->currentUser());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        // The wait allows for a logout request that reaches the service only after logout() itself
        // has finished.
        QVERIFY(
            f.waitUntil([&] { return f.actions(f.kPath, QStringLiteral("logout")).size() == 1; }));
        QCOMPARE(json::intAt(f.actions(f.kPath, QStringLiteral("logout")).first().json, "id"), 5);
        // The same call once more with nobody signed in: the header must be absent, not merely
        // empty.
        f.run(DanismanApiService::getDanisman(5));
        QVERIFY(!f.service->last().hasHeader("X-NV-User-Id"));
    }

    void institutionIdZeroIsLeftOutOfTheContext()
    {
        // Two edge cases in one record: institution id 0 means none, and the empty name leaves the
        // greeting ending in "Merhaba " with its blank.
        f.answer({{QStringLiteral("login"), f.record(8, "", 0)}});
        auto c = f.controller();
        signIn(*c);
        QVERIFY(NvLogger::I().userContext());
        // The context itself must exist, with the key left out instead of being written as 0.
        QVERIFY(!json::has(*NvLogger::I().userContext(), "kurum_id"));
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hoş Geldiniz! 👋|Merhaba "));
    }

    void failedLoginKeepsTheForm_data()
    {
        // An empty message column means that the wording is not fixed and that only some non-empty
        // text is required.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password")
            << 401 << QByteArray(R"({"success":false,"message":"Telefon veya şifre hatalı"})")
            << QStringLiteral("Telefon veya şifre hatalı");
        QTest::newRow("success without record")
            << 200 << QByteArray(R"({"success":true})")
            << QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı. Lütfen tekrar deneyin.");
        QTest::newRow("record not an object")
            << 200 << QByteArray(R"({"success":true,"data":"Elif"})")
            << QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı. Lütfen tekrar deneyin.");
        QTest::newRow("service error") << 500 << QByteArray("<html>") << QString();
        // A record without a usable id signs nobody in.
        QTest::newRow("id not a number")
            << 200 << QByteArray(R"({"success":true,"data":{"id":"abc","ad_soyad":"Elif"}})")
            << QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı. Lütfen tekrar deneyin.");
        // 1e308 is a valid JSON number but far above the largest qint64, about 9.2e18, so it
        // cannot be converted to an id.
        QTest::newRow("id too large")
            << 200 << QByteArray(R"({"success":true,"data":{"id":1e308,"ad_soyad":"Elif"}})")
            << QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı. Lütfen tekrar deneyin.");
        QTest::newRow("no id")
            << 200 << QByteArray(R"({"success":true,"data":{"ad_soyad":"Elif"}})")
            << QStringLiteral("Sunucudan kullanıcı bilgisi alınamadı. Lütfen tekrar deneyin.");
    }
    void failedLoginKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        FakeService::Reply r;
        r.status = status;
        r.body = reply;
        // The "<html>" row is served as JSON too, so status and body decide the outcome, not the
        // declared type.
        r.headers = {{"Content-Type", "application/json"}};
        f.answer({{QStringLiteral("login"), r}});
        auto c = f.controller();
        signIn(*c);
        // This must hold for the rows with status 200 and success true as well: without a usable
        // record there is no session and no log context.
        QVERIFY(!c->currentUser());
        QVERIFY(!NvLogger::I().userContext());
        // Both fields stay filled so the user can correct one and try again, and isLoading must
        // drop or the form would stay busy.
        QCOMPARE(c->telefonController(), QStringLiteral("5321234567"));
        QCOMPARE(c->sifreController(), QStringLiteral("nuvela123"));
        QVERIFY(!c->isLoading());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/login")});
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Başarısız"));
        QVERIFY(!f.notifier->last().message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.notifier->last().message, message);
        QCOMPARE(f.logged(QStringLiteral("Danışman girişi başarısız")).size(), 1);
    }

    void blankFieldsSendNothing()
    {
        auto c = f.controller();
        // Three blanks count as empty after trimming, so a filled password alone does not get past
        // the check.
        c->telefonController = QStringLiteral("   ");
        c->sifreController = QStringLiteral("x");
        f.run(c->login());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Telefon ve şifre boş bırakılamaz"));
        QVERIFY(f.actions(f.kPath, QStringLiteral("login")).isEmpty());
    }

    void rememberMeKeepsThePasswordOnlyInTheStore()
    {
        f.answer({{QStringLiteral("login"), f.record(5, "Elif")}});
        auto c = f.controller();
        c->rememberMe = true;
        signIn(*c, QStringLiteral(" 5321234567 "));
        Preferences &prefs = Preferences::instance();
        // The fallback passed is false, the opposite of the expected value, so a missing key would
        // fail here. The later check after unticking passes true for the same reason.
        QCOMPARE(prefs.boolean(QStringLiteral("danisman_remember_me"), false), true);
        QCOMPARE(prefs.text(QStringLiteral("danisman_saved_phone")), QStringLiteral("5321234567"));
        QVERIFY(!prefs.contains(QStringLiteral("danisman_saved_password")));
        QCOMPARE(f.store->secrets.value(QStringLiteral("danisman_saved_password")),
                 QStringLiteral("nuvela123"));
        // Writes pending changes out first; otherwise the search below could read an older file
        // and pass without proving anything.
        prefs.sync();
        QFile file(prefs.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("nuvela123"));

        // Logout keeps the remembered password in the field.
        f.run(c->logout());
        QCOMPARE(c->sifreController(), QStringLiteral("nuvela123"));

        // A fresh start fills the form from the store.
        Di::instance().reset();
        auto again = f.controller();
        // c is still held, so its address cannot be reused and a different pointer proves that a
        // new controller was built.
        QVERIFY(again != c);
        // The form is filled some time after construction. Once rememberMe turns true, phone and
        // password are expected to be in place already.
        QVERIFY(f.waitUntil([&] { return again->rememberMe(); }));
        QCOMPARE(again->telefonController(), QStringLiteral("5321234567"));
        QCOMPARE(again->sifreController(), QStringLiteral("nuvela123"));

        // Signing in with the box unticked forgets it all; logout empties the password.
        again->rememberMe = false;
        signIn(*again);
        QVERIFY(!prefs.contains(QStringLiteral("danisman_saved_phone")));
        // The whole store has to be empty, not just the one key, so an entry left under another
        // name would fail too.
        QVERIFY(f.store->secrets.isEmpty());
        QCOMPARE(prefs.boolean(QStringLiteral("danisman_remember_me"), true), false);
        f.run(again->logout());
        // Only the password is cleared on logout. The phone stays in the field although the
        // preferences no longer hold it.
        QCOMPARE(again->telefonController(), QStringLiteral("5321234567"));
        QVERIFY(again->sifreController().isEmpty());
    }

    // The inbox is user-bound: after a sign-out and a sign-in as another
    // counsellor no count of the first is shown and none of its polls runs.
    void signingOutReleasesTheInbox()
    {
        const QString mesaj = QStringLiteral("danisman/danisman_mesajlar.php");
        // The reply depends on who asks: counsellor 5 has 4 unread messages and anyone else has 1,
        // so a count shown to the wrong user is noticed.
        f.service->respond(mesaj, [](const FakeService::Request &r) {
            const bool first = r.queryValue(QStringLiteral("danisman_id")) == u"5";
            if (r.queryValue(QStringLiteral("action")) == u"unread_count")
                return DanismanAuthFixture::data(Json{{"okunmamis_sayisi", first ? 4 : 1}});
            // The conversations agree with the count, as the service's do.
            return DanismanAuthFixture::data(
                Json::array({{{"id", 1}, {"okunmamis_sayisi", first ? 4 : 1}}}));
        });
        f.answer({{QStringLiteral("login"), f.record(5, "Elif")}});
        auto c = f.controller();
        signIn(*c);
        auto inbox = Di::instance().findOrPut<DanismanMesajController>(
            [] { return makeController<DanismanMesajController>(); });
        QVERIFY(f.waitUntil([&] { return inbox->okunmamisSayisi() == 4; }));
        // Opens a chat so that its poll is running and logout has something to stop.
        inbox->openSohbet(QStringLiteral("Ali"), {}, 9, false);
        QVERIFY(inbox->sohbetPollCalisiyor());

        f.run(c->logout());
        QVERIFY(!Di::instance().isRegistered<DanismanMesajController>());
        // inbox keeps the object alive after it leaves the registry, so the polls must have been
        // stopped by logout and not by its destruction.
        QVERIFY(!inbox->sohbetPollCalisiyor());
        QVERIFY(!inbox->konusmaPollCalisiyor());

        f.answer({{QStringLiteral("login"), f.record(6, "Murat")}});
        signIn(*c);
        // Marks where the second user's inbox begins. Requests before this index may rightly carry
        // id 5 and are not examined.
        const qsizetype before = f.service->requests().size();
        auto next = Di::instance().findOrPut<DanismanMesajController>(
            [] { return makeController<DanismanMesajController>(); });
        QVERIFY(next != inbox);
        // No open chat may carry over: the partner id is back at 0 and the chat poll is idle.
        QCOMPARE(next->karsiTarafId(), qint64(0));
        QVERIFY(!next->sohbetPollCalisiyor());
        QVERIFY(f.waitUntil([&] { return next->okunmamisSayisi() == 1; }));
        const auto &all = f.service->requests();
        // A poll of the first inbox that was still alive would show up here with id 5.
        for (qsizetype i = before; i < all.size(); ++i)
            if (all[i].path.endsWith(mesaj))
                QCOMPARE(all[i].queryValue(QStringLiteral("danisman_id")), QStringLiteral("6"));
    }

    // The user context of every log record names role, id, name and
    // institution, never the e-mail address; the session still knows it.
    void logRecordsCarryNoEmailAddress()
    {
        // The record is built by hand because the fixture's record() takes no e-mail address.
        f.answer({{QStringLiteral("login"),
                   DanismanAuthFixture::data(Json{{"id", 5},
                                                  {"ad_soyad", "Elif"},
                                                  {"email", "elif@okul.k12.tr"},
                                                  {"kurum_id", 3}})}});
        auto c = f.controller();
        signIn(*c);
        const auto &context = NvLogger::I().userContext();
        // Checked before the pointer-like value is dereferenced in the lines below.
        QVERIFY(context);
        QVERIFY(!context->contains("email"));
        QCOMPARE(json::intAt(*context, "kurum_id"), qint64(3));
        QVERIFY(!f.allLogText().contains(QStringLiteral("elif@okul.k12.tr")));
        QCOMPARE(Oturum::aktif()->email, QStringLiteral("elif@okul.k12.tr"));
        f.run(c->logout());
        QVERIFY(!Oturum::aktif());
    }

    void withoutACredentialStoreOnlyThePhoneIsRemembered()
    {
        // Login itself must still succeed without the store; only remembering the password is
        // given up.
        f.store->available = false;
        f.answer({{QStringLiteral("login"), f.record(5, "Elif")}});
        auto c = f.controller();
        c->rememberMe = true;
        signIn(*c);
        // Counts the notice over all snackbars shown so far, so a total that stays at 1 after the
        // second sign-in means it was not repeated.
        const auto told = [&] {
            int n = 0;
            for (const auto &s : f.notifier->snackbars())
                n += s.title == QStringLiteral("Beni Hatırla") ? 1 : 0;
            return n;
        };
        QCOMPARE(told(), 1);
        signIn(*c);
        QCOMPARE(told(), 1);
        QCOMPARE(Preferences::instance().text(QStringLiteral("danisman_saved_phone")),
                 QStringLiteral("5321234567"));
        QVERIFY(!Preferences::instance().contains(QStringLiteral("danisman_saved_password")));

        // A fresh controller must tick the box and fill the phone from the preferences while the
        // password stays empty.
        Di::instance().reset();
        auto again = f.controller();
        QVERIFY(f.waitUntil([&] { return again->rememberMe(); }));
        QCOMPARE(again->telefonController(), QStringLiteral("5321234567"));
        QVERIFY(again->sifreController().isEmpty());
    }

    void aPasswordLeftInThePreferencesMovesToTheStore()
    {
        // The values are planted before the controller exists because it reads them while
        // starting.
        Preferences::instance().setValue(QStringLiteral("danisman_remember_me"), true);
        Preferences::instance().setValue(QStringLiteral("danisman_saved_phone"),
                                         QStringLiteral("5321234567"));
        Preferences::instance().setValue(QStringLiteral("danisman_saved_password"),
                                         QStringLiteral("eski123"));
        auto c = f.controller();
        QVERIFY(f.waitUntil([&] { return c->sifreController() == QStringLiteral("eski123"); }));
        // The copy in the preferences has to go once the store holds the password, or it would
        // stay readable in the settings file.
        QVERIFY(!Preferences::instance().contains(QStringLiteral("danisman_saved_password")));
        QCOMPARE(f.store->secrets.value(QStringLiteral("danisman_saved_password")),
                 QStringLiteral("eski123"));
    }
};

NUVELA_REGISTER_TEST(DanismanAuthControllerTest);
#include "danisman_auth_controller_test.moc"
