// At 500 px every role home shows what its menu chose: a drawer entry that
// selects a page shows that page inside the home (never a bottom-bar page in
// its place), an entry of its own page pushes that page over the home.
#include "support/fake_service.h"
#include "support/screenshots.h"
#include "support/test_main.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/admin/views/admin_home_view.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/kurum/views/kurum_sidebar_rows.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ogrenci/views/ogrenci_home_view.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/ogretmen/views/ogretmen_home_view.h"
#include "modules/veli/controllers/veli_auth_controller.h"
#include "modules/veli/views/veli_home_view.h"
#include "routes/app_pages.h"
#include "widgets/elided_label.h"
#include "widgets/mobile_page_header.h"
#include "widgets/quick_action.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/shell/tap_target.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>

namespace {
// Signs the role in and opens its home.
QWidget *openRoleHome(const QString &rol)
{
    // One record serves every role, so its rol field stays super_admin whichever controller
    // receives it; the argument picks the home, not this field.
    const Json record{{"id", 1},
                      {"ad_soyad", "Deniz Aksoy"},
                      {"email", "deniz@nuvela.com.tr"},
                      {"rol", "super_admin"},
                      {"kurum_adi", "Deneme Koleji"},
                      {"kurum_id", 0}};
    // Each branch signs in before it constructs the view, so the controller already holds the
    // record when the constructor runs. The view has no parent, and the caller owns it.
    if (rol == u"danisman") {
        DanismanAuthController::bul()->signInWithRecord(record);
        return new DanismanHomeView;
    }
    if (rol == u"ogrenci") {
        OgrenciAuthController::bul()->signInWithRecord(record);
        return new OgrenciHomeView;
    }
    if (rol == u"ogretmen") {
        OgretmenAuthController::bul()->signInWithRecord(record);
        return new OgretmenHomeView;
    }
    if (rol == u"veli") {
        VeliAuthController::bul()->signInWithRecord(record);
        return new VeliHomeView;
    }
    if (rol == u"kurum") {
        KurumAuthController::bul()->signInWithRecord(record);
        return new KurumHomeView;
    }
    // No test guards this branch: "admin" and any other name not matched above end here, so a new
    // role needs a branch of its own.
    AdminAuthController::bul()->signInWithRecord(record);
    return new AdminHomeView;
}

// What the narrow layout shows for `index` is that index's page: its bar slot,
// else its own page under its title.
void checkNarrowShows(RoleHomeShell *shell, int index, const QString &label)
{
    // The checks in this helper return from the helper alone. A caller that must stop on a failure
    // has to ask QTest::currentTestFailed() afterwards.
    QStackedWidget *stack = shell->narrowStack();
    QVERIFY(stack);
    // A negative slot means the index has no place in the bar. With slot 3 the check passes when
    // the stack stands at 3, and the title is not looked at.
    if (const int slot = shell->narrowSlot(index); slot >= 0) {
        QCOMPARE(stack->currentIndex(), slot);
        return;
    }
    // A missing page, header or title all end as a null title, so the one check below covers the
    // three cases.
    QWidget *shown = stack->currentWidget();
    auto *header = shown ? shown->findChild<MobilePageHeader *>() : nullptr;
    auto *title = header ? header->findChild<ElidedLabel *>() : nullptr;
    QVERIFY2(title, qPrintable(label));
    // The expected text comes from the shell's own title for the index; label serves only to name
    // the entry when the check above fails.
    QCOMPARE(title->text(), shell->pages().titleFor(index));
}

// The labels of the menu's rows (drawer rows, or side-bar rows for the
// administrator), sign-out left out.
QStringList menuLabels(QWidget *panel)
{
    // The search goes through all descendants, so rows nested in groups are listed too, whether
    // visible or not. Returning names instead of pointers lets the caller look each row up again
    // after reopening the drawer.
    QStringList out;
    for (const TapTarget *row : panel->findChildren<TapTarget *>()) {
        const QString label = row->accessibleName();
        // A row without an accessible name is left out because menuRow() could not single it out.
        // Sign-out is recognised by object name or by label; were it listed, the caller's loop
        // would click it.
        if (!label.isEmpty() && row->objectName() != u"drawerLogout" && label != u"Çıkış Yap")
            out << label;
    }
    return out;
}

// Returns the first row whose accessible name equals the label exactly, or null when there is
// none. Two rows sharing a label both resolve to the first.
TapTarget *menuRow(QWidget *panel, const QString &label)
{
    for (TapTarget *row : panel->findChildren<TapTarget *>()) {
        if (row->accessibleName() == label)
            return row;
    }
    return nullptr;
}

} // namespace

