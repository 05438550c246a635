/*
 * Builds the institution's home, login, reset, dashboard and assistant pages as real widgets and
 * checks what a user would meet: titles, visible texts, layouts, selected rows, open drawers. The
 * replies come from a fake service, and the state under test sits mostly in the shared controller
 * that KurumAuthController::bul() hands out, which the tests change while a view is open. Many
 * tests start with signInWithSummary(), which places an institution in that controller, and then
 * open a view or the home. The two scenario tests load recorded data instead and go through the
 * login itself. Pages load and rebuild on the event loop, so checks after an action often poll
 * instead of reading once.
 */
#include "kurum_sayfa_fixture.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/route_table.h"
#include "core/preferences.h"
#include "core/shell_navigator/nv_nav.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "modules/ortak/controllers/kurum_ai_controller.h"
#include "modules/kurum/controllers/kurum_dashboard_controller.h"
#include "modules/kurum/views/ai/kurum_ai_settings_view.h"
#include "modules/ortak/views/ai/ai_chat_list.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/kurum/views/auth/kurum_forgot_password_view.h"
#include "modules/kurum/views/auth/kurum_login_view.h"
#include "modules/kurum/views/auth/kurum_register_view.h"
#include "modules/kurum/views/dashboard/kurum_dashboard_view.h"
#include "modules/kurum/views/kurum_home_pages.h"
#include "modules/kurum/views/kurum_sidebar_rows.h"
#include "widgets/app_shell.h"
#include "widgets/auth_widgets.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/empty_state.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"
#include "widgets/shell/shell_navigator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {
// The path under which the dashboard's summary is scripted. The failure test scripts it again to
// swap the reply, so both places have to use the same key.
const QString kPath = QStringLiteral("kurum/kurum/kurumlar.php");

// The user total is the sum of the four groups: 642 + 6 + 48 + 515 = 1211, and
// dashboardShowsTheSummary() looks for that number on the page. Keep the sum right when changing a
// count. The data also holds a trend day with zero absences and a lesson without "maxNet", so the
// page is built from those shapes too.
Json summary()
{
    return Json{{"ogrenci_sayisi", 642},
                {"danisman_sayisi", 6},
                {"ogretmen_sayisi", 48},
                {"veli_sayisi", 515},
                {"sube_sayisi", 24},
                {"toplam_kullanici", 1211},
                {"aktif_randevu_sayisi", 9},
                {"bekleyen_randevu_sayisi", 4},
                {"tamamlanan_randevu_sayisi", 31},
                {"bu_ay_randevu_sayisi", 17},
                {"bugun_devamsiz", 12},
                {"bu_hafta_devamsiz", 47},
                {"bu_ay_devamsiz", 163},
                {"devamsizlik_orani", 3.8},
                {"haftalik_trend",
                 Json::array({{{"gun", "Pzt"}, {"devamsiz", 14}},
                              {{"gun", "Sal"}, {"devamsiz", 1}},
                              {{"gun", "Çar"}, {"devamsiz", 0}}})},
                {"toplam_sinav_sayisi", 14},
                {"son_sinav_adi", "12. Sınıf TYT Genel Deneme 5"},
                {"son_sinav_katilimci", 186},
                {"son_sinav_ortalama_puan", 312.4},
                {"son_sinav_ortalama_net", 61.7},
                {"son_sinavlar",
                 Json::array({{{"sinav_adi", "TYT 5"},
                               {"katilimci", 186},
                               {"sinav_tarihi", "2025-12-12 09:30:00"},
                               {"ortalama_puan", 312.4},
                               {"ortalama_net", 61.7}}})},
                {"en_basarili_ogrenciler",
                 Json::array({{{"ad_soyad", "Zeynep Arslan"},
                               {"sube", "12-A"},
                               {"puan", 468.2},
                               {"toplam_net", 104.5}}})},
                {"ders_ortalamalari",
                 Json::array({{{"ders", "Türkçe"}, {"net", 28.4}, {"maxNet", 40}},
                              {{"ders", "Fen"}, {"net", 50}}})}};
}
} // namespace

// QObject has to stay the first base, because moc expects it there. Qt Test calls the private
// slots: a slot ending in _data supplies the rows for the slot of the same name, and init() and
// cleanup() run around each row, not just around each function.
class KurumViewsTest : public QObject, public KurumSayfaFixture
{
    Q_OBJECT

    // Institution 7 signed in without the login, its summary scripted.
    std::shared_ptr<KurumAuthController> signInWithSummary()
    {
        // Scripted before the caller builds a view, so that the view's first fetch finds a reply.
        // A test that wants another answer scripts the path again after this call and before it
        // opens its view.
        service->script(kPath, FakeService::json(Json{{"success", true}, {"data", summary()}}));
        auto auth = KurumAuthController::bul();
        // The record is set directly, so no login request goes out. sidebarGroupsAndSelection()
        // reads this name back from the sidebar's label.
        auth->currentKurum
            = KurumModel::fromJson(Json{{"id", 7},
                                        {"kurum_adi", "Bilgi Koleji Kadıköy Kampüsü"},
                                        {"kurum_turu", "okul"},
                                        {"email", "iletisim@bilgikoleji.k12.tr"},
                                        {"ogrenci_sayisi", 642}});
        // screenshots() uses the returned pointer; the other tests ask bul() again and rely on
        // getting the same controller.
        return auth;
    }

    // The home signed in as the institution, on page `index`, `width` wide.
    std::unique_ptr<KurumHomeView> openSignedInHome(int index, int width)
    {
        // Signing in comes first, so the home is built with an institution and a scripted summary
        // in place. trailShowsTheAmpersand() calls openHome() directly and has neither.
        signInWithSummary();
        return openHome(index, width);
    }

private Q_SLOTS:
    void init()
    {
        setUpPages();
        // The preferences are one instance shared by the tests, so a provider chosen earlier would
        // still count here. aiPageWithoutAKeyLeadsToTheSettings() depends on none being set.
        Preferences::instance().remove(QStringLiteral("ai_active_provider"));
        // Leaves a single known route, so no test starts on a stack that another one built up.
        navigator().replaceAll(QStringLiteral("/role-selection"));
    }
    void cleanup() { tearDownPages(); }

