/*
 * Drives AdminAuthController through sign-in, registration, referral codes and sign-out against a
 * fake service, and checks what was sent, logged, shown and left in the session. A test scripts
 * replies by service file and action, fills the controller's form fields, lets f.run carry the
 * coroutine to its end, then reads the recorded requests, the last snackbar and the navigation
 * stack. The fixture f is started and ended around every test.
 */
#include "admin_fixture.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/admin/controllers/admin_kayit_kurallari.h"
#include "services/api_services/admin_api_service.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// The administrator's session as the service and the log see it.
class AdminAuthTest : public QObject
{
    Q_OBJECT
    AdminFixture f;

    // A form that passes the local checks: a six-character code and a seven-character password
    // repeated exactly. Tests that must reach the service, or need filled fields to see them
    // emptied, start from here.
    void fillRegistration(AdminAuthController &c)
    {
        c.referralCodeController = QStringLiteral("NVA7K2");
        c.registerNameController = QStringLiteral("Cem Yalın");
        c.registerEmailController = QStringLiteral("cem@nuvela.com.tr");
        c.registerPasswordController = QStringLiteral("gizli12");
        c.registerPasswordConfirmController = QStringLiteral("gizli12");
    }

private Q_SLOTS:
    void init() { f.startTest(); }
    void cleanup() { f.endTest(); }

