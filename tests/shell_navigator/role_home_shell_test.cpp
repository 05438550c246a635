/*
 * Exercises the home shell at several window widths: which page, bar, sidebar, drawer and title a
 * tab index gives, and what survives when the window crosses the 600 px breakpoint. ShellHome ties
 * a HomeTabState, an AppNavigator and a RoleHomeShell together; tests change the tab state or
 * resize the shell and then read back the page key, bar slot and route stack. Two numberings run
 * through it: the wide layout's page index, and the narrow bar's slot, which may hold a page of
 * another index. Widgets are compared by pointer where a page must be carried over and not
 * rebuilt.
 */
#include "support/test_main.h"

#include "core/clock.h"
#include "core/di.h"
#include "core/home/home_tab_state.h"
#include "core/home/home_texts.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "theme/app_theme.h"
#include "widgets/custom_bottom_nav.h"
#include "widgets/overlay/dialog_driver.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_sidebar.h"
#include "widgets/shell/role_top_bar.h"
#include "widgets/shell/shell_navigator.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {
// The limits the rows of tabRules rely on: slots 0 to 4 are bar pages, changeTab takes indices up
// to 18 and changeTabDesktop up to 99. Of the indices beyond the bar only 5, 7 and 10 have a
// route; 12 has none on purpose.
HomeTabState::Rules rules()
{
    HomeTabState::Rules r;
    r.narrowTabs = 5;
    r.maxTab = 18;
    r.maxDesktopTab = 99;
    r.routes
        = {{5, QStringLiteral("/r/5")}, {7, QStringLiteral("/r/7")}, {10, QStringLiteral("/r/10")}};
    return r;
}

QList<RouteEntry> shellWindowTable()
{
    // Reads the name from the active navigator while the page is being built, so a navigator has
    // to exist by then.
    const auto page = [] {
        return new QLabel(AppNavigator::active()->currentName());
    };
    // `/ana` is the window's base entry; the other three must match the routes in rules(), as
    // changeTab pushes those names.
    return {{QStringLiteral("/ana"), page, {}, RouteTransition::fade},
            {QStringLiteral("/r/5"), page, {}, RouteTransition::slide},
            {QStringLiteral("/r/7"), page, {}, RouteTransition::slide},
            {QStringLiteral("/r/10"), page, {}, RouteTransition::slide}};
}

// A page that notes the window width its last resize saw.
class WidthPage : public QWidget
{
public:
    // Stays 0 until the first resize. A page that is carried over but not laid out again keeps the
    // old number.
    int seenWidth = 0;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // Taken from the window, not from the event, as the page is narrower than the window when
        // a sidebar stands beside it.
        seenWidth = AppBreakpoints::windowWidth(this);
    }
};

HomePageTable table()
{
    QList<HomePage> pages;
    // The indices have gaps. 12 lies beyond the bar but within the narrow limit of 18, 70 is
    // beyond that limit, and an index such as 50 is in no table.
    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 12, 70}) {
        pages.append({index,
                      QStringLiteral("Sayfa %1").arg(index),
                      QStringLiteral("p%1").arg(index),
                      [](QWidget *) {
                          return new QLabel;
                      }});
    }
    // Fallback for an index the table lacks. It shares the key "p0" with page 0, so only its title
    // "Panel" tells the two apart.
    return {pages, {-1, QStringLiteral("Panel"), QStringLiteral("p0"), [](QWidget *) {
                        return new QLabel;
                    }}};
}

// Page 12 is kept: a tall scrolling page whose visits after the first
// count in `refreshes`.
HomePageTable keptTable(int *refreshes)
{
    HomePageTable pages = table();
    pages.setFactory(12, [](QWidget *) {
        auto *area = new QScrollArea;
        auto *tall = new QWidget;
        // Far taller than the 800 px window, so the scroll bar has a real range and a position of
        // 800 can be set.
        tall->setMinimumHeight(3000);
        area->setWidget(tall);
        return area;
    });
    pages.keep(12, [refreshes](QWidget *page) {
        // QVERIFY returns on failure, here from the callback and not from the test, so a wrong
        // page is reported and not counted as a refresh.
        QVERIFY(qobject_cast<QScrollArea *>(page));
        ++*refreshes;
    });
    return pages;
}

// One home with everything it needs. The shell is declared after the tab state and navigator, so
// it is destroyed before them, which matters because its config points at `tabs`. The sidebar
// callback captures `this`, so the object must stay where it was constructed.
struct ShellHome
{
    HomeTabState tabs{rules()};
    AppNavigator navigator{shellWindowTable()};
    std::unique_ptr<RoleHomeShell> shell;

    // `adjust` may change the finished default config before a shell is built from it.
    explicit ShellHome(int width, const std::function<void(RoleHomeShell::Config &)> &adjust = {})
    {
        // Gives the window its base route, so the navigator's depth starts at 1 and a pushed tab
        // route makes it 2.
        navigator.push(QStringLiteral("/ana"));
        RoleHomeShell::Config config;
        config.tabs = &tabs;
        config.pages = table();
        // The position in this list is the bar slot, the number is the page shown there. Here both
        // are equal; movedSlots() makes them differ.
        config.narrowPages = {{0, {}},
                              {1, QStringLiteral("Bir")},
                              {2, QStringLiteral("İki")},
                              {3, QStringLiteral("Üç")},
                              {4, QStringLiteral("Dört")}};
        config.sidebar = [this](bool expanded) {
            RoleSidebar::Config s;
            s.tabs = &tabs;
            s.rows = {{QStringLiteral("MENÜ"),
                       8,
                       Fa::house,
                       QStringLiteral("Ana Sayfa"),
                       0,
                       [this] { tabs.changeTabDesktop(0); },
                       {},
                       {},
                       false}};
            s.bottom.label = QStringLiteral("Çıkış Yap");
            return new RoleSidebar(s, expanded);
        };
        config.topBar = [](std::shared_ptr<ShellNavigatorController> shell) {
            RoleTopBar::Config t;
            t.shell = std::move(shell);
            return new RoleTopBar(t);
        };
        config.startDrawer = [](RoleHomeShell::CloseAction) {
            return new QLabel("menü");
        };
        config.endDrawer = [](RoleHomeShell::CloseAction) {
            return new QLabel("bildirim");
        };
        config.onExit = [] {
        };
        // Runs while no shell exists yet, so a tab chosen in here counts as chosen before the
        // home's first layout.
        if (adjust)
            adjust(config);
        // Kept so that open() can build the next home from the very same settings, including what
        // `adjust` changed.
        lastConfig = config;
        open(width);
    }
    RoleHomeShell::Config lastConfig;
    // A new home of the same tabs in place of the last one.
    void open(int width)
    {
        // The old home goes first. Assigning the new one directly would have both alive for a
        // moment on the same tab state.
        shell.reset();
        shell = std::make_unique<RoleHomeShell>(lastConfig);
        shell->resize(width, 800);
        shell->show();
    }
    QString shownKey() const
    {
        // Key of the page on show, the same in both layouts: "p2Framed" from the narrow stack
        // becomes "p2". Empty if there is no page.
        QWidget *page = shell->currentPage();
        if (!page)
            return {};
        // The narrow stack frames pages with a header.
        return page->objectName().remove(QStringLiteral("Framed"));
    }
    // The page itself, without the narrow stack's header frame.
    QWidget *shownPage() const
    {
        QWidget *page = shell->currentPage();
        // A frame is named after its page plus "Framed", so dropping those six letters gives the
        // page's own name. The search covers direct children only, so a deeper widget of that name
        // is not picked up.
        if (page && page->objectName().endsWith(QStringLiteral("Framed")))
            return page->findChild<QWidget *>(page->objectName().chopped(6),
                                              Qt::FindDirectChildrenOnly);
        return page;
    }
    void resize(int width)
    {
        shell->resize(width, 800);
        // Lets work queued by the resize run before the caller looks at the result.
        QCoreApplication::processEvents();
    }
};

