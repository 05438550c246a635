/*
 * Plays the longer account flows of the counsellor role step by step, with scripted service
 * replies and a clock that is moved by hand. Progress lives in the controller: registration needs
 * a verified phone before it moves from step 1 to 2, and a reset passes through steps 2 and 3 and
 * returns to 0 when it is done. Both flows end by trying to sign in, so their tests script the
 * login action apart from the step before it. The countdown reads m_now through Clock and ticks
 * every 5 ms, which lets minutes pass without real waiting.
 */
#include "danisman_auth_fixture.h"
#include "support/test_main.h"

#include "core/countdown.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "modules/ortak/controllers/kurum_giris_controller.h"
#include "modules/ortak/controllers/mesajlasma_controller.h"

#include <QSignalSpy>

using namespace std::chrono_literals;

// Registration, password reset, the institution login and what logout clears.
class DanismanAuthFlowsTest : public QObject
{
    Q_OBJECT
    DanismanAuthFixture f;
    // The time that Clock reports. The lambda set in init reads it on every call, so a change
    // takes effect at once.
    QDateTime m_now;

    // Moves only the clock. A running countdown notices at its next tick, so callers wait for the
    // new value instead of reading it straight away.
    void advance(int seconds) { m_now = m_now.addSecs(seconds); }
    void fillStepOne(DanismanAuthController &c)
    {
        c.kayitAdSoyadController = QStringLiteral("Ayşe Kaya");
        c.kayitTelefonController = QStringLiteral("5551234567");
        c.kayitSifreController = QStringLiteral("123456");
    }
    // Needs the registration phone to be filled in already. Any six digits pass because the fake
    // service accepts actions that a test has not scripted. A failed QVERIFY here leaves only this
    // helper; the calling test is marked as failed but keeps running.
    void verifyPhone(DanismanAuthController &c)
    {
        f.run(c.sendPhoneCode());
        c.smsCodeController = QStringLiteral("123456");
        f.run(c.verifyPhoneCode());
        QVERIFY(c.isPhoneVerified());
    }

private Q_SLOTS:
    void init()
    {
        f.setUpAuth();
        // Set before the clock source is installed, so nothing can read an invalid QDateTime
        // through it.
        m_now = QDateTime(QDate(2025, 3, 1), QTime(10, 0));
        Clock::setSource([this] { return m_now; });
        Countdown::setTickForTests(5ms);
    }
    void cleanup()
    {
        // The tick is a static setting, so leaving it at 5 ms would carry it over into later
        // tests.
        Countdown::setTickForTests(0ms);
        f.tearDownAuth();
    }

    void codeCountdownFollowsTheClock()
    {
        auto c = f.controller();
        fillStepOne(*c);
        QSignalSpy dialogs(c.get(), &RoleAuthController::smsDialogRequested);
        f.run(c->sendPhoneCode());
        QCOMPARE(json::stringAt(f.actions(f.kPath, QStringLiteral("send_phone_code")).first().json,
                                "telefon"),
                 QStringLiteral("5551234567"));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(c->countdown(), 300);
        QCOMPARE(Countdown::text(c->countdown(), true), QStringLiteral("05:00"));
        // 300 seconds less 61 leaves 239, which is 3 minutes and 59 seconds. The flag of
        // Countdown::text decides whether the minutes are padded: "03:59" with true, "3:59" with
        // false.
        advance(61);
        QVERIFY(f.waitUntil([&] { return c->countdown() == 239; }));
        QCOMPARE(Countdown::text(c->countdown(), true), QStringLiteral("03:59"));
        QCOMPARE(Countdown::text(c->countdown(), false), QStringLiteral("3:59"));
        // A second request restarts it at 300.
        f.run(c->sendPhoneCode());
        QCOMPARE(c->countdown(), 300);
        // Goes 100 seconds past the end, so the count must stop at 0 and not turn negative.
        advance(400);
        QVERIFY(f.waitUntil([&] { return c->countdown() == 0; }));
    }

