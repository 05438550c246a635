#include "support/test_main.h"

#include "command_line.h"
#include "embedding/view_controller.h"
#include "engine_host_window.h"
#include "fake_host_platform.h"
#include "host_main.h"
#include "window_geometry.h"

#include <QEvent>
#include <QTest>

class HostTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowRectFollowsDpi_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("96") << 96 << QRect(10, 10, 1280, 720);
        QTest::newRow("120") << 120 << QRect(12, 12, 1600, 900);
        QTest::newRow("144") << 144 << QRect(15, 15, 1920, 1080);
        QTest::newRow("truncated") << 100 << QRect(10, 10, 1333, 750);
    }
    void windowRectFollowsDpi()
    {
        QFETCH(int, dpi);
        QFETCH(QRect, rect);
        QCOMPARE(scaledWindowRect(QPoint(10, 10), QSize(1280, 720), dpi), rect);
    }

    void argumentsKeepOrderAndCount()
    {
        const QList<QByteArray> raw{"a", "çalışma", QByteArray("\xff\xfe", 2), "b"};
        QCOMPARE(utf8Arguments(raw), QStringList({"a", "çalışma", "", "b"}));
        QCOMPARE(utf8Arguments({}), QStringList());
    }

    void secondCopyActivatesTheFirstAndExitsZero()
    {
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard::alreadyRunning;
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 0);
        QCOMPARE(platform.calls,
                 QStringList({"guard:Local\\Nuvela_SingleInstance_Mutex", "activate:NuvelaHostWindow"}));
        QCOMPARE(platform.informations,
                 QStringList({"Nuvela|Nuvela zaten açık. Aynı anda yalnızca bir kopya "
                              "çalıştırabilirsiniz."}));
    }

    void boxIsShownEvenWithoutAWindow()
    {
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard::alreadyRunning;
        platform.runningWindowFound = false;
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 0);
        QCOMPARE(platform.informations.size(), 1);
    }

    void missingModuleIsReportedAndExitsNonZero_data()
    {
        QTest::addColumn<int>("guard");
        QTest::newRow("guard taken") << int(HostPlatform::Guard::acquired);
        QTest::newRow("guard failed, runs anyway") << int(HostPlatform::Guard::failed);
    }
    void missingModuleIsReportedAndExitsNonZero()
    {
        QFETCH(int, guard);
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard(guard);
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 1);
        QCOMPARE(platform.informations.size(), 1);
        QVERIFY(platform.informations.first().contains(QStringLiteral("Uygulama modülü yüklenemedi")));
    }

    void titleBarFollowsTheAppTheme()
    {
        FakeHostPlatform platform;
        HostWindow window(platform);
        QVERIFY(window.create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(400, 300)));
        QCOMPARE(platform.titleBarDark, QList<bool>({false}));
        platform.lightTheme = false;
        QEvent change(QEvent::ThemeChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(platform.titleBarDark.last(), true);
        platform.lightTheme.reset(); // unreadable: the title bar stays as it is
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(platform.titleBarDark.size(), 2);
        QVERIFY(!window.isVisible());
    }

    void viewHostedHiddenUntilFirstFrameWithPluginsInOrder()
    {
        FakeHostPlatform platform;
        EngineModule module(QStringLiteral(NUVELA_DATA_FOLDER "/libapp.so"));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        EngineProject project = EngineProject::fromDataFolder(QStringLiteral(NUVELA_DATA_FOLDER));
        project.entryArguments = {QStringLiteral("a"), QStringLiteral("b")};
        EngineHostWindow window(platform, module, project);
        QVERIFY(window.create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(640, 480)));
        QCOMPARE(window.windowTitle(), QStringLiteral("nuvela"));
        QVERIFY(!window.isVisible());
        QVERIFY(window.childContent());
        QTRY_VERIFY(window.isVisible());

        ViewController *controller = ViewController::active();
        QVERIFY(controller);
        QCOMPARE(controller->arguments(), QStringList({"a", "b"}));
        QCOMPARE(controller->registeredPlugins(), pluginRegistrationOrder());
        QCOMPARE(pluginRegistrationOrder().first(), QStringLiteral("deep_links"));
        QCOMPARE(pluginRegistrationOrder().at(3), QStringLiteral("app_core"));
        QCOMPARE(pluginRegistrationOrder().last(), QStringLiteral("url_launcher"));
        window.close();
    }
};

NUVELA_REGISTER_TEST(HostTest);
#include "host_test.moc"
