/*
 * Runs the whole application flow of a parent against scenario data: sign-in, a visit to the home
 * tabs at three widths, and logout. The scenario is attached to the fixture's service first, then
 * a navigator and its host show real pages, and VeliAuthController switches the tabs. Replies
 * arrive through the event loop, so each step waits for a visible result before the next one reads
 * it. Screenshots are taken along the way, while the checks cover the signed-in user, the exams,
 * the question bank and the absence figures.
 */
#include "support/scenario_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"
#include "veli_fixture.h"

#include "core/navigation/ui_animations.h"
#include "modules/veli/views/auth/veli_login_view.h"
#include "modules/veli/views/pages/veli_deneme_sonuc_view.h"
#include "modules/veli/views/veli_home_view.h"
#include "routes/app_pages.h"
#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "widgets/auth_widgets.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/stat_card.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The scenario's parent end to end: the login page, then every page of the
// home on the narrow, the middle and the wide layout with the scenario's data.
class VeliSenaryoTest : public QObject
{
    Q_OBJECT
    VeliFixture f;

    // The key events have to reach the QLineEdit inside the named AuthTextField, not the wrapper.
    // The result is null when the page has no field of that name.
    static QLineEdit *edit(QWidget *page, const QString &name)
    {
        auto *field = page->findChild<AuthTextField *>(name);
        return field ? field->lineEdit() : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        f.setUpParent();
        // With animations off, a page change is complete at once and no picture catches a
        // half-finished transition.
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        // deleteLater() only posts an event, so the next step delivers the pending deletions at
        // once. Both come before the fixture is torn down, so that no page outlives the services
        // it was using.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.tearDownParent();
    }

    void theScenarioParentSignsInAndVisitsEveryPage()
    {
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*f.service);
        // The host keeps a pointer to the navigator, so the navigator is declared first and
        // therefore destroyed last.
        AppNavigator nav(AppPages::pages());
        NavigatorHost host(&nav);
        nav.setPresenter(&host);
        host.resize(1400, 900);
        host.show();
        QVERIFY(nav.replaceAll(QStringLiteral("/veli/login")));
        auto *login = qobject_cast<VeliLoginView *>(host.topPage());
        QVERIFY(login);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(login, QStringLiteral("veli_senaryo_login"), width);
        QTest::keyClicks(edit(login, QStringLiteral("login_phone")), QStringLiteral("5423334455"));
        QTest::keyClicks(edit(login, QStringLiteral("login_password")),
                         QStringLiteral("nuvela123"));
        // Return in the password field submits the form; no button is clicked.
        QTest::keyClick(edit(login, QStringLiteral("login_password")), Qt::Key_Return);
        // The stack has to hold the home page alone, so going back cannot lead to the login page
        // again.
        QVERIFY(f.waitUntil(
            [&] { return nav.stackNames() == QStringList{QStringLiteral("/veli/home")}; }));
        auto auth = VeliAuthController::bul();
        QCOMPARE(auth->currentUser()->adSoyad, QStringLiteral("Hülya Arslan"));
        QCOMPARE(auth->linkedChild(), std::optional<qint64>(1));
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "id"), 1);
        // The parent's requests carry no institution header.
        QVERIFY(!NvLogger::I().userContext()->contains("kurum_id"));

        auto *home = qobject_cast<VeliHomeView *>(host.topPage());
        QVERIFY(home);
        // The child's trial exams come from the scenario, keyed by the parent.
        auth->changeTab(VeliAuthController::kDenemeTab);
        // The page appears only after the tab change and then loads. Both conditions are polled,
        // and the page is looked up anew on each try.
        QVERIFY(f.waitUntil([&] {
            auto *page = home->findChild<VeliDenemeSonucView *>();
            return page && !page->isLoading();
        }));
        auto *exams = home->findChild<VeliDenemeSonucView *>();
        QVERIFY2(exams->hataMesaji().isEmpty(), qPrintable(exams->hataMesaji()));
        QCOMPARE(exams->sonuclar().size(), 2);

        // The question bank opens for the parent and the linked child.
        auth->changeTab(16);
        QVERIFY(f.waitUntil([&] { return home->findChild<SoruBankasiHost *>() != nullptr; }));

        // The tab numbers have gaps, so they are listed instead of counted. Thirteen tabs at three
        // widths make 39 pictures.
        const int tabs[] = {0, 1, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20};
        for (int width : {500, 900, 1400}) {
            host.resize(width, 900);
            for (int tab : tabs) {
                auth->changeTab(tab);
                // Nothing is asserted here; the fixed wait gives a tab time to load and lay itself
                // out before its picture is taken.
                QTest::qWait(250);
                TestSupport::saveScreenshot(
                    &host, QStringLiteral("veli_senaryo_%1_%2").arg(tab).arg(width));
            }
        }
        auth->changeTab(0);
        QTest::qWait(250);
        // The month's absences on the dashboard are the service's figures.
        QStringList figures;
        QVERIFY(f.waitUntil([&] {
            // The list is emptied on each poll; otherwise the cells of earlier tries would add up
            // and the size could pass 4 without ever equalling it.
            figures.clear();
            for (auto *cell : home->findChildren<StatCard *>(QStringLiteral("devamsizlikHucresi")))
                figures.append(cell->value());
            return figures.size() == 4;
        }));
        QCOMPARE(figures, QStringList({"1", "1", "0", "2"}));

        // Logging out has to clear both the user and the log context, or later log entries would
        // still carry the parent's id.
        f.run(auth->logout());
        QVERIFY(!NvLogger::I().userContext());
        QVERIFY(!auth->currentUser());
    }
};

NUVELA_REGISTER_TEST(VeliSenaryoTest);
#include "veli_senaryo_test.moc"
