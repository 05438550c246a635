/*
 * Exercises the desktop host in three ways. Pure helpers for window geometry and argument decoding
 * are called directly. The start-up and theme tests hand a FakeHostPlatform its answers first, run
 * Host or a HostWindow against it, and then read back the calls, message boxes and title bar
 * changes it recorded. The last tests load the real libapp.so from the data folder, to check which
 * symbols it exports and to host its view with recording functions placed in front of the module's
 * own.
 */
#include "support/test_main.h"

#include "command_line.h"
#include "engine_host_window.h"
#include "fake_host_platform.h"
#include "host_main.h"
#include "linux_host_platform.h"
#include "window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLibrary>
#include <QPalette>
#include <QTest>

// Each private slot is a test, run in the order declared; a slot whose name ends in _data fills
// the table for the slot of the same name.
class HostTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowRectFollowsDpi_data()
    {
        // Position and size are both scaled by dpi / 96, and 96 leaves them as they are.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("96") << 96 << QRect(10, 10, 1280, 720);
        // 10 * 120 / 96 is 12.5 and the origin becomes 12, so a fraction is dropped, not rounded
        // up.
        QTest::newRow("120") << 120 << QRect(12, 12, 1600, 900);
        QTest::newRow("144") << 144 << QRect(15, 15, 1920, 1080);
        // 1280 * 100 / 96 is 1333.33 and 10 * 100 / 96 is 10.42; both lose their fraction, while
        // the height comes out at exactly 750.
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
        // The bytes ff fe can't occur in UTF-8. The argument they form must come back as an empty
        // string in the same place, so that "b" keeps its index.
        const QList<QByteArray> raw{"a", "çalışma", QByteArray("\xff\xfe", 2), "b"};
        QCOMPARE(utf8Arguments(raw), QStringList({"a", "çalışma", "", "b"}));
        QCOMPARE(utf8Arguments({}), QStringList());
    }

    void secondCopyActivatesTheFirstAndExitsZero()
    {
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard::alreadyRunning;
        // The folder holds no module, and with the guard acquired the same call returns 1. Getting
        // 0 here shows that a second copy leaves before the module matters.
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 0);
        // The whole list is compared, so a call that is added, left out or made in another order
        // fails the test.
        QCOMPARE(
            platform.calls,
            QStringList({"guard:Local\\Nuvela_SingleInstance_Mutex", "activate:NuvelaHostWindow"}));
        QCOMPARE(platform.informations,
                 QStringList({"Nuvela|Nuvela zaten açık. Aynı anda yalnızca bir kopya "
                              "çalıştırabilirsiniz."}));
    }

    void secondCopyHandsItsLinkOver_data()
    {
        // An empty "sent" means that the activation must carry no link. "boxes" is 0 just where a
        // link reached a running window; in the other rows the user has to be told.
        QTest::addColumn<QList<QByteArray>>("arguments");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("boxes");
        // The link comes second here, behind an option, so it has to be searched for among the
        // arguments and can't be taken from the first place.
        QTest::newRow("scheme link") << QList<QByteArray>{"--x", "nuvela://randevu/5?kod=ABC"}
                                     << true << "nuvela://randevu/5?kod=ABC" << 0;
        QTest::newRow("short link") << QList<QByteArray>{"https://nuvela.com.tr/r/ABC"} << true
                                    << "https://nuvela.com.tr/r/ABC" << 0;
        QTest::newRow("no running window") << QList<QByteArray>{"nuvela://randevu/5?kod=ABC"}
                                           << false << "nuvela://randevu/5?kod=ABC" << 1;
        QTest::newRow("a file is no link") << QList<QByteArray>{"/tmp/a.pdf"} << true << "" << 1;
    }
    void secondCopyHandsItsLinkOver()
    {
        QFETCH(QList<QByteArray>, arguments);
        QFETCH(bool, reached);
        QFETCH(QString, sent);
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard::alreadyRunning;
        platform.runningWindowFound = reached;
        platform.arguments = arguments;
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 0);
        // The guard is asked first, so the activation is the last call. A link follows the window
        // name after one space; without a link the name stands alone.
        QCOMPARE(platform.calls.last(),
                 QStringLiteral("activate:NuvelaHostWindow")
                     + (sent.isEmpty() ? QString() : u' ' + sent));
        // QTEST compares with the "boxes" column and needs exactly the column's type, hence the
        // cast to int.
        QTEST(int(platform.informations.size()), "boxes");
    }

    void boxIsShownEvenWithoutAWindow()
    {
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard::alreadyRunning;
        // The guard can report another copy although no window of it is found. The message must
        // appear all the same, and the exit code stays 0.
        platform.runningWindowFound = false;
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 0);
        QCOMPARE(platform.informations.size(), 1);
    }

    void missingModuleIsReportedAndExitsNonZero_data()
    {
        QTest::addColumn<int>("guard");
        QTest::newRow("guard taken") << int(HostPlatform::Guard::acquired);
        // A guard that could not be created is not taken for a second copy: the start goes on and
        // meets the same missing module as the first row.
        QTest::newRow("guard failed, runs anyway") << int(HostPlatform::Guard::failed);
    }
    void missingModuleIsReportedAndExitsNonZero()
    {
        QFETCH(int, guard);
        FakeHostPlatform platform;
        platform.guard = HostPlatform::Guard(guard);
        QCOMPARE(Host::run(platform, QStringLiteral("/nonexistent")), 1);
        QCOMPARE(platform.informations.size(), 1);
        // Only part of the text is checked, so the rest of the message may change freely.
        QVERIFY(
            platform.informations.first().contains(QStringLiteral("Uygulama modülü yüklenemedi")));
    }

    void titleBarFollowsTheAppTheme()
    {
        FakeHostPlatform platform;
        HostWindow window(platform);
        QVERIFY(window.create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(400, 300)));
        // Creating the window already sets the title bar once, from the theme the platform reports
        // at that moment.
        QCOMPARE(platform.titleBarDark, QList<bool>({false}));
        // Changing the value alone does nothing; it is the ThemeChange event that makes the window
        // read the platform again.
        platform.lightTheme = false;
        QEvent change(QEvent::ThemeChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(platform.titleBarDark.last(), true);
        platform.lightTheme.reset(); // unreadable: the title bar stays as it is
        QCoreApplication::sendEvent(&window, &change);
        // Still two entries: an unknown theme must not lead to another title bar call.
        QCOMPARE(platform.titleBarDark.size(), 2);
        // Neither create() nor the theme events may show the window.
        QVERIFY(!window.isVisible());

        // The desktop reports a change while the program runs.
        platform.lightTheme = true;
        // The window must have left a callback with the platform; the test then calls it as the
        // desktop would. No event is sent this time.
        QVERIFY(platform.themeChanged);
        platform.themeChanged();
        // The history reads: false at creation, true from the event, false from the callback.
        QCOMPARE(platform.titleBarDark, QList<bool>({false, true, false}));
    }

    void titleBarReadsTheDesktopNotTheAppPalette()
    {
        LinuxHostPlatform platform(0, nullptr);
        const QPalette before = QGuiApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        // With a black window colour set for the application, an answer derived from the palette
        // would be "dark"; the checks below expect the answer to follow GTK_THEME instead.
        QGuiApplication::setPalette(dark); // the module's own dark theme
        // The variable may be set in the environment the tests are started from, so it is cleared
        // before the first answer is read.
        qunsetenv("GTK_THEME");
        QCOMPARE(platform.appsUseLightTheme(), std::nullopt); // no desktop preference known
        qputenv("GTK_THEME", "Adwaita");
        QCOMPARE(platform.appsUseLightTheme(), std::optional<bool>(true));
        // The ":dark" suffix picks the dark variant of a GTK theme; the same theme name without it
        // counts as light.
        qputenv("GTK_THEME", "Adwaita:dark");
        QCOMPARE(platform.appsUseLightTheme(), std::optional<bool>(false));
        qunsetenv("GTK_THEME");
        // The palette belongs to the whole process, so the old one goes back for the tests that
        // follow.
        QGuiApplication::setPalette(before);
    }

    void theModuleHasNoEntryPointOfItsOwn()
    {
        // Only the host's window, behind its single-instance guard, shows the module.
        QLibrary module(QStringLiteral(NUVELA_DATA_FOLDER "/libapp.so"));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        // This symbol must be found. It shows that lookups in the module work, without which the
        // failed lookup below would prove nothing.
        QVERIFY(module.resolve("nuvela_view_controller_create"));
        QVERIFY(!module.resolve("nuvela_app_main"));
    }

    // Nothing but the embedding interface is bound by name: the start-up
    // sequence (Bootstrap::startupSteps) is the module's own.
    void theModuleExportsOnlyItsEmbeddingInterface()
    {
        EngineModule module(QStringLiteral(NUVELA_DATA_FOLDER "/libapp.so"));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        QLibrary library(QStringLiteral(NUVELA_DATA_FOLDER "/libapp.so"));
        // A library that isn't loaded resolves nothing, so the check below would pass for the
        // wrong reason without this one.
        QVERIFY(library.load());
        // resolve() takes symbol names as they stand in the library, so a C++ function has to be
        // given in its mangled form.
        QVERIFY(!library.resolve("_ZN9Bootstrap12startupStepsEv"));
    }

    void viewHostedHiddenUntilFirstFrameWithPluginsInOrder()
    {
        FakeHostPlatform platform;
        EngineModule module(QStringLiteral(NUVELA_DATA_FOLDER "/libapp.so"));
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        // The module keeps its own objects to itself: what the host hands it
        // is recorded on the way in.
        static decltype(module.create) create = module.create;
        // The lambdas below become plain function pointers and so can't capture anything. That is
        // why the module's own functions and the recorded lists are static.
        static decltype(module.registrar) registrar = module.registrar;
        static decltype(module.registerPlatformPlugin) registerPlugin = module.registerPlatformPlugin;
        static decltype(module.markRegistered) markRegistered = module.markRegistered;
        static QStringList arguments;
        static QHash<NuvelaPluginRegistrar *, QString> names;
        static QStringList registered;
        static QStringList hostPlugins;
        // The replacements go in before the window is built from the module. Each one records its
        // input and then calls the real function, so the module still works as usual.
        module.create = [](int width, int height, const NuvelaProject *project) {
            for (int i = 0; i < project->entryArgumentCount; ++i)
                arguments << QString::fromUtf8(project->entryArguments[i]);
            return create(width, height, project);
        };
        module.registrar = [](NuvelaViewController *controller, const char *name) {
            NuvelaPluginRegistrar *made = registrar(controller, name);
            // Later calls pass just the registrar pointer, so the name is remembered under it
            // here.
            names.insert(made, QString::fromUtf8(name));
            return made;
        };
        // Both this function and markRegistered add to "registered", which gives one order across
        // the two ways of registering. "hostPlugins" gets just the names that went through
        // markRegistered.
        module.registerPlatformPlugin = [](NuvelaPluginRegistrar *plugin) {
            registered << names.value(plugin);
            registerPlugin(plugin);
        };
        module.markRegistered = [](NuvelaPluginRegistrar *plugin) {
            registered << names.value(plugin);
            hostPlugins << names.value(plugin);
            markRegistered(plugin);
        };
        EngineProject project = EngineProject::fromDataFolder(QStringLiteral(NUVELA_DATA_FOLDER));
        project.entryArguments = {QStringLiteral("a"), QStringLiteral("b")};
        EngineHostWindow window(platform, module, project);
        QVERIFY(window.create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(640, 480)));
        QCOMPARE(window.windowTitle(), QStringLiteral("nuvela"));
        QVERIFY(!window.isVisible());
        // The view is already inside the window while the window is still hidden.
        QVERIFY(window.childContent());
        QCOMPARE(window.childContent()->objectName(), QStringLiteral("nuvelaView"));
        // Waits with the event loop running, since the window becomes visible later than create().
        QTRY_VERIFY(window.isVisible());

        QCOMPARE(arguments, QStringList({"a", "b"}));
        QCOMPARE(registered, pluginRegistrationOrder());
        QCOMPARE(hostPlugins, QStringList{QStringLiteral("app_core")});
        // The comparison above shows just that the recorded order and pluginRegistrationOrder()
        // agree. These fixed positions also catch a change in that list itself.
        QCOMPARE(pluginRegistrationOrder().first(), QStringLiteral("deep_links"));
        QCOMPARE(pluginRegistrationOrder().at(3), QStringLiteral("app_core"));
        QCOMPARE(pluginRegistrationOrder().last(), QStringLiteral("url_launcher"));
        window.close();
    }
};

// The moc include below has to follow the class: it holds the meta-object code of a Q_OBJECT class
// defined in a source file, through which Qt Test finds the slots.
NUVELA_REGISTER_TEST(HostTest);
#include "host_test.moc"
