/*
 * Drives the institution's sign-in, sign-out, registration and password reset, and the staff
 * sign-in, against a scripted service. The fixture f holds the service, navigator, notifier and
 * credential store. A test scripts replies, fills the controller's form fields, runs the coroutine
 * to its end, and then compares the requests sent, the navigation stack, the messages and the
 * stored values. The clock is fixed in init(), so codes and countdowns do not depend on the time
 * of day. Staff use a separate controller, whose sign-in leaves no identity behind.
 */
#include "kurum_fixture.h"
#include "support/test_main.h"

#include "core/clock.h"
#include "core/countdown.h"
#include "modules/kurum/controllers/kurum_personel_login_controller.h"
#include "services/api_services/api_base.h"
#include "services/api_services/kurum_api_service.h"
#include "services/api_services/kurum_egitim_api_service.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

class KurumAuthControllerTest : public QObject
{
    Q_OBJECT
    KurumFixture f;
    // Read by the clock source whenever it is asked. Only init() sets it, so time stands still
    // during a test.
    QDateTime m_now;

    // Fills the least that the first step accepts: name, phone and a password of exactly six
    // characters. The spaces around the name are there to be trimmed; the register body must carry
    // it without them.
    void fillStepOne(KurumAuthController &c)
    {
        c.kayitKurumAdi = QStringLiteral(" Yıldız Kurs ");
        c.kayitTelefonController = QStringLiteral("5551234567");
        c.kayitSifreController = QStringLiteral("123456");
    }

private Q_SLOTS:
    void init()
    {
        f.setUpKurum();
        m_now = QDateTime(QDate(2025, 1, 1), QTime(9, 0));
        Clock::setSource([this] { return m_now; });
        // Static state that outlives the test, so cleanup() sets it back to 0 ms.
        Countdown::setTickForTests(5ms);
    }
    void cleanup()
    {
        Countdown::setTickForTests(0ms);
        f.tearDownKurum();
    }

