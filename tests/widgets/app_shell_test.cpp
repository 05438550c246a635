/*
 * Tests for AppShell, the frame that gives a page its title bar, actions, bottom strip and body,
 * and for the bar's own parts. A frame is built by makeShell or FramePage and then placed in one
 * of three surroundings: a host marked with ShellNavigatorScope, a real RoleHomeShell, or a plain
 * window. Where it stands decides whether it builds its own AppGradientAppBar or leaves the header
 * to the home and shows its actions in a row. The tests then read the result back from the widget
 * tree, from geometry, from grabbed pixels and from simulated clicks. Frames start without a
 * parent, so each test has to place or own the one it makes.
 */
#include "support/home_test_support.h"
#include "support/scoped_theme.h"
#include "support/test_main.h"

#include "core/home/home_tab_state.h"
#include "core/navigation/ui_animations.h"
#include "core/shell_navigator/shell_navigator_controller.h"
#include "theme/app_theme.h"
#include "widgets/app_bar_breadcrumb.h"
#include "widgets/app_gradient_app_bar.h"
#include "widgets/app_shell.h"
#include "widgets/drawer_host.h"
#include "widgets/elided_label.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/icons.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/mobile_page_header.h"
#include "widgets/overlay/bottom_sheet.h"
#include "widgets/overlay/dialog_backdrop.h"
#include "widgets/role_color_scheme.h"
#include "widgets/shell/role_home_shell.h"
#include "widgets/shell/role_top_bar.h"
#include "widgets/shell/shell_navigator_scope.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Stands in for a role home's shell: the scope only hands the pointer back.
struct FakeShell
{
    QWidget host;
    // Its address serves as a non-null controller pointer. No controller lives there, so nothing
    // may be called through it.
    int token = 0;
    FakeShell()
    {
        ShellNavigatorScope::attach(&host, reinterpret_cast<ShellNavigatorController *>(&token));
        new QVBoxLayout(&host);
    }
    // The destructor body runs before the members are destroyed, so the scope lets go of the host
    // while the host and token still exist.
    ~FakeShell() { ShellNavigatorScope::detach(&host); }
    // Adding through the layout makes the page a child of the host, which takes it over from its
    // former parent and deletes it with itself.
    void add(QWidget *page) { host.layout()->addWidget(page); }
};

// Stands in for a role home: drawers on both sides, optionally a header of
// its own over the pages; counts what it was asked to open.
class FakeHome : public QWidget, public DrawerHost
{
public:
    // The answer headsPage gives for whichever page is asked about.
    bool heads = false;
    bool drawers = true;
    // Kept in call order, so a test can check which drawers were opened and in what sequence.
    QList<Side> opened;
    FakeHome() { new QVBoxLayout(this); }
    bool hasDrawer(Side) const override { return drawers; }
    void openDrawer(Side side) override { opened.append(side); }
    bool headsPage(const QWidget *) const override { return heads; }
};

// Returned without a parent; the config it is put into hands it on. The fixed 48 makes heights
// predictable: a 52 pixel bar row with these tabs comes to 100.
QTabBar *tabBar48()
{
    auto *tabs = new QTabBar;
    tabs->addTab(QStringLiteral("Genel"));
    tabs->addTab(QStringLiteral("Ayrıntı"));
    tabs->setFixedHeight(48);
    return tabs;
}

// Builds an unparented frame, so the caller must put it in a layout, give it a parent or own it.
// isRoute is what lets the frame give up its bar inside a shell; with false it keeps the bar even
// there.
AppShell *makeShell(bool isRoute, QWidget *bottom = nullptr, QList<QWidget *> actions = {}, bool onBand = true)
{
    AppShell::Config config;
    config.title = QStringLiteral("Gelirler");
    config.breadcrumb = {QStringLiteral("Kurum"), QStringLiteral("Finans")};
    config.role = UserRole::kurum;
    config.body = new QLabel(QStringLiteral("içerik"));
    config.body->setObjectName(QStringLiteral("body"));
    config.isRoute = isRoute;
    config.bottom = bottom;
    config.actions = std::move(actions);
    config.bottomOnBand = onBand;
    return new AppShell(config);
}

