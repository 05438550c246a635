#include "support/test_main.h"

#include "widgets/app_bar_breadcrumb.h"
#include "widgets/app_gradient_app_bar.h"
#include "widgets/app_shell.h"
#include "widgets/elided_label.h"
#include "widgets/icon_plate_button.h"
#include "widgets/icons/app_fonts.h"
#include "widgets/overlay/bottom_sheet.h"
#include "widgets/overlay/dialog_backdrop.h"
#include "widgets/shell/shell_navigator_scope.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Stands in for a role home's shell: the scope only hands the pointer back.
struct FakeShell
{
    QWidget host;
    int token = 0;
    FakeShell()
    {
        ShellNavigatorScope::attach(&host, reinterpret_cast<ShellNavigatorController *>(&token));
        new QVBoxLayout(&host);
    }
    ~FakeShell() { ShellNavigatorScope::detach(&host); }
    void add(QWidget *page) { host.layout()->addWidget(page); }
};

QTabBar *tabBar48()
{
    auto *tabs = new QTabBar;
    tabs->addTab(QStringLiteral("Genel"));
    tabs->addTab(QStringLiteral("Ayrıntı"));
    tabs->setFixedHeight(48);
    return tabs;
}

AppShell *makeShell(bool isRoute, QWidget *bottom = nullptr, QList<QWidget *> actions = {})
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
    return new AppShell(config);
}

// A sheet with a short panel, so the floating button sits under its backdrop.
class ShortSheet : public BottomSheet
{
public:
    explicit ShortSheet(QWidget *window)
        : BottomSheet(window, 200, 90)
    {
        open();
    }

protected:
    int panelHeight(int, int) const override { return 80; }
};

bool shown(const QWidget *w, const QWidget *top)
{
    return w && w->isVisibleTo(top);
}
} // namespace

class AppShellTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppFonts::registerAll(); }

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
        QVERIFY(!shown(page->findChild<AppGradientAppBar *>(), page));
        QVERIFY(!shown(action, page));
        // The tab bar sits right above the body.
        QVERIFY(shown(tabs, page));
        QCOMPARE(tabs->parentWidget(), page);
        QVERIFY(tabs->geometry().bottom() < page->body()->geometry().top());
        QCOMPARE(tabs->geometry().top(), 0);
    }

    void notARouteInsideShellKeepsTheBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("menu");
        QTest::newRow("narrow") << 700 << true;
        QTest::newRow("desktop") << 1100 << false;
    }
    void notARouteInsideShellKeepsTheBar()
    {
        QFETCH(int, width);
        QFETCH(bool, menu);
        FakeShell shell;
        AppShell *page = makeShell(false);
        shell.add(page);
        shell.host.resize(width, 600);
        shell.host.show();
        QVERIFY(!page->isInShell());
        AppGradientAppBar *bar = page->appBar();
        QVERIFY(shown(bar, page));
        QCOMPARE(shown(bar->findChild<IconPlateButton *>(QStringLiteral("appBarMenu")), page), menu);
        QWidget *gap = bar->findChild<QWidget *>(QStringLiteral("appBarGap"));
        QCOMPARE(shown(gap, page), !menu);
        QCOMPARE(gap->width(), 4);
        QCOMPARE(bar->findChild<IconPlateButton *>(QStringLiteral("appBarBack")), nullptr);
    }

    void decidesByItsOwnWidth_data()
    {
        QTest::addColumn<int>("frameWidth");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("900 in a wide window") << 900 << false;
        QTest::newRow("1100") << 1100 << true;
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
        page->setParent(&window);
        page->setGeometry(0, 0, frameWidth, 800);
        window.show();
        QCOMPARE(page->isDesktopLayout(), desktop);
        AppGradientAppBar *bar = page->appBar();
        QVERIFY(bar);
        QCOMPARE(bar->isDesktopLayout(), desktop);
        QVERIFY(shown(bar->findChild<IconPlateButton *>(QStringLiteral("appBarBack")), page));
        QCOMPARE(shown(bar->findChild<AppBarBreadcrumb *>(), page), desktop);
        QCOMPARE(shown(bar->findChild<ElidedLabel *>(QStringLiteral("appBarTitle")), page), !desktop);
        QVERIFY(shown(bar->findChild<IconPlateButton *>(QStringLiteral("appBarNotifications")), page));
        QVERIFY(bar->geometry().bottom() < page->body()->geometry().top());
    }

    void buttonsCarryTheirTooltips()
    {
        AppShell *page = makeShell(true);
        std::unique_ptr<AppShell> owner(page);
        const auto *bar = page->appBar();
        QCOMPARE(bar->findChild<IconPlateButton *>(QStringLiteral("appBarBack"))->toolTip(),
                 QStringLiteral("Geri"));
        QCOMPARE(bar->findChild<IconPlateButton *>(QStringLiteral("appBarNotifications"))->toolTip(),
                 QStringLiteral("Bildirimler"));
        AppShell *plain = makeShell(false);
        std::unique_ptr<AppShell> plainOwner(plain);
        QCOMPARE(plain->appBar()->findChild<IconPlateButton *>(QStringLiteral("appBarMenu"))->toolTip(),
                 QStringLiteral("Menü"));
        // The menu opens the frame's own drawers; the frame has none.
        QTest::mouseClick(plain->appBar()->findChild<IconPlateButton *>(QStringLiteral("appBarMenu")),
                          Qt::LeftButton);
    }

    void preferredHeight()
    {
        AppGradientAppBar plain({QStringLiteral("Başlık"), UserRole::admin});
        QCOMPARE(plain.preferredHeight(), 52);
        AppGradientAppBar withTabs({QStringLiteral("Başlık"), UserRole::admin, true, nullptr, {}, {},
                                    tabBar48()});
        QCOMPARE(withTabs.preferredHeight(), 100);
        QCOMPARE(withTabs.sizeHint().height(), 100);
    }

    void emptyBreadcrumbShowsTheTitleAlone()
    {
        AppGradientAppBar bar({QStringLiteral("Ayarlar"), UserRole::danisman});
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
        QCOMPARE(trail.lines(2000).size(), 1);
        const auto narrow = trail.lines(120);
        QVERIFY(narrow.size() > 1);
        QCOMPARE(narrow.first().first(), 0);
        QVERIFY(trail.heightForWidth(120) > trail.heightForWidth(2000));
    }

    // Sheets and dialog shades are raised children of the window, so they
    // cover the page's floating button, also after the page places it again.
    void overlaysCoverTheFloatingButton()
    {
        DialogBackdrop::install();
        QWidget window;
        AppShell::Config config;
        config.title = QStringLiteral("Öğrenciler");
        config.isRoute = false;
        auto *fab = new QPushButton;
        fab->setFixedSize(56, 56);
        fab->setStyleSheet(QStringLiteral("background: #FF0000; border: none;"));
        config.floatingActionButton = fab;
        AppShell *page = AppShell::fill(&window, config);
        window.resize(600, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto fabPixel = [&] {
            const QPoint at = fab->mapTo(&window, fab->rect().center());
            return window.grab().toImage().pixelColor(at);
        };
        // Dimmed: under a backdrop, not drawn over it.
        const auto covered = [&] {
            return fabPixel().red() < 200;
        };
        QCOMPARE(fabPixel(), QColor(Qt::red));

        auto *sheet = new ShortSheet(&window);
        QVERIFY(covered());
        // Taps there reach the sheet's backdrop, not the button.
        QCOMPARE(window.childAt(fab->mapTo(&window, fab->rect().center())), sheet);
        window.resize(640, 520);
        QVERIFY(page->width() == 640);
        QVERIFY(covered());

        QDialog dialog(page);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(DialogBackdrop::shadeOf(&window));
        QVERIFY(covered());
        sheet->close();
        QVERIFY(covered());
        dialog.hide();
        QTRY_COMPARE(fabPixel(), QColor(Qt::red));
        QVERIFY(fab->isVisible());
    }

    void titleIsWhiteBold16()
    {
        AppGradientAppBar bar({QStringLiteral("Çok uzun bir sayfa başlığı burada duruyor"), UserRole::veli});
        bar.resize(320, 52);
        bar.show();
        auto *title = bar.findChild<ElidedLabel *>(QStringLiteral("appBarTitle"));
        QCOMPARE(title->font().pixelSize(), 16);
        QCOMPARE(title->font().weight(), QFont::Bold);
        QVERIFY(title->shownText().endsWith(QChar(0x2026)));
    }
};

NUVELA_REGISTER_TEST(AppShellTest);
#include "app_shell_test.moc"
