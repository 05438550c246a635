/*
 * Drives the parent's controller against a fake service and checks both ends of each action: the
 * request that left, and the user, form fields, route and message it left behind. A test sets the
 * service's answers first, fills the form fields, hands the action to f.run and then reads the
 * recorded requests. Failure cases matter as much as successes here: the typed form must survive,
 * and refused input must send nothing. The fixture is one member shared by the tests, so init and
 * cleanup set it up and take it down around each run.
 */
#include "support/test_main.h"
#include "veli_fixture.h"

#include "core/navigation/ui_animations.h"
#include "services/api_services/veli_api_service.h"

#include <QApplication>
#include <QTest>

// The parent's sign-in, registration and profile save as the service sees them.
class VeliAuthTest : public QObject
{
    Q_OBJECT
    VeliFixture f;

    // Login and logout go to the same path with an "action" in the body, while creating and saving
    // an account carry none. The missing key is therefore what picks those requests out; the
    // method then tells a create (POST) from a save (PUT). The matches are copied, so the list
    // stays as it was when later requests arrive.
    QList<FakeService::Request> withoutAction(const QByteArray &method) const
    {
        QList<FakeService::Request> out;
        for (const auto &r : f.service->requests())
            if (r.path.endsWith(f.kPath) && r.method == method && !json::has(r.json, "action"))
                out.append(r);
        return out;
    }

