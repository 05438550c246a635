#include "ogretmen_fixture.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "sayfalar/dudi/dudi_controller.h"
#include "services/api_services/ogretmen_api_service.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// The teacher's sign-in and registration as the service sees them.
class OgretmenAuthTest : public QObject
{
    Q_OBJECT
    OgretmenFixture f;

    void fillRegistration(OgretmenAuthController &c)
    {
        c.kayitAdSoyadController = QStringLiteral(" Deniz Ak ");
        c.kayitTelefonController = QStringLiteral("5369998877");
        c.kayitSifreController = QStringLiteral(" 123456 ");
        c.kayitOkulAdiController = QStringLiteral("Bilgi Koleji");
        c.kayitBransController = QStringLiteral("Fizik");
        c.kayitSehirController = QStringLiteral("İstanbul, Kadıköy");
    }

    QList<FakeService::Request> registrations() const
    {
        QList<FakeService::Request> created;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(f.kPath) && r.method == "POST" && !json::has(r.json, "action"))
                created.append(r);
        return created;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpTeacher();
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownTeacher();
    }

    void loginBodyAndTheIdentityOfLaterRequests_data()
    {
        QTest::addColumn<int>("kurumId");
        QTest::addColumn<QByteArray>("kurumHeader");
        QTest::newRow("member") << 1 << QByteArray("1");
        QTest::newRow("no institution") << 0 << QByteArray();
    }
    void loginBodyAndTheIdentityOfLaterRequests()
    {
        QFETCH(int, kurumId);
        QFETCH(QByteArray, kurumHeader);
        f.answer({{QStringLiteral("login"), f.record("12", "Mehmet Öztürk", kurumId)}});
        auto c = f.controller();
        c->telefonController = QStringLiteral(" 5361112200 ");
        c->sifreController = QStringLiteral("nuvela123 ");
        f.run(c->login());
        const auto logins = f.actions(f.kPath, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(json::stringAt(logins.first().json, "telefon"), QStringLiteral("5361112200"));
        QCOMPARE(json::stringAt(logins.first().json, "sifre"), QStringLiteral("nuvela123"));
        QCOMPARE(c->currentUser()->id, 12);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogretmen/home")});
        QCOMPARE(f.notifier->last().title, QStringLiteral("Hoş Geldiniz! 👋"));
        const auto attempt = f.logged(QStringLiteral("Öğretmen giriş denemesi"));
        QCOMPARE(json::stringAt(*attempt.first().context, "telefon_son4"), QStringLiteral("2200"));
        QVERIFY(!f.allLogText().contains(QStringLiteral("536111")));
        QVERIFY(!f.allLogText().contains(QStringLiteral("nuvela123")));

        f.run(OgretmenApiService::ogretmenKurumSinavlari(12));
        const FakeService::Request next = f.service->last();
        QCOMPARE(next.header("X-NV-User-Id"), QByteArray("12"));
        QCOMPARE(next.header("X-NV-User-Rol"), QByteArray("ogretmen"));
        QCOMPARE(next.header("X-NV-User-Kurum"), kurumHeader);

        c->changeTabDesktop(OgretmenAuthController::kMesajlarTab);
        f.run(c->logout());
        QVERIFY(
            f.waitUntil([&] { return !f.actions(f.kPath, QStringLiteral("logout")).isEmpty(); }));
        QCOMPARE(json::intAt(f.actions(f.kPath, QStringLiteral("logout")).first().json, "id"), 12);
        QVERIFY(!c->currentUser());
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        f.run(OgretmenApiService::ogretmenKurumSinavlari(12));
        QVERIFY(!f.service->last().hasHeader("X-NV-User-Id"));
    }

    void refusedOrUnreadableLoginsSignNobodyIn_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong password")
            << QByteArray(R"({"success":false,"message":"Telefon veya şifre hatalı"})") << 401;
        QTest::newRow("no data") << QByteArray(R"({"success":true})") << 200;
        QTest::newRow("data not an object") << QByteArray(R"({"success":true,"data":"x"})") << 200;
        QTest::newRow("service down") << QByteArray("<html>502</html>") << 502;
    }
    void refusedOrUnreadableLoginsSignNobodyIn()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        FakeService::Reply r;
        r.status = status;
        r.body = reply;
        r.headers = {{"Content-Type", "application/json"}};
        f.answer({{QStringLiteral("login"), r}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("5361112200");
        c->sifreController = QStringLiteral("nuvela123");
        f.run(c->login());
        QVERIFY(!c->currentUser());
        QVERIFY(!NvLogger::I().userContext());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Başarısız"));
        QVERIFY(!f.notifier->last().message.isEmpty());
        QCOMPARE(c->telefonController(), QStringLiteral("5361112200"));
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogretmen/login")});
    }

    void blankFieldsSendNothing()
    {
        auto c = f.controller();
        c->telefonController = QStringLiteral("   ");
        c->sifreController = QStringLiteral("x");
        f.run(c->login());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Telefon ve şifre boş bırakılamaz"));
        QVERIFY(f.service->requests().isEmpty());
    }

    void rememberMeKeepsThePasswordOnlyInTheCredentialStore_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void rememberMeKeepsThePasswordOnlyInTheCredentialStore()
    {
        QFETCH(bool, remember);
        f.store->secrets.insert(QStringLiteral("ogretmen_saved_password"), QStringLiteral("eski"));
        f.answer({{QStringLiteral("login"), f.record(5, "Selin Aydın")}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("5363334400");
        c->sifreController = QStringLiteral("nuvela123");
        c->rememberMe = remember;
        f.run(c->login());
        Preferences &p = Preferences::instance();
        QCOMPARE(p.value(QStringLiteral("ogretmen_remember_me")).toBool(), remember);
        QCOMPARE(p.value(QStringLiteral("ogretmen_auto_login")).toBool(), remember);
        QCOMPARE(p.value(QStringLiteral("ogretmen_saved_phone")).toString(),
                 remember ? QStringLiteral("5363334400") : QString());
        QCOMPARE(f.store->secrets.value(QStringLiteral("ogretmen_saved_password")),
                 remember ? QStringLiteral("nuvela123") : QString());
        p.sync();
        QFile file(p.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("nuvela123"));
    }

    void registrationStepOne_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("step");
        QTest::newRow("five characters") << "12345" << 1;
        QTest::newRow("six after trimming") << " 123456 " << 2;
    }
    void registrationStepOne()
    {
        QFETCH(QString, password);
        QFETCH(int, step);
        auto c = f.controller();
        fillRegistration(*c);
        c->kayitSifreController = password;
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), step);
        if (step == 1)
            QCOMPARE(f.notifier->last().message,
                     QStringLiteral("Ad soyad, telefon ve şifre (min. 6 karakter) gerekli"));
        // No phone verification: nothing went to the service.
        QVERIFY(f.service->requests().isEmpty());
        c->prevRegisterStep();
        QCOMPARE(c->registerStep(), 1);
        QCOMPARE(c->kayitAdSoyadController(), QStringLiteral(" Deniz Ak "));
    }

    void registrationSendsTheBodyThenSignsIn()
    {
        f.answer({{QStringLiteral("login"), f.record(40, "Deniz Ak", 0)}});
        auto c = f.controller();
        fillRegistration(*c);
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 2);
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Kullanım koşullarını kabul etmelisiniz"));
        QVERIFY(registrations().isEmpty());

        c->acceptTerms = true;
        f.run(c->registerAccount());
        const auto created = registrations();
        QCOMPARE(created.size(), 1);
        QCOMPARE(QString::fromStdString(created.first().json.dump()),
                 QStringLiteral(R"({"ad_soyad":"Deniz Ak","sifre":"123456","telefon":"5369998877",)"
                                R"("email":"","okul_adi":"Bilgi Koleji","brans":"Fizik",)"
                                R"("sehir":"İstanbul, Kadıköy"})"));
        const auto logins = f.actions(f.kPath, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(json::stringAt(logins.first().json, "telefon"), QStringLiteral("5369998877"));
        QCOMPARE(c->currentUser()->id, 40);
        QVERIFY(NvLogger::I().userContext());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogretmen/home")});
        QCOMPARE(c->registerStep(), 1);
        QVERIFY(c->kayitOkulAdiController().isEmpty());
        QVERIFY(!c->acceptTerms());
    }

    void aRegistrationWhoseSignInFailsEndsOnTheLogin()
    {
        f.answer({{QStringLiteral("login"),
                   FakeService::json(Json{{"success", false}, {"message", "Hesap onay bekliyor"}},
                                     403)}});
        auto c = f.controller();
        fillRegistration(*c);
        c->nextRegisterStep();
        c->acceptTerms = true;
        f.run(c->registerAccount());
        QVERIFY(!c->currentUser());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/ogretmen/login")});
        QVERIFY(f.notifier->last().message.contains(QStringLiteral("Hesap onay bekliyor")));
        QCOMPARE(c->telefonController(), QStringLiteral("5369998877"));
    }

    void aRefusedRegistrationKeepsStepTwo()
    {
        f.answer(
            {{QString(),
              FakeService::json(Json{{"success", false}, {"message", "Telefon kayıtlı"}}, 409)}});
        auto c = f.controller();
        fillRegistration(*c);
        c->nextRegisterStep();
        c->acceptTerms = true;
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Kayıt Başarısız|Telefon kayıtlı"));
        QCOMPARE(c->registerStep(), 2);
        QCOMPARE(c->kayitBransController(), QStringLiteral("Fizik"));
        QVERIFY(f.actions(f.kPath, QStringLiteral("login")).isEmpty());
    }

    void pageIndexRules()
    {
        auto c = f.controller();
        c->changeTab(10);
        c->changeTab(-1);
        QCOMPARE(c->currentIndex(), 0);
        c->changeTab(9);
        QCOMPARE(c->currentIndex(), 9);
        c->changeTabDesktop(80);
        QCOMPARE(c->currentIndex(), 80);
        c->changeTabDesktop(101);
        QCOMPARE(c->currentIndex(), 101);
        c->changeTabDesktop(103);
        c->changeTabDesktop(-1);
        QCOMPARE(c->currentIndex(), 101);
        const int before = c->akademiSayaci();
        c->akademiAc(QStringLiteral("video"), true);
        c->akademiAc();
        QCOMPARE(c->akademiSayaci(), before + 2);
        QCOMPARE(c->currentIndex(), OgretmenAuthController::kAkademiTab);
        QVERIFY(!c->akademiTip);
        QVERIFY(!c->akademiAutoOpen);
    }

    void signingOutForgetsTheGuidancePortalSession()
    {
        f.signIn();
        auto dudi = Di::instance().findOrPut<DudiController>(
            [] { return makeController<DudiController>(); });
        dudi->tcKimlik = QStringLiteral("12345678901");
        dudi->sifre = QStringLiteral("portal-sifre");
        dudi->isLoggedIn = true;
        dudi->hasData = true;
        f.run(f.controller()->logout());
        QVERIFY(dudi->tcKimlik().isEmpty());
        QVERIFY(dudi->sifre().isEmpty());
        QVERIFY(!dudi->isLoggedIn());
        QVERIFY(!dudi->hasData());
        QVERIFY(!Di::instance().isRegistered<DudiController>());
        auto next = Di::instance().findOrPut<DudiController>(
            [] { return makeController<DudiController>(); });
        QVERIFY(next != dudi);
        QVERIFY(next->tcKimlik().isEmpty());
    }
};

NUVELA_REGISTER_TEST(OgretmenAuthTest);
#include "ogretmen_auth_test.moc"