    // Every index of the table: its title and the page it builds.
    void pageTable_data()
    {
        QTest::addColumn<int>("index");
        // A plain string literal streamed into a row is stored as a QString, which is why the text
        // columns are declared with that type.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("0") << 0 << "Dashboard"
                           << "dashboard";
        // The three "Panel" rows are indices the table does not list: two gaps and one above its
        // range. Each has to give the fallback title and the dashboard. Row 0 builds the same page
        // under the title "Dashboard", so the title is what tells a listed index from the
        // fallback.
        QTest::newRow("4 unlisted") << 4 << "Panel"
                                    << "dashboard";
        QTest::newRow("33 unlisted") << 33 << "Panel"
                                     << "dashboard";
        QTest::newRow("81 above") << 81 << "Panel"
                                  << "dashboard";
        QTest::newRow("9") << 9 << "Ayarlar"
                           << "ayarlar";
        QTest::newRow("59") << 59 << "Nuvela AI"
                            << "nuvela_ai";
        QTest::newRow("60") << 60 << "Akademi"
                            << "kurum-akademi-0";
        QTest::newRow("12") << 12 << "YKS Deneme"
                            << "kurumDenemeSinavView";
        QTest::newRow("15") << 15 << "Deneme Sonuçları"
                            << "kurumDenemeSonuclariView";
        QTest::newRow("54") << 54 << "Sınav Analizi"
                            << "kurumSinavAnalizView";
        QTest::newRow("57") << 57 << "LGS Deneme"
                            << "kurumLgsDenemeSinavView";
        QTest::newRow("52") << 52 << "Kariyer & Staj"
                            << "kurumKariyerView";
        QTest::newRow("20") << 20 << "Ders Programı"
                            << "kurumDersProgramiView";
        QTest::newRow("38") << 38 << "Müfredat"
                            << "kurumMufredatView";
        QTest::newRow("53") << 53 << "Kulüpler"
                            << "kurumKuluplerView";
        QTest::newRow("55") << 55 << "Eğitim Planları"
                            << "kurumEgitimPlanView";
        QTest::newRow("80") << 80 << "Randevular"
                            << "randevuView";
    }
    void pageTable()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, page);
        signInWithSummary();
        const HomePageTable table = KurumHomePages::table();
        QCOMPARE(table.titleFor(index), title);
        // Built without a parent, so the unique_ptr is the page's owner and deletes it at the end
        // of this function, before cleanup() runs.
        std::unique_ptr<QWidget> built(table.build(index, nullptr));
        QCOMPARE(built->objectName(), page);
        if (page == QStringLiteral("yakindaView")) {
            auto *heading = built->findChild<QWidget *>(QStringLiteral("yakindaTitle"));
            QVERIFY(heading);
            QCOMPARE(heading->accessibleName(), title + QStringLiteral(" yakında eklenecek"));
        }
    }

    void everyIndexOfTheTableHasAPage()
    {
        signInWithSummary();
        const HomePageTable table = KurumHomePages::table();
        // A fixed count, so a page that is dropped or added by mistake shows up here. Whoever
        // changes the table on purpose changes this number with it.
        QCOMPARE(table.pages().size(), 62);
        // Checks that a builder is set, without calling it. Building each page is the work of
        // everyPageOpensAgainAfterItsFirstLoad(), which walks the same list.
        for (const HomePage &p : table.pages())
            QVERIFY2(p.make, qPrintable(p.title));
    }

    // Every page of the home opened, left, opened again and built anew,
    // with every first load refused or with every read answered: none
    // crashes. Finansal Özet after a refused load shows the failure, no
    // figures and no celebration.
    void everyPageOpensAgainAfterItsFirstLoad_data()
    {
        QTest::addColumn<bool>("basarisiz");
        QTest::newRow("first loads fail") << true;
        QTest::newRow("first loads succeed") << false;
    }
    void everyPageOpensAgainAfterItsFirstLoad()
    {
        QFETCH(bool, basarisiz);
        // A part shown before the page's frame holds it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("not contained in stack")));
        // Opened after failOnWarning(), which judges just the messages logged from then on. The
        // text it matches is what QStackedWidget logs when told to show a widget it does not hold;
        // without it that mistake would leave nothing but a line in the output.
        const auto owner = openSignedInHome(0, 1400);
        KurumHomeView &home = *owner;
        // Installed after the home has been opened, so the home itself starts from the scripted
        // summary. The flag is captured by value because the service keeps the responder beyond
        // this function's locals. The successful reply has no "data", so the pages also have to
        // cope with an answer that carries nothing.
        service->setResponder([basarisiz](const FakeService::Request &) {
            return FakeService::json(basarisiz ? Json{{"success", false}, {"message", "Sunucu hatası"}}
                                               : Json{{"success", true}});
        });
        auto auth = KurumAuthController::bul();
        // Until no request went out for a while.
        const auto yerlesti = [this] {
            // Starting at -1 means the first comparison cannot match, so at least one wait takes
            // place. With request counts of 3, 5 and 5 the loop stores 3, waits, stores 5, waits,
            // sees 5 again and stops after 100 ms. It gives up after 40 rounds, about two seconds,
            // without failing the test.
            qsizetype once = -1;
            for (int i = 0; i < 40 && once != service->requests().size(); ++i) {
                once = service->requests().size();
                QTest::qWait(50);
            }
        };
        const HomePageTable table = KurumHomePages::table();
        for (const HomePage &p : table.pages()) {
            // The first opening is left to settle. The second is not: the page is left, reopened
            // and rebuilt without a pause, so replies may arrive for a page that has already been
            // replaced. Waiting between these steps would lose that case.
            auth->changeTabDesktop(p.index);
            yerlesti();
            // Leaving needs a different index. Page 0 steps aside to 1, the others to 0; going
            // from 0 to 0 would not leave the page.
            auth->changeTabDesktop(p.index == 0 ? 1 : 0);
            auth->changeTabDesktop(p.index);
            home.shell()->rebuildCurrentPage();
            yerlesti();
            // The main point is that this line is reached for each page, since a crash would end
            // the run earlier. The check adds that the home is still showing, and its message
            // names the page.
            QVERIFY2(home.isVisible(), qPrintable(p.title));
        }
        // Index 34 is the finance page looked up below. It is opened and rebuilt once more because
        // the loop ended on another page or on an older build of this one.
        auth->changeTabDesktop(34);
        home.shell()->rebuildCurrentPage();
        yerlesti();
        QWidget *finans = nullptr;
        // More than one widget can carry this name, for example a page that was replaced, so the
        // visible one is taken. If none is visible the pointer stays null and the next check
        // fails.
        for (QWidget *w : home.findChildren<QWidget *>(QStringLiteral("kurumFinansRaporView")))
            finans = w->isVisible() ? w : finans;
        QVERIFY(finans);
        auto *alan = finans->findChild<QStackedWidget *>(QStringLiteral("listeAlani"));
        QVERIFY(alan);
        // One comparison covers both rows: after a refused load the area must show an EmptyState,
        // after an answered one it must not.
        QCOMPARE(qobject_cast<EmptyState *>(alan->currentWidget()) != nullptr, basarisiz);
        if (!basarisiz)
            return;
        // Reached just for the refused load. isVisibleTo() also looks at the parents up to the
        // page, so labels on a part of the stack that is not showing are passed over and cannot
        // fail the test.
        for (const QLabel *l : finans->findChildren<QLabel *>()) {
            if (!l->isVisibleTo(finans))
                continue;
            QVERIFY2(!l->text().contains(QStringLiteral("🎉")), qPrintable(l->text()));
            QVERIFY2(!l->text().contains(QStringLiteral("₺0")), qPrintable(l->text()));
        }
    }

    void backPopsThenGoesHomeThenAsks()
    {
        const auto owner = openSignedInHome(0, 1400);
        KurumHomeView &home = *owner;
        auto auth = KurumAuthController::bul();
        auth->changeTabDesktop(12);
        auto *top = static_cast<RoleTopBar *>(home.shell()->topBar());
        QCOMPARE(top->title(), QStringLiteral("YKS Deneme"));
        // The same route is pushed twice, so the shell is two pages deep and a single step back is
        // not enough to turn canPop() false again.
        home.shell()->shellController()->push(QStringLiteral("/dev/logs"));
        home.shell()->shellController()->push(QStringLiteral("/dev/logs"));
        QTRY_VERIFY(home.shell()->shellController()->canPop());
        home.shell()->requestBack();
        home.shell()->requestBack();
        QTRY_VERIFY(!home.shell()->shellController()->canPop());
        // The two steps back closed pushed pages and must leave the home's own tab alone. With
        // nothing more to pop, the next step goes from tab 12 to tab 0, and the one after that
        // asks whether to leave.
        QCOMPARE(auth->currentIndex(), 12);
        home.shell()->requestBack();
        QCOMPARE(auth->currentIndex(), 0);
        QCOMPARE(top->title(), QStringLiteral("Dashboard"));
        bool asked = false;
        // Set up before the back request, because a modal dialog could hold up that call until
        // someone answers it. Rejecting it means staying, which is why the home must still be
        // visible at the end.
        DialogDriver::instance().onNextDialog([&](QDialog *dialog) {
            asked = dialog->objectName() == QStringLiteral("exitDialog");
            dialog->reject();
        });
        home.shell()->requestBack();
        QTRY_VERIFY(asked);
        QVERIFY(home.isVisible());
    }

    void sidebarGroupsAndSelection()
    {
        const auto owner = openSignedInHome(0, 1400);
        KurumHomeView &home = *owner;
        auto auth = KurumAuthController::bul();
        auto *sidebar = static_cast<RoleSidebar *>(home.shell()->sidebar());
        // Compared as a whole list, so the order of the groups counts as well as their names.
        QCOMPARE(sidebar->sectionTitles(),
                 (QStringList{"ANA MENÜ",
                              "KULLANICILAR",
                              "SINAVLAR",
                              "EĞİTİM",
                              "İLETİŞİM",
                              "FİNANS",
                              "KURUM",
                              "TESİSLER",
                              "OPERASYON"}));
        SidebarItem *video = sidebar->item(QStringLiteral("Video Ekle"));
        // isHidden() reads the row's own flag and does not depend on whether its parents are on
        // screen. The row starts folded away and appears when "Akademi" is clicked.
        QVERIFY(video->isHidden());
        sidebar->item(QStringLiteral("Akademi"))->click();
        QVERIFY(!video->isHidden());
        video->click();
        // This row leads to index 60, the index of "Akademi" itself; what sets it apart is
        // akademiTip. The index alone therefore does not say which row was used, and after this
        // click no row may look selected.
        QCOMPARE(auth->currentIndex(), 60);
        QCOMPARE(auth->akademiTip, std::optional<QString>(QStringLiteral("video")));
        for (SidebarItem *item : sidebar->items())
            QVERIFY2(!item->isSelected(), qPrintable(item->label()));
        sidebar->item(QStringLiteral("Soru Bankası"))->click();
        QVERIFY(sidebar->item(QStringLiteral("Soru Bankası"))->isSelected());
        auto *name = home.findChild<QLabel *>(QStringLiteral("sidebarKurumAdi"));
        // Accepts the name in either form: cut short with an ellipsis or beginning as it was
        // signed in. The font and the sidebar's width decide which one appears.
        QVERIFY(name->text().endsWith(QStringLiteral("…")) || name->text().startsWith("Bilgi"));
        static_cast<RoleTopBar *>(home.shell()->topBar())->choose(QStringLiteral("settings"));
        QCOMPARE(auth->currentIndex(), 9);
        QCOMPARE(home.shell()->currentPage()->objectName(), QStringLiteral("ayarlar"));
    }

    void narrowLayoutShowsTheFivePositions()
    {
        const auto owner = openSignedInHome(35, 500);
        KurumHomeView &home = *owner;
        QCOMPARE(home.shell()->layout(), RoleHomeShell::Layout::narrow);
        // A page off the bar stays that page, in a slot after the bar's five.
        QCOMPARE(home.shell()->narrowStack()->currentIndex(), 5);
        // Minus one means no position of the bar is chosen: index 35 has none, so lighting one up
        // would name the wrong page.
        QCOMPARE(home.shell()->bottomNav()->currentIndex(), -1);
        // The page has to survive the change of layout. In the narrow layout it sat in slot 5, but
        // the wide bar must show the title of index 35, so the slot number must not be taken for a
        // page index.
        home.resize(1400, 900);
        QCOMPARE(home.shell()->layout(), RoleHomeShell::Layout::wide);
        QCOMPARE(static_cast<RoleTopBar *>(home.shell()->topBar())->title(),
                 QStringLiteral("Envanter"));
    }

    // A back-office page that only the route table holds opens from its row
    // inside the home's shell; the selected page of the home stays.
    void routeRowOpensItsPageInsideTheShell()
    {
        // The table is static because the installed function hands out a reference to it and
        // captures nothing, so the list has to live outside this function's stack. The test's
        // route is added to the regular ones, which keeps the home's own routes working.
        static const QList<RouteEntry> table = [] {
            QList<RouteEntry> t = AppPages::pages();
            t.append({QStringLiteral("/kurum/deneme-rota"),
                      [] {
                          auto *page = new QLabel(QStringLiteral("Deneme"));
                          page->setObjectName(QStringLiteral("denemeRotaSayfasi"));
                          return page;
                      },
                      {},
                      RouteTransition::slide});
            return t;
        }();
        RouteTable::install([]() -> const QList<RouteEntry> & { return table; });
        // The route table is shared by the whole program, and a failed check returns from the test
        // at once, so the guard is what brings the regular table back in that case too. It is
        // declared before the home and therefore runs after the home is destroyed.
        const auto restore = qScopeGuard([] { RouteTable::install(&AppPages::pages); });
        const auto owner = openSignedInHome(9, 1400);
        KurumHomeView &home = *owner;
        auto auth = KurumAuthController::bul();
        QCOMPARE(home.shell()->layout(), RoleHomeShell::Layout::wide);
        const RoleSidebar::Row row = KurumSidebarRows::routeRow(
            QStringLiteral("Deneme"), QStringLiteral("/kurum/deneme-rota"), MaterialIcon::layers);
        // Minus one ties the row to no page index, so opening the route does not mark it as the
        // selected page.
        QCOMPARE(row.selectedOn, -1);
        row.onTap();
        QTRY_VERIFY(home.shell()->shellNavigator()->findChild<QLabel *>(
            QStringLiteral("denemeRotaSayfasi")));
        // Together these checks show which navigator took the route: the home keeps tab 9, the
        // outer stack still holds just the home, and it is the shell's own navigator that now has
        // something to pop.
        QCOMPARE(auth->currentIndex(), 9);
        QCOMPARE(navigator().stackNames(), QStringList{QStringLiteral("/kurum/home")});
        QVERIFY(home.shell()->shellController()->canPop());
    }

    // A page title with "&" shows it in the trail, not as a shortcut mark.
    void trailShowsTheAmpersand()
    {
        const auto home = openHome(52, 1400);
        QTRY_VERIFY(!home->findChildren<QToolButton *>(QStringLiteral("topBarCrumb")).isEmpty());
        QStringList shown;
        for (auto *crumb : home->findChildren<QToolButton *>(QStringLiteral("topBarCrumb"))) {
            // In a button's text Qt reads a single "&" as the mark of a shortcut and shows "&&" as
            // one plain "&". An empty mnemonic therefore means the title was escaped before it was
            // set.
            QVERIFY2(QKeySequence::mnemonic(crumb->text()).isEmpty(), qPrintable(crumb->text()));
            // Undoes the escaping for the comparison: "Kariyer && Staj" becomes "Kariyer & Staj".
            shown << QString(crumb->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
        }
        // The last crumb is the page itself. value() returns an empty string for an index outside
        // the list, so an empty trail fails the comparison instead of crashing.
        QCOMPARE(shown.value(shown.size() - 1), QStringLiteral("Kariyer & Staj"));
    }

    // The page's actions can be reached inside the home at every width, and
    // no frame shows a second menu or bell under the home's own: the embedded
    // counsellor page keeps its bar, the same page opened as a route inside
    // the shell shows its actions in the row above its body.
    void actionsReachableInsideTheHome_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("900") << 900;
        QTest::newRow("1400") << 1400;
    }
    void actionsReachableInsideTheHome()
    {
        QFETCH(int, width);
        const auto owner = openSignedInHome(6, width);
        KurumHomeView &home = *owner;
        // The hit test below works with real positions, so the window has to be on screen and laid
        // out first.
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        // The layout is read once to choose between the branches below, so the test waits until
        // one has been picked.
        QTRY_VERIFY(home.shell()->layout() != RoleHomeShell::Layout::none);
        // The narrow layout numbers its slots: the counsellor page is the fourth.
        if (home.shell()->layout() == RoleHomeShell::Layout::narrow)
            KurumAuthController::bul()->changeTab(3);
        // Being visible is not enough here. The button's centre is mapped to the home, and the
        // widget found at that point must be the button or one of its children. A button under
        // another widget, or pushed outside the home, gives a different hit or null;
        // isAncestorOf() answers false for null.
        const auto reachable = [&home](QWidget *page, const char *name) {
            auto *button = page->findChild<QAbstractButton *>(QString::fromLatin1(name));
            if (!button || !button->isVisibleTo(&home) || !button->isEnabled())
                return false;
            const QPoint centre = button->mapTo(&home, button->rect().center());
            QWidget *hit = home.childAt(centre);
            return hit == button || button->isAncestorOf(hit);
        };
        // A button that does not exist and one that exists but is hidden are both fine; what
        // counts is that a user does not see a second one.
        const auto noSecondMenuOrBell = [&home](QWidget *page) {
            for (const char *name : {"appBarMenu", "appBarNotifications"}) {
                auto *b = page->findChild<QWidget *>(QString::fromLatin1(name));
                if (b && b->isVisibleTo(&home))
                    return false;
            }
            return true;
        };
        QWidget *embedded = home.shell()->currentPage();
        QTRY_VERIFY(embedded->isVisible());
        for (const char *action : {"personelAra", "personelYenile", "personelMenu"})
            QVERIFY2(reachable(embedded, action), action);
        QVERIFY(noSecondMenuOrBell(embedded));
        // The route half of the test needs the wide layout, so the narrow row ends here with the
        // embedded page checked.
        if (home.shell()->layout() != RoleHomeShell::Layout::wide)
            return;
        // The same page as a route of its own, pushed inside the shell.
        NvNav::go(QStringLiteral("/kurum/danismanlar"));
        AppShell *routed = nullptr;
        // QTRY_VERIFY evaluates the expression again on each try, so the search is repeated until
        // the pushed frame exists. Asking for isInShell() and visibility keeps out frames that
        // belong to something else or are not showing yet.
        QTRY_VERIFY((routed = [&]() -> AppShell * {
            for (AppShell *frame : home.shell()->shellNavigator()->findChildren<AppShell *>()) {
                if (frame->isInShell() && frame->isVisible())
                    return frame;
            }
            return nullptr;
        }()));
        // Inside the shell the frame has no bar of its own to hold the actions, so they must be in
        // this row, and the same three buttons have to be reachable from there.
        QVERIFY(routed->actionRow() && routed->actionRow()->isVisible());
        for (const char *action : {"personelAra", "personelYenile", "personelMenu"})
            QVERIFY2(reachable(routed, action), action);
        QVERIFY(noSecondMenuOrBell(routed));
        TestSupport::saveScreenshot(&home,
                                    QStringLiteral("kurum_home_route_danismanlar_%1").arg(width));
    }

    // At 500 px the institution reaches its notifications and its menu: the
    // dashboard's and the page headers' bell open the notifications, their
    // menu button the sidebar's menu in the start drawer; wider homes have
    // the top bar and the sidebar, and the narrow buttons are not shown.
    void narrowHomeOpensItsDrawers()
    {
        const auto owner = openSignedInHome(0, 500);
        KurumHomeView &home = *owner;
        auto auth = KurumAuthController::bul();
        QCOMPARE(home.shell()->layout(), RoleHomeShell::Layout::narrow);
        // The dashboard builds again as it settles: look each time.
        const auto shown = [&home](const char *name) -> QAbstractButton * {
            // Returns null for a hidden button as well as for a missing one, so the callers can
            // poll on it. The result is used at once and not kept, since a rebuild of the
            // dashboard would leave an old pointer dangling.
            auto *button = home.findChild<QAbstractButton *>(QLatin1String(name));
            return button && button->isVisible() ? button : nullptr;
        };
        // The type of the open panel tells the drawers apart: the menu is a RoleSidebar, the
        // notifications are something else. Checking just that a drawer opened would let the two
        // buttons be swapped unnoticed.
        const auto opensMenu = [&home](QAbstractButton *button) {
            button->click();
            return qobject_cast<RoleSidebar *>(home.shell()->openDrawerPanel()) != nullptr;
        };
        QTRY_VERIFY(shown("dashboardNotifications"));
        shown("dashboardNotifications")->click();
        QTRY_VERIFY(home.shell()->openDrawerPanel());
        QVERIFY(!qobject_cast<RoleSidebar *>(home.shell()->openDrawerPanel()));
        // Closed before the next button is tried; otherwise the panel found afterwards could be
        // the one left from this step.
        home.shell()->closeDrawer();
        QTRY_VERIFY(shown("dashboardMenu"));
        QVERIFY(opensMenu(shown("dashboardMenu")));
        home.shell()->closeDrawer();
        // changeTab() takes a position on the bar, here the third, while changeTabDesktop() takes
        // an index of the page table. The two numberings are not interchangeable.
        auth->changeTab(2);
        QTRY_VERIFY(home.shell()->narrowStack()->currentIndex() == 2);
        QWidget *page = home.shell()->narrowStack()->currentWidget();
        auto *headerBell = page->findChild<QAbstractButton *>(QStringLiteral("headerNotifications"));
        QVERIFY(headerBell && headerBell->isVisible());
        auto *headerMenu = page->findChild<QAbstractButton *>(QStringLiteral("headerMenu"));
        QVERIFY(headerMenu && headerMenu->isVisible());
        QVERIFY(opensMenu(headerMenu));
        home.shell()->closeDrawer();
        headerBell->click();
        QTRY_VERIFY(home.shell()->openDrawerPanel());
        home.shell()->closeDrawer();

        // Back to the dashboard before widening. On another tab its two buttons could be missing
        // for a reason that has nothing to do with the width.
        auth->changeTab(0);
        home.resize(900, 900);
        QTRY_COMPARE(home.shell()->layout(), RoleHomeShell::Layout::wide);
        // findChild() also finds hidden widgets, so this asks for more than hiding: after the
        // change of layout the buttons must not exist. The first check polls, because the rebuild
        // may come after the layout has changed.
        QTRY_VERIFY(!home.findChild<QAbstractButton *>(QStringLiteral("dashboardNotifications")));
        QVERIFY(!home.findChild<QAbstractButton *>(QStringLiteral("dashboardMenu")));
    }

    // The statistics grid follows the width class: three columns from 600,
    // two below, rebuilt when the window crosses 600 either way.
    void dashboardGridFollowsTheWidth()
    {
        signInWithSummary();
        KurumDashboardView view;
        view.resize(900, 900);
        view.show();
        // Looks the grid up on each call, since crossing the limit replaces it. Zero stands for
        // "no grid yet", as before the summary has arrived, and makes the polling checks try
        // again.
        const auto columns = [&view] {
            auto *grid = view.findChild<QWidget *>(QStringLiteral("statsGrid"));
            auto *layout = grid ? qobject_cast<QGridLayout *>(grid->layout()) : nullptr;
            return layout ? layout->columnCount() : 0;
        };
        QTRY_COMPARE(columns(), 3);
        view.resize(500, 900);
        QTRY_COMPARE(columns(), 2);
        view.resize(900, 900);
        QTRY_COMPARE(columns(), 3);
    }

    void resetPageHasItsOwnTexts()
    {
        auto auth = KurumAuthController::bul();
        // The step and the countdown live in the shared controller, not in the view. Closing here
        // starts the page at its first step, and closing at the end keeps step 3 from reaching
        // later users of the controller.
        auth->closeForgotPassword();
        KurumForgotPasswordView reset;
        reset.resize(1400, 900);
        reset.show();
        // Collects texts from labels and buttons alike, leaving out what is hidden, so the parts
        // of the other steps do not count as shown.
        const auto shown = [&reset] {
            QStringList texts;
            for (QLabel *l : reset.findChildren<QLabel *>()) {
                if (l->isVisibleTo(&reset))
                    texts.append(l->text());
            }
            for (QAbstractButton *b : reset.findChildren<QAbstractButton *>()) {
                if (b->isVisibleTo(&reset))
                    texts.append(b->text());
            }
            return texts;
        };
        QStringList texts = shown();
        QVERIFY2(texts.contains(QStringLiteral("Telefon Numarası")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Kayıtlı telefon numaranızı girin")));
        QVERIFY(texts.contains(QStringLiteral("Giriş Sayfasına Dön")));
        // Set on the controller, as no code was sent. The texts are read right after without
        // running the event loop, so the view has to follow the change at once.
        auth->resetStep = 2;
        auth->resetCountdown = 300;
        texts = shown();
        QVERIFY2(texts.contains(QStringLiteral("Doğrulama Kodu")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("Telefonunuza gelen 6 haneli kodu girin")));
        auto *countdown = reset.findChild<QLabel *>(QStringLiteral("resetCountdown"));
        // The seconds are shown as minutes and seconds with two digits each: 300 gives 05:00, and
        // 65 gives 01:05, which checks the padding of both parts.
        QCOMPARE(countdown->text(), QStringLiteral("Tekrar gönder (05:00)"));
        auth->resetCountdown = 65;
        QCOMPARE(countdown->text(), QStringLiteral("Tekrar gönder (01:05)"));
        QCOMPARE(reset.findChild<QLineEdit *>(QStringLiteral("reset_code"))->placeholderText(),
                 QStringLiteral("6 Haneli Doğrulama Kodu"));
        auth->resetStep = 3;
        QVERIFY(shown().contains(QStringLiteral("Yeni şifrenizi belirleyin")));
        auth->closeForgotPassword();
    }

    void dashboardShowsTheSummary()
    {
        signInWithSummary();
        KurumDashboardView view;
        view.resize(500, 900);
        view.show();
        QTRY_VERIFY(!view.findChildren<QLabel *>().isEmpty());
        // The labels are gathered anew on each try, because the first ones belong to the page
        // before its summary arrived. 1211 is the total from summary(), so finding it shows that
        // the reply reached the page.
        QTRY_VERIFY([&] {
            for (QLabel *l : view.findChildren<QLabel *>()) {
                if (l->text() == QStringLiteral("1211 aktif kullanıcı"))
                    return true;
            }
            return false;
        }());
        QVERIFY(!view.isDesktopLayout());
    }

    // A failed first fetch shows the failure with the reply's message and
    // "Tekrar Dene", never zero figures; the retry that succeeds shows them.
    void dashboardFailureIsShownNotZeros_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("500") << 500;
        QTest::newRow("1400") << 1400;
    }
    void dashboardFailureIsShownNotZeros()
    {
        QFETCH(int, width);
        signInWithSummary();
        // Takes the place of the good reply scripted by the sign-in. The body carries the message
        // and the status is 400, and the page must show the message rather than a general text.
        service->script(kPath,
                        FakeService::json(Json{{"success", false},
                                               {"message", "Geçersiz kurum_id: 7"}},
                                          400));
        KurumDashboardView view;
        view.resize(width, 900);
        view.show();
        QTRY_VERIFY(view.findChild<EmptyState *>(QStringLiteral("dashboardFailure")));
        auto *failure = view.findChild<EmptyState *>(QStringLiteral("dashboardFailure"));
        QVERIFY(failure->isFailure());
        QCOMPARE(failure->message(), QStringLiteral("Geçersiz kurum_id: 7"));
        // Without a grid there is no place where missing figures could appear as zeros.
        QVERIFY(!view.findChild<QWidget *>(QStringLiteral("statsGrid")));
        // Found by its text, which is part of what is checked; the pointer stays null if no button
        // carries it.
        QPushButton *retry = nullptr;
        for (QPushButton *b : failure->findChildren<QPushButton *>()) {
            if (b->text() == QStringLiteral("Tekrar Dene"))
                retry = b;
        }
        QVERIFY(retry);
        // The good reply has to be in place before the click, because the click starts the new
        // fetch.
        service->script(kPath, FakeService::json(Json{{"success", true}, {"data", summary()}}));
        retry->click();
        QTRY_VERIFY(view.findChild<QWidget *>(QStringLiteral("statsGrid")));
        QVERIFY(!view.findChild<EmptyState *>(QStringLiteral("dashboardFailure")));
    }

    // Each scenario institution signs in and its dashboard shows its own
    // figures at every width.
    void scenarioDashboardOfEachInstitution_data()
    {
        QTest::addColumn<QString>("phone");
        // Declared as qint64, so the rows wrap their numbers in that type. Qt Test compares the
        // type of a value with its column and does not convert a plain int.
        QTest::addColumn<qint64>("users");
        QTest::newRow("first") << "2163450012" << qint64(1211);
        QTest::newRow("second") << "3124560021" << qint64(632);
    }
    void scenarioDashboardOfEachInstitution()
    {
        QFETCH(QString, phone);
        QFETCH(qint64, users);
        ScenarioService scenario;
        QString error;
        // The directory comes from the build as a string literal. A scenario that cannot be read
        // stops the test here with its own message, before a login could fail for a less clear
        // reason.
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*service);
        auto auth = KurumAuthController::bul();
        // Despite their names these two hold plain text, the phone and the password that login()
        // sends.
        auth->telefonController = phone;
        auth->sifreController = QStringLiteral("nuvela123");
        // login() is a coroutine; waitFor() runs the event loop until it has finished, so the
        // institution can be read on the next line.
        QCoro::waitFor(auth->login());
        QVERIFY(auth->currentKurum());
        // A new view for each width, so each one goes through its first layout and its own load
        // instead of being resized.
        for (int width : {500, 900, 1400}) {
            KurumDashboardView view;
            view.resize(width, 900);
            view.show();
            // Waits for both sides: the controller with its data and the view with its grid. The
            // controller is looked up on each try and tested for null before use, as it may not be
            // registered yet.
            QVERIFY(waitUntil([&] {
                auto c = Di::instance().find<KurumDashboardController>();
                return c && c->dashboard() && view.findChild<QWidget *>(QStringLiteral("statsGrid"));
            }));
            QVERIFY(!view.findChild<EmptyState *>(QStringLiteral("dashboardFailure")));
            QCOMPARE(Di::instance().find<KurumDashboardController>()->toplamKullanici(), users);
            TestSupport::saveScreenshot(
                &view, QStringLiteral("kurum_dashboard_%1").arg(QTest::currentDataTag()), width, 900);
        }
        // Signs out while the scenario is still there to answer, and leaves no institution behind
        // in the shared controller.
        QCoro::waitFor(auth->logout());
    }

    void aiPageWithoutAKeyLeadsToTheSettings()
    {
        signInWithSummary();
        KurumAiView view;
        view.resize(900, 700);
        view.show();
        // Waits until the conversation holds its one opening message, so the page has settled
        // before its parts are examined.
        QTRY_COMPARE(view.controller()->messages().size(), 1);
        auto *stack = view.findChild<QStackedWidget *>(QStringLiteral("aiChatStack"));
        QVERIFY(stack);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("aiNoKey"));
        // Without a key a suggestion could not be answered, so the suggestions must be hidden
        // while the hint with the settings button takes their place.
        QVERIFY(view.findChild<QWidget *>(QStringLiteral("aiSuggestions"))->isHidden());
        view.findChild<QPushButton *>(QStringLiteral("aiOpenSettings"))->click();
        QCOMPARE(navigator().currentName(), QStringLiteral("/kurum/ai-ayarlar"));
    }

    void aiChatListScrollsToItsEnd_data()
    {
        QTest::addColumn<bool>("askedBeforeShown");
        QTest::newRow("asked before it has a size") << true;
        QTest::newRow("asked once shown") << false;
    }
    // Asked to go to the end before it has a size, the list waits for one
    // and then stands at its last message, as it does when asked once shown.
    void aiChatListScrollsToItsEnd()
    {
        QFETCH(bool, askedBeforeShown);
        // Thirty messages, alternating between the two sides and one minute apart. That is more
        // than a 400 px high window shows, and the last one is row 29, which the final check
        // expects.
        QList<AiChatMessage> messages;
        for (int i = 0; i < 30; ++i)
            messages.append({i % 2 ? QStringLiteral("assistant") : QStringLiteral("user"),
                             QStringLiteral("Mesaj %1: deneme takvimi ve rehberlik notu").arg(i),
                             QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(i * 60)});
        QWidget host;
        auto *column = new QVBoxLayout(&host);
        auto *list = new AiChatList(&host);
        column->addWidget(list);
        list->chatModel()->setMessages(messages, false);
        host.resize(600, 400);
        // Before show() the list has no real size and so no end to scroll to; the request has to
        // be remembered. The other row asks after the window is on screen. Both must end in the
        // same place.
        if (askedBeforeShown)
            list->scrollToEndOnceSized();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        if (!askedBeforeShown)
            list->scrollToEndOnceSized();
        QScrollBar *bar = list->verticalScrollBar();
        // Needed for the next check to mean something: if the messages fitted, value and maximum
        // would both be 0 and equal without scrolling.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        // Looks at what is drawn 30 px above the lower edge and expects the last message there. A
        // bar at its maximum could still be wrong if the rows' heights were counted too low.
        QCOMPARE(list->indexAt(QPoint(10, list->viewport()->height() - 30)).row(), 29);
    }

    // The empty message box is one line without a scroll bar; it grows with
    // its text and only past five lines scrolls.
    void aiMessageBoxGrowsThenScrolls()
    {
        signInWithSummary();
        KurumAiView view;
        view.resize(900, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *input = view.findChild<QPlainTextEdit *>(QStringLiteral("aiInput"));
        QVERIFY(input);
        QCOMPARE(input->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!input->verticalScrollBar()->isVisible());
        QCOMPARE(input->verticalScrollBar()->maximum(), 0);
        // The height of the empty box is the measure for the rest: three lines must be higher, and
        // clearing the text must bring back exactly this value.
        const int bir = input->height();
        input->setPlainText(QStringLiteral("1\n2\n3"));
        QVERIFY(input->height() > bir);
        QCOMPARE(input->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Seven lines pass the limit of five. The policy is checked rather than the bar's
        // visibility, so the result does not depend on when the bar is drawn.
        input->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
        QCOMPARE(input->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        input->clear();
        QCOMPARE(input->height(), bir);
        QCOMPARE(input->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // The scenario's institution signs in on the login page, reaches the home
    // with its dashboard and signs out; its staff member signs in on the tab.
    void scenarioInstitutionSignsIn()
    {
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        scenario.attach(*service);
        // The fixture's navigator is dropped before another is made, so the login and the sign-out
        // move `routes`, whose stack is compared below.
        nav.reset();
        AppNavigator routes(AppPages::pages());
        NavigatorHost host(&routes);
        // The host is made the presenter before the first route is opened, so that topPage() below
        // returns the login page.
        routes.setPresenter(&host);
        host.resize(1400, 900);
        host.show();
        QVERIFY(routes.replaceAll(QStringLiteral("/kurum/login")));
        auto *login = qobject_cast<KurumLoginView *>(host.topPage());
        QVERIFY(login);
        // Gives null for an unknown name, as the line edit sits inside an AuthTextField. The
        // lambda keeps a copy of this page's pointer and serves this page alone.
        const auto edit = [login](const QString &name) {
            auto *field = login->findChild<AuthTextField *>(name);
            return field ? field->lineEdit() : nullptr;
        };
        QTest::keyClicks(edit(QStringLiteral("kurum_login_phone")), QStringLiteral("2163450012"));
        QTest::keyClicks(edit(QStringLiteral("kurum_login_password")), QStringLiteral("nuvela123"));
        // Return in the password field submits the form. Typing and submitting by key covers the
        // path from the fields to the login, which scenarioDashboardOfEachInstitution() passes by.
        QTest::keyClick(edit(QStringLiteral("kurum_login_password")), Qt::Key_Return);
        QVERIFY(waitUntil(
            [&] { return routes.stackNames() == QStringList{QStringLiteral("/kurum/home")}; }));
        auto auth = KurumAuthController::bul();
        QCOMPARE(auth->currentKurum()->kurumAdi, QStringLiteral("Bilgi Koleji Kadıköy Kampüsü"));
        QCOMPARE(json::intAt(*NvLogger::I().userContext(), "kurum_id"), 1);
        // The count comes with a later reply than the login, so it is waited for, while the name
        // above can be read at once.
        QVERIFY(waitUntil([&] { return auth->currentKurum()->veliSayisi == 515; }));
        QCoro::waitFor(auth->logout());
        QCOMPARE(routes.stackNames(), QStringList{QStringLiteral("/role-selection")});
        QVERIFY(!NvLogger::I().userContext());

        QVERIFY(routes.replaceAll(QStringLiteral("/kurum/login")));
        // Opening the route again builds a new login page, so the pointer is fetched anew. The
        // earlier `edit` still holds the old page and must not be used from here on, hence the
        // second lambda below.
        login = qobject_cast<KurumLoginView *>(host.topPage());
        login->setCurrentTab(1);
        auto *chooser = login->findChild<QComboBox *>(QStringLiteral("kurumSecici"));
        // Both scenario institutions; Selin Aydın works at the first.
        QVERIFY(waitUntil([&] { return chooser->count() == 2; }));
        chooser->setCurrentIndex(0);
        auto field = [login](const QString &name) {
            auto *f = login->findChild<AuthTextField *>(name);
            return f ? f->lineEdit() : nullptr;
        };
        field(QStringLiteral("personel_tab_ad"))->setText(QStringLiteral("Selin Aydın"));
        QTest::keyClicks(field(QStringLiteral("personel_tab_sifre")), QStringLiteral("nuvela123"));
        QTest::keyClick(field(QStringLiteral("personel_tab_sifre")), Qt::Key_Return);
        QVERIFY(waitUntil(
            [&] { return routes.stackNames() == QStringList{QStringLiteral("/role-selection")}; }));
        // No staff portal stands behind it: no identity for the logger or later requests.
        QVERIFY(!NvLogger::I().userContext());
    }

    void screenshots()
    {
        // Pictures are taken on request alone. An empty variable counts as not set.
        if (qEnvironmentVariableIsEmpty("NUVELA_SCREENSHOTS"))
            QSKIP("NUVELA_SCREENSHOTS not set");
        auto auth = signInWithSummary();
        navigator().replaceAll(QStringLiteral("/kurum/home"));
        for (int width : {500, 900, 1400}) {
            for (int index : {0, 9, 59, 12, 1, 6}) {
                // The index is set before the home is built, so the home opens on that page. Each
                // picture gets a home of its own, destroyed before the next one is made.
                auth->changeTabDesktop(index);
                KurumHomeView home;
                TestSupport::saveScreenshot(
                    &home, QStringLiteral("kurum_home_%1").arg(index), width, 900);
            }
            {
                KurumLoginView login;
                TestSupport::saveScreenshot(&login, QStringLiteral("kurum_login"), width, 900);
                login.setCurrentTab(1);
                TestSupport::saveScreenshot(
                    &login, QStringLiteral("kurum_login_staff"), width, 900);
            }
            {
                KurumRegisterView reg;
                TestSupport::saveScreenshot(&reg, QStringLiteral("kurum_register"), width, 900);
            }
            {
                KurumForgotPasswordView reset;
                TestSupport::saveScreenshot(&reset, QStringLiteral("kurum_reset"), width, 900);
            }
            {
                KurumAiSettingsView settings;
                TestSupport::saveScreenshot(
                    &settings, QStringLiteral("kurum_ai_settings"), width, 900);
            }
        }
        // The folded sidebar needs a click, so this home is shown and given a moment to settle
        // before its toggle is looked up.
        auth->changeTabDesktop(0);
        KurumHomeView home;
        home.resize(1400, 900);
        home.show();
        QTest::qWait(100);
        auto *rail = home.findChild<QWidget *>(QStringLiteral("railToggle"));
        // qobject_cast gives null for a missing widget as well as for one that is not a button; in
        // both cases the picture is taken without the click.
        if (auto *button = qobject_cast<QAbstractButton *>(rail))
            button->click();
        TestSupport::saveScreenshot(&home, QStringLiteral("kurum_home_rail"));
    }
};

// The include after this line is needed because a class with Q_OBJECT is defined in a .cpp file:
// the code moc generates has to be compiled where the class is visible.
NUVELA_REGISTER_TEST(KurumViewsTest);
#include "kurum_views_test.moc"
