/*
 * Checks the map and discovery pages in the danisman home, and the map again as a route and as a
 * page that brings its own frame. The tests change tabs through the shared DanismanAuthController
 * and then read which page the home's shell shows. They rely on init, which makes the navigator
 * and puts a user in the controller before a home is built.
 */
#include "ortak_controllers/ortak_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "modules/danisman/views/pages/kesfet/kesfet_view.h"
#include "routes/app_pages.h"
#include "widgets/app_shell.h"
#include "widgets/shell/role_home_shell.h"

#include <QTest>

// The two pages in their places: the home's tabs 3 and 11, and the framed route.
class HaritaKesfetHomeTest : public QObject, public OrtakFixture
{
    Q_OBJECT

    std::unique_ptr<AppNavigator> nav;

private Q_SLOTS:
    void init()
    {
        // homeTabs reads the current page straight after a tab change, without waiting, so no
        // transition may be running.
        UiAnimations::setEnabled(false);
        setUpAll();
        nav = std::make_unique<AppNavigator>(AppPages::pages());
        nav->replaceAll(QStringLiteral("/role-selection"));
        // The user is set directly from JSON, so no login request is needed.
        DanismanAuthController::bul()->currentUser = DanismanModel::fromJson(
            Json{{"id", 1}, {"ad_soyad", "Elif Yıldırım"}, {"onay_durumu", "onaylandi"}});
    }
    void cleanup()
    {
        // The navigator goes first, while what setUpAll made is still there.
        nav.reset();
        tearDownAll();
    }

    void homeTabs()
    {
        auto auth = DanismanAuthController::bul();
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(1400, 900);
        home.show();
        auth->changeTabDesktop(11);
        QWidget *page = home.shell()->currentPage();
        QVERIFY(page);
        // The cast gives null for a page of another type, so the next check proves which page tab
        // 11 shows.
        auto *map = qobject_cast<DanismanHaritaView *>(page);
        QVERIFY(map);
        QVERIFY(!map->findChild<AppShell *>()); // the home frames it
        TestSupport::saveScreenshot(&home, QStringLiteral("home_harita"), 1400);
        auth->changeTabDesktop(3);
        QVERIFY(qobject_cast<KesfetView *>(home.shell()->currentPage()));
        TestSupport::saveScreenshot(&home, QStringLiteral("home_kesfet"), 900);
    }

    // Narrow: the discovery tab stands in the bottom-bar stack under its header.
    void narrowHomeTab()
    {
        auto auth = DanismanAuthController::bul();
        nav->replaceAll(QStringLiteral("/danisman/home"));
        DanismanHomeView home;
        home.resize(500, 900);
        home.show();
        auth->changeTab(3);
        // The home builds its pages in the frame after it is first shown.
        const auto shown = [&home] {
            // The search runs again on each retry, so pages built later are found. findChildren
            // returns hidden pages too, hence the test for a visible one.
            const auto pages = home.findChildren<KesfetView *>();
            return std::any_of(pages.cbegin(), pages.cend(), [](KesfetView *v) { return v->isVisible(); });
        };
        QTRY_VERIFY(shown());
        TestSupport::saveScreenshot(&home, QStringLiteral("home_kesfet"), 500);
    }

    void mapRouteIsFramed()
    {
        QVERIFY(nav->push(QStringLiteral("/danisman/harita")));
        QCOMPARE(nav->stackNames().last(), QStringLiteral("/danisman/harita"));
    }

    void framedPage()
    {
        // With true the page holds an AppShell of its own; the one in homeTabs must have none.
        DanismanHaritaView view(true);
        auto *shell = view.findChild<AppShell *>();
        QVERIFY(shell);
        QCOMPARE(shell->title(), QStringLiteral("Harita"));
        QCOMPARE(shell->role(), UserRole::danisman);
    }
};

NUVELA_REGISTER_TEST(HaritaKesfetHomeTest);
#include "harita_kesfet_home_test.moc"
