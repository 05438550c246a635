/*
 * Drives the student account controller against a fake service: sign-in, sign-out, registration,
 * password reset and profile saving. A test sets the controller's fields as a form would, runs the
 * task, then checks the recorded requests as well as the user, the route stack, the messages and
 * the log. Registration and reset work in two steps, where a code is requested first and has to be
 * entered before the account is touched. The clock is set by hand and the countdown ticks every 5
 * ms, so five minutes can pass within a test.
 */
#include "ogrenci_fixture.h"
#include "support/test_main.h"

#include "core/countdown.h"
#include "core/navigation/ui_animations.h"
#include "modules/ogrenci/views/auth/ogrenci_login_view.h"
#include "modules/ogrenci/views/auth/ogrenci_register_view.h"
#include "services/api_services/ogrenci_api_service.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace std::chrono_literals;

// The student's sign-in, registration and reset as the service sees them.
class OgrenciAuthTest : public QObject
{
    Q_OBJECT
    OgrenciFixture f;
    // The time the clock reports. Moving it forward is how the resend test lets minutes pass
    // without waiting.
    QDateTime m_now;

    // Fills step one with values that pass its checks. Tests of a single rule then overwrite just
    // the field they are about.
    void fillRegistration(OgrenciAuthController &c)
    {
        c.kayitAdSoyadController = QStringLiteral("Deniz Ak");
        c.kayitTelefonController = QStringLiteral("5059998877");
        c.kayitSifreController = QStringLiteral("123456");
        c.acceptTerms = true;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpStudent();
        UiAnimations::setEnabled(false);
        m_now = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        // The tick decides how often the countdown looks at the clock and not how much time
        // passes. The remaining seconds still follow m_now.
        Countdown::setTickForTests(5ms);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tick is set by a static call and would carry over into whatever runs next, so it is
        // put back here after the pages are destroyed.
        Countdown::setTickForTests(0ms);
        f.tearDownStudent();
    }

