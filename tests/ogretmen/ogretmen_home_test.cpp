/*
 * Drives the teacher's home through a real navigator and checks what its shell shows. Tests sign
 * in first, then open the home at a chosen width, because the width decides between sidebar and
 * drawer and between plain and framed pages. Tab changes go through the shared auth controller,
 * and the shell, top bar and sidebar are read back to see that they followed. Clicks in the
 * sidebar and taps in the drawer test the opposite direction, from the widgets to the controller
 * or the navigator.
 */
#include "ogretmen_fixture.h"
#include "support/home_test_support.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/navigation/ui_animations.h"
#include "modules/ogretmen/views/dashboard/ogretmen_dashboard_view.h"
#include "modules/ogretmen/views/ogretmen_home_view.h"
#include "modules/ogretmen/views/pages/ogretmen_profil_view.h"
#include "modules/ortak/controllers/bildirim_controller.h"
#include "routes/app_pages.h"
#include "sayfalar/sorubankas/sorubankas_istatistik_view.h"
#include "sayfalar/sorubankas/sorubankas_nav.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/shell/role_drawer.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

// The teacher home's pages in both layouts, back handling, the chrome and
// the dashboard and profile texts.
class OgretmenHomeTest : public QObject
{
    Q_OBJECT
    OgretmenFixture f;

    // Callers check the result with QVERIFY before use, since a null home would crash the test
    // instead of failing it.
    OgretmenHomeView *openHome(int width)
    {
        return HomeTestSupport::open<OgretmenHomeView>(
            *f.nav, QStringLiteral("/ogretmen/home"), width);
    }

    // Opens the start side and returns its drawer, or null when the panel holds none.
    static RoleDrawer *openDrawer(OgretmenHomeView *home)
    {
        home->shell()->openDrawer(DrawerHost::Side::start);
        auto *drawer = home->shell()->openDrawerPanel()->findChild<RoleDrawer *>();
        // findChild looks only at descendants, so a panel that is itself the RoleDrawer is caught
        // by the cast.
        return drawer ? drawer : qobject_cast<RoleDrawer *>(home->shell()->openDrawerPanel());
    }

private Q_SLOTS:
    void init()
    {
        // The application's full route table is passed in, so names such as /ogretmen/home and
        // /soru-bankasi/zirve resolve to the real views.
        f.setUpTeacher(AppPages::pages());
        // Many checks read the shell directly after a tab change, with no wait between, so a
        // running transition must not delay the new state.
        UiAnimations::setEnabled(false);
    }
    void cleanup()
    {
        // Windows go first, while the controllers and services their views use still exist.
        HomeTestSupport::closeWindows();
        f.tearDownTeacher();
    }