    // Hands the controller a record directly, so the test needs no login answer. The record has
    // the fixture's default child, 7.
    std::shared_ptr<VeliAuthController> signedIn(qint64 id = 5)
    {
        auto c = f.controller();
        c->signInWithRecord(VeliFixture::parent(id));
        return c;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows share
    // no service or controller state through the fixture.
    void init()
    {
        f.setUpParent();
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        // deleteLater only posts an event, and no event loop is sure to run between two tests.
        // Sending the DeferredDelete events by hand destroys the widgets now, while the fixture
        // they may still use is standing.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownParent();
    }

    void loginBodyAndTheHeadersAfterIt()
    {
        // The answer carries id 12 and the default child 7; both numbers are expected on the
        // controller below.
        f.answer({{QStringLiteral("login"), f.data(VeliFixture::parent(12))}});
        auto c = f.controller();
        // Both values have outer blanks, and the phone has inner ones too, so the test can tell
        // trimming from stripping: " 0542 333 44 55 " must leave as "0542 333 44 55".
        c->telefonController = QStringLiteral(" 0542 333 44 55 ");
        c->sifreController = QStringLiteral(" nuvela123 ");
        f.run(c->login());
        const auto logins = f.actions(f.kPath, QStringLiteral("login"));
        QCOMPARE(logins.size(), 1);
        // Only the outer blanks go; nothing is added.
        QCOMPARE(json::stringAt(logins.first().json, "telefon"), QStringLiteral("0542 333 44 55"));
        QCOMPARE(json::stringAt(logins.first().json, "sifre"), QStringLiteral("nuvela123"));
        QCOMPARE(c->currentUser()->id, 12);
        QCOMPARE(c->linkedChild().value_or(0), 7);
        // The whole stack is compared, so the home must have replaced the login page; going back
        // cannot lead to the form again.
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/veli/home")});
        QVERIFY(!f.allLogText().contains(QStringLiteral("nuvela123")));

        // The call is made only for the headers of its request. The id and the role must be there,
        // while the institution header must not, although the record has a kurum_id of 1.
        f.run(VeliApiService::getVeli(12));
        const FakeService::Request next = f.service->last();
        QCOMPARE(next.header("X-NV-User-Id"), QByteArray("12"));
        QCOMPARE(next.header("X-NV-User-Rol"), QByteArray("veli"));
        QVERIFY(!next.hasHeader("X-NV-User-Kurum"));

        // Remember-me off: the password field is emptied, the phone stays.
        f.run(c->logout());
        QVERIFY(!c->currentUser());
        QCOMPARE(c->currentIndex(), 0);
        QVERIFY(c->sifreController().isEmpty());
        // The outer blanks are still in the field: login trims the value it sends, not the text
        // the user typed.
        QCOMPARE(c->telefonController(), QStringLiteral(" 0542 333 44 55 "));
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/role-selection")});
        // The logout request leaves with the identity it was started with.
        QVERIFY(
            f.waitUntil([&] { return f.actions(f.kPath, QStringLiteral("logout")).size() == 1; }));
        // The same call as before the logout now has to go out without an id, which shows that the
        // identity was dropped and not just the user object.
        f.run(VeliApiService::getVeli(12));
        QVERIFY(!f.service->last().hasHeader("X-NV-User-Id"));
    }

    // Only the first row fails by its status. The other three arrive with 200, so the controller
    // has to look into the body: no data, no valid JSON, and data without an id must each count as
    // a failed login.
    void badLoginsKeepTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("wrong password")
            << 401 << QByteArray(R"({"success":false,"message":"Telefon veya şifre hatalı"})");
        QTest::newRow("no data") << 200 << QByteArray(R"({"success":true})");
        QTest::newRow("malformed") << 200 << QByteArray("{oops");
        QTest::newRow("record without an id")
            << 200 << QByteArray(R"({"success":true,"data":{"ad_soyad":"X"}})");
    }
    void badLoginsKeepTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        // The reply is put together by hand because the malformed row is not valid JSON and could
        // not be built from a Json value.
        FakeService::Reply r;
        r.status = status;
        r.body = reply;
        r.headers = {{"Content-Type", "application/json"}};
        f.answer({{QStringLiteral("login"), r}});
        auto c = f.controller();
        c->telefonController = QStringLiteral("5423334455");
        c->sifreController = QStringLiteral("yanlis");
        f.run(c->login());
        QVERIFY(!c->currentUser());
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Başarısız"));
        // The text differs from row to row, and only the first row brings one from the service, so
        // the test just asks that something is said.
        QVERIFY(!f.notifier->last().message.isEmpty());
        QCOMPARE(c->sifreController(), QStringLiteral("yanlis"));
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/veli/login")});
    }

    // Walks the form through its refusals before the success: a short password holds it at step 1,
    // and unaccepted terms stop it at step 2. Only then may the account be created, with a login
    // right after it.
    void registrationSendsTheFormThenSignsIn()
    {
        f.answer({{QStringLiteral("login"), f.data(VeliFixture::parent(40))}});
        auto c = f.controller();
        c->kayitAdSoyadController = QStringLiteral(" Deniz Ak ");
        c->kayitTelefonController = QStringLiteral("5429998877");
        // Five characters, one below the minimum of six. The same form with "123456" passes a few
        // lines on, so the length alone makes the difference.
        c->kayitSifreController = QStringLiteral("12345");
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 1);
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Ad soyad, telefon ve şifre (min. 6 karakter) gerekli"));
        c->kayitSifreController = QStringLiteral("123456");
        c->nextRegisterStep();
        QCOMPARE(c->registerStep(), 2); // no SMS step for a parent
        c->regCocukAdiController = QStringLiteral("Ada Ak");
        c->regSehirController = QStringLiteral("İzmir, Karşıyaka");
        f.run(c->registerAccount());
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Hata|Kullanım koşullarını kabul etmelisiniz"));
        // The terms are checked before anything is sent: the refusal must not leave an account
        // behind on the service.
        QVERIFY(withoutAction("POST").isEmpty());

        c->acceptTerms = true;
        f.run(c->registerAccount());
        const auto created = withoutAction("POST");
        QCOMPARE(created.size(), 1);
        const Json body = created.first().json;
        // The comparison covers the order of the keys as well as their names. The email and the
        // child's school were never filled in, yet their keys are expected, so empty fields are
        // sent and not left out.
        QStringList keys;
        for (const auto &item : body.items())
            keys.append(QString::fromStdString(item.key()));
        QCOMPARE(
            keys,
            QStringList(
                {"ad_soyad", "sifre", "telefon", "email", "cocuk_adi", "cocuk_okulu", "sehir"}));
        QCOMPARE(json::stringAt(created.first().json, "ad_soyad"), QStringLiteral("Deniz Ak"));
        QCOMPARE(json::stringAt(created.first().json, "sehir"), QStringLiteral("İzmir, Karşıyaka"));
        // The new account signs in: the home opens with someone in it.
        QCOMPARE(f.actions(f.kPath, QStringLiteral("login")).size(), 1);
        QCOMPARE(c->currentUser()->id, 40);
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/veli/home")});
        // The form is back at its first step, so a later registration does not open in the middle.
        QCOMPARE(c->registerStep(), 1);
        f.run(VeliApiService::getVeli(40));
        QCOMPARE(f.service->last().header("X-NV-User-Id"), QByteArray("40"));
    }

    // The create succeeds but the login after it is refused with 401. The account exists by then,
    // so the user ends at the login page with the phone carried over, not back in the registration
    // form.
    void registrationWhoseSignInFailsGoesToTheLogin()
    {
        f.answer({{QStringLiteral("login"),
                   FakeService::json(Json{{"success", false}, {"message", "Hesap onay bekliyor"}},
                                     401)}});
        auto c = f.controller();
        c->kayitAdSoyadController = QStringLiteral("Deniz Ak");
        c->kayitTelefonController = QStringLiteral("5429998877");
        c->kayitSifreController = QStringLiteral("123456");
        c->acceptTerms = true;
        // Set directly to skip the step checks, which the test above covers.
        c->registerStep = 2;
        f.run(c->registerAccount());
        QVERIFY(!c->currentUser());
        QCOMPARE(f.nav->stackNames(), QStringList{QStringLiteral("/veli/login")});
        QCOMPARE(f.notifier->last().title, QStringLiteral("Giriş Yapılamadı"));
        QCOMPARE(c->telefonController(), QStringLiteral("5429998877"));
    }

    // A password of blanks trims to nothing and counts as none given. An invalid QDate stands for
    // no date chosen, and its text is expected to be empty.
    void profileSaveBody_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<bool>("sendsPassword");
        QTest::addColumn<QString>("birthText");
        QTest::newRow("no password, no date") << QString() << QDate() << false << QString();
        QTest::newRow("blank password")
            << QStringLiteral("   ") << QDate(2014, 3, 7) << false << QStringLiteral("2014-03-07");
        QTest::newRow("trimmed password") << QStringLiteral(" yeni123 ") << QDate(1980, 12, 1)
                                          << true << QStringLiteral("1980-12-01");
    }
    void profileSaveBody()
    {
        QFETCH(QString, password);
        QFETCH(QDate, birth);
        QFETCH(bool, sendsPassword);
        QFETCH(QString, birthText);
        f.answer({});
        // The reply to the PUT carries no record, so the new name checked on the current user
        // cannot have come from it.
        f.service->respond(f.kPath, [](const FakeService::Request &r) {
            if (r.method == "GET")
                return VeliFixture::data(Json{{"id", 5}, {"ad_soyad", "Yeni Ad"}});
            return FakeService::json(Json{{"success", true}});
        });
        auto c = signedIn(5);
        c->loadEditProfileData();
        // The edit fields start from the signed-in record. Loading has to come before the changes
        // below, since it would overwrite them.
        QCOMPARE(c->editAdSoyadController(), QStringLiteral("Hülya Arslan"));
        c->editAdSoyadController = QStringLiteral(" Yeni Ad ");
        c->editYeniSifreController = password;
        c->editDogumTarihi = birth.isValid() ? std::optional<QDate>(birth) : std::nullopt;
        c->editCinsiyet = QStringLiteral("kadin");
        bool saved = false;
        connect(c.get(), &VeliAuthController::profileSaved, this, [&] { saved = true; });
        f.run(c->updateProfile());
        const auto puts = withoutAction("PUT");
        QCOMPARE(puts.size(), 1);
        const Json &body = puts.first().json;
        QCOMPARE(json::intAt(body, "id"), 5);
        QCOMPARE(json::stringAt(body, "ad_soyad"), QStringLiteral("Yeni Ad"));
        QCOMPARE(json::stringAt(body, "cinsiyet"), QStringLiteral("kadin"));
        QCOMPARE(json::stringAt(body, "dogum_tarihi"), birthText);
        // Looks for the key and not its value: sending an empty "sifre" would fail the first two
        // rows as well.
        QCOMPARE(json::has(body, "sifre"), sendsPassword);
        if (sendsPassword)
            QCOMPARE(json::stringAt(body, "sifre"), password.trimmed());
        QVERIFY(saved);
        QCOMPARE(c->currentUser()->adSoyad, QStringLiteral("Yeni Ad"));
        QCOMPARE(f.lastSnackbarText(),
                 QStringLiteral("Başarılı ✅|Profil bilgileriniz güncellendi"));
        QCOMPARE(puts.first().header("X-NV-User-Id"), QByteArray("5"));
    }

    // Each request is answered with 409. The service's own message must reach the user, the typed
    // address must stay, and profileSaved must not fire.
    void failedProfileSaveClaimsNothing()
    {
        f.service->respond(f.kPath, [](const FakeService::Request &) {
            return FakeService::json(Json{{"success", false}, {"message", "E-posta kullanımda"}},
                                     409);
        });
        auto c = signedIn(5);
        c->loadEditProfileData();
        c->editEmailController = QStringLiteral("yeni@ornek.tr");
        bool saved = false;
        connect(c.get(), &VeliAuthController::profileSaved, this, [&] { saved = true; });
        f.run(c->updateProfile());
        QVERIFY(!saved);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|E-posta kullanımda"));
        QCOMPARE(c->editEmailController(), QStringLiteral("yeni@ornek.tr"));
        // The busy flag has to fall after a failure too; the second save below starts from this
        // state.
        QVERIFY(!c->isSavingProfile());
        // A blank name sends nothing.
        const qsizetype before = f.service->requests().size();
        // The blank name is refused before sending. Comparing the total number of requests rules
        // out a read as well as a save.
        c->editAdSoyadController = QStringLiteral("  ");
        f.run(c->updateProfile());
        QCOMPARE(f.service->requests().size(), before);
        QCOMPARE(f.lastSnackbarText(), QStringLiteral("Hata|Ad soyad boş bırakılamaz"));
    }

    // A date in another format leaves the field unset but does not stop the rest of the record
    // from loading, as the phone shows. An ISO date with a time after it is accepted, and only its
    // day is kept.
    void unreadableBirthDateLeavesNoneChosen()
    {
        auto c = f.controller();
        Json record = VeliFixture::parent(5);
        record["dogum_tarihi"] = "15/03/1980";
        c->signInWithRecord(record);
        c->loadEditProfileData();
        QVERIFY(!c->editDogumTarihi());
        QCOMPARE(c->editTelefonController(), QStringLiteral("5423334455"));
        record["dogum_tarihi"] = "1980-03-15T00:00:00";
        c->signInWithRecord(record);
        c->loadEditProfileData();
        QCOMPARE(c->editDogumTarihi().value_or(QDate()), QDate(1980, 3, 15));
    }

    // The parent is linked to child 7. Naming nobody gives that child, while naming someone else,
    // or something that is no number, gives nothing instead of falling back to 7.
    void onlyTheLinkedChildIsShown_data()
    {
        QTest::addColumn<QVariant>("requested");
        QTest::addColumn<qint64>("shown"); // 0: nothing
        QTest::newRow("nothing named") << QVariant() << qint64(7);
        QTest::newRow("own child") << QVariant(qint64(7)) << qint64(7);
        QTest::newRow("another child") << QVariant(qint64(8)) << qint64(0);
        QTest::newRow("another child in a map")
            << QVariant(QVariantMap{{QStringLiteral("ogrenci_id"), 9}}) << qint64(0);
        QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << qint64(0);
    }
    void onlyTheLinkedChildIsShown()
    {
        QFETCH(QVariant, requested);
        QFETCH(qint64, shown);
        auto c = signedIn(5);
        QCOMPARE(c->childFor(requested).value_or(0), shown);
        // Without a linked child nothing is shown, whatever is named.
        Json record = VeliFixture::parent(5, 0);
        // A cocuk_id of 0 means no linked child. Signing in again replaces the record on the same
        // controller, so even the rows that gave 7 above must now give nothing.
        c->signInWithRecord(record);
        QVERIFY(!c->childFor(requested));
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated .moc has to be included
// after it.
NUVELA_REGISTER_TEST(VeliAuthTest);
#include "veli_auth_test.moc"