    void loginBodyLogAndIdentityOfTheNextRequest()
    {
        // The service sends the id as text, "12", and the user must still end up with the number
        // 12.
        f.answer({{QStringLiteral("login"), f.record("12", "Zeynep Arslan", "1")}});
        auto c = f.controller();
        // The spaces around the phone number must be trimmed before sending, as the request body
        // is compared without them.
        c->telefonController = QStringLiteral(" 5051112233 ");
        c->sifreController = QStringLiteral("nuvela123");
        f.run(c->login());
        const auto logins = f.actions(f.kPath, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(json::stringAt(logins.first().json, "telefon"), QStringLiteral("5051112233"));
        QCOMPARE(json::stringAt(logins.first().json, "sifre"), QStringLiteral("nuvela123"));
        QCOMPARE(c->currentUser()->id, 12);
        // Home is the sole route on the stack, so going back cannot lead to the sign-in page.
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogrenci/home")});
        // The log entry carries just the last four digits, 2233. The checks below make sure that
        // neither the start of the number nor the password appears anywhere in the log.
        const auto attempt = f.logged(QStringLiteral("Öğrenci giriş denemesi"));
        QCOMPARE(attempt.size(), 1);
        QCOMPARE(json::stringAt(*attempt.first().context, "telefon_son4"), QStringLiteral("2233"));
        QVERIFY(!f.allLogText().contains(QStringLiteral("505111")));
        QVERIFY(!f.allLogText().contains(QStringLiteral("nuvela123")));

        // Any request will do here. It shows that the id, role and institution of the signed-in
        // user travel as headers on calls made after sign-in.
        f.run(OgrenciApiService::getOgrenci(12));
        const FakeService::Request next = f.service->last();
        QCOMPARE(next.header("X-NV-User-Id"), QByteArray("12"));
        QCOMPARE(next.header("X-NV-User-Rol"), QByteArray("ogrenci"));
        QCOMPARE(next.header("X-NV-User-Kurum"), QByteArray("1"));

        f.run(c->logout());
        QVERIFY(!c->currentUser());
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        // The logout request leaves with the identity it was started with.
        QVERIFY(
            f.waitUntil([&] { return f.actions(f.kPath, QStringLiteral("logout")).size() == 1; }));
        // A request started after sign-out carries no user header, so the old identity does not
        // stick to later calls.
        f.run(OgrenciApiService::getOgrenci(12));
        QVERIFY(!f.service->last().hasHeader("X-NV-User-Id"));
    }

    // The sign-in phone field takes a national number's length, not 20 digits.
    void phoneFieldTakesTheNationalLength()
    {
        OgrenciLoginView view;
        QWidget *field = view.findChild<QWidget *>(QStringLiteral("login_phone"));
        QVERIFY(field);
        auto *edit = field->findChild<QLineEdit *>();
        QVERIFY(edit);
        // Twenty digits are typed and the field stops after the first ten, which is also what
        // reaches the controller.
        QTest::keyClicks(edit, QStringLiteral("50511122334455667788"));
        QCOMPARE(f.controller()->telefonController(), QStringLiteral("5051112233"));
    }

    void shortPhoneLogsAQuestionMark()
    {
        f.answer({{QStringLiteral("login"), f.record(3, "Ayşe")}});
        auto c = f.controller();
        // Two digits are fewer than the four the log shows. A question mark is written in their
        // place, so a short entry is not logged in full.
        c->telefonController = QStringLiteral("50");
        c->sifreController = QStringLiteral("x");
        f.run(c->login());
        const auto attempt = f.logged(QStringLiteral("Öğrenci giriş denemesi"));
        QCOMPARE(json::stringAt(*attempt.first().context, "telefon_son4"), QStringLiteral("?"));
    }

    void aRecordWithoutAnIdSignsNobodyIn_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // All three replies lack a usable id, though two of them say success. Without an id there
        // is nobody to sign in, so success alone must not be enough.
        QTest::newRow("no data") << QByteArray(R"({"success":true})");
        QTest::newRow("no id") << QByteArray(R"({"success":true,"data":{"ad_soyad":"X"}})");
        QTest::newRow("malformed") << QByteArray("{oops");
    }
    void aRecordWithoutAnIdSignsNobodyIn()
    {
        QFETCH(QByteArray, reply);
        // The reply is put together by hand because the malformed body could not be built from a
        // Json value.
        FakeService::Reply r;
        r.body = reply;
        r.headers = {{"Content-Type", "application/json"}};
        f.answer({{QStringLiteral("login"), r}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("5051112233");
        c->sifreController = QStringLiteral("nuvela123");
        f.run(c->login());
        QVERIFY(!c->currentUser());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Başarısız"));
        // The phone number stays in the form and the route does not change, so the student can
        // simply try again.
        QCOMPARE(c->telefonController(), QStringLiteral("5051112233"));
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogrenci/login")});
    }

    void registrationSendsTheCodeThenVerifiesRegistersAndSignsIn()
    {
        // The reply for the login action is needed because registration ends by signing in. That
        // is where the id 40 comes from.
        f.answer({{QStringLiteral("login"), f.record(40, "Deniz Ak")}});
        auto c = f.controller();
        fillRegistration(*c);
        c->nextRegisterStep();
        // The step changes once the service has accepted the request for a code, so it has to be
        // waited for. The countdown then starts at 300 seconds.
        QVERIFY(f.waitUntil([&] { return c->registerStep() == 2; }));
        QCOMPARE(f.actions(f.kPath, QStringLiteral("send_phone_code")).size(), 1);
        QCOMPARE(c->countdown(), 300);
        // A code that is not six characters sends nothing.
        c->smsCodeController = QStringLiteral("12345");
        // Five characters stop the call before anything is sent. The same call is made again below
        // with six and goes all the way through.
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|6 haneli doğrulama kodunu girin"));
        QVERIFY(f.actions(f.kPath, QStringLiteral("verify_phone_code")).isEmpty());

        c->smsCodeController = QStringLiteral("123456");
        f.run(c->registerAccount());
        const auto verify = f.actions(f.kPath, QStringLiteral("verify_phone_code"));
        QCOMPARE(verify.size(), 1);
        QCOMPARE(json::stringAt(verify.first().json, "code"), QStringLiteral("123456"));
        QCOMPARE(json::stringAt(verify.first().json, "telefon"), QStringLiteral("5059998877"));
        // The request that creates the account has no action key, unlike the others to this path,
        // so it is picked out by path, method and the absence of that key.
        QList<FakeService::Request> created;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(f.kPath) && r.method == "POST" && !json::has(r.json, "action"))
                created.append(r);
        QCOMPARE(created.size(), 1);
        // Comparing the whole body as text also proves that no further field is sent. The keys
        // appear in alphabetical order because that is how the Json object writes them out.
        QCOMPARE(
            QString::fromStdString(created.first().json.dump()),
            QStringLiteral(R"({"ad_soyad":"Deniz Ak","sifre":"123456","telefon":"5059998877"})"));
        QCOMPARE(c->currentUser()->id, 40);
        QVERIFY(NvLogger::I().userContext());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogrenci/home")});
        // After success the form goes back to step one and the password is cleared, so it does not
        // stay in memory for the next visitor of the page.
        QCOMPARE(c->registerStep(), 1);
        QVERIFY(c->kayitSifreController().isEmpty());
    }

    void aWrongCodeKeepsTheForm()
    {
        FakeService::Reply wrong
            = FakeService::json(Json{{"success", false}, {"message", "Doğrulama kodu hatalı"}});
        // Only the answer to the code check is scripted as a refusal, so step one still succeeds
        // and the failure happens in step two.
        f.answer({{QStringLiteral("verify_phone_code"), wrong}});
        auto c = f.controller();
        fillRegistration(*c);
        c->nextRegisterStep();
        QVERIFY(f.waitUntil([&] { return c->registerStep() == 2; }));
        c->smsCodeController = QStringLiteral("000000");
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Doğrulama kodu hatalı"));
        // The form stays on step two with the name kept and loading switched off, so another code
        // can be entered at once.
        QCOMPARE(c->registerStep(), 2);
        QCOMPARE(c->kayitAdSoyadController(), QStringLiteral("Deniz Ak"));
        QVERIFY(!c->isLoading());
        QVERIFY(!c->currentUser());
    }

    void stepOneChecks_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("terms");
        QTest::addColumn<QString>("message");
        // The text is seven characters long with its spaces but five without them. The minimum of
        // six applies to the trimmed password.
        QTest::newRow("short password")
            << " 12345 " << true << "Ad soyad, telefon ve şifre (min. 6 karakter) gerekli";
        QTest::newRow("terms") << "123456" << false << "Kullanım koşullarını kabul etmelisiniz";
    }
    void stepOneChecks()
    {
        QFETCH(QString, password);
        QFETCH(bool, terms);
        QFETCH(QString, message);
        auto c = f.controller();
        fillRegistration(*c);
        c->kayitSifreController = password;
        c->acceptTerms = terms;
        c->nextRegisterStep();
        // The refusal comes before any request, so the message can be checked right away without
        // waiting.
        QCOMPARE(f.notifier->last().message, message);
        QCOMPARE(c->registerStep(), 1);
        QVERIFY(f.actions(f.kPath, QStringLiteral("send_phone_code")).isEmpty());
    }