// Bar slots holding pages of other wide indices: slot 3 is page 6, slot 4 page 3.
void movedSlots(RoleHomeShell::Config &config)
{
    // Wide page 6 sits in slot 3 and wide page 3 in slot 4, while pages 4 and 5 have no slot. So
    // the number 3 means different pages in the two layouts, and a mix-up shows.
    config.narrowPages = {{0, {}},
                          {1, QStringLiteral("Bir")},
                          {2, QStringLiteral("İki")},
                          {6, QStringLiteral("Altı")},
                          {3, QStringLiteral("Üç")}};
}

// A narrow table of its own whose page 12 is another page than the wide one.
HomePageTable narrowTableWithout12()
{
    QList<HomePage> pages = table().pages();
    for (HomePage &page : pages) {
        // Only the key changes. Index 12 still exists in the narrow layout but no longer names the
        // page the wide layout shows.
        if (page.index == 12)
            page.key = QStringLiteral("n12");
    }
    // Passes on the fallback entry of the shared table, the one with index -1.
    return {pages, table().at(-1)};
}

// Pages that note their width, in both tables; `ownNarrow`: the narrow
// layout has a table of its own without the wide page 12.
void widthPages(RoleHomeShell::Config &config, bool ownNarrow)
{
    for (const HomePage &page : config.pages.pages()) {
        config.pages.setFactory(page.index, [](QWidget *) { return new WidthPage; });
    }
    // This table is built from table(), so its pages are plain labels and not WidthPage. A test
    // may cast a narrow page to WidthPage only where `ownNarrow` is false.
    if (ownNarrow)
        config.narrowExtra = narrowTableWithout12();
}

// A dialog open over `page`, with `text` typed into its field.
QDialog *openTypedDialog(QWidget *page, const QString &text)
{
    // Child of the page, so it lives only as long as that page: if the dialog survives a layout
    // switch, the page was not rebuilt.
    auto *dialog = new QDialog(page);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *edit = new QLineEdit(dialog);
    edit->setObjectName(QStringLiteral("typed"));
    // open() returns at once, unlike exec(), so the typing and the rest of the test go on while
    // the dialog is up.
    dialog->open();
    QTest::keyClicks(edit, text);
    return dialog;
}

} // namespace

class RoleHomeShellTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The tests read the shown page right after a switch and leave no time for a transition to
        // play.
        UiAnimations::setEnabled(false);
        Di::instance().reset();
    }

    void counterBadge_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        // Zero and negative counts show no badge; 99 is the last number written out, and from 100
        // on the text stays "99+".
        QTest::newRow("none") << qint64(0) << QString();
        QTest::newRow("negative") << qint64(-3) << QString();
        QTest::newRow("one") << qint64(1) << QStringLiteral("1");
        QTest::newRow("99") << qint64(99) << QStringLiteral("99");
        QTest::newRow("100") << qint64(100) << QStringLiteral("99+");
        QTest::newRow("120") << qint64(120) << QStringLiteral("99+");
    }
    void counterBadge()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(HomeTexts::counterBadge(count), text);
    }

    void longDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("monday") << QDate(2026, 12, 14)
                                << QStringLiteral("Pazartesi, 14 Aralık 2026");
        QTest::newRow("no leading zero")
            << QDate(2026, 2, 7) << QStringLiteral("Cumartesi, 7 Şubat 2026");
        QTest::newRow("thursday") << QDate(2026, 1, 1) << QStringLiteral("Perşembe, 1 Ocak 2026");
    }
    void longDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(HomeTexts::longDate(date), text);
    }

    void tabRules_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<bool>("panelOpen");
        // Every row starts from index 2 with the notifications panel open. An accepted index is
        // stored and closes the panel; an ignored one leaves both as they were, hence 2 and true.
        QTest::newRow("bottom bar page in place") << false << 3 << false << 3 << "" << false;
        QTest::newRow("route of its own") << false << 7 << false << 7 << "/r/7" << false;
        // Index 10 has a route, but `force` stores it without pushing that route.
        QTest::newRow("forced stays in place") << false << 10 << true << 10 << "" << false;
        QTest::newRow("index without a route") << false << 12 << false << 12 << "" << false;
        // One past the limit of 18; -1 below is out of range at the other end.
        QTest::newRow("19 ignored") << false << 19 << false << 2 << "" << true;
        QTest::newRow("-1 ignored") << false << -1 << false << 2 << "" << true;
        // Beyond the narrow limit but within the desktop limit of 99, so changeTabDesktop accepts
        // it.
        QTest::newRow("desktop 70 stored") << true << 70 << false << 70 << "" << false;
        QTest::newRow("desktop 7 no route") << true << 7 << false << 7 << "" << false;
        QTest::newRow("desktop 100 ignored") << true << 100 << false << 2 << "" << true;
    }
    void tabRules()
    {
        QFETCH(bool, desktop);
        QFETCH(int, index);
        QFETCH(bool, force);
        QFETCH(int, stored);
        QFETCH(QString, pushed);
        QFETCH(bool, panelOpen);
        HomeTabState tabs(rules());
        AppNavigator navigator(shellWindowTable());
        navigator.push(QStringLiteral("/ana"));
        tabs.changeTabDesktop(2);
        // Opened after the tab change, because an accepted change closes the panel; the other way
        // round each row would start with it closed.
        tabs.toggleNotificationsPanel();
        if (desktop)
            tabs.changeTabDesktop(index);
        else
            tabs.changeTab(index, force);
        QCOMPARE(tabs.currentIndex(), stored);
        QCOMPARE(tabs.isNotificationsPanelOpen(), panelOpen);
        // A row without a route expects the base entry alone, so an unwanted push fails the test
        // as well as a missing one.
        const QStringList expected = pushed.isEmpty() ? QStringList{QStringLiteral("/ana")}
                                                      : QStringList{QStringLiteral("/ana"), pushed};
        QCOMPARE(navigator.stackNames(), expected);
    }

    // One table for both layouts: what a window width shows for an index.
    void layoutShowsIndex_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<QString>("title");
        // Narrow rows leave `title` unread and wide rows leave `barPosition` unread, so the "" and
        // -1 there are fillers. In narrow rows -1 is a real expectation: no slot is marked.
        QTest::newRow("narrow first") << 500 << 0 << false << "p0" << 0 << "";
        QTest::newRow("narrow third") << 500 << 2 << false << "p2" << 2 << "";
        // Off the bar, still the page of the index, not a bar page.
        QTest::newRow("narrow beyond the bar") << 500 << 12 << false << "p12" << -1 << "";
        QTest::newRow("narrow beyond the stack") << 500 << 70 << false << "p70" << -1 << "";
        // 599 and 600 pin the breakpoint: 600 is already wide.
        QTest::newRow("599 still narrow") << 599 << 1 << false << "p1" << 1 << "";
        QTest::newRow("600 wide") << 600 << 1 << true << "p1" << -1 << "Sayfa 1";
        QTest::newRow("wide page beyond the bar") << 900 << 12 << true << "p12" << -1 << "Sayfa 12";
        QTest::newRow("wide table entry 70") << 1400 << 70 << true << "p70" << -1 << "Sayfa 70";
        // The table has no page 50, so the fallback shows: key "p0" but title "Panel", not "Sayfa
        // 0".
        QTest::newRow("wide unknown index") << 1400 << 50 << true << "p0" << -1 << "Panel";
    }
    void layoutShowsIndex()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(bool, wide);
        QFETCH(QString, key);
        QFETCH(int, barPosition);
        QFETCH(QString, title);
        ShellHome home(width);
        // Uses the desktop call at narrow widths too. It stores the index without pushing a route,
        // and it accepts 70, which changeTab would ignore there.
        home.tabs.changeTabDesktop(index);
        QCOMPARE(home.shell->layout(),
                 wide ? RoleHomeShell::Layout::wide : RoleHomeShell::Layout::narrow);
        QCOMPARE(home.shownKey(), key);
        if (wide) {
            // The cast holds because the top bar factory in ShellHome returns a RoleTopBar.
            auto *bar = static_cast<RoleTopBar *>(home.shell->topBar());
            QCOMPARE(bar->title(), title);
            QVERIFY(!home.shell->bottomNav());
        } else {
            QCOMPARE(home.shell->bottomNav()->currentIndex(), barPosition);
            QVERIFY(!home.shell->sidebar());
        }
    }

    void resizingKeepsTheIndex()
    {
        ShellHome home(1200);
        home.tabs.changeTabDesktop(12);
        auto *sidebar = static_cast<RoleSidebar *>(home.shell->sidebar());
        QVERIFY(sidebar->isExpanded());
        // Resizes the shell directly and processes no events: the new layout has to be in place
        // when resize() returns.
        home.shell->resize(800, 800);
        // Asked for again after the resize, since the shell may have put another sidebar in place
        // of the expanded one.
        sidebar = static_cast<RoleSidebar *>(home.shell->sidebar());
        QVERIFY(!sidebar->isExpanded());
        QCOMPARE(sidebar->width(), RoleSidebar::kCollapsedWidth);
        QCOMPARE(home.shownKey(), QStringLiteral("p12"));
        home.shell->resize(500, 800);
        QCOMPARE(home.shell->layout(), RoleHomeShell::Layout::narrow);
        QCOMPARE(home.shownKey(), QStringLiteral("p12"));
        // Page 12 stays on show although no slot holds it, so the bar marks nothing while the tab
        // state still says 12.
        QCOMPARE(home.shell->bottomNav()->currentIndex(), -1);
        QCOMPARE(home.tabs.currentIndex(), 12);
    }

    // Where the narrow bar's slots hold pages of other wide indices, crossing
    // keeps the page and renumbers it: wide 6 is slot 3, slot 4 is wide 3.
    void crossingRenumbersMovedSlots_data()
    {
        QTest::addColumn<int>("startWidth");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("otherIndex");
        // Read as start width, index chosen there, index expected on the other side. The last row
        // is a page whose slot and wide index agree, so its number must not move.
        QTest::newRow("wide 6 to slot 3") << 900 << 6 << 3;
        QTest::newRow("wide 3 to slot 4") << 900 << 3 << 4;
        QTest::newRow("slot 3 to wide 6") << 500 << 3 << 6;
        QTest::newRow("slot 4 to wide 3") << 500 << 4 << 3;
        QTest::newRow("wide 2 stays 2") << 900 << 2 << 2;
    }
    void crossingRenumbersMovedSlots()
    {
        QFETCH(int, startWidth);
        QFETCH(int, index);
        QFETCH(int, otherIndex);
        ShellHome home(startWidth, movedSlots);
        // Laid out first: chosen before, an index is the wide layout's number.
        QVERIFY(home.shell->layout() != RoleHomeShell::Layout::none);
        // Each layout is driven in its own numbering: at 500 px changeTab(3) means slot 3, which
        // is page 6, while at 900 px changeTabDesktop(3) means page 3.
        if (startWidth < 600)
            home.tabs.changeTab(index);
        else
            home.tabs.changeTabDesktop(index);
        const QPointer<QWidget> page = home.shownPage();
        QVERIFY(page);
        home.resize(startWidth < 600 ? 900 : 500);
        // The number changes while the widget stays. For the first row, 6 at 900 px becomes 3 at
        // 500 px with the same page pointer.
        QCOMPARE(home.tabs.currentIndex(), otherIndex);
        QCOMPARE(home.shownPage(), page.data());
        // Only the narrow layout has a bar, so this checks the rows that start wide.
        if (auto *bar = home.shell->findChild<CustomBottomNav *>())
            QCOMPARE(bar->currentIndex(), otherIndex);
        // The way back must undo the renumbering exactly, 6 to 3 to 6; an index translated twice
        // or not at all would end on another page.
        home.resize(startWidth);
        QCOMPARE(home.tabs.currentIndex(), index);
        QCOMPARE(home.shownPage(), page.data());
    }

    // A page chosen before the home's first layout (before the home exists,
    // or shown but not laid out yet) is the wide layout's number: the first
    // layout opens that page, in the narrow bar's slot holding it.
    void pageChosenBeforeTheFirstLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("whenShown");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("barPosition");
        // `page` is the wide number. `barPosition` is the slot it must land in at 500 px, and -1
        // where no slot holds it or there is no bar.
        QTest::newRow("500 page 3 in slot 4") << 500 << false << 3 << 4;
        QTest::newRow("500 page 6 in slot 3") << 500 << false << 6 << 3;
        QTest::newRow("500 page 12 off the bar") << 500 << false << 12 << -1;
        QTest::newRow("500 shown, page 3") << 500 << true << 3 << 4;
        QTest::newRow("900 page 3") << 900 << false << 3 << -1;
        QTest::newRow("1400 page 3") << 1400 << false << 3 << -1;
        QTest::newRow("1400 page 6") << 1400 << false << 6 << -1;
        QTest::newRow("1400 shown, page 6") << 1400 << true << 6 << -1;
    }
    void pageChosenBeforeTheFirstLayout()
    {
        QFETCH(int, width);
        QFETCH(bool, whenShown);
        QFETCH(int, page);
        QFETCH(int, barPosition);
        // The callback runs before the shell is constructed, so without `whenShown` the page is
        // chosen while no home exists.
        ShellHome home(width, [whenShown, page](RoleHomeShell::Config &config) {
            movedSlots(config);
            if (!whenShown)
                config.tabs->changeTabDesktop(page);
        });
        if (whenShown) {
            // Holds at 1400 px as well: the home has been shown but not laid out, so the tab state
            // does not count as wide yet.
            QVERIFY(!home.tabs.isWideLayout());
            home.tabs.changeTabDesktop(page);
        }
        const bool narrow = width < 600;
        QCOMPARE(home.shell->layout(),
                 narrow ? RoleHomeShell::Layout::narrow : RoleHomeShell::Layout::wide);
        const QString key = QStringLiteral("p%1").arg(page);
        QCOMPARE(home.shownKey(), key);
        if (narrow) {
            QCOMPARE(home.shell->bottomNav()->currentIndex(), barPosition);
            // The first layout turns the wide number into a slot where there is one: page 3 gives
            // index 4, page 6 gives index 3. Page 12 has no slot and keeps 12.
            QCOMPARE(home.tabs.currentIndex(), barPosition >= 0 ? barPosition : page);
        } else {
            QCOMPARE(home.tabs.currentIndex(), page);
        }
        // currentPage() answers with the wide number in both layouts, whatever currentIndex()
        // says: at 500 px with page 3 they are 3 and 4.
        QCOMPARE(home.tabs.currentPage(), page);
        // Across the breakpoint and back, the same page.
        home.resize(narrow ? 1400 : 500);
        QCOMPARE(home.shownKey(), key);
        QCOMPARE(home.tabs.currentPage(), page);
        home.resize(width);
        QCOMPARE(home.shownKey(), key);
        QCOMPARE(home.tabs.currentPage(), page);
    }

    // A home opened at another width than the last one of the same tabs
    // opens the page the last one showed; a page chosen between the two is
    // the wide layout's number.
    void nextHomeOpensTheLastPage_data()
    {
        QTest::addColumn<int>("lastWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("chosenBetween");
        // `chosenBetween` is -1 where nothing is chosen while no home is alive.
        QTest::newRow("narrow slot 4 then wide") << 500 << 1400 << 3 << -1;
        QTest::newRow("narrow slot 3 then wide") << 500 << 900 << 6 << -1;
        QTest::newRow("wide 3 then narrow") << 1400 << 500 << 3 << -1;
        QTest::newRow("narrow then narrow") << 500 << 500 << 6 << -1;
        QTest::newRow("narrow, page 3 chosen, narrow") << 500 << 500 << 6 << 3;
        // The telling case: slot 3 was shown, holding page 6, and then 3 is chosen with no home
        // alive. It must open page 3, not slot 3 again.
        QTest::newRow("narrow, page 3 chosen, wide") << 500 << 1400 << 6 << 3;
    }
    void nextHomeOpensTheLastPage()
    {
        QFETCH(int, lastWidth);
        QFETCH(int, width);
        QFETCH(int, page);
        QFETCH(int, chosenBetween);
        ShellHome home(lastWidth, movedSlots);
        QVERIFY(home.shell->layout() != RoleHomeShell::Layout::none);
        // `page` is a wide number here even when the first home is narrow: page 3 at 500 px is
        // shown in slot 4.
        home.tabs.changeTabDesktop(page);
        QCOMPARE(home.shownKey(), QStringLiteral("p%1").arg(page));
        // Destroys the home only. The tab state lives on and has to remember which page was shown,
        // not just a slot number.
        home.shell.reset();
        if (chosenBetween >= 0) {
            home.tabs.changeTabDesktop(chosenBetween);
            // QFETCH made `page` a local variable, so it can be moved on to the page now expected.
            page = chosenBetween;
        }
        // Asked while no home exists, so the answer cannot depend on a layout.
        QCOMPARE(home.tabs.currentPage(), page);
        home.open(width);
        QVERIFY(home.shell->layout() != RoleHomeShell::Layout::none);
        QCOMPARE(home.shownKey(), QStringLiteral("p%1").arg(page));
        QCOMPARE(home.tabs.currentPage(), page);
    }

    // Crossing the breakpoint and back keeps the page shown: the same widget,
    // relaid for the new width, with the dialog open over it and its text.
    void pageCrossesTheBreakpoint_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ownNarrow");
        QTest::addColumn<bool>("shownNarrow");
        QTest::newRow("first page") << 0 << false << true;
        QTest::newRow("framed stack page") << 2 << false << true;
        // Index 12 has no slot on the bar, so the narrow stack gives it an extra place.
        QTest::newRow("narrow extra slot") << 12 << false << true;
        // The narrow layout shows another page; this one waits hidden.
        QTest::newRow("page the narrow layout lacks") << 12 << true << false;
    }
    void pageCrossesTheBreakpoint()
    {
        QFETCH(int, index);
        QFETCH(bool, ownNarrow);
        QFETCH(bool, shownNarrow);
        ShellHome home(
            900, [ownNarrow](RoleHomeShell::Config &config) { widthPages(config, ownNarrow); });
        home.tabs.changeTabDesktop(index);
        const QPointer<QWidget> page = home.shownPage();
        QVERIFY(page);
        // The page is the dialog's parent, so deleting or rebuilding the page would take the
        // dialog with it and clear this pointer.
        const QPointer<QDialog> dialog = openTypedDialog(page, QStringLiteral("Ayse Yilmaz"));
        const auto typed = [&] {
            return dialog->findChild<QLineEdit *>(QStringLiteral("typed"))->text();
        };
        home.resize(500);
        QCOMPARE(home.shell->layout(), RoleHomeShell::Layout::narrow);
        QVERIFY(page && dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(typed(), QStringLiteral("Ayse Yilmaz"));
        // With a narrow table of its own the layout shows that table's page 12, while the wide
        // page must still exist with its dialog visible.
        QCOMPARE(home.shownPage() == page, shownNarrow);
        if (shownNarrow) {
            QVERIFY(page->isVisible());
            // Polls for the page's own resize event, which may come after the shell has switched.
            // The cast to WidthPage fits because the rows shown narrow share the wide table.
            QTRY_COMPARE(static_cast<WidthPage *>(page.data())->seenWidth, 500);
        }
        home.resize(900);
        QCOMPARE(home.shell->layout(), RoleHomeShell::Layout::wide);
        QCOMPARE(home.shownPage(), page.data());
        QVERIFY(page->isVisible());
        QTRY_COMPARE(static_cast<WidthPage *>(page.data())->seenWidth, 900);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(typed(), QStringLiteral("Ayse Yilmaz"));
        // None of the indices 0, 2 and 12 is renumbered here, as the bar has its default slots.
        QCOMPARE(home.tabs.currentIndex(), index);
    }

    // The field being typed into keeps the keyboard across the breakpoint.
    void focusStaysInTheCarriedPage()
    {
        ShellHome home(900, [](RoleHomeShell::Config &config) {
            config.pages.setFactory(1, [](QWidget *) { return new QLineEdit; });
        });
        home.tabs.changeTabDesktop(1);
        home.shell->activateWindow();
        // A widget gets keyboard focus only in an active window, so the test waits for that before
        // it sets the focus.
        QVERIFY(QTest::qWaitForWindowActive(home.shell.get()));
        auto *field = qobject_cast<QLineEdit *>(home.shownPage());
        QVERIFY(field);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        // In the narrow layout the page sits inside a header frame, so it changes parent on each
        // crossing. Qt hides a widget that is given a new parent, and hiding takes its focus away,
        // so the shell has to give it back.
        for (int width : {500, 900}) {
            home.resize(width);
            QCOMPARE(home.shownPage(), field);
            QTRY_VERIFY(field->hasFocus());
        }
    }

    // A page left hidden by the narrow layout goes once another page is chosen.
    void hiddenPageGoesWithAnotherIndex()
    {
        ShellHome home(900, [](RoleHomeShell::Config &config) {
            config.narrowExtra = narrowTableWithout12();
        });
        home.tabs.changeTabDesktop(12);
        const QPointer<QWidget> page = home.shownPage();
        home.resize(500);
        // Out of sight but alive: as long as the index stays 12, widening again could bring the
        // page back.
        QVERIFY(page);
        home.tabs.changeTab(1);
        // Choosing another index ends that wait. The check polls, as the widget may be deleted
        // only after further events.
        QTRY_VERIFY(!page);
        home.resize(900);
        QCOMPARE(home.shownKey(), QStringLiteral("p1"));
    }

    // Pages pushed over the root close as back closes them when the wide
    // layout goes; the root page carries on.
    void pushedPagesCloseWithTheWideLayout()
    {
        ShellHome home(1400);
        home.tabs.changeTabDesktop(5);
        const QPointer<QWidget> page = home.shownPage();
        int results = 0;
        // The callback counts how often the pushed page reports a result; closing it with the wide
        // layout must call it once, as a normal back does.
        home.shell->shellController()->push(QStringLiteral("/dev/logs"),
                                            [&results](const QVariant &) { ++results; });
        QVERIFY(home.shell->shellController()->canPop());
        home.resize(500);
        QCOMPARE(results, 1);
        home.resize(1400);
        QCOMPARE(home.shownPage(), page.data());
        // The pushed page does not come back with the wide layout, only the root page does.
        QVERIFY(!home.shell->shellController()->canPop());
        // Fetched after the wide layout has returned, since a bar taken before narrowing may be
        // gone by now.
        auto *bar = static_cast<RoleTopBar *>(home.shell->topBar());
        QCOMPARE(bar->crumbTitles(), QStringList{QStringLiteral("Sayfa 5")});
    }

    // A modal dialog's event loop never sees its parent deleted: over the
    // page the switch happens under it; over a part the switch would delete
    // (the sidebar) the switch waits until the dialog closes.
    void modalDialogAcrossTheBreakpoint_data()
    {
        QTest::addColumn<bool>("overSidebar");
        QTest::newRow("over the page") << false;
        QTest::newRow("over the sidebar") << true;
    }
    void modalDialogAcrossTheBreakpoint()
    {
        QFETCH(bool, overSidebar);
        ShellHome home(900);
        home.tabs.changeTabDesktop(1);
        const QPointer<QWidget> page = home.shownPage();
        QWidget *parent = overSidebar ? home.shell->sidebar() : page.data();
        // The sidebar takes it along when it goes.
        const QPointer<QDialog> dialog = new QDialog(parent);
        auto *edit = new QLineEdit(dialog);
        RoleHomeShell::Layout during = RoleHomeShell::Layout::none;
        QString typed;
        // Queued before exec(), so it fires inside the dialog's own event loop, with the dialog as
        // context so that it is dropped if the dialog dies first.
        QTimer::singleShot(0, dialog, [&] {
            QTest::keyClicks(edit, QStringLiteral("yarim kalan"));
            home.resize(500);
            // Noted while the modal loop is still running; after accept() the two cases would look
            // alike.
            during = home.shell->layout();
            // `typed` stays empty if the switch hid the dialog, and the comparison below then
            // fails.
            if (dialog->isVisible())
                typed = edit->text();
            dialog->accept();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(typed, QStringLiteral("yarim kalan"));
        // Over the page the layout is already narrow during the dialog. Over the sidebar it must
        // still be wide, as switching would delete the dialog's parent.
        QCOMPARE(during, overSidebar ? RoleHomeShell::Layout::wide : RoleHomeShell::Layout::narrow);
        // For the sidebar case the postponed switch has to follow by itself once the dialog has
        // closed.
        QTRY_COMPARE(home.shell->layout(), RoleHomeShell::Layout::narrow);
        QCOMPARE(home.shownPage(), page.data());
    }

    void bottomBarTapsChangeTab()
    {
        ShellHome home(500);
        // Emits the bar's signal in place of a real tap. Slot 3 is a bar page, so the tab changes
        // in place and the route depth stays 1.
        Q_EMIT home.shell->bottomNav()->tapped(3);
        QCOMPARE(home.tabs.currentIndex(), 3);
        QCOMPARE(home.shell->narrowStack()->currentIndex(), 3);
        QCOMPARE(home.navigator.depth(), 1);
    }

    // Shortcuts call changeTab whatever the width: a page with a route of
    // its own opens over the window only where the narrow layout stands.
    void changeTabFollowsTheLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("key");
        // The key is empty, so the page is not compared: the route opens over the shell, and depth
        // 2 is what counts.
        QTest::newRow("narrow route") << 500 << 7 << 2 << "";
        QTest::newRow("900 in place") << 900 << 7 << 1 << "p7";
        QTest::newRow("1400 in place") << 1400 << 5 << 1 << "p5";
        // changeTab on a wide layout uses the desktop limit: 70 is stored, although the narrow
        // limit is 18.
        QTest::newRow("wide beyond the narrow range") << 1400 << 70 << 1 << "p70";
    }
    void changeTabFollowsTheLayout()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(int, depth);
        QFETCH(QString, key);
        ShellHome home(width);
        // Makes sure the home is laid out before changeTab is called, as that call chooses its
        // path by the layout.
        QVERIFY(home.shell->layout() != RoleHomeShell::Layout::none);
        home.tabs.changeTab(index);
        QCOMPARE(home.tabs.currentIndex(), index);
        QCOMPARE(home.navigator.depth(), depth);
        if (!key.isEmpty())
            QCOMPARE(home.shownKey(), key);
        // Narrowed, the same call takes the narrow path.
        home.resize(500);
        home.tabs.changeTab(5);
        // Looks at the top route only, since the first row has already pushed one and its stack is
        // deeper by then.
        QCOMPARE(home.navigator.stackNames().last(), QStringLiteral("/r/5"));
    }

    void homeGoneRestoresTheNarrowRules()
    {
        ShellHome home(1400);
        QVERIFY(home.shell->layout() == RoleHomeShell::Layout::wide);
        QVERIFY(home.tabs.isWideLayout());
        home.shell.reset();
        // The tab state outlives the home. If it still counted as wide, changeTab would go on
        // switching in place with no wide layout there to show the page.
        QVERIFY(!home.tabs.isWideLayout());
    }

    void backPopsTheShellThenReturnsToTheFirstPage()
    {
        ShellHome home(1400);
        home.tabs.changeTabDesktop(5);
        home.shell->shellController()->push(QStringLiteral("/dev/logs"));
        auto *bar = static_cast<RoleTopBar *>(home.shell->topBar());
        QCOMPARE(bar->crumbTitles().size(), 2);
        // isVisibleTo() asks about visibility relative to the bar, so the answer does not hang on
        // whether the window itself is on screen.
        QVERIFY(bar->backButton()->isVisibleTo(bar));
        // The first back closes the pushed page and leaves the tab at 5. With nothing left to pop,
        // the second one goes to tab 0.
        home.shell->requestBack();
        QCOMPARE(bar->crumbTitles(), QStringList{QStringLiteral("Sayfa 5")});
        QVERIFY(!bar->backButton()->isVisibleTo(bar));
        QCOMPARE(home.tabs.currentIndex(), 5);
        home.shell->requestBack();
        QCOMPARE(home.tabs.currentIndex(), 0);
        QCOMPARE(bar->title(), QStringLiteral("Sayfa 0"));
    }

    void tappingTheFirstCrumbReturnsToTheTabPage()
    {
        ShellHome home(1400);
        home.shell->shellController()->push(QStringLiteral("/dev/logs"));
        auto *bar = static_cast<RoleTopBar *>(home.shell->topBar());
        // Returning to the first crumb must also close the page pushed above it, which the page
        // count of 1 confirms.
        bar->tapCrumb(0);
        QCOMPARE(bar->crumbTitles().size(), 1);
        QCOMPARE(home.shell->shellNavigator()->pageCount(), 1);
    }

    // A switch keeps the trail's crumbs and changes their texts in place; a
    // click on a crumb before the last still returns to it.
    void trailKeepsItsCrumbsAcrossSwitches()
    {
        ShellHome home(1400);
        home.tabs.changeTabDesktop(1);
        auto *bar = static_cast<RoleTopBar *>(home.shell->topBar());
        // Searches anew on each call, so added and removed crumbs are seen. The lists hold
        // pointers, so equal lists mean the same buttons and not just the same texts.
        const auto crumbs = [bar] {
            return bar->findChildren<QToolButton *>(QStringLiteral("topBarCrumb"));
        };
        const auto texts = [&crumbs] {
            QStringList shown;
            for (QToolButton *crumb : crumbs())
                shown << crumb->text();
            return shown;
        };
        const QList<QToolButton *> first = crumbs();
        QCOMPARE(texts(), QStringList{QStringLiteral("Sayfa 1")});
        home.tabs.changeTabDesktop(5);
        QCOMPARE(crumbs(), first);
        QCOMPARE(texts(), QStringList{QStringLiteral("Sayfa 5")});
        // The dynamic property `current` marks the last crumb. It has to move as the trail grows
        // and shrinks: first crumb alone, then the second, then the first again.
        QVERIFY(first.first()->property("current").toBool());

        home.shell->shellController()->push(QStringLiteral("/dev/logs"));
        QCOMPARE(crumbs().size(), 2);
        QCOMPARE(crumbs().first(), first.first());
        // Compares what the buttons show with what the bar reports, so the two cannot drift apart
        // unnoticed.
        QCOMPARE(texts(), bar->crumbTitles());
        QCOMPARE(texts().first(), QStringLiteral("Sayfa 5"));
        QVERIFY(!crumbs().first()->property("current").toBool());
        QVERIFY(crumbs().last()->property("current").toBool());
        for (QToolButton *crumb : crumbs())
            QVERIFY(crumb->isVisibleTo(bar));

        QTest::mouseClick(crumbs().first(), Qt::LeftButton);
        QCOMPARE(bar->crumbTitles(), QStringList{QStringLiteral("Sayfa 5")});
        QCOMPARE(home.shell->shellNavigator()->pageCount(), 1);
        // The crumb of the closed page must be gone from the bar at once, and the remaining one
        // must be the original button.
        QCOMPARE(crumbs(), first);
        QVERIFY(first.first()->property("current").toBool());
        // The current page's crumb leads nowhere.
        QTest::mouseClick(crumbs().first(), Qt::LeftButton);
        QCOMPARE(home.tabs.currentIndex(), 5);
        QCOMPARE(texts(), QStringList{QStringLiteral("Sayfa 5")});
    }

    void exitDialog_data()
    {
        QTest::addColumn<int>("answer"); // 0 dismiss, 1 "Hayır", 2 "Evet, Çık"
        QTest::addColumn<bool>("leaves");
        QTest::newRow("dismissed") << 0 << false;
        QTest::newRow("Hayır") << 1 << false;
        QTest::newRow("Evet, Çık") << 2 << true;
    }
    void exitDialog()
    {
        QFETCH(int, answer);
        QFETCH(bool, leaves);
        // The "Hayır" row runs at 500 px and the others at 1400, so the question is asked in both
        // layouts. A fresh home is on tab 0 with nothing pushed, so back has nowhere to go but the
        // exit dialog.
        ShellHome home(answer == 1 ? 500 : 1400);
        QSignalSpy exits(home.shell.get(), &RoleHomeShell::exitRequested);
        QString shownText;
        // Registered before requestBack(), so the driver can answer the dialog when it appears.
        // Dismissing and "Hayır" both end in reject().
        DialogDriver::instance().onNextDialog([&](QDialog *dialog) {
            shownText = dialog->objectName();
            if (answer == 2)
                dialog->accept();
            else
                dialog->reject();
        });
        home.shell->requestBack();
        QTRY_COMPARE(DialogDriver::instance().pending(), 0);
        // Waits until the dialog is gone, so that its answer has been dealt with before the exit
        // signals are counted.
        QTRY_VERIFY(!home.shell->findChild<QDialog *>(QStringLiteral("exitDialog")));
        QCOMPARE(shownText, QStringLiteral("exitDialog"));
        QCOMPARE(exits.count(), leaves ? 1 : 0);
    }

    void drawersOnlyOnNarrowWindows()
    {
        ShellHome home(500);
        QVERIFY(DrawerHost::open(home.shell.get(), DrawerHost::Side::start));
        QCOMPARE(qobject_cast<QLabel *>(home.shell->openDrawerPanel())->text(),
                 QStringLiteral("menü"));
        // Back closes the open drawer first.
        home.shell->requestBack();
        QVERIFY(!home.shell->openDrawerPanel());
        QVERIFY(DrawerHost::open(home.shell.get(), DrawerHost::Side::end));
        QCOMPARE(qobject_cast<QLabel *>(home.shell->openDrawerPanel())->text(),
                 QStringLiteral("bildirim"));
        home.shell->resize(1000, 800);
        // Widening has to close a drawer left open, and the next line shows that the wide layout
        // refuses to open one.
        QVERIFY(!home.shell->openDrawerPanel());
        QVERIFY(!DrawerHost::open(home.shell.get(), DrawerHost::Side::start));
    }

    // The drawer's rows name pages as the wide layout numbers them; where the
    // bar's slots hold other pages (slot 3 is page 6, slot 4 page 3), a row
    // still opens its page at 500 px and the drawer marks that row.
    void drawerRowOpensItsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("barPosition");
        // The default test table would hide a mix-up of slots and pages, so these rows use the
        // moved slots; page 2 is the case where both agree.
        QTest::newRow("page 3 in slot 4") << 3 << 4;
        QTest::newRow("page 6 in slot 3") << 6 << 3;
        QTest::newRow("page 2 in its own slot") << 2 << 2;
        QTest::newRow("page 12 off the bar") << 12 << -1;
    }
    void drawerRowOpensItsPage()
    {
        QFETCH(int, page);
        QFETCH(int, barPosition);
        HomeTabState *tabs = nullptr;
        ShellHome home(500, [&tabs](RoleHomeShell::Config &config) {
            // Taken from the config because `home` is still being constructed here. The drawer
            // factory copies the pointer, so it does not depend on this local variable afterwards.
            tabs = config.tabs;
            movedSlots(config);
            config.startDrawer = [tabs](RoleHomeShell::CloseAction close) {
                RoleSidebar::Config s;
                s.tabs = tabs;
                for (int index : {2, 3, 6, 12}) {
                    RoleSidebar::Row row;
                    row.label = QStringLiteral("Sayfa %1").arg(index);
                    // Rows carry wide numbers both for marking and for the tap, so the sidebar has
                    // to compare them with the page and not with the bar slot.
                    row.selectedOn = index;
                    row.onTap = [tabs, index] { tabs->changeTabDesktop(index); };
                    s.rows.append(row);
                }
                // Hands the sidebar the means to close the drawer it stands in, which a tapped row
                // is expected to use.
                s.closeDrawer = std::move(close);
                return new RoleSidebar(s, true);
            };
        });
        QTRY_COMPARE(home.shell->layout(), RoleHomeShell::Layout::narrow);
        const QString label = QStringLiteral("Sayfa %1").arg(page);
        QVERIFY(DrawerHost::open(home.shell.get(), DrawerHost::Side::start));
        auto *drawer = qobject_cast<RoleSidebar *>(home.shell->openDrawerPanel());
        QVERIFY(drawer);
        drawer->item(label)->click();
        // Lets the work queued by the click finish before the drawer is expected to be closed.
        QCoreApplication::processEvents();
        QVERIFY(!home.shell->openDrawerPanel());
        QCOMPARE(home.shownKey(), QStringLiteral("p%1").arg(page));
        QCOMPARE(home.shell->bottomNav()->currentIndex(), barPosition);
        QVERIFY(DrawerHost::open(home.shell.get(), DrawerHost::Side::start));
        // Fetched again after reopening; the panel from the first opening is no longer the open
        // one.
        drawer = qobject_cast<RoleSidebar *>(home.shell->openDrawerPanel());
        QVERIFY(drawer);
        // Collects all marked rows, so a second wrong mark fails too. With page 6 the bar index is
        // 3, and matching rows against that would mark "Sayfa 3".
        QStringList marked;
        for (const SidebarItem *item : drawer->items()) {
            if (item->isSelected())
                marked << item->label();
        }
        QCOMPARE(marked, QStringList{label});
        // Widened, the same page under the wide layout's number.
        home.resize(1400);
        QCOMPARE(home.shownKey(), QStringLiteral("p%1").arg(page));
        QCOMPARE(home.tabs.currentIndex(), page);
    }

    // Wide: the navigator's root page; narrow: an extra slot of the stack.
    void keptPageIsShownAgain_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1400;
        QTest::newRow("narrow extra") << 500;
    }
    void keptPageIsShownAgain()
    {
        QFETCH(int, width);
        int refreshes = 0;
        ShellHome home(width, [&](RoleHomeShell::Config &config) {
            // Both tables share one counter and keep page 12, so the test reads the same whichever
            // table the layout takes its page from.
            config.pages = keptTable(&refreshes);
            config.narrowExtra = keptTable(&refreshes);
        });
        // The current page is the scroll area itself or, where the layout frames it, a widget that
        // contains it.
        const auto shownArea = [&] {
            QWidget *page = home.shell->currentPage();
            auto *area = qobject_cast<QScrollArea *>(page);
            return area ? area : page->findChild<QScrollArea *>();
        };
        home.tabs.changeTabDesktop(12);
        const QPointer<QScrollArea> kept = shownArea();
        QVERIFY(kept);
        // The first visit builds the page and does not count as a refresh; the return visit below
        // makes it 1.
        QCOMPARE(refreshes, 0);
        kept->verticalScrollBar()->setValue(800);
        // A page that is not kept is built for each visit.
        home.tabs.changeTabDesktop(70);
        const QPointer<QWidget> other = home.shell->currentPage();
        home.tabs.changeTabDesktop(12);
        QTRY_VERIFY(!other);
        // Same pointer as before, so the page was kept, while page 70 has been deleted in the
        // meantime.
        QCOMPARE(shownArea(), kept.data());
        QVERIFY(!kept->isHidden());
        QCOMPARE(refreshes, 1);
        QCOMPARE(kept->verticalScrollBar()->value(), 0); // from its top, as a new page
        QCOMPARE(home.shownKey(), QStringLiteral("p12"));
        if (width < 600) {
            QCOMPARE(home.shell->bottomNav()->currentIndex(), -1);
            // Going from the extra slot back to a bar page must bring the stack to that slot
            // again.
            home.tabs.changeTab(2);
            QCOMPARE(home.shell->narrowStack()->currentIndex(), 2);
        }
    }

    // A kept page whose inputs changed is built anew: dropped while away,
    // or rebuilt while shown (the old one goes once it is left).
    void droppedKeptPageIsBuiltAnew_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("whileShown");
        QTest::newRow("wide, away") << 1400 << false;
        QTest::newRow("wide, shown") << 1400 << true;
        QTest::newRow("narrow, away") << 500 << false;
        QTest::newRow("narrow, shown") << 500 << true;
    }
    void droppedKeptPageIsBuiltAnew()
    {
        QFETCH(int, width);
        QFETCH(bool, whileShown);
        int refreshes = 0;
        ShellHome home(width, [&](RoleHomeShell::Config &config) {
            config.pages = keptTable(&refreshes);
            config.narrowExtra = keptTable(&refreshes);
        });
        home.tabs.changeTabDesktop(12);
        const QPointer<QWidget> first = home.shell->currentPage();
        if (whileShown) {
            // The replacement has to be on show as soon as the call returns. The old widget may
            // live until the tab is left, so its deletion is awaited only after the switch to page
            // 1.
            home.shell->rebuildCurrentPage();
            QVERIFY(home.shell->currentPage() != first.data());
            home.tabs.changeTabDesktop(1);
        } else {
            home.tabs.changeTabDesktop(1);
            // Names page 12 while another page is on show, so the kept widget can be deleted
            // without a replacement.
            home.shell->dropKept({12});
        }
        QTRY_VERIFY(!first);
        home.tabs.changeTabDesktop(12);
        QCOMPARE(home.shownKey(), QStringLiteral("p12"));
        // The page built after the drop is kept in turn.
        const QPointer<QWidget> second = home.shell->currentPage();
        home.tabs.changeTabDesktop(1);
        home.tabs.changeTabDesktop(12);
        // Leaving and returning without a drop gives the same widget: dropping a page does not end
        // its being kept.
        QCOMPARE(home.shell->currentPage(), second.data());
    }

    void dateChipOnDesktopWidths()
    {
        // Fixes the date so that the chip's text can be compared in full.
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0)); });
        ShellHome wide(1400);
        auto *bar = static_cast<RoleTopBar *>(wide.shell->topBar());
        QVERIFY(bar->dateChip()->isVisibleTo(bar));
        // Compares the end of the text only, so something may stand before the date.
        QVERIFY(bar->dateChip()->text().endsWith(QStringLiteral("Pazartesi, 14 Aralık 2026")));
        ShellHome tablet(900);
        bar = static_cast<RoleTopBar *>(tablet.shell->topBar());
        QVERIFY(!bar->dateChip()->isVisibleTo(bar));
        // The same bar follows the window across 1024 px.
        tablet.resize(1400);
        // `bar` was taken before the resize and is still used: both 900 and 1400 px are wide, so
        // the bar stays and only the chip comes and goes.
        QTRY_VERIFY(bar->dateChip()->isVisibleTo(bar));
        tablet.resize(900);
        QTRY_VERIFY(!bar->dateChip()->isVisibleTo(bar));
        // The source is set through a static call and would reach the tests that follow, so the
        // fixed date is taken back.
        Clock::setSource({});
    }

    // The selected row's bar and plate take the role's colour when it has one.
    void selectedRowTakesTheRoleColour_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("bar");
        // A default QColor is invalid and stands for a role without its own colour; the palette's
        // primary is then expected.
        QTest::newRow("palette") << QColor() << AppTheme::primary();
        QTest::newRow("teacher purple") << QColor(0x6A, 0x1B, 0x9A) << QColor(0x6A, 0x1B, 0x9A);
        QTest::newRow("institution green") << QColor(0x00, 0x69, 0x5C) << QColor(0x00, 0x69, 0x5C);
    }
    void selectedRowTakesTheRoleColour()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, bar);
        HomeTabState tabs(rules());
        RoleSidebar::Config s;
        s.tabs = &tabs;
        s.rows = {{QStringLiteral("MENÜ"), 8, Fa::house, QStringLiteral("Ana Sayfa"), 0, {}, {}, {},
                   false}};
        s.selection.accent = accent;
        // Stands alone without a shell: the sidebar needs only its config and the tab state.
        RoleSidebar sidebar(s, true);
        sidebar.resize(RoleSidebar::kExpandedWidth, 400);
        sidebar.show();
        SidebarItem *item = sidebar.item(QStringLiteral("Ana Sayfa"));
        // The row is selected from the start, since it belongs to index 0 and the tab state begins
        // there.
        QVERIFY(item->isSelected());
        const QImage shot = item->grab().toImage();
        // Samples one pixel at half height, 13 px from the left, which has to lie inside the
        // selection bar. A change to the row's margins or the bar's width may require moving this
        // point.
        QCOMPARE(shot.pixelColor(13, item->height() / 2).rgb(), bar.rgb());
    }

    // The profile follows its record; the menu shows name over e-mail,
    // the sign-out in the danger colour, and stays inside the window.
    void profileAndItsMenu()
    {
        Rx<QString> name{QStringLiteral("Ayşe Yılmaz")};
        QWidget window;
        window.resize(1400, 800);
        auto *column = new QVBoxLayout(&window);
        RoleTopBar::Config t;
        t.shell = makeController<ShellNavigatorController>();
        // Reads the name through a reference each time it is called, so a later call gives the new
        // name. `name` is declared before the window and so outlives the bar.
        t.profile = [&name] {
            return RoleTopBar::Profile{name(), QStringLiteral("ayse@ornek.com"), {}};
        };
        // The signals that tell the bar to read the profile again; without this one the new name
        // would not reach the label.
        t.profileSignals = {name.notifier()};
        t.menu = {{QStringLiteral("Profilim"), QStringLiteral("profile"), false, Fa::user},
                  {{}, {}},
                  {QStringLiteral("Çıkış Yap"), QStringLiteral("logout"), true}};
        auto *bar = new RoleTopBar(t);
        column->addWidget(bar);
        column->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *shownName = bar->findChild<QLabel *>(QStringLiteral("topBarProfileName"));
        QCOMPARE(shownName->text(), QStringLiteral("Ayşe Yılmaz"));
        name = QStringLiteral("Ayşe Kaya");
        // Checked straight after the assignment with no events processed, so the label must follow
        // at once.
        QCOMPARE(shownName->text(), QStringLiteral("Ayşe Kaya"));

        QPointer<QMenu> menu = bar->openMenu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("topBarMenuName"))->text(),
                 QStringLiteral("Ayşe Kaya"));
        QCOMPARE(menu->findChild<QLabel *>(QStringLiteral("topBarMenuEmail"))->text(),
                 QStringLiteral("ayse@ornek.com"));
        QVERIFY(menu->defaultAction());
        QCOMPARE(menu->defaultAction()->text(), QStringLiteral("Çıkış Yap"));
        // The button's place is mapped to global coordinates, because a menu is a window of its
        // own and its geometry is global.
        const QRect button(bar->profileButton()->mapToGlobal(QPoint(0, 0)),
                           bar->profileButton()->size());
        // Right edges aligned, unless the screen ends first.
        QCOMPARE(menu->geometry().right(),
                 qMin(button.right(), menu->screen()->availableGeometry().right()));
        menu->close();
    }
};

NUVELA_REGISTER_TEST(RoleHomeShellTest);
#include "role_home_shell_test.moc"