    void localChecksSendNothing_data()
    {
        // An empty code selects the phone check, and a filled one selects the code check with a
        // valid phone.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("9 characters") << "555123456"
                                      << ""
                                      << "Geçerli bir telefon numarası girin";
        QTest::newRow("5 digit code") << "5551234567"
                                      << "12345"
                                      << "6 haneli doğrulama kodunu girin";
        // Six characters long as typed, but only the four digits of "1234" remain after trimming,
        // so the length must be taken after that.
        QTest::newRow("code only 6 with blanks") << "5551234567"
                                                 << " 1234 "
                                                 << "6 haneli doğrulama kodunu girin";
    }
    void localChecksSendNothing()
    {
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, message);
        auto c = f.controller();
        // Registration and reset get the same input, since both flows must apply the same rule and
        // show the same text.
        c->kayitTelefonController = phone;
        c->smsCodeController = code;
        c->resetTelefonController = phone;
        c->resetCodeController = code;
        if (code.isEmpty()) {
            f.run(c->sendPhoneCode());
            QCOMPARE(f.notifier->last().message, message);
            f.run(c->sendResetCode());
        } else {
            f.run(c->verifyPhoneCode());
            QCOMPARE(f.notifier->last().message, message);
            // The step is set directly because no reset code was requested here. verifyResetCode
            // returns at once, with no operation to wait for, and must leave the step at 2.
            c->resetStep = 2;
            c->verifyResetCode();
            QCOMPARE(c->resetStep(), 2);
        }
        QCOMPARE(f.notifier->last().message, message);
        // Covers both calls of the row: whatever the message, none of them may have reached the
        // service.
        QVERIFY(f.service->requests().isEmpty());
    }

    void anEditedPhoneMustBeVerifiedAgain()
    {
        auto c = f.controller();
        fillStepOne(*c);
        verifyPhone(*c);
        // Blanks around the number leave the trimmed value equal to the verified one, so the
        // verification holds. A different number cancels it.
        c->kayitTelefonController = QStringLiteral(" 5551234567 ");
        QVERIFY(c->isPhoneVerified());
        c->kayitTelefonController = QStringLiteral("5559999999");
        QVERIFY(!c->isPhoneVerified());
        // Created after verifyPhone, so the dialog opened by that first code request is not
        // counted and the single signal comes from nextRegisterStep.
        QSignalSpy dialogs(c.get(), &RoleAuthController::smsDialogRequested);
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 1);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(f.notifier->last().message,
                 QStringLiteral("Devam etmeden önce telefon numaranızı doğrulamanız gerekiyor"));
    }

    void expiredCodeKeepsTheDialogAndForm()
    {
        f.answer({{QStringLiteral("verify_phone_code"),
                   FakeService::json(Json{{"success", false}, {"message", "Kodun süresi doldu"}},
                                     400)}});
        auto c = f.controller();
        fillStepOne(*c);
        // Watches for a request to close the code dialog. None may come after a refused code,
        // because the user still needs the dialog to correct the entry.
        QSignalSpy closes(c.get(), &RoleAuthController::smsDialogCloseRequested);
        c->smsCodeController = QStringLiteral("654321");
        f.run(c->verifyPhoneCode());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Kodun süresi doldu"));
        QVERIFY(!c->isPhoneVerified());
        QCOMPARE(closes.size(), 0);
        QCOMPARE(c->smsCodeController(), QStringLiteral("654321"));
    }

    void registrationSignsInAndSetsTheIdentity()
    {
        // Only login is scripted. The code actions and the account creation get the plain success
        // reply.
        f.answer({{QStringLiteral("login"), f.record(9, "Ayşe Kaya")}});
        auto c = f.controller();
        fillStepOne(*c);
        verifyPhone(*c);
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 2);
        c->kayitUzmanlikController = QStringLiteral(" Ergen Psikolojisi ");
        c->kayitSehirController = QStringLiteral("Ankara, Çankaya");
        // The first attempt fails on the terms alone, with every other field valid, and the second
        // differs only by acceptTerms.
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Kullanım koşullarını kabul etmelisiniz"));
        c->acceptTerms = true;
        f.run(c->registerAccount());

        const auto sent = f.service->requests();
        // The creation request is the only POST without an "action" key, which is how it is told
        // apart from the code and login requests to the same endpoint.
        const auto created
            = std::find_if(sent.cbegin(), sent.cend(), [](const FakeService::Request &r) {
                  return r.method == "POST" && !json::has(r.json, "action");
              });
        QVERIFY(created != sent.cend());
        QStringList keys;
        for (auto it = created->json.begin(); it != created->json.end(); ++it)
            keys.append(QString::fromStdString(it.key()));
        // Compares order as well as names, so a field that is added, dropped or moved fails here.
        // The terms flag is not part of the body.
        QCOMPARE(
            keys,
            (QStringList{"ad_soyad", "sifre", "telefon", "email", "uzmanlik", "bio", "sehir"}));
        // The e-mail was never filled in, yet its key is sent, with an empty value.
        QCOMPARE(json::stringAt(created->json, "email"), QString());
        QCOMPARE(json::stringAt(created->json, "uzmanlik"), QStringLiteral("Ergen Psikolojisi"));
        QCOMPARE(
            json::stringAt(f.actions(f.kPath, QStringLiteral("login")).first().json, "telefon"),
            QStringLiteral("5551234567"));

        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/home")});
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Kayıt Başarılı! 🎉|Hoş geldiniz"));
        // Id 9 comes from the login reply, which shows that the session is taken from the sign-in
        // and not from the creation reply.
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "id"), 9);
        // After success the form goes back to an empty step 1 and the verification is dropped, so
        // a next registration starts afresh.
        QCOMPARE(c->registerStep(), 1);
        QVERIFY(c->kayitAdSoyadController().isEmpty());
        QVERIFY(!c->isPhoneVerified());
        // The registration remembers nothing.
        QVERIFY(!Preferences::instance().contains(QStringLiteral("danisman_saved_phone")));
    }

    void aFailedSignInAfterRegistrationReturnsToTheLogin()
    {
        // The account is created but the sign-in that follows is refused, so the user is
        // registered without a session.
        f.answer({{QStringLiteral("login"),
                   FakeService::json(
                       Json{{"success", false}, {"message", "Hesabınız onay bekliyor"}}, 403)}});
        auto c = f.controller();
        fillStepOne(*c);
        verifyPhone(*c);
        c->acceptTerms = true;
        f.run(c->registerAccount());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/login")});
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Yapılamadı"));
        QVERIFY(f.notifier->last().message.contains(QStringLiteral("Hesabınız onay bekliyor")));
        // Looks through all snackbars and not just the last, since a success notice shown before
        // the failure would be wrong as well.
        for (const auto &s : f.notifier->snackbars())
            QVERIFY(s.title != QStringLiteral("Kayıt Başarılı! 🎉"));
        QVERIFY(!c->currentUser());
        QVERIFY(!NvLogger::I().userContext());
        // The phone is carried over from the registration form to the login form.
        QCOMPARE(c->telefonController(), QStringLiteral("5551234567"));
    }

    void aRejectedRegistrationKeepsTheForm()
    {
        FakeService::Reply down;
        down.status = 503;
        down.body = "Service Unavailable";
        // Splits the replies by the presence of "action": the code requests succeed while the
        // creation, which has none, gets the 503.
        f.service->respond(f.kPath, [down](const FakeService::Request &r) {
            return json::has(r.json, "action") ? FakeService::json(Json{{"success", true}}) : down;
        });
        auto c = f.controller();
        fillStepOne(*c);
        verifyPhone(*c);
        c->nextRegisterStep();
        c->acceptTerms = true;
        f.run(c->registerAccount());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Kayıt Başarısız"));
        QVERIFY(!f.notifier->last().message.isEmpty());
        // Step, fields and verification survive, so the user can try again without asking for a
        // new code.
        QCOMPARE(c->registerStep(), 2);
        QCOMPARE(c->kayitAdSoyadController(), QStringLiteral("Ayşe Kaya"));
        QVERIFY(c->isPhoneVerified());
    }

    void resetKeepsTheRememberMeChoice_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("box unticked") << false;
        QTest::newRow("box ticked") << true;
    }
    void resetKeepsTheRememberMeChoice()
    {
        QFETCH(bool, remember);
        // Serves the sign-in that follows a successful reset. The reset actions themselves are not
        // listed and succeed.
        f.answer({{QStringLiteral("login"), f.record(1, "Elif Yıldırım", 1)}});
        auto c = f.controller();
        c->rememberMe = remember;
        c->openForgotPassword();
        // The trailing blank must not reach the service, as the body checked below shows.
        c->resetTelefonController = QStringLiteral("5321234567 ");
        f.run(c->sendResetCode());
        QCOMPARE(c->resetStep(), 2);
        QCOMPARE(c->resetCountdown(), 300);
        QCOMPARE(Countdown::text(c->resetCountdown(), false), QStringLiteral("5:00"));
        c->resetCodeController = QStringLiteral("123456");
        // Moves on to step 3 once the code has the right form. Whether the code is correct is
        // decided by the service, which receives it together with the new password.
        c->verifyResetCode();
        QCOMPARE(c->resetStep(), 3);
        // Breaks two rules at once, five characters and no match, to fix the order of the checks:
        // the length is reported first.
        c->resetSifreController = QStringLiteral("12345");
        c->resetSifreTekrarController = QStringLiteral("99999");
        f.run(c->resetPassword());
        QCOMPARE(f.notifier->last().message, QStringLiteral("Şifre en az 6 karakter olmalı"));
        // Seven characters satisfy the length rule, which leaves the mismatch with "99999" as the
        // only error.
        c->resetSifreController = QStringLiteral("yeni123");
        f.run(c->resetPassword());
        QCOMPARE(f.notifier->last().message, QStringLiteral("Şifreler eşleşmiyor"));
        c->resetSifreTekrarController = QStringLiteral("yeni123");
        f.run(c->resetPassword());

        const auto reset = f.actions(f.kPath, QStringLiteral("reset_password"));
        // One request in total means that the two refused attempts above sent nothing.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(json::stringAt(reset.first().json, "telefon"), QStringLiteral("5321234567"));
        QCOMPARE(json::stringAt(reset.first().json, "code"), QStringLiteral("123456"));
        QCOMPARE(json::stringAt(reset.first().json, "yeni_sifre"), QStringLiteral("yeni123"));
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/home")});
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Başarılı ✅|Şifreniz güncellendi ve giriş yapıldı"));
        QCOMPARE(f.notifier->last().duration, 4000ms);
        QCOMPARE(c->resetStep(), 0);
        // The sign-in after the reset must follow the box as it was set before, neither ticking
        // nor unticking it.
        QCOMPARE(c->rememberMe(), remember);
        QCOMPARE(c->sifreController(), QStringLiteral("yeni123"));
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "id"), 1);
        // With the box unticked the key is missing and value() gives an empty string, which equals
        // QString(). With it ticked the new password must be stored.
        QCOMPARE(f.store->secrets.value(QStringLiteral("danisman_saved_password")),
                 remember ? QStringLiteral("yeni123") : QString());
        QCOMPARE(Preferences::instance().contains(QStringLiteral("danisman_saved_phone")),
                 remember);
    }

    void resetWithAWrongCodeStaysOnTheLastStep()
    {
        f.answer(
            {{QStringLiteral("reset_password"),
              FakeService::json(
                  Json{{"success", false}, {"message", "Kod hatalı veya süresi dolmuş"}}, 400)}});
        auto c = f.controller();
        // Starts at the last step directly; requesting and entering a code are covered by the test
        // above.
        c->resetStep = 3;
        c->resetTelefonController = QStringLiteral("5321234567");
        c->resetCodeController = QStringLiteral("000000");
        c->resetSifreController = QStringLiteral("yeni123");
        c->resetSifreTekrarController = QStringLiteral("yeni123");
        f.run(c->resetPassword());
        // The service's own text is shown, and the user stays on step 3 with no sign-in tried, as
        // the password was not changed.
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Kod hatalı veya süresi dolmuş"));
        QCOMPARE(c->resetStep(), 3);
        QVERIFY(f.actions(f.kPath, QStringLiteral("login")).isEmpty());
    }

    void resetWhoseSignInFailsGoesBack()
    {
        // The reset succeeds as an unlisted action and only the sign-in after it is refused.
        f.answer({{QStringLiteral("login"), FakeService::json(Json{{"success", false}}, 401)}});
        auto c = f.controller();
        // Puts the reset page on top of the login page. Without it the stack would hold the login
        // alone from the start and the check for going back would prove nothing.
        f.nav->push(QStringLiteral("/danisman/forgot-password"));
        c->resetStep = 3;
        c->resetTelefonController = QStringLiteral("5321234567");
        c->resetCodeController = QStringLiteral("123456");
        c->resetSifreController = QStringLiteral("yeni123");
        c->resetSifreTekrarController = QStringLiteral("yeni123");
        f.run(c->resetPassword());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/danisman/login")});
        QCOMPARE(c->resetStep(), 0);
        // Still reported as a success because the password did change; the text only asks the user
        // to sign in with it.
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral(
                     "Başarılı ✅|Şifreniz güncellendi, yeni şifrenizle giriş yapabilirsiniz"));
        QVERIFY(!NvLogger::I().userContext());
    }

    void institutionLoginLandsOnTheRolesHome_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("target");
        // Without a role in the record the user is treated as having the role the tab was opened
        // for.
        QTest::newRow("no role: the tab's")
            << QByteArray(R"({"id":4,"ad_soyad":"Elif Yıldırım","kurum_id":1})")
            << QStringLiteral("/danisman/home");
        QTest::newRow("counselor") << QByteArray(R"({"id":4,"rol":"counselor","ad_soyad":"Elif"})")
                                   << QStringLiteral("/danisman/home");
        // A role the application does not know must not fall back to the tab's role. It leads to
        // the role selection instead.
        QTest::newRow("unknown role") << QByteArray(R"({"id":4,"rol":"mudur","ad_soyad":"Elif"})")
                                      << QStringLiteral("/role-selection");
    }
    void institutionLoginLandsOnTheRolesHome()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, target);
        const QString users = QStringLiteral("kurum/kurum/kurum_kullanici_yonetimi.php");
        // One endpoint plays two parts: the institution list fails on purpose, so the tab has to
        // take it from kurumlar.php, while the other actions return the record of the row.
        f.service->respond(users, [record](const FakeService::Request &r) {
            if (r.queryValue(QStringLiteral("action")) == u"kurum_listesi")
                return FakeService::json(Json{{"success", false}, {"message", "yok"}});
            return OrtakFixture::data(json::parse(QByteArrayView(record)));
        });
        f.service->script(QStringLiteral("kurum/kurum/kurumlar.php"),
                          OrtakFixture::data(json::parse(QByteArrayView(
                              R"([{"id":"12","kurum_adi":"Bilgi Koleji","sehir":"İstanbul"},
                                  {"id":"abc","kurum_adi":"Adsız","sehir":""}])"))));
        auto tab = makeController<KurumGirisController>(QStringLiteral("danisman"));
        tab->init();
        // init() loads the list in the background, so the entries may be read only after loading
        // has ended.
        QVERIFY(f.waitUntil([&] { return !tab->loading(); }));
        QCOMPARE(tab->kurumlar->size(), 2);
        // The string "12" is turned into the number 12, while "abc" gives 0 and the entry stays in
        // the list.
        QCOMPARE(tab->kurumlar->at(0).id, 12);
        QCOMPARE(tab->kurumlar->at(0).etiket(), QStringLiteral("Bilgi Koleji — İstanbul"));
        QCOMPARE(tab->kurumlar->at(1).id, 0);
        // With an empty city the label is the name alone, without the dash.
        QCOMPARE(tab->kurumlar->at(1).etiket(), QStringLiteral("Adsız"));

        // The checks run in order: first a missing institution, then a name that is blank after
        // trimming, and only the third attempt is sent.
        f.run(tab->login());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Lütfen bir kurum seçin"));
        tab->sec(12);
        tab->adSoyad = QStringLiteral("  ");
        tab->sifre = QStringLiteral("x");
        f.run(tab->login());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Ad soyad ve şifre boş bırakılamaz"));
        tab->adSoyad = QStringLiteral(" Elif Yıldırım ");
        tab->sifre = QStringLiteral(" nuvela123 ");
        f.run(tab->login());

        const auto logins = f.actions(users, QStringLiteral("kurum_login"));
        QCOMPARE(logins.size(), 1);
        const Json &body = logins.first().json;
        QCOMPARE(json::intAt(body, "kurum_id"), 12);
        QCOMPARE(json::stringAt(body, "ad_soyad"), QStringLiteral("Elif Yıldırım"));
        QCOMPARE(json::stringAt(body, "sifre"), QStringLiteral("nuvela123"));
        // The body carries the role of the tab, whatever role the reply then names.
        QCOMPARE(json::stringAt(body, "rol"), QStringLiteral("danisman"));
        QCOMPARE(f.nav->stackNames(), QStringList{target});
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hoş Geldiniz! 🏫|Giriş başarılı — Bilgi Koleji"));
        // Gives null when no counsellor controller is registered, which is what the unknown role
        // must lead to.
        const auto auth = Di::instance().find<DanismanAuthController>();
        if (target == u"/danisman/home") {
            QVERIFY(auth && auth->currentUser());
            QCOMPARE(auth->currentUser()->id, 4);
            QCOMPARE(json::intAt(*NvLogger::I().userContext(), "id"), 4);
            // The home route also receives the user as its arguments, and their id has to agree
            // with the session.
            QCOMPARE(f.nav->currentArguments().toMap().value(QStringLiteral("id")).toLongLong(), 4);
        } else {
            QVERIFY(!auth);
            QVERIFY(!NvLogger::I().userContext());
        }
        // The tab remembers nothing.
        QVERIFY(!Preferences::instance().contains(QStringLiteral("danisman_saved_phone")));
    }

    void logoutClearsTheUsersNotificationsMessagesAndCache()
    {
        f.answer({{QStringLiteral("login"), f.record(5, "Elif")}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("5321234567");
        c->sifreController = QStringLiteral("nuvela123");
        f.run(c->login());
        Di::instance().put(makeController<BildirimController>(), {}, true);
        // The message controller is registered under a tag made from role and id, so the same tag
        // is needed to check that logout removed it.
        const QString chats = MesajlasmaController::etiket(QStringLiteral("danisman"), 5);
        Di::instance().put(makeController<MesajlasmaController>(), chats, true);
        const QList<Json> rows{Json{{"id", 1}, {"baslik", "x"}}};
        NvCache::setList(QStringLiteral("bildirim"), QStringLiteral("danisman"), 5, rows);
        NvCache::setList(QStringLiteral("sohbet"), QStringLiteral("danisman"), 5, rows);
        // Id 55 begins with the digit 5, so clearing the cache of user 5 by a loose prefix match
        // would delete this list as well.
        NvCache::setList(QStringLiteral("bildirim"), QStringLiteral("danisman"), 55, rows);
        // The centre is of this user only when it was started for it.
        Di::instance().find<BildirimController>()->init(5, QStringLiteral("danisman"));
        // Created after login and just before logout, so it records only what the sign-out emits.
        QSignalSpy out(c.get(), &RoleAuthController::signedOut);

        f.run(c->logout());
        QVERIFY(!Di::instance().isRegistered<BildirimController>());
        QVERIFY(!Di::instance().isRegistered<MesajlasmaController>(chats));
        QVERIFY(
            NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("danisman"), 5).isEmpty());
        QVERIFY(
            NvCache::getList(QStringLiteral("sohbet"), QStringLiteral("danisman"), 5).isEmpty());
        // The other user's list must survive with its single row.
        QCOMPARE(
            NvCache::getList(QStringLiteral("bildirim"), QStringLiteral("danisman"), 55).size(), 1);
        QCOMPARE(out.size(), 1);
        // The signal has to carry the id of the user who left, so listeners can still tell whose
        // data to release.
        QCOMPARE(out.first().first().toLongLong(), 5);
        // The sign-in controller itself stays registered, unlike the user-bound controllers
        // removed above.
        QVERIFY(Di::instance().isRegistered<DanismanAuthController>());
    }

    // With no session, logout still leads to the role selection but has no user to report to the
    // service.
    void logoutWithNobodySignedInSendsNothing()
    {
        auto c = f.controller();
        f.run(c->logout());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        // Gives a request sent in the background time to arrive; without the pause the list could
        // be empty merely because it was read too early.
        QTest::qWait(20);
        QVERIFY(f.actions(f.kPath, QStringLiteral("logout")).isEmpty());
    }
};

NUVELA_REGISTER_TEST(DanismanAuthFlowsTest);
#include "danisman_auth_flows_test.moc"