    void resendLineCountsDownOnTheClock()
    {
        auto c = f.controller();
        fillRegistration(*c);
        // The page is created before the code is requested, so it has to follow the controller's
        // change to step two and start showing the countdown by itself.
        OgrenciRegisterView page;
        page.resize(900, 900);
        page.show();
        c->nextRegisterStep();
        QVERIFY(f.waitUntil([&] { return c->registerStep() == 2; }));
        auto *line = page.findChild<QLabel *>(QStringLiteral("registerCountdown"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Tekrar gönder (05:00)"));
        // 300 - 235 = 65 seconds remain, shown as 01:05. The wait covers the next tick, which is
        // when the line reads the clock again.
        m_now = m_now.addSecs(235);
        QVERIFY(
            f.waitUntil([&] { return line->text() == QStringLiteral("Tekrar gönder (01:05)"); }));
        // Together with the earlier 235 this makes 305 seconds, which is past the end. The line
        // must hide rather than show a negative time, and the resend button takes its place.
        m_now = m_now.addSecs(70);
        QVERIFY(f.waitUntil([&] { return !line->isVisibleTo(&page); }));
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("registerResend"))->isVisibleTo(&page));
    }

    void resetInTwoStepsSendsCodeAndNewPassword()
    {
        f.answer({{QStringLiteral("login"), f.record(1, "Zeynep Arslan")}});
        auto c = f.controller();
        c->openForgotPassword();
        c->resetTelefonController = QStringLiteral("5051112233");
        f.run(c->sendResetCode());
        QCOMPARE(c->resetStep(), 2);
        // The two passwords match, so the short code is the sole reason for the refusal, and no
        // reset request may be sent.
        c->resetCodeController = QStringLiteral("12");
        c->resetSifreController = QStringLiteral("yeni123");
        c->resetSifreTekrarController = QStringLiteral("yeni123");
        f.run(c->resetPassword());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|6 haneli doğrulama kodunu girin"));
        QVERIFY(f.actions(f.kPath, QStringLiteral("reset_password")).isEmpty());
        c->resetCodeController = QStringLiteral("654321");
        f.run(c->resetPassword());
        const auto reset = f.actions(f.kPath, QStringLiteral("reset_password"));
        QCOMPARE(reset.size(), 1);
        QCOMPARE(json::stringAt(reset.first().json, "telefon"), QStringLiteral("5051112233"));
        QCOMPARE(json::stringAt(reset.first().json, "code"), QStringLiteral("654321"));
        QCOMPARE(json::stringAt(reset.first().json, "yeni_sifre"), QStringLiteral("yeni123"));
        // A successful reset also signs the student in. The id 1 comes from the record scripted
        // for the login action.
        QCOMPARE(c->currentUser()->id, 1);
        QVERIFY(NvLogger::I().userContext());
    }