// A sheet with a short panel, so the floating button sits under its backdrop.
class ShortSheet : public BottomSheet
{
public:
    explicit ShortSheet(QWidget *window)
        : BottomSheet(window, 200, 90)
    {
        // Once this body runs the object is already a ShortSheet, so a virtual call to panelHeight
        // made while opening reaches the override below.
        open();
    }

protected:
    int panelHeight(int, int) const override { return 80; }
};

// Accepts null, so the result of a findChild can be passed straight in and a missing widget counts
// as not shown. isVisibleTo looks at the hidden flags between w and top, so it also works when top
// itself has not been shown.
bool shown(const QWidget *w, const QWidget *top)
{
    return w && w->isVisibleTo(top);
}

// Counts the paint events `target` receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *target)
    {
        // Qt drops the filter by itself when this object is destroyed, so a counter on the stack
        // needs no removal.
        target->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event is passed on, so the target still paints as usual while it is counted.
        return false;
    }
};

// A route page on the frame with a tab bar under its bar and one action,
// "Şablon", whose clicks it counts.
class FramePage : public QWidget
{
public:
    int clicks = 0;
    AppShell *frame = nullptr;
    QPushButton *action = nullptr;

    FramePage()
    {
        // shownFramePage finds pages by this name and casts them on the strength of it, so no
        // other widget in these tests may carry it.
        setObjectName(QStringLiteral("framePage"));
        action = new QPushButton(QStringLiteral("Şablon"));
        action->setObjectName(QStringLiteral("sablon"));
        QObject::connect(action, &QPushButton::clicked, [this] { ++clicks; });
        AppShell::Config config;
        config.title = QStringLiteral("Araçlar");
        config.breadcrumb = {QStringLiteral("Kurum")};
        config.role = UserRole::kurum;
        config.body = new QLabel(QStringLiteral("içerik"));
        config.actions = {action};
        config.bottom = tabBar48();
        // isRoute stays at its default here; oneHeaderInsideTheHome expects such a frame to count
        // as in a shell inside a home and to bring its own bar outside one.
        frame = AppShell::fill(this, config);
    }
};

// A role home whose page 1 (a slot of the bottom bar, under its header) and
// page 7 (no slot: shown under a header of its own) are framed route pages.
struct FrameHome
{
    // Declared before the shell, which holds a pointer to it: members are destroyed in reverse
    // order, so the shell goes first.
    HomeTabState tabs{HomeTabState::Rules{5, 18, 99, {}, -1}};
    std::unique_ptr<RoleHomeShell> shell;

    FrameHome(int index, int width)
    {
        QList<HomePage> pages;
        // Pages 0 to 4 get an entry in narrowPages below, page 7 does not. That makes 7 the page
        // without a slot in the bottom bar.
        for (int i : {0, 1, 2, 3, 4, 7}) {
            pages.append({i, QStringLiteral("Sayfa %1").arg(i), QStringLiteral("p%1").arg(i),
                          [i](QWidget *) -> QWidget * {
                              // Only these two pages carry a frame with actions; the others are
                              // empty labels, so a visible "framePage" can come from no other
                              // index.
                              if (i == 1 || i == 7)
                                  return new FramePage;
                              return new QLabel;
                          }});
        }
        RoleHomeShell::Config config;
        config.role = UserRole::kurum;
        config.tabs = &tabs;
        config.pages = {pages, pages.first()};
        config.narrowPages = {{0, {}},
                              {1, QStringLiteral("Bir")},
                              {2, QStringLiteral("İki")},
                              {3, QStringLiteral("Üç")},
                              {4, QStringLiteral("Dört")}};
        config.topBar = [](std::shared_ptr<ShellNavigatorController> controller) {
            RoleTopBar::Config top;
            top.shell = std::move(controller);
            return new RoleTopBar(top);
        };
        config.startDrawer = [](RoleHomeShell::CloseAction) { return new QLabel("menü"); };
        config.endDrawer = [](RoleHomeShell::CloseAction) { return new QLabel("bildirim"); };
        config.onExit = [] {};
        // Set before the shell is built, so the shell starts on this page and no switch has to be
        // waited for.
        tabs.currentIndex = index;
        shell = std::make_unique<RoleHomeShell>(config);
        // Sized before it is shown, so the first visible layout is already the one for the
        // requested width.
        shell->resize(width, 700);
        shell->show();
    }
};