// Each test builds a navigator and one role home for every data row, drives the shell by clicks
// and resizes, then compares the page shown. The fake service is shared by all tests, while
// widgets and registered objects are cleared after every data row.
class RoleHomesNarrowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Switched off before any home is built, so the checks that follow a click directly do not
        // have to wait for a transition.
        UiAnimations::setEnabled(false);
        QVERIFY(m_service.start());
    }
    // Runs after every data row, also a failed one. A failing check returns before the test
    // reaches its own delete, so the home it leaves behind is removed here.
    void cleanup()
    {
        // Deferred deletion matters because destroying one top-level widget may destroy another in
        // this list; a pending deletion is dropped with its object, whereas a direct delete could
        // hit a dead pointer.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->deleteLater();
        // Asks for the deferred deletions by type, for all receivers, so the widgets are gone
        // before the next statement and not at some later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the flush, so widget destructors still run with the registered objects in
        // place.
        Di::instance().reset();
    }

    // `everyRow`: each row but a group's head shows a page and closes the
    // drawer (the institution's and the administrator's drawers are their
    // sidebars' rows).
    void menuEntriesShowTheirPages_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<bool>("everyRow");
        for (const char *rol : {"danisman", "ogrenci", "ogretmen", "veli"})
            QTest::newRow(rol) << QString::fromLatin1(rol) << false;
        QTest::newRow("admin") << QStringLiteral("admin") << true;
        QTest::newRow("kurum") << QStringLiteral("kurum") << true;
    }
    void menuEntriesShowTheirPages()
    {
        QFETCH(QString, rol);
        QFETCH(bool, everyRow);
        AppNavigator nav(AppPages::pages());
        // The stack starts over with the home route alone, for example "/veli/home". The later
        // test for depth() > 1 relies on this to recognise a pushed page.
        nav.replaceAll(u'/' + rol + QStringLiteral("/home"));
        QWidget *home = openRoleHome(rol);
        home->resize(500, 900);
        home->show();
        auto *shell = home->findChild<RoleHomeShell *>();
        QVERIFY(shell);
        // The layout follows the resize through events, so the comparison is retried while the
        // event loop runs instead of being made once.
        QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::narrow);
        HomeTabState *tabs = shell->tabs();
        shell->openDrawer(DrawerHost::Side::start);
        QVERIFY(shell->openDrawerPanel());
        const QStringList labels = menuLabels(shell->openDrawerPanel());
        // Without a lower bound, an empty or nearly empty menu would let the loop below pass with
        // little checked.
        QVERIFY(labels.size() >= 5);
        TestSupport::saveScreenshot(home, QStringLiteral("narrow_%1_drawer_500").arg(rol));
        QStringList heads;
        // Only this role has its group heads collected. For "admin" the list stays empty, so each
        // of its rows has to close the drawer. The rows are read from the signed-in controller, so
        // this must follow openRoleHome().
        if (rol == u"kurum") {
            for (const RoleSidebar::Row &row : KurumSidebarRows::rows(*KurumAuthController::bul()))
                if (row.group)
                    heads << row.label;
            QVERIFY(heads.size() >= 3);
        }
        int selected = 0;
        for (const QString &label : labels) {
            // Going back to tab 0 before each click means that a nonzero index afterwards was set
            // by this row and not by the one before.
            tabs->changeTab(0, true);
            shell->openDrawer(DrawerHost::Side::start);
            TapTarget *row = menuRow(shell->openDrawerPanel(), label);
            QVERIFY2(row, qPrintable(label));
            row->click();
            QCoreApplication::processEvents();
            if (everyRow && heads.contains(label)) {
                QVERIFY2(shell->openDrawerPanel(), qPrintable(label)); // it opened its rows
                continue;
            }
            // For the four member roles nothing is asserted about the drawer here, since their
            // menus also hold rows that open a group or flip a switch.
            if (everyRow)
                QVERIFY2(!shell->openDrawerPanel(), qPrintable(label));
            // Pushed pages are unwound down to the home, so the next label starts at depth 1
            // again.
            if (nav.depth() > 1) {
                // A page of its own over the home.
                while (nav.canBack())
                    nav.back();
                continue;
            }
            // For a member role, index 0 cannot be told from a click that selected nothing, so it
            // is skipped. With everyRow set, 0 counts as a chosen page and is checked like the
            // others.
            const int index = tabs->currentIndex();
            if (index == 0 && !everyRow)
                continue; // a group that opened, a switch
            ++selected;
            checkNarrowShows(shell, index, label);
            // A failed check inside checkNarrowShows() only left that function; without this test
            // the loop would go on after the failure.
            if (QTest::currentTestFailed())
                return;
            TestSupport::saveScreenshot(
                home, QStringLiteral("narrow_%1_%2").arg(rol).arg(index), 500, 900);
        }
        // Guards against a run in which every row was skipped or pushed a page, so that no page
        // inside the home was ever compared.
        QVERIFY(selected >= 1);
        delete home;
    }

    // A page chosen from the wide layout's side bar stays the page shown when
    // the window narrows to 500 px.
    void sideBarPagesStayWhenNarrowed_data()
    {
        QTest::addColumn<QString>("rol");
        for (const char *rol : {"danisman", "ogrenci", "ogretmen", "veli", "kurum", "admin"})
            QTest::newRow(rol) << QString::fromLatin1(rol);
    }
    void sideBarPagesStayWhenNarrowed()
    {
        QFETCH(QString, rol);
        AppNavigator nav(AppPages::pages());
        nav.replaceAll(u'/' + rol + QStringLiteral("/home"));
        QWidget *home = openRoleHome(rol);
        // The wide layout's minimum must not hold the window above 600 px.
        home->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        home->resize(1400, 900);
        home->show();
        auto *shell = home->findChild<RoleHomeShell *>();
        QVERIFY(shell);
        QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::wide);
        HomeTabState *tabs = shell->tabs();
        // Keeps only items tied to a page number above 0. Page 0 is the one shown at the start, so
        // selecting it would not prove that a choice survives the resize.
        QStringList labels;
        for (const SidebarItem *item : static_cast<RoleSidebar *>(shell->sidebar())->items()) {
            if (item->selectedOn() > 0)
                labels << item->label();
        }
        QVERIFY(labels.size() >= 4);
        for (const QString &label : labels) {
            // The item is looked up by label on every turn, because the window has been narrow and
            // wide again since the labels were gathered.
            SidebarItem *item = static_cast<RoleSidebar *>(shell->sidebar())->item(label);
            QVERIFY2(item, qPrintable(label));
            item->click();
            QCoreApplication::processEvents();
            // A page pushed by the click is taken off before the index is compared. Such a row
            // leaves the index different from its selectedOn() and is skipped.
            while (nav.canBack())
                nav.back();
            if (tabs->currentIndex() != item->selectedOn())
                continue; // a row that opens its own page
            home->resize(500, 900);
            QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::narrow);
            checkNarrowShows(shell, tabs->currentIndex(), label);
            if (QTest::currentTestFailed())
                return;
            // The next label is clicked in the side bar, so the wide layout must be back before
            // the loop continues.
            home->resize(1400, 900);
            QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::wide);
        }
        delete home;
    }

    // The institution's bar pages at 500 px, chosen from the drawer or open
    // when the window narrows from 1400 px: the page of that entry under its
    // title, and the bar marks its slot (the bar's order differs from the
    // wide layout's numbers).
    void kurumBarPagesShowTheirEntry_data()
    {
        // Three entries, each by two ways, give six rows. pageClass is compared with the
        // meta-object's class name, so a class in a namespace needs its qualifier, as in the
        // Mesajlar row.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("fromWide");
        for (const bool fromWide : {false, true}) {
            const char *how = fromWide ? "narrowed from 1400" : "drawer at 500";
            QTest::addRow("Profil, %s", how) << QStringLiteral("Profil") << QStringLiteral("KurumProfilView") << 4 << fromWide;
            QTest::addRow("Danışmanlar, %s", how)
                << QStringLiteral("Danışmanlar") << QStringLiteral("KurumDanismanlarView") << 3 << fromWide;
            QTest::addRow("Mesajlar, %s", how)
                << QStringLiteral("Mesajlar") << QStringLiteral("KurumYonetim::KurumMesajlarView") << 2 << fromWide;
        }
    }
    void kurumBarPagesShowTheirEntry()
    {
        QFETCH(QString, label);
        QFETCH(QString, pageClass);
        QFETCH(int, slot);
        QFETCH(bool, fromWide);
        AppNavigator nav(AppPages::pages());
        nav.replaceAll(QStringLiteral("/kurum/home"));
        QWidget *home = openRoleHome(QStringLiteral("kurum"));
        home->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        home->resize(fromWide ? 1400 : 500, 900);
        home->show();
        auto *shell = home->findChild<RoleHomeShell *>();
        QVERIFY(shell);
        if (fromWide) {
            QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::wide);
            SidebarItem *item = static_cast<RoleSidebar *>(shell->sidebar())->item(label);
            QVERIFY(item);
            item->click();
            QCoreApplication::processEvents();
            // The window narrows only after the entry was chosen and its events were handled, so
            // the selection has to be carried across the change of layout.
            home->resize(500, 900);
        }
        QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::narrow);
        if (!fromWide) {
            shell->openDrawer(DrawerHost::Side::start);
            // A drawer that did not open gives a null row, so one check covers both a closed
            // drawer and a missing entry.
            TapTarget *row = shell->openDrawerPanel() ? menuRow(shell->openDrawerPanel(), label) : nullptr;
            QVERIFY(row);
            row->click();
            QCoreApplication::processEvents();
            QVERIFY(!shell->openDrawerPanel());
        }
        QWidget *shown = shell->currentPage();
        QVERIFY(shown);
        // The page may be of the wanted class itself or wrap it at some depth. isVisibleTo(shown)
        // rules out a view that was built but is hidden inside the page, which a plain search by
        // class would accept.
        const QList<QWidget *> inside = shown->findChildren<QWidget *>();
        const bool holds = shown->inherits(qPrintable(pageClass))
                           || std::any_of(inside.begin(), inside.end(), [&](QWidget *w) {
                                  return w->inherits(qPrintable(pageClass)) && w->isVisibleTo(shown);
                              });
        QVERIFY2(holds, qPrintable(QStringLiteral("%1 shows %2").arg(label, shown->objectName())));
        auto *header = shown->findChild<MobilePageHeader *>();
        auto *title = header ? header->findChild<ElidedLabel *>() : nullptr;
        QVERIFY(title);
        QCOMPARE(title->text(), label);
        // The title alone would not show that the bar agrees; for Profil the marked position must
        // be 4.
        QCOMPARE(shell->bottomNav()->currentIndex(), slot);
        // The drawer marks the entry of the page shown.
        shell->openDrawer(DrawerHost::Side::start);
        QVERIFY(shell->openDrawerPanel());
        QStringList marked;
        for (const SidebarItem *item : shell->openDrawerPanel()->findChildren<SidebarItem *>()) {
            if (item->isSelected())
                marked << item->label();
        }
        // Comparing the whole list catches both faults at once: no entry marked gives an empty
        // list, and a stale mark beside the right one gives two labels.
        QCOMPARE(marked, QStringList{label});
        TestSupport::saveScreenshot(home, QStringLiteral("narrow_kurum_%1_%2").arg(slot).arg(fromWide ? QStringLiteral("daraltilmis") : QStringLiteral("cekmeceden")), 500, 900);
        shell->closeDrawer();
        delete home;
    }

    // Every page of a member home reaches the menu and the bell at 500 px,
    // the home page too: opened narrow, or built in the wide layout (after
    // another page) and carried into the narrow one.
    void theHomePageReachesTheMenuAndTheBell_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<bool>("fromWide");
        for (const char *rol : {"danisman", "ogrenci", "ogretmen", "veli"}) {
            QTest::addRow("%s opened at 500", rol) << QString::fromLatin1(rol) << false;
            QTest::addRow("%s narrowed from 1400", rol) << QString::fromLatin1(rol) << true;
        }
    }
    void theHomePageReachesTheMenuAndTheBell()
    {
        QFETCH(QString, rol);
        QFETCH(bool, fromWide);
        AppNavigator nav(AppPages::pages());
        nav.replaceAll(u'/' + rol + QStringLiteral("/home"));
        QWidget *home = openRoleHome(rol);
        home->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        home->resize(fromWide ? 1400 : 500, 900);
        home->show();
        auto *shell = home->findChild<RoleHomeShell *>();
        QVERIFY(shell);
        HomeTabState *tabs = shell->tabs();
        if (fromWide) {
            QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::wide);
            // Leaves the first page and returns to it while still wide, handling events after each
            // change, so that the page carried over is one that has already been swapped out and
            // back.
            tabs->changeTabDesktop(1);
            QCoreApplication::processEvents();
            tabs->changeTabDesktop(0);
            QCoreApplication::processEvents();
            home->resize(500, 900);
        }
        QTRY_COMPARE(shell->layout(), RoleHomeShell::Layout::narrow);
        // Slot 0 comes twice: first as the page the home stands on, then after the other pages
        // have been shown, when it must still offer both buttons.
        for (int slot : {0, 1, 2, 0}) {
            tabs->changeTab(slot, true);
            QCoreApplication::processEvents();
            QWidget *page = shell->narrowStack()->currentWidget();
            QVERIFY(page);
            // Finds the first button with either name that is visible within the page. Two names
            // are accepted because a page may carry one header or the other; a hidden header's
            // button does not count.
            const auto shown = [page](const char *one, const char *other) {
                for (auto *b : page->findChildren<QAbstractButton *>()) {
                    if ((b->objectName() == QLatin1String(one)
                         || b->objectName() == QLatin1String(other))
                        && b->isVisibleTo(page))
                        return b;
                }
                // The cast gives both return statements the same type, which the lambda's deduced
                // return type requires; a bare nullptr would not compile.
                return static_cast<QAbstractButton *>(nullptr);
            };
            QAbstractButton *menu = shown("headerMenu", "roleHeaderMenu");
            QAbstractButton *bell = shown("headerNotifications", "roleHeaderBell");
            QVERIFY2(menu && bell, qPrintable(QStringLiteral("%1, page %2").arg(rol).arg(slot)));
            menu->click();
            QVERIFY(shell->openDrawerPanel());
            // The drawer must be closed before the bell is clicked, or the next check would pass
            // on the panel the menu button opened.
            shell->closeDrawer();
            bell->click();
            QVERIFY(shell->openDrawerPanel());
            shell->closeDrawer();
        }
        TestSupport::saveScreenshot(
            home, QStringLiteral("narrow_%1_home%2").arg(rol, fromWide ? "_carried" : ""), 500, 900);
        delete home;
    }

    // The home page's quick actions break their captions between words only,
    // each line within its button, at every width they stand at.
    void quickActionCaptionsBreakBetweenWords_data()
    {
        QTest::addColumn<QString>("rol");
        QTest::addColumn<int>("width");
        // Captions are listed in left-to-right order, because the test sorts the buttons by
        // position before comparing.
        QTest::addColumn<QStringList>("captions");
        const QStringList ogrenci{"Danışman Bul", "Çalışma Planı", "Sınav Takip", "Mesajlar"};
        const QStringList ogretmen{"Öğrenciler", "Randevular", "İstatistik", "Mesajlar"};
        const QStringList veli{"Danışman Bul", "Randevu Al", "Mesajlar", "Kurumum"};
        for (int width : {500, 900, 1400}) {
            QTest::addRow("ogrenci %d", width) << QStringLiteral("ogrenci") << width << ogrenci;
            QTest::addRow("ogretmen %d", width) << QStringLiteral("ogretmen") << width << ogretmen;
            QTest::addRow("veli %d", width) << QStringLiteral("veli") << width << veli;
        }
        // From 600 px the counsellor's shortcuts are the tiles of its card.
        QTest::newRow("danisman 500")
            << QStringLiteral("danisman") << 500
            << QStringList{"İlan Oluştur", "Randevu Oluştur", "Mesajlar", "İstatistik"};
    }
    void quickActionCaptionsBreakBetweenWords()
    {
        QFETCH(QString, rol);
        QFETCH(int, width);
        QFETCH(QStringList, captions);
        AppNavigator nav(AppPages::pages());
        nav.replaceAll(u'/' + rol + QStringLiteral("/home"));
        QWidget *home = openRoleHome(rol);
        home->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        home->resize(width, 900);
        home->show();
        auto *shell = home->findChild<RoleHomeShell *>();
        QVERIFY(shell);
        // The widths fall into different layouts, so this waits for any layout to be chosen and
        // not for a particular one.
        QTRY_VERIFY(shell->layout() != RoleHomeShell::Layout::none);
        // Collects the visible quick actions afresh on each call, which lets the retried
        // comparison below see buttons that appear late. While there is no current page the list
        // is empty and the retry goes on.
        const auto actions = [&] {
            QList<QuickAction *> shown;
            QWidget *page = shell->currentPage();
            for (QuickAction *a : page ? page->findChildren<QuickAction *>() : QList<QuickAction *>())
                if (a->isVisibleTo(home))
                    shown.append(a);
            // findChildren() follows the object tree, not the screen. Left edges are mapped to the
            // home so that buttons with different parents compare in one coordinate system.
            std::sort(shown.begin(), shown.end(), [home](QuickAction *a, QuickAction *b) {
                return a->mapTo(home, QPoint()).x() < b->mapTo(home, QPoint()).x();
            });
            return shown;
        };
        QTRY_COMPARE(actions().size(), captions.size());
        QCoreApplication::processEvents();
        QStringList laidOut;
        for (QuickAction *a : actions()) {
            const QuickAction::Caption c = a->caption();
            // Measures with the font the caption reports, so the widths belong to the lines as
            // they were broken.
            const QFontMetrics fm(c.font);
            for (const QString &line : c.lines)
                QVERIFY2(fm.horizontalAdvance(line) <= a->width(), qPrintable(line));
            // The button must also be tall enough for its own width; otherwise a caption broken
            // into more lines could fit sideways and still be cut off below.
            QVERIFY(a->height() >= a->heightForWidth(a->width()));
            // Joining with a space exposes a break inside a word: "Danışman" and "Bul" give
            // "Danışman Bul" again, while "Danış" and "man Bul" would give "Danış man Bul" and
            // fail the comparison.
            laidOut << c.lines.join(u' ');
        }
        QCOMPARE(laidOut, captions);
        TestSupport::saveScreenshot(
            home, QStringLiteral("%1_hizli_islemler").arg(rol), width, 900);
        delete home;
    }

private:
    // Held by the test object, so the service started in initTestCase() lives through all the
    // tests; cleanup() does not touch it.
    FakeService m_service;
};

// The moc include below has to follow the class, since Q_OBJECT is used in a .cpp and its
// generated code needs the full definition.
NUVELA_REGISTER_TEST(RoleHomesNarrowTest);
#include "role_homes_narrow_test.moc"