    void profileSaveSendsEveryKeyAndReadsTheRecordAgain()
    {
        f.answer({{QStringLiteral("login"),
                   f.data(Json{{"id", 7},
                               {"ad_soyad", "Emre"},
                               {"dogum_gunu", "2009-07-02"},
                               {"ilgi_alanlari", Json::array({"Fizik"})}})}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("5054445566");
        c->sifreController = QStringLiteral("nuvela123");
        f.run(c->login());
        // The handler is replaced after sign-in, which still needed the login answer. From here a
        // GET returns the record with the new name and other requests just succeed.
        f.service->respond(f.kPath, [](const FakeService::Request &r) {
            if (r.method == "GET")
                return OrtakFixture::data(Json{{"id", 7}, {"ad_soyad", "Emre Demir"}});
            return FakeService::json(Json{{"success", true}});
        });
        // Copies the user's record into the edit fields. It has to run before the test changes any
        // of them, and it turns the stored birth date text into a date.
        c->loadEditProfileData();
        QCOMPARE(c->editBirthDate(), std::optional<QDate>(QDate(2009, 7, 2)));
        c->editNameField = QStringLiteral(" Emre Demir ");
        // The text is split at commas, and blank pieces are dropped. The space between the first
        // two commas and the end after the last one leave no entry, so two interests remain.
        c->editInterestsField = QStringLiteral("Fizik, ,Yazılım,");
        f.run(c->updateProfile());
        // Searches the recorded requests for the first PUT, since the record is read again
        // afterwards and the last request is not the save. If there was none, an empty request is
        // returned and the comparisons below fail.
        const FakeService::Request put = [&] {
            for (const auto &r : f.service->requests())
                if (r.method == "PUT")
                    return r;
            return FakeService::Request{};
        }();
        QCOMPARE(json::stringAt(put.json, "ad_soyad"), QStringLiteral("Emre Demir"));
        QCOMPARE(json::stringAt(put.json, "dogum_gunu"), QStringLiteral("2009-07-02"));
        QCOMPARE(QString::fromStdString(put.json["ilgi_alanlari"].dump()),
                 QStringLiteral(R"(["Fizik","Yazılım"])"));
        // The save sends all 18 keys and not just the changed ones, so a key dropped from the body
        // is noticed here.
        QCOMPARE(put.json.size(), std::size_t(18));
        QCOMPARE(c->currentUser()->adSoyad, QStringLiteral("Emre Demir"));
    }
};

NUVELA_REGISTER_TEST(OgrenciAuthTest);
#include "ogrenci_auth_test.moc"