// The frame page shown under `top`; nullptr while none is.
FramePage *shownFramePage(QWidget *top)
{
    // Several pages may exist at once, for example one kept hidden, so the search goes on until it
    // meets one that is really on screen.
    for (QWidget *w : top->findChildren<QWidget *>(QStringLiteral("framePage"))) {
        if (w->isVisible())
            return static_cast<FramePage *>(w);
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the test of
// the same name, which then runs once per row and reads its columns with QFETCH.
class AppShellTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test, so icons and texts are drawn and measured with the
    // registered fonts throughout.
    void initTestCase() { AppFonts::registerAll(); }

    // A tool button among the actions (the vehicles' "Harita") keeps its
    // white icon on hover: a light veil under it, not a pale bevel over the
    // gradient, inside a home (the action plate) and on the page's own bar.
    void toolActionKeepsItsIconOnHover_data()
    {
        QTest::addColumn<bool>("inShell");
        QTest::newRow("inside a home") << true;
        QTest::newRow("own bar") << false;
    }
    void toolActionKeepsItsIconOnHover()
    {
        QFETCH(bool, inShell);
        // The light share measured below depends on the theme's colours, so the theme is fixed for
        // the length of the test.
        ScopedLightTheme light;
        auto *map = new QToolButton;
        map->setIcon(Icons::icon(MaterialIcon::map, Qt::white));
        // An auto-raise button draws its bevel only while hovered or pressed, which is why
        // hovering is the case to check.
        map->setAutoRaise(true);
        AppShell *page = makeShell(true, nullptr, {map});
        FakeShell shell;
        QWidget outside;
        QWidget *window = inShell ? &shell.host : &outside;
        if (inShell)
            shell.add(page);
        else
            (new QVBoxLayout(&outside))->addWidget(page);
        window->resize(900, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(map->isVisible());
        // The share of light pixels where the button stands.
        const auto lightShare = [&] {
            const QImage image
                = window->grab(QRect(map->mapTo(window, QPoint()), map->size())).toImage();
            int light = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // A pixel counts as light when its weakest channel reaches 200. White (255,
                    // 255, 255) counts, while a saturated blue such as (0, 120, 255) has a minimum
                    // of 0 and does not. The comparison adds 0 or 1.
                    light += qMin(c.red(), qMin(c.green(), c.blue())) >= 200;
                }
            return double(light) / (image.width() * image.height());
        };
        // Measured before the mouse moves, since the move below changes the button's state.
        const double still = lightShare();
        QTest::mouseMove(map, map->rect().center());
        QTRY_VERIFY(map->underMouse());
        const double hovered = lightShare();
        // The lower bound proves the icon is there, the upper one that the ground has not turned
        // pale. In a 40 by 40 grab, 1600 pixels, the light ones must number more than 32 and fewer
        // than 800.
        QVERIFY2(still > 0.02 && still < 0.5, qPrintable(QString::number(still)));
        QVERIFY2(hovered > 0.02 && hovered < 0.5, qPrintable(QString::number(hovered)));
    }

    void insideShellDropsTheAppBar()
    {
        FakeShell shell;
        auto *action = new QLabel(QStringLiteral("eylem"));
        QTabBar *tabs = tabBar48();
        AppShell *page = makeShell(true, tabs, {action});
        shell.add(page);
        shell.host.resize(1200, 700);
        shell.host.show();
        QVERIFY(page->isInShell());
        QCOMPARE(page->appBar(), nullptr);
        // Looks through the tree as well, so a bar that is no longer returned by appBar() but
        // still on screen would also fail.
        QVERIFY(!shown(page->findChild<AppGradientAppBar *>(), page));
        // The actions stand in a row at the top, right-aligned, above the
        // tab bar, which sits right above the body.
        QWidget *row = page->actionRow();
        QVERIFY(shown(row, page));
        QVERIFY(shown(action, page));
        QVERIFY(row->isAncestorOf(action));
        QCOMPARE(row->geometry().top(), 0);
        const QRect at(action->mapTo(page, QPoint()), action->size());
        // Right-aligned within a margin of 40: in a page 1180 wide the action's right edge must
        // lie at 1140 or beyond.
        QVERIFY(at.right() >= page->width() - 40);
        QVERIFY(shown(tabs, page));
        QCOMPARE(tabs->parentWidget(), page);
        // QRect::bottom() is the last row inside the rectangle, so two widgets that just touch,
        // one ending at 47 and the next starting at 48, still pass the strict comparison.
        QVERIFY(row->geometry().bottom() < tabs->geometry().top());
        QVERIFY(tabs->geometry().bottom() < page->body()->geometry().top());
        // A tab bar made for the app bar (white texts, no background of its
        // own) keeps its band of role colours on the page's light background.
        tabs->setStyleSheet(
            QStringLiteral("QTabBar { background: transparent; }"
                           "QTabBar::tab { color: white; background: transparent; }"));
        const QImage image = page->grab().toImage();
        // Taken near the right end, clear of the two tabs on the left, where the gradient has
        // reached its end colour. The tab bar is a direct child of the page, so its geometry fits
        // the page's grab without mapping.
        const QColor band
            = image.pixelColor(tabs->geometry().right() - 1, tabs->geometry().center().y());
        QCOMPARE(band.rgb(), RoleColorScheme::of(UserRole::kurum).headerEnd().rgb());
        // The actions are at the right, so the left end of their row shows what lies behind it:
        // the page's background, not the band.
        QCOMPARE(image.pixelColor(1, row->geometry().center().y()).rgb(),
                 AppTheme::colors().background.rgb());
    }

    // A tab bar coloured for the page (grey and primary texts) stands on the
    // page's background inside a home, with no band under it.
    void bottomOfItsOwnStandsOnThePage()
    {
        FakeShell shell;
        QTabBar *tabs = tabBar48();
        tabs->setStyleSheet(QStringLiteral("QTabBar { background: transparent; }"
                                           "QTabBar::tab { background: transparent; }"));
        // The last argument clears bottomOnBand; the rest of the setup matches the test above, so
        // the flag accounts for the different background.
        AppShell *page = makeShell(true, tabs, {}, false);
        shell.add(page);
        shell.host.resize(1200, 700);
        shell.host.show();
        QVERIFY(page->isInShell());
        QVERIFY(shown(tabs, page));
        const QImage image = page->grab().toImage();
        // The same spot where the band's end colour is expected in insideShellDropsTheAppBar.
        QCOMPARE(image.pixelColor(tabs->geometry().right() - 1, tabs->geometry().center().y()).rgb(),
                 AppTheme::colors().background.rgb());
    }

    // The action row holds the page's own buttons: a click reaches them, and
    // leaving the shell gives them back to the app bar.
    void actionsMoveBetweenTheRowAndTheBar()
    {
        FakeShell shell;
        auto *button = new QPushButton(QStringLiteral("Yenile"));
        button->setObjectName(QStringLiteral("yenile"));
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        AppShell *page = makeShell(true, nullptr, {button});
        shell.add(page);
        shell.host.resize(900, 600);
        shell.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shell.host));
        QVERIFY(page->actionRow()->isAncestorOf(button));
        // One click inside the shell and one outside bring the counter to 2, which shows that the
        // very same button, with its connection, was moved and not replaced.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // No row without actions.
        AppShell *plain = makeShell(true);
        shell.add(plain);
        QCOMPARE(plain->actionRow(), nullptr);

        QWidget outside;
        new QVBoxLayout(&outside);
        // Adding the page to another layout takes it out of the shell's host. The frame has to
        // notice the new parent and build the bar it did without until now.
        outside.layout()->addWidget(page);
        outside.resize(900, 600);
        outside.show();
        QVERIFY(!page->isInShell());
        QCOMPARE(page->actionRow(), nullptr);
        QVERIFY(page->appBar()->isAncestorOf(button));
        QVERIFY(shown(button, page));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
    }

    // Inside a home, at every width, the home's header is the page's only
    // one and the page's actions stand in the row above its body; outside a
    // home the page's own bar shows them. Inside, the bar is never built.
    void oneHeaderInsideTheHome_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("inHome");
        // The first two rows have the same width but differ in the page: 1 has a slot in the
        // bottom bar, 7 has none and comes under a header of its own.
        QTest::newRow("500, bottom bar page") << 500 << 1 << true;
        QTest::newRow("500, page without a slot") << 500 << 7 << true;
        QTest::newRow("900") << 900 << 7 << true;
        QTest::newRow("1400") << 1400 << 7 << true;
        QTest::newRow("outside, 500") << 500 << 7 << false;
        QTest::newRow("outside, 1400") << 1400 << 7 << false;
    }
    void oneHeaderInsideTheHome()
    {
        QFETCH(int, width);
        QFETCH(int, index);
        QFETCH(bool, inHome);
        // Without animations the geometry and click checks below do not run in the middle of a
        // transition.
        UiAnimations::setEnabled(false);
        std::unique_ptr<FrameHome> home;
        std::unique_ptr<FramePage> alone;
        QWidget *top = nullptr;
        FramePage *page = nullptr;
        if (inHome) {
            home = std::make_unique<FrameHome>(index, width);
            top = home->shell.get();
            // The shell may choose its layout after being shown, so the test waits until it has
            // left none before looking for the page.
            QTRY_VERIFY(home->shell->layout() != RoleHomeShell::Layout::none);
            // The assignment is repeated on each try, so page holds the widget found by the try
            // that succeeded.
            QTRY_VERIFY((page = shownFramePage(top)));
        } else {
            alone = std::make_unique<FramePage>();
            // Outside a home the page is itself the top-level widget, so the checks below can use
            // top in both cases.
            top = page = alone.get();
            alone->resize(width, 700);
            alone->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(top));
        // Collected from the top widget down, so the home's header and the frame's bar would both
        // be counted if both were on screen.
        const QList<QWidget *> headers = HomeTestSupport::shownHeaders(top);
        QCOMPARE(headers.size(), 1);
        AppShell *frame = page->frame;
        QCOMPARE(frame->isInShell(), inHome);
        auto *tabs = frame->findChild<QTabBar *>();
        QVERIFY(shown(tabs, top));
        if (inHome) {
            QVERIFY(!frame->isAncestorOf(headers.first()));
            QCOMPARE(frame->findChild<AppGradientAppBar *>(), nullptr);
            QVERIFY(shown(frame->actionRow(), top));
            QVERIFY(frame->actionRow()->isAncestorOf(page->action));
            QVERIFY(frame->actionRow()->geometry().bottom() < tabs->geometry().top());
        } else {
            QCOMPARE(headers.first(), frame->appBar());
            QVERIFY(frame->appBar()->isAncestorOf(page->action));
            QVERIFY(frame->appBar()->isAncestorOf(tabs));
            QCOMPARE(frame->actionRow(), nullptr);
        }
        QVERIFY(shown(page->action, top));
        const QPoint centre = page->action->mapTo(top, page->action->rect().center());
        // mouseClick sends its events directly to the button, even if another widget lies over it.
        // childAt proves that a real click at this point would reach it.
        QCOMPARE(top->childAt(centre), page->action);
        QTest::mouseClick(page->action, Qt::LeftButton);
        QCOMPARE(page->clicks, 1);
    }

    // The narrow home's page moved into the wide layout and back keeps one
    // header and its actions reachable.
    void crossingTheBreakpointKeepsOneHeader()
    {
        UiAnimations::setEnabled(false);
        FrameHome home(7, 500);
        QTRY_COMPARE(home.shell->layout(), RoleHomeShell::Layout::narrow);
        FramePage *page = nullptr;
        // Looked up once and used after both resizes, so the shell has to move this page between
        // its layouts rather than build a new one.
        QTRY_VERIFY((page = shownFramePage(home.shell.get())));
        for (int width : {900, 500}) {
            home.shell->resize(width, 700);
            // While the layout changes there may briefly be no header or two, so the settled state
            // is waited for.
            QTRY_VERIFY(page->isVisible() && HomeTestSupport::shownHeaders(home.shell.get()).size() == 1);
            QVERIFY(page->frame->isInShell());
            QVERIFY(shown(page->frame->actionRow(), home.shell.get()));
            QVERIFY(page->frame->actionRow()->isAncestorOf(page->action));
        }
    }

    // The bar casts its shadow inside its own rectangle: scrolling the body
    // never paints the bar again.
    void scrollingTheBodyLeavesTheBar()
    {
        auto *area = new QScrollArea;
        auto *tall = new QWidget;
        // Far taller than the 600 pixel window, so the five steps of 120, down to 600, all really
        // scroll.
        tall->setMinimumHeight(4000);
        area->setWidget(tall);
        area->setWidgetResizable(true);
        AppShell::Config config;
        config.title = QStringLiteral("CSV ile Toplu Soru Ekle");
        config.body = area;
        config.actions = {new QPushButton(QStringLiteral("Şablon"))};
        QWidget window;
        AppShell *page = AppShell::fill(&window, config);
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AppGradientAppBar *bar = page->appBar();
        QVERIFY(bar);
        QCOMPARE(bar->graphicsEffect(), nullptr);
        QVERIFY(bar->geometry().bottom() < area->geometry().top());
        // Lets the paints caused by showing the window run out before counting starts, or they
        // would be taken for paints caused by scrolling.
        QTest::qWait(50);
        PaintCounter barPaints(bar);
        PaintCounter bodyPaints(tall);
        for (int step = 1; step <= 5; ++step) {
            area->verticalScrollBar()->setValue(step * 120);
            // Gives the event loop time to paint after each step; otherwise the five moves could
            // merge into one update.
            QTest::qWait(20);
        }
        // Proves that scrolling did cause painting. Without it, zero paints of the bar would say
        // nothing.
        QTRY_VERIFY(bodyPaints.paints > 0);
        QCOMPARE(barPaints.paints, 0);
        // Its shadow: fading from the row's edge to nothing over the strip.
        const QImage shot = window.grab().toImage();
        const int x = bar->width() / 2;
        // The first row of the shadow strip. The strip is the lowest kShadowHeight rows of the
        // bar, so with a 52 pixel row above it this is y = 52.
        const int edge = bar->height() - AppGradientAppBar::kShadowHeight;
        const QColor under = AppTheme::colors().background;
        // How much darker a row is than the plain background: a lightness of 245 behind and 230 in
        // the shot gives 15, and no shadow gives 0.
        const auto darkness = [&](int y) {
            return under.lightness() - shot.pixelColor(x, y).lightness();
        };
        QVERIFY(darkness(edge) > darkness(bar->height() - 1));
        QVERIFY(darkness(edge) > 0);
    }

    // An embedded frame keeps its bar; its menu and bell show only in a home
    // that has drawers and no header of its own above the page, and there
    // they open the home's drawers.
    void notARouteKeepsTheBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("heads");
        QTest::addColumn<bool>("drawers");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("bell");
        QTest::newRow("home without a header, narrow") << 700 << false << true << true << true;
        // At desktop width the menu button goes even though the home has a start drawer; the bell
        // stays.
        QTest::newRow("home without a header, desktop") << 1100 << false << true << false << true;
        QTest::newRow("under the home's header") << 700 << true << true << false << false;
        QTest::newRow("under the home's header, desktop") << 1400 << true << true << false << false;
        QTest::newRow("home without drawers") << 500 << false << false << false << false;
    }
    void notARouteKeepsTheBar()
    {
        QFETCH(int, width);
        QFETCH(bool, heads);
        QFETCH(bool, drawers);
        QFETCH(bool, menu);
        QFETCH(bool, bell);
        FakeHome home;
        home.heads = heads;
        home.drawers = drawers;
        // Declared after home on purpose. The host becomes a child of home but is not a heap
        // object, so it has to be destroyed first and leave its parent; otherwise home would try
        // to delete it.
        FakeShell shell;
        home.layout()->addWidget(&shell.host);
        AppShell *page = makeShell(false);
        shell.add(page);
        home.resize(width, 600);
        home.show();
        // The scope is attached, yet the frame is not a route, so it does not count as in the
        // shell.
        QVERIFY(!page->isInShell());
        AppGradientAppBar *bar = page->appBar();
        QVERIFY(shown(bar, page));
        auto *menuButton = bar->findChild<IconPlateButton *>(QStringLiteral("appBarMenu"));
        auto *bellButton = bar->findChild<IconPlateButton *>(QStringLiteral("appBarNotifications"));
        QCOMPARE(shown(menuButton, page), menu);
        QCOMPARE(shown(bellButton, page), bell);
        QWidget *gap = bar->findChild<QWidget *>(QStringLiteral("appBarGap"));
        // The row gives the home's width, and the frame is narrower by the layouts' margins. The
        // rows therefore keep well away from 1024; the exact limit is checked in
        // decidesByItsOwnWidth.
        QCOMPARE(shown(gap, page), width >= 1024);
        QCOMPARE(gap->width(), 4);
        QCOMPARE(bar->findChild<IconPlateButton *>(QStringLiteral("appBarBack")), nullptr);
        if (menu)
            QTest::mouseClick(menuButton, Qt::LeftButton);
        if (bell)
            QTest::mouseClick(bellButton, Qt::LeftButton);
        // Built in the order of the clicks above, menu before bell. The first row expects start
        // then end, the second end alone, and the others an empty list.
        QList<DrawerHost::Side> expected;
        if (menu)
            expected << DrawerHost::Side::start;
        if (bell)
            expected << DrawerHost::Side::end;
        QCOMPARE(home.opened, expected);
    }

    void decidesByItsOwnWidth_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("900 in a wide window") << 900 << false;
        QTest::newRow("1100") << 1100 << true;
        // 1023 and 1024 lie on either side of the limit: 1024 is already desktop.
        QTest::newRow("1023") << 1023 << false;
        QTest::newRow("1024") << 1024 << true;
    }
    void decidesByItsOwnWidth()
    {
        QFETCH(int, frameWidth);
        QFETCH(bool, desktop);
        QWidget window;
        window.resize(1600, 800);
        AppShell *page = makeShell(true);
        // Given a parent but no layout, so the width set next stays as it is inside a window of
        // 1600. This comes before show(), because a child added to a visible window stays hidden
        // until shown itself.
        page->setParent(&window);
        page->setGeometry(0, 0, frameWidth, 800);
        window.show();
        QCOMPARE(page->isDesktopLayout(), desktop);
        AppGradientAppBar *bar = page->appBar();
        QVERIFY(bar);
        QCOMPARE(bar->isDesktopLayout(), desktop);
        QVERIFY(shown(bar->findChild<IconPlateButton *>(QStringLiteral("appBarBack")), page));
        // The breadcrumb and the title take turns: exactly one of them is shown at a given width.
        QCOMPARE(shown(bar->findChild<AppBarBreadcrumb *>(), page), desktop);
        QCOMPARE(shown(bar->findChild<ElidedLabel *>(QStringLiteral("appBarTitle")), page), !desktop);
        // Outside a home the bell would open nothing: not shown.
        QVERIFY(!shown(bar->findChild<IconPlateButton *>(QStringLiteral("appBarNotifications")), page));
        QVERIFY(bar->geometry().bottom() < page->body()->geometry().top());
    }

    void buttonsCarryTheirTooltips()
    {
        AppShell *page = makeShell(true);
        // The frame gets no parent in this test, so the pointer has to delete it.
        std::unique_ptr<AppShell> owner(page);
        const auto *bar = page->appBar();
        QCOMPARE(bar->findChild<IconPlateButton *>(QStringLiteral("appBarBack"))->toolTip(),
                 QStringLiteral("Geri"));
        // The bell is found although it would not be shown outside a home: the bar builds the
        // button and merely hides it.
        QCOMPARE(bar->findChild<IconPlateButton *>(QStringLiteral("appBarNotifications"))->toolTip(),
                 QStringLiteral("Bildirimler"));
        AppShell *plain = makeShell(false);
        std::unique_ptr<AppShell> plainOwner(plain);
        QCOMPARE(plain->appBar()->findChild<IconPlateButton *>(QStringLiteral("appBarMenu"))->toolTip(),
                 QStringLiteral("Menü"));
        // Outside a home the menu has no drawer to open: a click does nothing.
        QTest::mouseClick(plain->appBar()->findChild<IconPlateButton *>(QStringLiteral("appBarMenu")),
                          Qt::LeftButton);
    }

    void preferredHeight()
    {
        AppGradientAppBar plain({QStringLiteral("Başlık"), UserRole::admin});
        // The strip for the shadow belongs to the bar's height, so a layout reserves room for it
        // below the 52 pixel row.
        QCOMPARE(plain.preferredHeight(), 52 + AppGradientAppBar::kShadowHeight);
        AppGradientAppBar withTabs({QStringLiteral("Başlık"), UserRole::admin, true, nullptr, {}, {},
                                    tabBar48()});
        // 52 for the row and 48 for the tab bar make 100, and the shadow strip comes once, below
        // both.
        QCOMPARE(withTabs.preferredHeight(), 100 + AppGradientAppBar::kShadowHeight);
        QCOMPARE(withTabs.sizeHint().height(), 100 + AppGradientAppBar::kShadowHeight);
    }

    void emptyBreadcrumbShowsTheTitleAlone()
    {
        AppGradientAppBar bar({QStringLiteral("Ayarlar"), UserRole::danisman});
        // Wide enough for the desktop layout, in which the breadcrumb stands in place of the
        // title.
        bar.resize(1200, 52);
        bar.show();
        auto *trail = bar.findChild<AppBarBreadcrumb *>();
        QVERIFY(trail->isVisible());
        QCOMPARE(trail->entries(), QStringList{QStringLiteral("Ayarlar")});
        QCOMPARE(trail->lines(1000).size(), 1);
    }

    void breadcrumbFlowsOntoFurtherLines()
    {
        AppBarBreadcrumb trail;
        trail.setEntries({QStringLiteral("Kurum"), QStringLiteral("Operasyon"),
                          QStringLiteral("Kütüphane ve Kaynaklar")});
        // lines() lays the entries out for a given width without resizing the widget, so both
        // widths can be tried on a trail that was never shown.
        QCOMPARE(trail.lines(2000).size(), 1);
        const auto narrow = trail.lines(120);
        QVERIFY(narrow.size() > 1);
        // Wrapping keeps the order: the first line still begins with entry 0.
        QCOMPARE(narrow.first().first(), 0);
        QVERIFY(trail.heightForWidth(120) > trail.heightForWidth(2000));
    }

    // Sheets and dialog shades are raised children of the window, so they
    // cover the page's floating button, also after the page places it again.
    void overlaysCoverTheFloatingButton()
    {
        // Must be in place before the dialog below is shown, as it is what gives a window its
        // shade.
        DialogBackdrop::install();
        QWidget window;
        AppShell::Config config;
        config.title = QStringLiteral("Öğrenciler");
        config.isRoute = false;
        auto *fab = new QPushButton;
        fab->setFixedSize(56, 56);
        // Plain red without a border, so the pixel at the centre is exactly #FF0000 when nothing
        // lies over it.
        fab->setStyleSheet(QStringLiteral("background: #FF0000; border: none;"));
        config.floatingActionButton = fab;
        AppShell *page = AppShell::fill(&window, config);
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Grabs the window with its children in their stacking order, so the pixel shows whatever
        // is on top of the button.
        const auto fabPixel = [&] {
            const QPoint at = fab->mapTo(&window, fab->rect().center());
            return window.grab().toImage().pixelColor(at);
        };
        // Dimmed: under a backdrop, not drawn over it.
        const auto covered = [&] {
            // Uncovered red is 255. A black layer at 40 percent, for example, leaves 153 and
            // counts as covered, while one at 10 percent leaves about 230 and would not.
            return fabPixel().red() < 200;
        };
        // The uncovered state comes first, so the dimming seen later must come from the sheet or
        // the dialog.
        QCOMPARE(fabPixel(), QColor(Qt::red));

        auto *sheet = new ShortSheet(&window);
        QVERIFY(covered());
        // Taps there reach the sheet's backdrop, not the button.
        QCOMPARE(window.childAt(fab->mapTo(&window, fab->rect().center())), sheet);
        // The new size makes the page place its button again, which must not raise it above the
        // sheet.
        window.resize(640, 520);
        QVERIFY(page->width() == 640);
        QVERIFY(covered());

        // On the stack and declared after the window, so it is destroyed before its parent page
        // is.
        QDialog dialog(page);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(DialogBackdrop::shadeOf(&window));
        QVERIFY(covered());
        // With the sheet closed, the dialog's shade alone has to keep the button dimmed.
        sheet->close();
        QVERIFY(covered());
        dialog.hide();
        // The shade may take some turns of the event loop to go, so the full red is waited for.
        QTRY_COMPARE(fabPixel(), QColor(Qt::red));
        QVERIFY(fab->isVisible());
    }

    void titleIsWhiteBold16()
    {
        // The title is far too long for the 320 pixels given below, which forces it to be cut.
        AppGradientAppBar bar({QStringLiteral("Çok uzun bir sayfa başlığı burada duruyor"), UserRole::veli});
        bar.resize(320, 52);
        bar.show();
        auto *title = bar.findChild<ElidedLabel *>(QStringLiteral("appBarTitle"));
        QCOMPARE(title->font().pixelSize(), 16);
        QCOMPARE(title->font().weight(), QFont::Bold);
        // shownText() is the text as drawn; U+2026 is the single ellipsis character that marks the
        // cut.
        QVERIFY(title->shownText().endsWith(QChar(0x2026)));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included after it
// for the slots to be found and linked.
NUVELA_REGISTER_TEST(AppShellTest);
#include "app_shell_test.moc"