    // The rows hold JSON text rather than values, so the type is part of the case. Text counts
    // only when it is a whole number: "12" gives 12 but "1.5" gives 0, while the bare number 3.9
    // is cut to 3.
    void recordsAndCountersReadLeniently_data()
    {
        QTest::addColumn<QByteArray>("text"); // JSON text
        QTest::addColumn<qint64>("expected");
        QTest::newRow("integer") << QByteArray("12") << qint64(12);
        QTest::newRow("numeric text") << QByteArray(R"("12")") << qint64(12);
        QTest::newRow("real truncated") << QByteArray("3.9") << qint64(3);
        QTest::newRow("real text") << QByteArray(R"("1.5")") << qint64(0);
        QTest::newRow("null") << QByteArray("null") << qint64(0);
        QTest::newRow("boolean") << QByteArray("true") << qint64(0);
        QTest::newRow("word") << QByteArray(R"("abc")") << qint64(0);
    }
    void recordsAndCountersReadLeniently()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, expected);
        const Json value = json::parse(QByteArrayView(text));
        // The administrator's id and the dashboard's counters share one reading.
        QCOMPARE(AdminDashboardController::sayac(value), expected);
        // The record names no role, so the check on rol shows that fromJson fills in "admin"
        // itself.
        const AdminModel admin = AdminModel::fromJson(Json{{"id", value}, {"ad_soyad", "A"}});
        QCOMPARE(admin.id, expected);
        QCOMPARE(admin.rol, QStringLiteral("admin"));
        // The id has to be the first key written; {"id": is exactly six characters, hence left(6).
        QCOMPARE(QString::fromStdString(admin.toJson().dump()).left(6), QStringLiteral("{\"id\":"));
    }

    void loginTrimsMasksTheAddressAndSetsTheIdentity()
    {
        f.answer(f.kAdmin, {{QStringLiteral("login"), f.admin(7)}});
        auto c = f.auth();
        // Both fields carry outer spaces, so the request compared below matches only if login()
        // trims them.
        c->emailController = QStringLiteral("  deniz.aksoy@nuvela.com.tr ");
        c->passwordController = QStringLiteral(" nuvela123 ");
        c->rememberMe = true;
        f.run(c->login());
        const auto logins = f.actions(f.kAdmin, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        QCOMPARE(json::stringAt(logins.first().json, "email"),
                 QStringLiteral("deniz.aksoy@nuvela.com.tr"));
        QCOMPARE(json::stringAt(logins.first().json, "sifre"), QStringLiteral("nuvela123"));
        QCOMPARE(c->currentAdmin()->id, 7);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/admin/home")});
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hoş Geldiniz! 👋|Merhaba Deniz Aksoy"));
        const auto attempt = f.logged(QStringLiteral("Admin giriş denemesi"));
        QCOMPARE(attempt.size(), 1);
        // The whole log is searched, not just the attempt entry. Looking for the part before the @
        // lets a masked form that keeps the domain pass.
        QVERIFY(!f.allLogText().contains(QStringLiteral("deniz.aksoy")));
        QVERIFY(!f.allLogText().contains(QStringLiteral("nuvela123")));
        QCOMPARE(Preferences::instance().value(QStringLiteral("admin_saved_email")).toString(),
                 QStringLiteral("deniz.aksoy@nuvela.com.tr"));

        // A call made after sign-in shows that the headers come from the session: nothing here
        // hands it the id 7.
        f.run(AdminApiService::adminDashboardStats());
        QCOMPARE(f.service->last().header("X-NV-User-Id"), QByteArray("7"));
        QCOMPARE(f.service->last().header("X-NV-User-Rol"), QByteArray("admin"));
    }

    // Fills the state first (tab 3, one code, a typed form), since on the starting values alone
    // the checks for tab 0 and empty fields would prove nothing about logout().
    void logoutEmptiesTheSessionAndItsForms()
    {
        f.answer(f.kDavet, {{QString(), f.data(Json::array({Json{{"kod", "NVA7K2"}}}))}});
        auto c = f.signIn(3);
        c->changeTab(3);
        f.run(c->fetchReferralCodes());
        QCOMPARE(c->referralCodes().size(), 1);
        fillRegistration(*c);
        // The local pointer keeps the dashboard controller alive across logout, so the later check
        // is about its registration being removed, not about the object being destroyed.
        auto dashboard = AdminDashboardController::bul();
        QVERIFY(Di::instance().isRegistered<AdminDashboardController>());

        f.run(c->logout());
        QVERIFY(!c->currentAdmin());
        QCOMPARE(c->selectedTab(), 0);
        QVERIFY(c->referralCodes().isEmpty());
        QVERIFY(c->emailController().isEmpty());
        QVERIFY(c->passwordController().isEmpty());
        QVERIFY(c->referralCodeController().isEmpty());
        QVERIFY(c->registerPasswordConfirmController().isEmpty());
        QVERIFY(!Di::instance().isRegistered<AdminDashboardController>());
        QVERIFY(!NvLogger::I().userContext());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        // The logout request is waited for, as it may be recorded only after logout() itself has
        // finished; the local state checked above is already empty by then.
        QVERIFY(
            f.waitUntil([&] { return f.actions(f.kAdmin, QStringLiteral("logout")).size() == 1; }));
        f.run(AdminApiService::adminDashboardStats());
        QVERIFY(!f.service->last().hasHeader("X-NV-User-Id"));
    }

    void refusedOrEmptyLoginSignsNobodyIn_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringLiteral("  ")
                               << QStringLiteral("Hata|E-posta ve şifre boş bırakılamaz");
        QTest::newRow("wrong password")
            << QStringLiteral("admin@nuvela.com.tr")
            << QStringLiteral("Giriş Başarısız|E-posta veya şifre hatalı");
    }
    // The 401 reply is scripted for both rows, yet the blank row expects the text of the local
    // check, so its message cannot have come from the service.
    void refusedOrEmptyLoginSignsNobodyIn()
    {
        QFETCH(QString, email);
        QFETCH(QString, expected);
        f.answer(f.kAdmin,
                 {{QStringLiteral("login"),
                   FakeService::json(
                       Json{{"success", false}, {"message", "E-posta veya şifre hatalı"}}, 401)}});
        auto c = f.auth();
        c->emailController = email;
        c->passwordController = QStringLiteral("yanlis");
        f.run(c->login());
        QVERIFY(!c->currentAdmin());
        QCOMPARE(f.lastSnackbarText(), expected);
        // The address stays exactly as typed; for the blank row that means both spaces are still
        // there.
        QCOMPARE(c->emailController(), email);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/admin/login")});
        QVERIFY(!NvLogger::I().userContext());
    }

    // The first row breaks two rules: an empty code is also shorter than six. The text it expects
    // shows that emptiness is tested before length.
    void registrationChecksComeFirst_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty field") << ""
                                     << "a@b.co"
                                     << "123456"
                                     << "123456"
                                     << "Tüm alanları doldurun";
        QTest::newRow("short code") << "ABC12"
                                    << "a@b.co"
                                    << "123456"
                                    << "123456"
                                    << "Davet kodu 6 haneli olmalıdır";
        QTest::newRow("short password") << "ABC123"
                                        << "a@b.co"
                                        << "12345"
                                        << "12345"
                                        << "Şifre en az 6 karakter olmalıdır";
        // An empty repeat is reported as a mismatch, not as an empty field, so the check for
        // blanks leaves the repeat out.
        QTest::newRow("empty repeat") << "ABC123"
                                      << "a@b.co"
                                      << "123456"
                                      << ""
                                      << "Şifreler eşleşmiyor";
        QTest::newRow("one-letter domain") << "ABC123"
                                           << "a@b.c"
                                           << "123456"
                                           << "123456"
                                           << "Geçerli bir e-posta adresi girin";
    }
    void registrationChecksComeFirst()
    {
        QFETCH(QString, code);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        auto c = f.auth();
        c->referralCodeController = code;
        c->registerNameController = QStringLiteral("Cem Yalın");
        c->registerEmailController = email;
        c->registerPasswordController = password;
        c->registerPasswordConfirmController = confirm;
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|") + message);
        // Not even the code's validate request may go out when a local check fails.
        QVERIFY(f.service->requests().isEmpty());
    }

    void emailForms_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted local, several labels") << "deniz.aksoy@mail.nuvela.com.tr" << true;
        // An IPv4 address in brackets counts as a domain, although its last part is a number and
        // not a label of letters.
        QTest::newRow("bracketed quad") << "root@[192.168.1.10]" << true;
        QTest::newRow("one-letter last label") << "a@nuvela.c" << false;
        QTest::newRow("two dots") << "a..b@nuvela.com" << false;
        QTest::newRow("no at") << "nuvela.com" << false;
    }
    void emailForms()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(AdminKayitKurallari::gecerliEposta(email), valid);
    }

    // Registration takes two requests, validate and then register. Here the first is refused with
    // 404, so the second must not appear.
    void aRefusedCodeNeverSendsTheRegistration()
    {
        f.answer(f.kDavet,
                 {{QStringLiteral("validate"),
                   FakeService::json(Json{{"success", false},
                                          {"message", "Davet kodu geçersiz veya kullanılmış"}},
                                     404)}});
        auto c = f.auth();
        fillRegistration(*c);
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Geçersiz Kod|Davet kodu geçersiz veya kullanılmış"));
        QVERIFY(f.actions(f.kDavet, QStringLiteral("register")).isEmpty());
        // The form keeps the code for another try, and the running flag has to drop on this early
        // way out too.
        QCOMPARE(c->referralCodeController(), QStringLiteral("NVA7K2"));
        QVERIFY(!c->isRegistering());
    }

    // Both requests succeed here, and the register reply itself holds the administrator, whose id
    // 9 becomes the session's.
    void registrationSignsInAndEmptiesItsForm()
    {
        f.answer(f.kDavet,
                 {{QStringLiteral("validate"), f.data(Json{{"kod", "NVA7K2"}})},
                  {QStringLiteral("register"), f.admin(9, "Cem Yalın")}});
        auto c = f.auth();
        fillRegistration(*c);
        f.run(c->registerAccount());
        const auto created = f.actions(f.kDavet, QStringLiteral("register"));
        QCOMPARE(created.size(), 1);
        // The action is taken out so that the exact text covers the form's own fields. The
        // repeated password is not among them, and the keys stand in the order they were written,
        // not sorted.
        Json body = created.first().json;
        body.erase("action");
        QCOMPARE(
            QString::fromStdString(body.dump()),
            QStringLiteral(
                R"({"kod":"NVA7K2","ad_soyad":"Cem Yalın","email":"cem@nuvela.com.tr","sifre":"gizli12"})"));
        QCOMPARE(c->currentAdmin()->id, 9);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/admin/home")});
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Kayıt Başarılı! 🎉|Hoş geldiniz"));
        for (const Rx<QString> *field : {&c->referralCodeController,
                                         &c->registerNameController,
                                         &c->registerEmailController,
                                         &c->registerPasswordController,
                                         &c->registerPasswordConfirmController})
            QVERIFY(field->get().isEmpty());
        // The new administrator's requests carry the identity.
        QVERIFY(NvLogger::I().userContext());
        f.run(AdminApiService::adminDashboardStats());
        QCOMPARE(f.service->last().header("X-NV-User-Id"), QByteArray("9"));
    }

    // True, 1 and the text "1" mean used. The row called missing puts null under the key; the key
    // itself is present in every case.
    void usedCodesReadLeniently_data()
    {
        QTest::addColumn<QByteArray>("kullanildi"); // JSON text
        QTest::addColumn<bool>("used");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("text 1") << QByteArray(R"("1")") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("missing") << QByteArray("null") << false;
    }
    void usedCodesReadLeniently()
    {
        QFETCH(QByteArray, kullanildi);
        QFETCH(bool, used);
        const Json row{{"kod", "X"}, {"kullanildi", json::parse(QByteArrayView(kullanildi))}};
        QCOMPARE(AdminAuthController::kodKullanildi(row), used);
    }

    // Generating takes two requests, generate and then the list, and the signal may come only once
    // the new code is in the list. The first call shows that nothing is sent without a signed-in
    // administrator.
    void aGeneratedCodeIsListedBeforeItsDialog()
    {
        auto c = f.auth();
        f.run(c->generateReferralCode());
        QVERIFY(f.service->requests().isEmpty()); // nobody signed in
        c = f.signIn(1);
        f.answer(f.kDavet,
                 {{QStringLiteral("generate"), f.data(Json{{"kod", "Q7W2ER"}})},
                  {QString(), f.data(Json::array({Json{{"kod", "Q7W2ER"}, {"kullanildi", 0}}}))}});
        QSignalSpy shown(c.get(), &AdminAuthController::referralCodeGenerated);
        QString listedWhenShown;
        // The slot runs inside the emit, as both objects live in one thread, so it records the
        // list as it is at that moment. Reading the list after f.run would not tell whether it was
        // loaded before or after the signal.
        connect(c.get(), &AdminAuthController::referralCodeGenerated, this, [&] {
            listedWhenShown = json::stringAt(c->referralCodes().value(0), "kod");
        });
        f.run(c->generateReferralCode());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toString(), QStringLiteral("Q7W2ER"));
        QCOMPARE(listedWhenShown, QStringLiteral("Q7W2ER"));
        QCOMPARE(
            json::intAt(f.actions(f.kDavet, QStringLiteral("generate")).first().json, "admin_id"),
            1);
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc include below is needed to bring in its
// meta-object code.
NUVELA_REGISTER_TEST(AdminAuthTest);
#include "admin_auth_test.moc"