    void loginSetsTheInstitutionAsItsOwnInstitution()
    {
        auto c = f.controller();
        // Both fields are padded with spaces, and the request must carry them trimmed, the
        // password included.
        c->telefonController = QStringLiteral(" 2163450012 ");
        c->sifreController = QStringLiteral(" nuvela123 ");
        f.answer({{QStringLiteral("login"), f.kurum(7, "Bilgi Koleji")}});
        f.run(c->login());

        const auto logins = f.actions(f.kPath, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(json::stringAt(logins.first().json, "telefon"), QStringLiteral("2163450012"));
        QCOMPARE(json::stringAt(logins.first().json, "sifre"), QStringLiteral("nuvela123"));
        QCOMPARE(c->currentKurum()->id, 7);
        // The home stands alone on the stack, so going back does not lead to the login form.
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/kurum/home")});
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hoş Geldiniz! 🏫|Merhaba Bilgi Koleji"));
        QVERIFY(!f.allLogText().contains(QStringLiteral("nuvela123")));
        QVERIFY(!f.allLogText().contains(QStringLiteral("2163450012")));

        // This read is made for its headers. An institution is both the user and the institution
        // it belongs to, so id 7 must appear in both places.
        f.run(KurumApiService::getKurum(7));
        const FakeService::Request next = f.service->last();
        QCOMPARE(next.header("X-NV-User-Id"), QByteArray("7"));
        QCOMPARE(next.header("X-NV-User-Rol"), QByteArray("kurum"));
        QCOMPARE(next.header("X-NV-User-Kurum"), QByteArray("7"));

        // Moves off page 0 first; without this the check that sign-out returns to index 0 would
        // prove nothing.
        c->changeTabDesktop(35);
        f.run(c->logout());
        QVERIFY(!c->currentKurum());
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        // The default passed is true, so a missing entry fails the check: sign-out has to have
        // written false.
        QCOMPARE(Preferences::instance().boolean(QStringLiteral("kurum_auto_login"), true), false);
        // The logout request may still be on its way when logout() ends, so it is waited for. It
        // must name institution 7 although the controller has already let go of the record.
        QVERIFY(
            f.waitUntil([&] { return f.actions(f.kPath, QStringLiteral("logout")).size() == 1; }));
        QCOMPARE(json::intAt(f.actions(f.kPath, QStringLiteral("logout")).first().json, "id"), 7);
        f.run(KurumApiService::getKurum(7));
        QVERIFY(!f.service->last().hasHeader("X-NV-User-Id"));
    }

    // A sign-out stops what was read for the institution, and its retries:
    // nothing of it is asked again after the sign-out.
    void signOutStopsTheInstitutionsReads()
    {
        auto c = f.controller();
        f.signIn(*c, 7);
        // An attempt gives up after 150 ms and the scripted answer takes 400 ms, so the first
        // attempt cannot succeed and retries would follow without the sign-out.
        ApiBase::setAttemptTimeoutForTests(150ms);
        const QString grades = QStringLiteral("kurum/kurum/kurum_notlar.php");
        FakeService::Reply silent = f.data(Json::array());
        silent.delay = 400ms;
        f.service->script(grades, silent);
        // The task already runs while it is held here, which lets the sign-out fall in the middle
        // of it. It is moved into f.run() later for its result, because a task cannot be copied.
        QCoro::Task<ApiResponse> read = KurumEgitimApiService::notlarGetir(7);
        QVERIFY(f.waitUntil([&] { return f.service->count(grades) == 1; }));
        f.run(c->logout());
        // Counted after the sign-out, so attempts made before it do not matter; the number must
        // simply stop growing.
        const int asked = f.service->count(grades);
        QCOMPARE(f.run(std::move(read)).message, QStringLiteral("İstek iptal edildi"));
        QTest::qWait(700); // past every retry the read had left
        QCOMPARE(f.service->count(grades), asked);
    }

    void failedLoginKeepsTheFormAndStoresNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("wrong password")
            << 401 << QByteArray(R"({"success":false,"message":"Telefon veya şifre hatalı"})");
        // Status 200 and success true are not enough: data has to be an object, and the next row
        // shows that the object needs an id.
        QTest::newRow("data not an object") << 200 << QByteArray(R"({"success":true,"data":[1]})");
        QTest::newRow("record without id") << 200 << QByteArray(R"({"success":true,"data":{}})");
        // The body is not JSON, so there is no message to pass on, yet the user must still get
        // one.
        QTest::newRow("service down") << 503 << QByteArray("<html>");
    }
    void failedLoginKeepsTheFormAndStoresNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        FakeService::Reply r;
        r.status = status;
        r.body = reply;
        r.headers = {{"Content-Type", "application/json"}};
        f.answer({{QStringLiteral("login"), r}});
        auto c = f.controller();
        // Remember me is on, so the empty credential store at the end shows that the failure kept
        // the password from being saved.
        c->rememberMe = true;
        c->telefonController = QStringLiteral("2163450012");
        c->sifreController = QStringLiteral("yanlis");
        f.run(c->login());
        QVERIFY(!c->currentKurum());
        QVERIFY(!NvLogger::I().userContext());
        QCOMPARE(c->sifreController(), QStringLiteral("yanlis"));
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/kurum/login")});
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Başarısız"));
        QVERIFY(!f.notifier->last().message.isEmpty());
        QVERIFY(f.store->secrets.isEmpty());
    }

    void pageIndexRules()
    {
        auto c = f.controller();
        c->isNotificationsPanelOpen = true;
        // 13 and -1 are outside what changeTab() takes and change nothing, not even the open
        // panel. 10 is accepted and closes it. changeTabDesktop() has a wider range and takes 75.
        c->changeTab(13);
        c->changeTab(-1);
        QCOMPARE(c->currentIndex(), 0);
        QVERIFY(c->isNotificationsPanelOpen());
        c->changeTab(10);
        QCOMPARE(c->currentIndex(), 10);
        QVERIFY(!c->isNotificationsPanelOpen());
        c->changeTabDesktop(75);
        QCOMPARE(c->currentIndex(), 75);
        // Goes to page 60, stores the type and raises the counter from 0 to 1.
        c->akademiAc(QStringLiteral("pdf"), true);
        QCOMPARE(c->currentIndex(), 60);
        QCOMPARE(c->akademiSayaci(), 1);
        QCOMPARE(c->akademiTip, std::optional<QString>(QStringLiteral("pdf")));
    }

    void registrationHasThreeStepsBehindTheVerifiedPhone()
    {
        auto c = f.controller();
        // The spy is made before the first step, so its count covers the dialog requests of the
        // whole test.
        QSignalSpy dialogs(c.get(), &RoleAuthController::smsDialogRequested);
        c->kayitKurumAdi = QStringLiteral("Yıldız Kurs");
        c->kayitTelefonController = QStringLiteral("5551234567");
        // One character short of the minimum, so the step is refused with a message and no dialog
        // is asked for.
        c->kayitSifreController = QStringLiteral("12345");
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 1);
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("Kurum adı, telefon ve şifre (min. 6 karakter) gerekli"));
        // The form is complete now but the phone is not verified: the step stays at 1 and the
        // dialog is asked for instead. Nothing has gone to the service yet.
        c->kayitSifreController = QStringLiteral("123456");
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 1);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(f.service->requests().isEmpty());

        f.run(c->sendPhoneCode());
        QCOMPARE(f.actions(f.kPath, QStringLiteral("send_phone_code")).size(), 1);
        QCOMPARE(c->countdown(), 300);
        // Mid-countdown the dialog opens again; no second code is asked for.
        f.run(c->sendPhoneCode());
        QCOMPARE(f.actions(f.kPath, QStringLiteral("send_phone_code")).size(), 1);
        // One from nextRegisterStep() and one from each of the two sendPhoneCode() calls.
        QCOMPARE(dialogs.size(), 3);
        c->smsCodeController = QStringLiteral("123456");
        f.run(c->verifyPhoneCode());
        QVERIFY(c->isPhoneVerified());
        // With the phone verified each call moves one step, from 1 to 2 to 3; the call after that
        // stays at 3, the last step.
        c->nextRegisterStep();
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 3);
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 3);
        // A changed number has to be verified again.
        c->kayitTelefonController = QStringLiteral("5551234568");
        QVERIFY(!c->isPhoneVerified());
    }

    void registrationWithTheRecordSignsInAndHonoursRememberMe_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("recordInReply");
        QTest::newRow("remember, record") << true << true;
        QTest::newRow("no remember, record") << false << true;
        // A reply without the record cannot sign anyone in, so this row expects one login request
        // of its own and the other rows none.
        QTest::newRow("remember, login after") << true << false;
    }
    void registrationWithTheRecordSignsInAndHonoursRememberMe()
    {
        QFETCH(bool, remember);
        QFETCH(bool, recordInReply);
        // Both actions are scripted in each row, so a needless login would succeed and be caught
        // by the count of requests alone.
        f.answer({{QStringLiteral("register"),
                   recordInReply ? f.kurum(31, "Yıldız Kurs")
                                 : FakeService::json(Json{{"success", true}, {"message", "ok"}})},
                  {QStringLiteral("login"), f.kurum(31, "Yıldız Kurs")}});
        auto c = f.controller();
        c->rememberMe = remember;
        // registerAccount() is called straight from the first step's fields; the way through the
        // steps has its own test.
        fillStepOne(*c);
        c->kayitEmail = QStringLiteral(" info@yildiz.com.tr ");
        // Differs from the default, okul, so the body shows the chosen value and the later check
        // shows that the form was reset.
        c->kayitKurumTuru = QStringLiteral("kurs");
        c->acceptTerms = true;
        f.run(c->registerAccount());

        const auto sent = f.actions(f.kPath, QStringLiteral("register"));
        QCOMPARE(sent.size(), 1);
        const Json &body = sent.first().json;
        QCOMPARE(json::stringAt(body, "kurum_adi"), QStringLiteral("Yıldız Kurs"));
        QCOMPARE(json::stringAt(body, "kurum_turu"), QStringLiteral("kurs"));
        QCOMPARE(json::stringAt(body, "email"), QStringLiteral("info@yildiz.com.tr"));
        QCOMPARE(json::stringAt(body, "vergi_no"), QString());
        // This test never fills the field in, yet the member has to be in the body.
        QVERIFY(json::has(body, "hakkinda"));
        QCOMPARE(f.actions(f.kPath, QStringLiteral("login")).size(), recordInReply ? 0 : 1);
        QCOMPARE(c->currentKurum()->id, 31);
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "kurum_id"), 31);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/kurum/home")});
        QCOMPARE(c->registerStep(), 1);
        QCOMPARE(c->kayitKurumTuru(), QStringLiteral("okul"));
        // With the record in the reply no login form is involved, so the password to remember has
        // to come from the registration itself.
        QCOMPARE(f.store->secrets.contains(QStringLiteral("kurum_saved_password")), remember);
        // The default is the opposite of the expected value, so a missing entry fails whichever
        // way the row goes.
        QCOMPARE(Preferences::instance().boolean(QStringLiteral("kurum_remember_me"), !remember),
                 remember);
    }

    void registrationThatCannotSignInReturnsToTheLogin()
    {
        // The account is created but may not sign in yet: register succeeds and the login that
        // follows is refused with 403.
        FakeService::Reply refused = FakeService::json(
            Json{{"success", false}, {"message", "Hesabınız onay bekliyor"}}, 403);
        f.answer({{QStringLiteral("register"), FakeService::json(Json{{"success", true}})},
                  {QStringLiteral("login"), refused}});
        auto c = f.controller();
        fillStepOne(*c);
        c->acceptTerms = true;
        f.run(c->registerAccount());
        QVERIFY(!c->currentKurum());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/kurum/login")});
        // The phone just registered is carried over to the login form.
        QCOMPARE(c->telefonController(), QStringLiteral("5551234567"));
    }

    void resetSendsItsBodiesAndSignsIn()
    {
        f.answer({{QStringLiteral("login"), f.kurum(7, "Bilgi Koleji")}});
        auto c = f.controller();
        c->openForgotPassword();
        c->resetTelefonController = QStringLiteral("2163450012");
        f.run(c->sendResetCode());
        QCOMPARE(c->resetStep(), 2);
        // A second call right after the first sends nothing, so the code already on its way stays
        // the one in use.
        f.run(c->sendResetCode());
        QCOMPARE(f.actions(f.kPath, QStringLiteral("reset_password_send_code")).size(), 1);
        // Five characters are refused and the step stays at 2. Six with spaces around them pass,
        // and the trimmed code goes out later, together with the new password, in the
        // reset_password body.
        c->resetCodeController = QStringLiteral("12345");
        c->verifyResetCode();
        QCOMPARE(c->resetStep(), 2);
        c->resetCodeController = QStringLiteral(" 123456 ");
        c->verifyResetCode();
        QCOMPARE(c->resetStep(), 3);
        c->resetSifreController = QStringLiteral("yenisifre");
        c->resetSifreTekrarController = QStringLiteral("yenisifre");
        f.run(c->resetPassword());
        const Json body = f.actions(f.kPath, QStringLiteral("reset_password")).first().json;
        QCOMPARE(json::stringAt(body, "telefon"), QStringLiteral("2163450012"));
        QCOMPARE(json::stringAt(body, "code"), QStringLiteral("123456"));
        QCOMPARE(json::stringAt(body, "yeni_sifre"), QStringLiteral("yenisifre"));
        // The sign-in after the reset uses the new password without asking for it again.
        QCOMPARE(json::stringAt(f.actions(f.kPath, QStringLiteral("login")).first().json, "sifre"),
                 QStringLiteral("yenisifre"));
        QCOMPARE(c->currentKurum()->id, 7);
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "kurum_id"), 7);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/kurum/home")});
        QCOMPARE(c->resetStep(), 0);
    }

    void expiredResetCodeKeepsTheStep()
    {
        f.answer({{QStringLiteral("reset_password"),
                   FakeService::json(Json{{"success", false},
                                          {"message", "Doğrulama kodu hatalı veya süresi dolmuş"}},
                                     400)}});
        auto c = f.controller();
        c->resetTelefonController = QStringLiteral("2163450012");
        c->resetCodeController = QStringLiteral("000000");
        c->resetSifreController = QStringLiteral("yenisifre");
        c->resetSifreTekrarController = QStringLiteral("yenisifre");
        // Set by hand, so the test begins at the last step without asking for a code.
        c->resetStep = 3;
        f.run(c->resetPassword());
        // Neither the step nor the typed password is lost, so the user can try again from here. No
        // login may follow a failed reset.
        QCOMPARE(c->resetStep(), 3);
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Doğrulama kodu hatalı veya süresi dolmuş"));
        QVERIFY(f.actions(f.kPath, QStringLiteral("login")).isEmpty());
        QCOMPARE(c->resetSifreController(), QStringLiteral("yenisifre"));
    }

    void staffLoginSendsTheChosenInstitution_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        // The record gives kurum_id as the text "12", which has to match the chosen number 12.
        QTest::newRow("own institution") << QByteArray(
            R"({"success":true,"data":{"id":4,"ad_soyad":"Selin Aydın","kurum_id":"12"}})")
                                         << 200 << true << QString();
        // A record that names no institution is accepted; a refusal needs one that differs from
        // the choice.
        QTest::newRow("no institution in the record")
            << QByteArray(R"({"success":true,"data":{"id":4,"ad_soyad":"Selin Aydın"}})") << 200
            << true << QString();
        // The service says success, but the record belongs to 3 and 12 was chosen, so the
        // controller itself refuses it.
        QTest::newRow("another institution")
            << QByteArray(R"({"success":true,"data":{"id":4,"kurum_id":3}})") << 200 << false
            << QStringLiteral("Bu kullanıcı seçilen kuruma ait değil");
        QTest::newRow("refused") << QByteArray(
            R"({"success":false,"message":"Ad soyad, şifre veya kurum hatalı"})")
                                 << 401 << false
                                 << QStringLiteral("Ad soyad, şifre veya kurum hatalı");
    }
    void staffLoginSendsTheChosenInstitution()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        FakeService::Reply r;
        r.status = status;
        r.body = reply;
        r.headers = {{"Content-Type", "application/json"}};
        // Bound to the staff path and not to an action name, so whatever is asked there gets this
        // reply.
        f.service->respond(f.kStaff, [r](const FakeService::Request &) { return r; });
        auto staff = makeController<KurumPersonelLoginController>();
        // The list is filled and loading ended by hand, so the sign-in can be tested without first
        // fetching institutions. sec(12) follows once entry 12 is in the list.
        staff->kurumlar = QList<KurumGirisController::Kurum>{
            {12, QStringLiteral("Bilgi Koleji"), QStringLiteral("İstanbul")}};
        staff->loading = false;
        staff->sec(12);
        staff->adSoyad = QStringLiteral(" Selin Aydın ");
        staff->sifre = QStringLiteral("gizli123");
        f.run(staff->login());
        const auto sent = f.actions(f.kStaff, QStringLiteral("login"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(json::stringAt(sent.first().json, "ad_soyad"), QStringLiteral("Selin Aydın"));
        QCOMPARE(json::intAt(sent.first().json, "kurum_id"), 12);
        QCOMPARE(f.nav->stackNames().last(),
                 accepted ? QStringLiteral("/role-selection") : QStringLiteral("/kurum/login"));
        // No staff portal stands behind it: no identity for the logger or later requests.
        QVERIFY(!NvLogger::I().userContext());
        // Acceptance empties the password field; a refusal keeps it along with the rest of the
        // form.
        if (accepted) {
            QVERIFY(staff->sifre().isEmpty());
        } else {
            QCOMPARE(f.notifier->last().message, message);
            QCOMPARE(staff->sifre(), QStringLiteral("gizli123"));
        }
        QVERIFY(!f.allLogText().contains(QStringLiteral("gizli123")));
    }

    void staffLoginChecksBeforeSending()
    {
        auto staff = makeController<KurumPersonelLoginController>();
        staff->loading = false;
        // Name and password are empty too, but the institution is checked first, so the message is
        // about that.
        f.run(staff->login());
        QCOMPARE(f.notifier->last().message, QStringLiteral("Lütfen bir kurum seçin"));
        staff->kurumlar
            = QList<KurumGirisController::Kurum>{{12, QStringLiteral("Bilgi Koleji"), {}}};
        staff->sec(12);
        // Spaces alone count as an empty name, even with a password filled in.
        staff->adSoyad = QStringLiteral("   ");
        staff->sifre = QStringLiteral("x");
        f.run(staff->login());
        QCOMPARE(f.notifier->last().message, QStringLiteral("Ad Soyad ve şifre boş bırakılamaz"));
        // Both refusals come before anything is sent.
        QVERIFY(f.service->requests().isEmpty());
    }
};

NUVELA_REGISTER_TEST(KurumAuthControllerTest);
#include "kurum_auth_controller_test.moc"
