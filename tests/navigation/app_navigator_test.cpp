/*
 * Drives the navigator through pushes, replacements and steps back, and compares its route stack
 * with the pages in the host, the signals sent, the registrations in Di and the log. Each page is
 * a label that prints what the navigator reported while the page was being built, so most checks
 * come down to comparing one text. Di, the logger, the animation switch and the count of closed
 * controllers are global, so init resets them before each test and each data row. Tests that
 * concern only the stack or the registrations run without a host.
 */
#include "support/test_main.h"

#include "core/controller.h"
#include "core/di.h"
#include "core/logging/memory_log_sink.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "widgets/navigation/navigator_host.h"

#include <QGraphicsEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// The number tells registrations apart: 7 comes from the route's binding, 1 from the tagged
// permanent one.
struct Service
{
    int value = 0;
};
class PageController : public Controller
{
public:
    // Counted on the class, because the tests hold no pointer to the controllers and look only
    // after these have been closed.
    static inline int closed = 0;
    void onClose() override { ++closed; }
};

// A page that shows what the navigator told it while it was being built.
QWidget *describingPage()
{
    // The navigator has to be active and already hold the new name, arguments and parameters when
    // it calls the page builder. Otherwise the label would describe the previous route.
    auto *nav = AppNavigator::active();
    // The text has the form name|argument|key=value. Pushing "/detay/9" with 3 gives
    // "/detay/9|3|id=9", and a missing argument leaves its place empty.
    QString text = nav->currentName() + u'|' + nav->currentArguments().toString();
    for (auto [key, value] : nav->currentParameters().asKeyValueRange())
        text += u'|' + key + u'=' + value;
    return new QLabel(text);
}

// "/detay/yeni" stands after "/detay/:id" on purpose: if the first match in the table won, the
// literal route could never be reached.
QList<RouteEntry> table()
{
    return {
        {QStringLiteral("/a"), describingPage, {}, RouteTransition::fade},
        {QStringLiteral("/b"),
         describingPage,
         [] {
             Di::instance().put(std::make_shared<Service>(Service{7}));
             Di::instance().put(makeController<PageController>());
             // The last argument makes this registration permanent, so it must outlive the route.
             // Its tag keeps it apart from the untagged Service above.
             Di::instance().put(
                 std::make_shared<Service>(Service{1}), QStringLiteral("kalıcı"), true);
         },
         RouteTransition::slide},
        {QStringLiteral("/detay/:id"), describingPage, {}, RouteTransition::slideFade},
        {QStringLiteral("/detay/yeni"), describingPage, {}, RouteTransition::slide},
    };
}

// Gives an empty text when there is no page or the top page is not a label.
QString topText(const PageStack &host)
{
    auto *label = qobject_cast<QLabel *>(host.topPage());
    return label ? label->text() : QString();
}
} // namespace

class AppNavigatorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        UiAnimations::setEnabled(false);
        Di::instance().reset();
        // Set after the Di reset, so that a controller closed during the reset would not count in
        // the next test.
        PageController::closed = 0;
        NvLogger::I().resetForTests();
        NvLogger::I().addSink(std::make_unique<MemoryLogSink>());
    }

    void pushReplaceReplaceAllBack()
    {
        AppNavigator nav(table());
        NavigatorHost host(&nav);
        host.resize(400, 300);
        // The spy is attached before the first push, so the initial route is recorded too.
        QSignalSpy changes(&nav, &AppNavigator::routeChanged);

        QVERIFY(nav.push(QStringLiteral("/a"), QStringLiteral("ilk")));
        QVERIFY(nav.push(QStringLiteral("/b")));
        QCOMPARE(nav.stackNames(), QStringList({"/a", "/b"}));
        QCOMPARE(host.count(), 2);
        // The argument "ilk" belonged to "/a" and must not leak into the next route.
        QCOMPARE(topText(host), QStringLiteral("/b|"));

        QVERIFY(nav.replace(QStringLiteral("/detay/5")));
        QCOMPARE(nav.stackNames(), QStringList({"/a", "/detay/5"}));
        QCOMPARE(host.count(), 2);

        QVERIFY(nav.back());
        QCOMPARE(nav.stackNames(), QStringList({"/a"}));
        // The page below was kept, not rebuilt, or at least shows the same argument as when it was
        // pushed.
        QCOMPARE(topText(host), QStringLiteral("/a|ilk"));
        // A child of a window that is not shown is never visible, so visibility is demanded only
        // if the host itself is visible.
        QVERIFY(host.topPage()->isVisible() || !host.isVisible());
        QVERIFY(!nav.back()); // the root stays
        QCOMPARE(nav.depth(), 1);

        QVERIFY(nav.push(QStringLiteral("/b")));
        QVERIFY(nav.replaceAll(QStringLiteral("/detay/9"), 3));
        QCOMPARE(nav.stackNames(), QStringList({"/detay/9"}));
        QCOMPARE(host.count(), 1);
        QCOMPARE(topText(host), QStringLiteral("/detay/9|3|id=9"));

        // The columns are the new route, the one left and whether the move went back. A
        // replacement names the page it removed, and the refused step back at the root adds no
        // row, which leaves six.
        const QList<QList<QVariant>> expected = {
            {"/a", "", false},
            {"/b", "/a", false},
            {"/detay/5", "/b", false},
            {"/a", "/detay/5", true},
            {"/b", "/a", false},
            {"/detay/9", "/b", false},
        };
        // The sizes are compared first, so that the loop never reads past the recorded signals.
        QCOMPARE(changes.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(changes.at(i).at(0).toString(), expected.at(i).at(0).toString());
            QCOMPARE(changes.at(i).at(1).toString(), expected.at(i).at(1).toString());
            QCOMPARE(changes.at(i).at(2).toBool(), expected.at(i).at(2).toBool());
        }
    }

    void backHandsTheResultToThePusher()
    {
        AppNavigator nav(table());
        nav.push(QStringLiteral("/a"));
        QVariant result;
        int calls = 0;
        nav.push(QStringLiteral("/b"), {}, [&](const QVariant &r) {
            result = r;
            ++calls;
        });
        QVERIFY(nav.back(QStringLiteral("tamam")));
        QCOMPARE(calls, 1);
        QCOMPARE(result.toString(), QStringLiteral("tamam"));

        // A route replaced away completes with no value.
        nav.push(QStringLiteral("/b"), {}, [&](const QVariant &r) {
            result = r;
            ++calls;
        });
        nav.replace(QStringLiteral("/a"));
        QCOMPARE(calls, 2);
        QVERIFY(!result.isValid());
    }

    void pathParameters_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("page"); // empty: no route matches
        QTest::newRow("number") << "/detay/42"
                                << "/detay/42||id=42";
        // A literal segment beats a parameter, whatever the order in the table.
        QTest::newRow("literal wins") << "/detay/yeni"
                                      << "/detay/yeni|";
        QTest::newRow("text") << "/detay/abc"
                              << "/detay/abc||id=abc";
        // A parameter needs at least one character, and the number of segments must match exactly,
        // as the next row shows.
        QTest::newRow("empty segment") << "/detay/"
                                       << "";
        QTest::newRow("extra segment") << "/detay/1/2"
                                       << "";
        QTest::newRow("unknown") << "/yok"
                                 << "";
        QTest::newRow("query") << "/a?id=7"
                               << "/a?id=7||id=7";
        // %C3%A7 is the UTF-8 form of ç. The parameter is decoded, while the route name keeps the
        // path as it was pushed.
        QTest::newRow("query, decoded") << "/a?ad=%C3%A7" << u"/a?ad=%C3%A7||ad=ç"_s;
        // Both the path and the query supply id, and the path's 3 replaces the query's 9.
        QTest::newRow("path wins over query") << "/detay/3?id=9"
                                              << "/detay/3?id=9||id=3";
        QTest::newRow("query of an unknown route") << "/yok?id=1"
                                                   << "";
    }
    void pathParameters()
    {
        QFETCH(QString, path);
        QFETCH(QString, page);
        AppNavigator nav(table());
        NavigatorHost host(&nav);
        nav.push(QStringLiteral("/a"));
        // The return value has to agree with what happened: false exactly where the row expects no
        // page.
        QCOMPARE(nav.push(path), !page.isEmpty());
        if (page.isEmpty()) {
            QCOMPARE(nav.stackNames(), QStringList({"/a"}));
            return;
        }
        QCOMPARE(topText(host), page);
        QCOMPARE(nav.currentName(), path);
    }

    void bindingRegistrationsLeaveWithTheirRoute_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("back") << "back";
        QTest::newRow("replace") << "replace";
        QTest::newRow("replaceAll") << "replaceAll";
    }
    void bindingRegistrationsLeaveWithTheirRoute()
    {
        QFETCH(QString, how);
        AppNavigator nav(table());
        nav.push(QStringLiteral("/a"));
        nav.push(QStringLiteral("/b"));
        // Finding 7 and not 1 shows that a lookup without a tag ignores the tagged service.
        QCOMPARE(Di::instance().find<Service>()->value, 7);
        QVERIFY(Di::instance().isRegistered<PageController>());

        if (how == u"back")
            nav.back();
        else if (how == u"replace")
            nav.replace(QStringLiteral("/a"));
        else
            nav.replaceAll(QStringLiteral("/a"));

        QVERIFY(!Di::instance().isRegistered<Service>());
        QVERIFY(!Di::instance().isRegistered<PageController>());
        // The controller must be closed exactly once, whichever way the route was left.
        QCOMPARE(PageController::closed, 1);
        QVERIFY(Di::instance().isRegistered<Service>(QStringLiteral("kalıcı")));
    }

    // The leaving and the entering route register the same types. The old clean-up must not take
    // the new registrations with it: the 99 has to go, a fresh 7 has to remain, and only the old
    // controller is closed.
    void reenteringARouteRegistersAfresh()
    {
        AppNavigator nav(table());
        nav.push(QStringLiteral("/b"));
        Di::instance().find<Service>()->value = 99;
        nav.replace(QStringLiteral("/b"));
        QCOMPARE(Di::instance().find<Service>()->value, 7);
        QCOMPARE(PageController::closed, 1);
    }

    void unknownRouteIsLoggedOnceAndNothingMoves()
    {
        AppNavigator nav(table());
        NavigatorHost host(&nav);
        nav.push(QStringLiteral("/a"));
        QSignalSpy changes(&nav, &AppNavigator::routeChanged);
        // Three rounds of two refused calls make six attempts with the same route. They may leave
        // only one warning, and neither the stack, the host nor the signal may move.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!nav.push(QStringLiteral("/veli/dudi")));
            QVERIFY(!nav.replaceAll(QStringLiteral("/veli/dudi")));
        }
        QCOMPARE(nav.stackNames(), QStringList({"/a"}));
        QCOMPARE(host.count(), 1);
        QCOMPARE(changes.size(), 0);
        NvLogger::I().flushExpiredDedups();
        int warnings = 0;
        for (const LogRecord &r : NvLogger::I().findSink<MemoryLogSink>()->records()) {
            if (r.level == LogLevel::warn && r.tag == u"Nav") {
                ++warnings;
                QCOMPARE(json::stringAt(*r.context, "route"), QStringLiteral("/veli/dudi"));
            }
        }
        QCOMPARE(warnings, 1);
    }

    void transitionsEndWithThePageInPlace_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("fade") << "/a";
        QTest::newRow("slide") << "/b";
        QTest::newRow("slide+fade") << "/detay/1";
    }
    void transitionsEndWithThePageInPlace()
    {
        QFETCH(QString, route);
        // init has switched animations off, so this test turns them on before the host gets its
        // first page.
        UiAnimations::setEnabled(true);
        AppNavigator nav(table());
        NavigatorHost host(&nav);
        host.resize(300, 200);
        host.show();
        // The initial route is in place at once, whatever its transition.
        nav.push(route);
        QVERIFY(!host.isAnimating());
        QWidget *first = host.topPage();
        QCOMPARE(first->pos(), QPoint(0, 0));
        QVERIFY(!first->graphicsEffect());
        QVERIFY(first->isVisible());

        // The same route goes on the stack a second time as a new page, and only now is there a
        // page to animate away from.
        nav.push(route);
        QVERIFY(host.isAnimating());
        QWidget *page = host.topPage();
        // The macro runs the event loop while it waits, which the animation needs to make
        // progress.
        QTRY_VERIFY_WITH_TIMEOUT(!host.isAnimating(), 2000);
        QCOMPARE(page->pos(), QPoint(0, 0));
        QCOMPARE(page->size(), QSize(300, 200));
        // An effect used for fading must be gone at the end, or the page would go on being drawn
        // through it.
        QVERIFY(!page->graphicsEffect());
        QVERIFY(page->isVisible());
        QVERIFY(!first->isVisible());

        nav.back();
        // A QPointer turns null when its widget is destroyed, so this waits for the popped page to
        // be deleted, not merely hidden.
        QPointer<QWidget> leaving = page;
        QVERIFY(first->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(leaving.isNull(), 2000);
        QCOMPARE(host.topPage(), first);

        // A stack replaced whole moves its new page in.
        nav.replaceAll(route);
        QVERIFY(host.isAnimating());
        QTRY_VERIFY_WITH_TIMEOUT(!host.isAnimating(), 2000);
        UiAnimations::setEnabled(false);
    }

    // The three calls follow each other without a return to the event loop, so the transition to
    // "/b" is still running when the stack is replaced. Afterwards only the last page may be left,
    // with no remains of the interrupted one.
    void aNewNavigationEndsTheRunningTransition()
    {
        UiAnimations::setEnabled(true);
        AppNavigator nav(table());
        NavigatorHost host(&nav);
        host.resize(300, 200);
        host.show();
        nav.push(QStringLiteral("/a"));
        nav.push(QStringLiteral("/b"));
        nav.replaceAll(QStringLiteral("/detay/2"));
        QTRY_VERIFY_WITH_TIMEOUT(!host.isAnimating(), 2000);
        QCOMPARE(host.count(), 1);
        QCOMPARE(topText(host), QStringLiteral("/detay/2||id=2"));
        UiAnimations::setEnabled(false);
    }
};

NUVELA_REGISTER_TEST(AppNavigatorTest);
#include "app_navigator_test.moc"
