/*
 * Plays one teacher's whole session against the loaded scenario, from typing the phone number to
 * signing out. The test needs its steps in this order: the scenario answers the fake service, the
 * login fills the auth controller, and the exams and the guidance import then use that signed-in
 * user. Sign-out comes last, since it must remove what the earlier steps left in the container and
 * in the logger.
 */
#include "ogretmen_fixture.h"
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "core/settings_keys.h"
#include "modules/ogretmen/controllers/ogretmen_deneme_sonuc_state.h"
#include "modules/ogretmen/views/auth/ogretmen_login_view.h"
#include "modules/ogretmen/views/ogretmen_home_view.h"
#include "routes/app_pages.h"
#include "sayfalar/dudi/dudi_controller.h"
#include "widgets/auth_widgets.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/role_home_shell.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The scenario's teacher end to end: the login page, the home, the trial
// exams and the import from the scenario's ministry portal.
class OgretmenSenaryoTest : public QObject
{
    Q_OBJECT
    OgretmenFixture f;

    // Finds the inner line edit that takes the key presses, or null when the page has no field of
    // that name.
    static QLineEdit *edit(QWidget *page, const QString &name)
    {
        auto *field = page->findChild<AuthTextField *>(name);
        return field ? field->lineEdit() : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        // The fixture's table stays empty because the test builds its own navigator with the
        // application's pages.
        f.setUpTeacher();
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // deleteLater only posts an event, so the deferred deletes are delivered here; otherwise
        // the widgets would outlive the fixture's teardown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownTeacher();
    }

    void theScenarioTeacherSignsInAndImportsGuidance()
    {
        ScenarioService scenario;
        QString error;
        // On failure the loader's own error text is printed.
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*f.service);
        // Points the guidance portal at the same fake service under /dudi, and does so before the
        // controller that logs in there is made.
        SettingsKeys::dudiBaseUrl.set(f.service->baseUrl() + QStringLiteral("/dudi"));
        AppNavigator nav(AppPages::pages());
        NavigatorHost host(&nav);
        nav.setPresenter(&host);
        host.resize(1400, 900);
        host.show();
        QVERIFY(nav.replaceAll(QStringLiteral("/ogretmen/login")));
        auto *login = qobject_cast<OgretmenLoginView *>(host.topPage());
        QVERIFY(login);
        // isVisibleTo asks whether the widget would show if the login page did, so the check does
        // not depend on the window being on screen yet.
        QVERIFY(!login->findChild<QWidget *>(QStringLiteral("forgotPassword"))->isVisibleTo(login));
        TestSupport::saveScreenshot(login, QStringLiteral("ogretmen_login"), 1400);
        QTest::keyClicks(edit(login, QStringLiteral("login_phone")), QStringLiteral("5361112200"));
        QTest::keyClicks(edit(login, QStringLiteral("login_password")),
                         QStringLiteral("nuvela123"));
        // Return in the password field has to submit the form; no button is clicked.
        QTest::keyClick(edit(login, QStringLiteral("login_password")), Qt::Key_Return);
        QVERIFY(f.waitUntil(
            [&] { return nav.stackNames() == QStringList{QStringLiteral("/ogretmen/home")}; }));
        auto auth = OgretmenAuthController::bul();
        QCOMPARE(auth->currentUser()->adSoyad, QStringLiteral("Mehmet Öztürk"));
        // The scenario says 124 students while the fixture's signIn record says 120, so this value
        // shows that the user came from the service.
        QCOMPARE(auth->currentUser()->ogrenciSayisi, 124);
        // Signing in also fills the logger's user context, which must be empty again after
        // sign-out.
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "kurum_id"), 1);
        QCOMPARE(json::stringAt(*NvLogger::I().userContext(), "brans"),
                 QStringLiteral("Matematik"));

        OgretmenDenemeSonucState exams;
        f.run(exams.loadSinavlar(auth->currentUser()->id));
        QCOMPARE(exams.sinavlar().size(), std::size_t(4));
        f.run(exams.loadSonuclar(Json{{"id", 1}}));
        QCOMPARE(exams.sonuclar().size(), std::size_t(24));

        // Registered in the container, so that logout can find and drop it.
        auto dudi = Di::instance().findOrPut<DudiController>(
            [] { return makeController<DudiController>(); });
        dudi->tcKimlik = QStringLiteral("12345678901");
        // A wrong password first, then the right one on the same controller, so a failed try must
        // not block the next.
        dudi->sifre = QStringLiteral("yanlis");
        f.run(dudi->login());
        QVERIFY(!dudi->isLoggedIn());
        dudi->sifre = QStringLiteral("nuvela123");
        f.run(dudi->login());
        QVERIFY(dudi->isLoggedIn());
        QCOMPARE(dudi->statusMessage(), QStringLiteral("PDF hazır!"));
        QCOMPARE(dudi->guidanceData()->videos.size(), 3);
        const QList<DudiDocument> docs = dudi->guidanceData()->documents;
        QCOMPARE(docs.size(), 2);
        f.run(dudi->openDocumentPdf(docs.at(0)));
        QCOMPARE(dudi->displayMode(), QStringLiteral("pdf-viewer"));
        dudi->closePdfViewer();
        // The second document downloads but is no PDF: the error is set and the mode stays on
        // "content" instead of opening the viewer.
        f.run(dudi->openDocumentPdf(docs.at(1)));
        QCOMPARE(dudi->errorMessage(), QStringLiteral("İndirilen belge bir PDF dosyası değil"));
        QCOMPARE(dudi->displayMode(), QStringLiteral("content"));

        auth->changeTabDesktop(OgretmenAuthController::kDudiTab);
        TestSupport::saveScreenshot(&host, QStringLiteral("ogretmen_senaryo_dudi"));
        auth->changeTabDesktop(OgretmenAuthController::kDenemeTab);
        // Gives the tab 300 ms of event loop before its picture is taken.
        QTest::qWait(300);
        TestSupport::saveScreenshot(&host, QStringLiteral("ogretmen_senaryo_deneme"));

        f.run(auth->logout());
        QVERIFY(!Di::instance().isRegistered<DudiController>());
        // The local handle keeps the controller alive after its removal, so the test can see that
        // the identity number was wiped, not merely dropped.
        QVERIFY(dudi->tcKimlik().isEmpty());
        QVERIFY(!NvLogger::I().userContext());
    }
};

NUVELA_REGISTER_TEST(OgretmenSenaryoTest);
#include "ogretmen_senaryo_test.moc"