    // Each row is a width, a tab index, the expected title and the expected object name of the
    // page. The narrow rows leave the title empty and expect the same page names with "Framed" at
    // the end, for example ogretmenProfilView at 1400 and ogretmenProfilViewFramed at 500.
    void pagesOnBothLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        // Several indexes may share one page: 1, 13 and 102 all show yakindaView, and only the
        // title tells 102 (Ayarlar) from the other two (Panel).
        const struct
        {
            int index;
            const char *title;
            const char *page;
        } wide[] = {{0, "Ana Sayfa", "ogretmenDashboardView"},
                    {1, "Panel", "yakindaView"},
                    {4, "Profil", "ogretmenProfilView"},
                    {8, "DUDI EBA", "dudiRehberlikView"},
                    {9, "Deneme Sonuçları", "ogretmenDenemeSonucView"},
                    {11, "Nuvela AI", "nuvela_ai"},
                    {12, "Soru Bankası", "soruBankasi"},
                    {13, "Panel", "yakindaView"},
                    {70, "YKS Özel", "dudiYksOzelView"},
                    {80, "Randevularım", "randevuView"},
                    {101, "Mesajlar", "mesajlarView"},
                    {102, "Ayarlar", "yakindaView"}};
        // The index makes each row name unique, as in "wide 70". Titles contain Turkish letters
        // and are decoded as UTF-8, while the object names are plain ASCII.
        for (const auto &r : wide)
            QTest::addRow("wide %d", r.index)
                << 1400 << r.index << QString::fromUtf8(r.title) << QString::fromLatin1(r.page);
        QTest::newRow("narrow 4") << 500 << 4 << QString()
                                  << QStringLiteral("ogretmenProfilViewFramed");
        QTest::newRow("narrow 9") << 500 << 9 << QString()
                                  << QStringLiteral("ogretmenDenemeSonucViewFramed");
        QTest::newRow("narrow 101")
            << 500 << 101 << QString() << QStringLiteral("mesajlarViewFramed");
        QTest::newRow("narrow 11 keeps its page")
            << 500 << 11 << QString() << QStringLiteral("nuvela_aiFramed");
        QTest::newRow("narrow 12 keeps the question bank")
            << 500 << 12 << QString() << QStringLiteral("soruBankasiFramed");
    }
    void pagesOnBothLayouts()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, page);
        auto auth = f.signIn();
        OgretmenHomeView *home = openHome(width);
        QVERIFY(home);
        // The home is already open, so this tests that the shell follows the controller, not that
        // it starts on the right tab.
        auth->changeTabDesktop(index);
        // An empty title marks a narrow row, for which neither the title nor the top bar is
        // checked.
        if (!title.isEmpty()) {
            // The title is compared in the page table and again in the bar, so a bar that did not
            // refresh fails even when the table is right.
            QCOMPARE(home->shell()->pages().titleFor(index), title);
            auto *bar = qobject_cast<RoleTopBar *>(home->shell()->topBar());
            QVERIFY(bar);
            QCOMPARE(bar->title(), title);
        }
        QWidget *current = home->shell()->currentPage();
        QVERIFY(current);
        // The object name identifies the page and also whether it was wrapped for the narrow
        // layout.
        QCOMPARE(current->objectName(), page);
        TestSupport::saveScreenshot(home, QStringLiteral("ogretmen_home_%1").arg(index), width);
    }

    void backPopsThenGoesHomeThenAsks_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("narrow") << 500;
    }
    void backPopsThenGoesHomeThenAsks()
    {
        QFETCH(int, width);
        auto auth = f.signIn();
        OgretmenHomeView *home = openHome(width);
        QVERIFY(home);
        // Starting away from the home tab gives the first back step somewhere to go; from the home
        // tab the sequence would begin at the question.
        auth->changeTabDesktop(OgretmenAuthController::kDenemeTab);
        HomeTestSupport::backGoesHomeThenAsks(home->shell(), *auth);
        // Being asked must not sign the teacher out by itself.
        QVERIFY(auth->currentUser().has_value());
    }

    // A record passed as route argument does not count as a sign-in: user 99 is handed to the
    // route, yet the controller has no current user and the home sends the visitor to the login.
    void withoutASignInTheHomeLeadsToTheLogin()
    {
        f.nav->replaceAll(
            QStringLiteral("/ogretmen/home"),
            QVariant::fromValue(json::toVariant(Json{{"id", 99}, {"ad_soyad", "B"}})));
        auto *home = new OgretmenHomeView;
        home->show();
        QVERIFY(!OgretmenAuthController::bul()->currentUser());
        // The redirect may come after a turn of the event loop, hence the wait. Comparing the
        // whole stack also proves that no home is left underneath to go back to.
        QVERIFY(f.waitUntil(
            [&] { return f.nav->stackNames() == QStringList{QStringLiteral("/ogretmen/login")}; }));
    }

    // Both widths have a sidebar; 1400 shows it expanded with its section titles, 900 collapsed
    // without them.
    void sidebarFormsAndMarks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("expanded");
        QTest::newRow("expanded") << 1400 << true;
        QTest::newRow("collapsed") << 900 << false;
    }
    void sidebarFormsAndMarks()
    {
        QFETCH(int, width);
        QFETCH(bool, expanded);
        auto auth = f.signIn();
        OgretmenHomeView *home = openHome(width);
        QVERIFY(home);
        auto *sidebar = qobject_cast<RoleSidebar *>(home->shell()->sidebar());
        QVERIFY(sidebar);
        QCOMPARE(sidebar->isExpanded(), expanded);
        QCOMPARE(sidebar->sectionTitles().contains(QStringLiteral("AKADEMİK")), expanded);
        // The YKS tab has no mark of its own here: it selects the "Dudi" entry, so one entry
        // stands for more than one tab.
        auth->changeTabDesktop(OgretmenAuthController::kYksOzelTab);
        QVERIFY(sidebar->item(QStringLiteral("Dudi"))->isSelected());
        auth->changeTabDesktop(OgretmenAuthController::kMesajlarTab);
        QVERIFY(sidebar->item(QStringLiteral("Mesajlar"))->isSelected());
        // The earlier mark must go as well, otherwise two entries would look selected.
        QVERIFY(!sidebar->item(QStringLiteral("Dudi"))->isSelected());
        // Now the other direction: a click on the entry has to move the controller's index.
        sidebar->item(QStringLiteral("Nuvela+ Akademi"))->click();
        QCOMPARE(auth->currentIndex(), OgretmenAuthController::kAkademiTab);
        TestSupport::saveScreenshot(home, QStringLiteral("ogretmen_sidebar"), width);
    }

    void sidebarQuestionBankEntriesSwitchTheHost()
    {
        auto auth = f.signIn();
        // The question bank's controller is shared through to(), so a section chosen by an earlier
        // test could still be set. Resetting here also covers a test that failed before reaching
        // its own reset at the end.
        SoruBankasiNavController::to()->reset();
        OgretmenHomeView *home = openHome(1400);
        QVERIFY(home);
        auto *sidebar = qobject_cast<RoleSidebar *>(home->shell()->sidebar());
        QVERIFY(sidebar);
        // Each label must exist and be a sub-item; QVERIFY2 prints the label, which tells which
        // one failed.
        for (const char *label : {"Sorular",
                                  "İstatistikler",
                                  "Soru Ekle",
                                  "Atamalarım",
                                  "CSV İçe Aktar",
                                  "PDF İçe Aktar",
                                  "Test Oluştur",
                                  "Marketplace",
                                  "Zirve"}) {
            SidebarItem *item = sidebar->item(QString::fromUtf8(label));
            QVERIFY2(item && item->isSubItem(), label);
        }
        sidebar->item(QStringLiteral("Soru Bankası"))->click();
        QCOMPARE(auth->currentIndex(), OgretmenAuthController::kSoruBankasiTab);
        TestSupport::saveScreenshot(home, QStringLiteral("ogretmen_soru_bankasi"), 1400);
        // Leaves the question bank first, so the next click has to do two things: choose the
        // section and switch back to the bank's tab.
        auth->changeTabDesktop(OgretmenAuthController::kMesajlarTab);
        sidebar->item(QStringLiteral("İstatistikler"))->click();
        QCOMPARE(SoruBankasiNavController::to()->section(), SoruBankasiSection::istatistik);
        QCOMPARE(auth->currentIndex(), OgretmenAuthController::kSoruBankasiTab);
        // The section and index change at once, but the statistics view may be built later, so the
        // page is looked up again on each try.
        QVERIFY(f.waitUntil([&] {
            QWidget *page = home->shell()->currentPage();
            return page && page->findChild<SorubankasIstatistikView *>();
        }));
        // Leaves no chosen section behind for the tests that follow.
        SoruBankasiNavController::to()->reset();
    }

    // In the narrow layout a question bank entry opens its own route on top of the stack, unlike
    // the wide sidebar, which switches the section inside the home.
    void drawerQuestionBankEntriesOpenTheirScreens()
    {
        auto auth = f.signIn();
        OgretmenHomeView *home = openHome(500);
        QVERIFY(home);
        RoleDrawer *drawer = openDrawer(home);
        QVERIFY(drawer);
        QVERIFY(drawer->tap(QStringLiteral("Soru Bankası")));
        // tap returns false while the entry cannot be found, so the wait repeats it until the
        // group has opened and "Zirve" takes the tap.
        QVERIFY(f.waitUntil([&] { return drawer->tap(QStringLiteral("Zirve")); }));
        QVERIFY(f.waitUntil([&] {
            return f.nav->stackNames().constLast() == QStringLiteral("/soru-bankasi/zirve");
        }));
    }

    // An ordinary drawer entry changes the tab inside the home and closes the drawer.
    void theDrawerOpensPagesInPlace()
    {
        auto auth = f.signIn();
        OgretmenHomeView *home = openHome(500);
        QVERIFY(home);
        RoleDrawer *drawer = openDrawer(home);
        QVERIFY(drawer);
        TestSupport::saveScreenshot(home, QStringLiteral("ogretmen_drawer"), 500);
        QVERIFY(drawer->tap(QStringLiteral("Deneme Sonuçları")));
        QCOMPARE(auth->currentIndex(), OgretmenAuthController::kDenemeTab);
        // The index is already right here, but the panel may take a moment longer to go, so its
        // absence is waited for before the page is read.
        QVERIFY(f.waitUntil([&] { return !home->shell()->openDrawerPanel(); }));
        QCOMPARE(home->shell()->currentPage()->objectName(),
                 QStringLiteral("ogretmenDenemeSonucViewFramed"));
    }

    // Opening the end side must bind the shared notification controller to this role; its rol is
    // read only after the panel exists.
    void notificationsDrawerFollowsTheTeacher()
    {
        auto auth = f.signIn();
        OgretmenHomeView *home = openHome(500);
        QVERIFY(home);
        home->shell()->openDrawer(DrawerHost::Side::end);
        QVERIFY(home->shell()->openDrawerPanel());
        TestSupport::saveScreenshot(home, QStringLiteral("ogretmen_bildirimler"), 500);
        QVERIFY(BildirimController::bul()->rol() == QStringLiteral("ogretmen"));
    }

    // The short form keeps the first three letters ("Matematik" gives "Mat"), leaves a shorter
    // name whole ("Fe"), and shows "-" for an empty one so that the place is never blank.
    void dashboardTexts_data()
    {
        QTest::addColumn<QString>("brans");
        QTest::addColumn<QString>("kisa");
        QTest::newRow("long") << "Matematik"
                              << "Mat";
        QTest::newRow("two letters") << "Fe"
                                     << "Fe";
        QTest::newRow("empty") << ""
                               << "-";
    }
    void dashboardTexts()
    {
        QFETCH(QString, brans);
        QFETCH(QString, kisa);
        // The function is static, so no dashboard or sign-in is needed.
        QCOMPARE(OgretmenDashboardView::bransKisaltmasi(brans), kisa);
    }

    void dashboardAndProfileLookRight()
    {
        // Both views take their texts from the signed-in teacher, so this has to come before they
        // are built.
        f.signIn();
        OgretmenDashboardView dashboard(nullptr);
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&dashboard, QStringLiteral("ogretmen_dashboard"), width);
        OgretmenProfilView profile;
        // The row puts the district before the city, both from the fixture's record.
        QVERIFY(profile.rows().contains(
            qMakePair(QStringLiteral("Konum"), QStringLiteral("Kadıköy, İstanbul"))));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&profile, QStringLiteral("ogretmen_profil"), width);
    }
};

NUVELA_REGISTER_TEST(OgretmenHomeTest);
#include "ogretmen_home_test.moc"
