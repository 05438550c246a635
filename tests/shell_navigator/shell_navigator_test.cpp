#include "support/test_main.h"

#include "core/di.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/shell_navigator/nv_nav.h"
#include "widgets/shell/shell_navigator_scope.h"
#include "core/shell_navigator/shell_route_resolver.h"
#include "widgets/navigation/navigator_host.h"
#include "widgets/shell/shell_navigator.h"

#include <QLabel>
#include <QTest>

namespace {
using Crumbs = QList<ShellCrumb>;
const QString kLogs = QStringLiteral("/dev/logs");

QList<RouteEntry> windowTable()
{
    const auto page = [] { return new QLabel(AppNavigator::active()->currentName()); };
    return {{QStringLiteral("/ana"), page, {}, RouteTransition::fade},
            {QStringLiteral("/about"), page, {}, RouteTransition::slide},
            {QStringLiteral("/yalniz-pencere"), page, {}, RouteTransition::slide}};
}

struct Home
{
    std::shared_ptr<ShellNavigatorController> controller = makeController<ShellNavigatorController>();
    std::unique_ptr<ShellNavigator> shell;
    QLabel *root = nullptr;

    explicit Home(const QString &title = QStringLiteral("Panel"))
    {
        root = new QLabel(QStringLiteral("kök"));
        shell = std::make_unique<ShellNavigator>(controller, title, root);
        shell->resize(500, 400);
    }
};
} // namespace

class ShellNavigatorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        UiAnimations::setEnabled(false);
        Di::instance().reset();
    }

    void rootCrumbAndPushedPages()
    {
        Home home(QStringLiteral("Panel"));
        QCOMPARE(home.controller->crumbs(), Crumbs({{"Panel", QStringLiteral("/shell-root")}}));
        QVERIFY(!home.controller->canPop());

        home.controller->push(kLogs);
        QCOMPARE(home.controller->crumbs(),
                 Crumbs({{"Panel", QStringLiteral("/shell-root")}, {"Logs", kLogs}}));
        QVERIFY(home.controller->canPop());
        QCOMPARE(home.shell->topPage()->objectName(), QStringLiteral("logViewerPage"));

        home.controller->pop();
        QCOMPARE(home.controller->crumbs().size(), 1);
        QCOMPARE(home.shell->topPage()->objectName(), QStringLiteral("/shell-root"));
    }

    void popUntilIndex_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("left");
        QTest::newRow("last crumb pops nothing") << 3 << 4;
        QTest::newRow("to the root") << 0 << 1;
        QTest::newRow("middle") << 1 << 2;
        QTest::newRow("beyond the trail") << 9 << 4;
    }
    void popUntilIndex()
    {
        QFETCH(int, position);
        QFETCH(int, left);
        Home home;
        for (int i = 0; i < 3; ++i)
            home.controller->push(kLogs);
        QCOMPARE(home.controller->crumbs().size(), 4);
        home.controller->popUntilIndex(position);
        QCOMPARE(home.controller->crumbs().size(), left);
        QCOMPARE(home.shell->pageCount(), left);
    }

    void resetToRootRenamesTheRoot()
    {
        Home home;
        home.controller->push(kLogs);
        home.controller->push(kLogs);
        home.controller->resetToRoot(QStringLiteral("Mesajlar"));
        QCOMPARE(home.controller->crumbs(), Crumbs({{"Mesajlar", QStringLiteral("/shell-root")}}));
        QCOMPARE(home.shell->pageCount(), 1);
    }

    void withoutNavigator()
    {
        auto controller = makeController<ShellNavigatorController>();
        controller->setRootTitle(QStringLiteral("Panel"));
        QCOMPARE(controller->crumbs(), Crumbs({{"Panel", std::nullopt}}));
        int results = 0;
        controller->push(kLogs, [&](const QVariant &r) {
            QVERIFY(!r.isValid());
            ++results;
        });
        QCOMPARE(results, 1);
        QVERIFY(!controller->canPop());
        controller->pop();
        controller->popUntilRoot();
        controller->popUntilIndex(0);
        QCOMPARE(controller->crumbs().size(), 1);
    }

    void changesDuringAFrameWaitForItsEnd()
    {
        Home home;
        home.controller->push(kLogs);
        {
            ShellFrame frame(home.controller.get());
            home.controller->resetToRoot(QStringLiteral("Ayarlar"));
            // The pop is made, its crumb goes only once the frame ends.
            QCOMPARE(home.controller->crumbs().size(), 2);
            QCOMPARE(home.shell->pageCount(), 1);
        }
        QCOMPARE(home.controller->crumbs(), Crumbs({{"Ayarlar", QStringLiteral("/shell-root")}}));
    }

    void unnamedRoutesLeaveTheTrail()
    {
        Home home;
        auto *observer = home.controller->observer();
        QCOMPARE(home.controller->observer(), observer);
        observer->didPush({{}, {}, {}}); // a popup menu
        observer->didPop({{}, {}, {}});
        QCOMPARE(home.controller->crumbs().size(), 1);
        observer->didReplace(ShellRouteSettings{QStringLiteral("/shell-root"), {}, {}},
                             ShellRouteSettings{QStringLiteral("/about"), {}, {}});
        QCOMPARE(home.controller->crumbs(), Crumbs({{"Hakkında", QStringLiteral("/about")}}));
    }

    void resolverMatchesLiteralNamesOnly()
    {
        QVERIFY(ShellRouteResolver::canResolve(kLogs));
        QVERIFY(!ShellRouteResolver::canResolve(QStringLiteral("/veli/dudi")));
        QVERIFY(!ShellRouteResolver::canResolve(QStringLiteral("/dev/logs/")));
        const auto pushed = ShellRouteResolver::generate(kLogs, QVariant::fromValue(ShellPush{"T"}));
        QCOMPARE(pushed->settings.title, QStringLiteral("T"));
        QVERIFY(!pushed->settings.arguments.isValid());
        const auto own = ShellRouteResolver::generate(kLogs, 5);
        QCOMPARE(own->settings.title, QStringLiteral("Logs"));
        QCOMPARE(own->settings.arguments.toInt(), 5);
        QVERIFY(!ShellRouteResolver::generate(QStringLiteral("/yok"), {}));
    }

    void scopeLookup()
    {
        Home home;
        QCOMPARE(ShellNavigatorScope::maybeOf(home.root), home.controller.get());
        home.controller->push(kLogs);
        QCOMPARE(ShellNavigatorScope::maybeOf(home.shell->topPage()), home.controller.get());
        QLabel outside;
        QCOMPARE(ShellNavigatorScope::maybeOf(&outside), nullptr);
        QCOMPARE(ShellNavigatorScope::maybeOf(nullptr), nullptr);
    }

    void goAndBackGlobal()
    {
        AppNavigator window(windowTable());
        NavigatorHost host(&window);
        window.push(QStringLiteral("/ana"));

        // No shell: the whole window.
        NvNav::go(QStringLiteral("/yalniz-pencere"));
        QCOMPARE(window.stackNames(), QStringList({"/ana", "/yalniz-pencere"}));
        NvNav::backGlobal();
        QCOMPARE(window.depth(), 1);

        {
            Home home;
            QCOMPARE(NvNav::active(), home.controller.get());
            NvNav::go(kLogs);
            QCOMPARE(home.controller->crumbs().last().route, std::optional<QString>(kLogs));
            QCOMPARE(window.depth(), 1);
            // Not literally in the table: the whole window, or nothing for an unknown name.
            NvNav::go(QStringLiteral("/yalniz-pencere"));
            QCOMPARE(window.depth(), 2);
            int results = 0;
            NvNav::go(QStringLiteral("/veli/dudi"), [&](const QVariant &r) {
                QVERIFY(!r.isValid());
                ++results;
            });
            QCOMPARE(results, 1);
            QCOMPARE(window.depth(), 2);

            NvNav::backGlobal(); // pops in the shell first
            QCOMPARE(home.controller->crumbs().size(), 1);
            QCOMPARE(window.depth(), 2);
            NvNav::backGlobal(); // root only: the whole window
            QCOMPARE(window.depth(), 1);
        }
        QCOMPARE(NvNav::active(), nullptr);
    }

    void theNewestShellStaysActive()
    {
        auto older = std::make_unique<Home>();
        Home newer;
        QCOMPARE(NvNav::active(), newer.controller.get());
        older.reset();
        QCOMPARE(NvNav::active(), newer.controller.get());
    }

    void aNewNavigatorStartsAFreshTrail()
    {
        Home home;
        home.controller->push(kLogs);
        home.shell.reset();
        QCOMPARE(home.controller->crumbs().size(), 2); // kept while unmounted
        QVERIFY(!home.controller->canPop());
        ShellNavigator again(home.controller, QStringLiteral("Panel"), new QLabel);
        QCOMPARE(home.controller->crumbs(), Crumbs({{"Panel", QStringLiteral("/shell-root")}}));
    }

    void setRootChildKeepsTheRootPage()
    {
        Home home;
        home.controller->push(kLogs);
        QPointer<QLabel> old = home.root;
        auto *fresh = new QLabel(QStringLiteral("yeni"));
        home.shell->setRootChild(fresh);
        QVERIFY(old.isNull());
        QCOMPARE(home.shell->rootChild(), fresh);
        QCOMPARE(home.controller->crumbs().size(), 2);
    }
};

NUVELA_REGISTER_TEST(ShellNavigatorTest);
#include "shell_navigator_test.moc"
