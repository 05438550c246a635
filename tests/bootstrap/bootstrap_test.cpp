/*
 * Runs the application's start-up sequence and checks what it leaves behind: log records,
 * registered controllers, notices to the user and the widget on screen. Some tests wait for
 * Bootstrap::start and own the root widget it returns; others give a host widget to
 * Bootstrap::startInto and poll it until the failure view appears. The logger, the Di container
 * and the log folder are shared by the whole process, so init() clears them before each test. Log
 * output is checked by line position in the file and by level and tag in the memory sink.
 */
#include "support/test_main.h"

#include "bootstrap.h"
#include "core/di.h"
#include "core/logging/file_log_sink.h"
#include "core/logging/memory_log_sink.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "core/paths.h"
#include "core/startup_gate.h"
#include "nuvela_app.h"
#include "services/kv_box.h"
#include "support/blocked_folder.h"
#include "support/file_size_limit.h"
#include "support/recording_notifier.h"
#include "support/screenshots.h"
#include "theme/theme_controller.h"
#include "widgets/navigation/navigator_host.h"

#include <QCoroTask>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {
// A file that cannot be opened gives an empty list, so a later indexOf() reports -1 and the test
// fails on its own check.
QStringList lines(const QString &path)
{
    NvLogger::I().flush(); // buffered entries reach the file
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Passing the previous hit plus one as from checks order as well as presence. A previous miss of
// -1 makes from 0, which restarts the search at the top, so callers must also check the earlier
// index.
int indexOf(const QStringList &lines, const QString &text, int from = 0)
{
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).contains(text))
            return i;
    }
    return -1;
}

// A MemoryLogSink has to be registered before this is called, because the result of findSink is
// used directly.
QList<LogRecord> memory(LogLevel level, const QString &tag)
{
    QList<LogRecord> out;
    for (const LogRecord &r : NvLogger::I().findSink<MemoryLogSink>()->records()) {
        if (r.level == level && r.tag == tag)
            out.append(r);
    }
    return out;
}
} // namespace

class BootstrapTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        UiAnimations::setEnabled(false);
        NvLogger::I().resetForTests();
        Di::instance().reset();
        // Lines left by an earlier test would break checks on the file, such as the one that
        // expects no "Uygulama hazır" after a failed start.
        QDir(Paths::logsDir()).removeRecursively();
    }
    void cleanup() { NvLogger::I().resetForTests(); }

    void startUpOrderInTheLogFile()
    {
        // waitFor runs an event loop until the coroutine ends; the unique_ptr then owns the root
        // and deletes it when the test returns.
        std::unique_ptr<QWidget> root(QCoro::waitFor(Bootstrap::start(Bootstrap::startupSteps())));
        QVERIFY(root);
        QVERIFY(qobject_cast<NuvelaApp *>(root.get()));
        QVERIFY(Di::instance().isRegistered<ThemeController>());

        const QStringList log = lines(NvLogger::I().findSink<FileLogSink>()->filePath());
        const int logger = indexOf(log, QStringLiteral("Log sistemi başlatıldı"));
        const int starting
            = indexOf(log, QStringLiteral("[Boot] Uygulama başlatılıyor"), logger + 1);
        const int ready = indexOf(
            log, QStringLiteral("[Boot] Uygulama hazır, createRootView çağrılıyor"), starting + 1);
        // With hits at 0, 3 and 7 the chain holds. If the second text is missing, starting is -1
        // and the check fails even when ready was found. On failure the whole log is printed.
        QVERIFY2(logger >= 0 && starting > logger && ready > starting, qPrintable(log.join(u'\n')));
        QVERIFY(log.join(u'\n').contains(QStringLiteral("\"platform\":\"linux\"")));
        // The context may stand on the line after the message or on the message's own line; both
        // layouts pass.
        QVERIFY(log.at(ready + 1).contains(QStringLiteral("\"initialRoute\":\"/splash\""))
                || log.at(ready).contains(QStringLiteral("\"initialRoute\":\"/splash\"")));
        QVERIFY(memory(LogLevel::fatal, QStringLiteral("Zone")).isEmpty());
    }

    void qtsOwnTextsAreTurkish()
    {
        std::unique_ptr<QWidget> root(QCoro::waitFor(Bootstrap::start(Bootstrap::startupSteps())));
        QVERIFY(root);
        // Qt looks up the standard button texts when the buttons are created, so the box is built
        // only after start-up has run. The mnemonic ampersand is removed before comparing.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
                 QStringLiteral("İptal"));
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'),
                 QStringLiteral("Evet"));
    }

    void aFailingStepEndsStartUp()
    {
        QList<Bootstrap::Step> steps = Bootstrap::startupSteps();
        int failAt = -1;
        for (int i = 0; i < steps.size(); ++i) {
            if (steps.at(i).name == u"theme")
                failAt = i;
        }
        // Rejects a missing theme step (-1) and also theme as the very first step, so at least one
        // real step runs before the throw.
        QVERIFY(failAt > 0);
        // Inserting at failAt moves theme to failAt + 1, so a missing ThemeController shows that
        // nothing after the failure ran. The co_return is never reached but makes the lambda a
        // coroutine: the exception is then stored in the task and rethrown when awaited, not
        // thrown from the call itself.
        steps.insert(failAt, {QStringLiteral("cache"), []() -> QCoro::Task<> {
                                  throw std::runtime_error("kutu açılamadı");
                                  co_return;
                              }});
        QWidget *root = QCoro::waitFor(Bootstrap::start(steps));
        QVERIFY(!root);
        QVERIFY(!Di::instance().isRegistered<ThemeController>());
        const auto zone = memory(LogLevel::fatal, QStringLiteral("Zone"));
        // Exactly one record: the failure is reported once, not again by each caller it passes
        // through.
        QCOMPARE(zone.size(), 1);
        QCOMPARE(zone.first().message, QStringLiteral("Asenkron yakalanmamış hata"));
        QVERIFY(zone.first().error->text.contains(QStringLiteral("kutu açılamadı")));
        const QStringList log = lines(NvLogger::I().findSink<FileLogSink>()->filePath());
        QVERIFY(indexOf(log, QStringLiteral("Asenkron yakalanmamış hata")) >= 0);
        QCOMPARE(indexOf(log, QStringLiteral("Uygulama hazır")), -1);
    }

    // A cache folder that cannot hold its boxes does not stop start-up: the
    // caches live in memory and the user hears where the folder is.
    void unusableCacheFolderStillStarts()
    {
        QTemporaryDir tmp;
        const QString blocked = TestSupport::blockFolder(tmp.filePath(QStringLiteral("boxes")));
        // Boxes still open from an earlier test are closed first, so start-up has to open them
        // from the blocked folder.
        KvBox::closeAll();
        KvBox::setFolder(blocked);
        std::unique_ptr<QWidget> root(QCoro::waitFor(Bootstrap::start(Bootstrap::startupSteps())));
        QVERIFY(root);
        // The caches open after the root view's first frame: its notifier
        // is the one that tells.
        RecordingNotifier notifier;
        // The folder may only be put back once the late steps are through; before that the caches
        // could still open from the normal folder and the failure would not occur.
        QTRY_VERIFY(!StartupGate::instance().pending());
        // Put back before the remaining checks, since a failing QVERIFY leaves the test at once
        // and later tests share this folder setting.
        KvBox::closeAll();
        KvBox::setFolder({});
        QVERIFY(memory(LogLevel::fatal, QStringLiteral("Zone")).isEmpty());
        QTRY_COMPARE(notifier.snackbars().size(), 1);
        QCOMPARE(notifier.last().title, QStringLiteral("Önbellek kullanılamıyor"));
        QVERIFY(notifier.last().message.contains(blocked));
    }

    // A disk that takes no more is said at start, first, and start-up goes on.
    void fullDiskIsSaidAtStart()
    {
        // Created before start-up, unlike in the cache test, because the notice is expected while
        // start() is still running.
        RecordingNotifier notifier;
        std::unique_ptr<QWidget> root;
        {
            // The inner block limits the file size for start-up alone; the checks below run
            // without it.
            FileSizeLimit full(16 * 1024);
            root.reset(QCoro::waitFor(Bootstrap::start(Bootstrap::startupSteps())));
        }
        QVERIFY(root);
        QVERIFY(!notifier.snackbars().isEmpty());
        // Other notices may follow, so only the first one is compared.
        QCOMPARE(notifier.snackbars().first().title, QStringLiteral("Diskte yer kalmadı"));
        QVERIFY(notifier.snackbars().first().message.contains(
            QDir::toNativeSeparators(Paths::appSupport())));
        QVERIFY(!QFileInfo::exists(Paths::appSupport() + QStringLiteral("/.disk_room")));
    }

    // Start-up that ended early shows why in the window instead of grey.
    void failedStartUpShowsTheFailureView()
    {
        QWidget host;
        QList<Bootstrap::Step> steps{{QStringLiteral("cache"), []() -> QCoro::Task<> {
                                          throw std::runtime_error("kutu açılamadı");
                                          co_return;
                                      }}};
        // startInto does not hand back a result to wait for, so the view is polled. The only step
        // fails, which means the failure view must appear without help from any regular step.
        Bootstrap::startInto(&host, steps);
        QTRY_VERIFY(host.findChild<QWidget *>(QStringLiteral("startupFailure")));
        const auto *text = host.findChild<QLabel *>(QStringLiteral("startupFailureText"));
        QVERIFY(text);
        QVERIFY(text->text().startsWith(QStringLiteral("Nuvela başlatılamadı.")));
        QVERIFY(text->text().contains(QDir::toNativeSeparators(Paths::logsDir())));
        for (int width : {500, 900, 1400})
            TestSupport::saveScreenshot(&host, QStringLiteral("startup_failure"), width, 700);
    }

    // The databases and caches are made ready after the root view's first
    // frame; a step of that part that fails still ends start-up in the
    // failure view.
    void stepsAfterTheFirstFrame()
    {
        const QList<Bootstrap::Step> all = Bootstrap::startupSteps();
        QStringList later;
        for (const Bootstrap::Step &step : all) {
            if (step.afterFirstFrame)
                later << step.name;
        }
        // Names and order must match exactly, so adding, moving or renaming a late step means
        // changing this list. The outer parentheses keep the macro from splitting the braces at
        // their commas.
        QCOMPARE(later,
                 (QStringList{"http", "sqlite", "caches", "notifications", "lesson alarms",
                              "alarm rebuild", "deep links"}));

        QWidget host;
        host.resize(900, 600);
        QList<Bootstrap::Step> steps = all;
        bool rootShownWhenFailed = false;
        // Appended last and marked as a late step by the final true. It notes whether the root
        // existed at the moment of the throw, because the failure view replaces the root and a
        // later look could not tell.
        steps.append({QStringLiteral("late cache"),
                      [&host, &rootShownWhenFailed]() -> QCoro::Task<> {
                          rootShownWhenFailed = host.findChild<NuvelaApp *>() != nullptr;
                          throw std::runtime_error("kutu açılamadı");
                          co_return;
                      },
                      true});
        Bootstrap::startInto(&host, steps);
        // The late steps wait for the first frame, and a hidden widget paints none, so without
        // show() the failing step would not be reached.
        host.show();
        QTRY_VERIFY(host.findChild<QWidget *>(QStringLiteral("startupFailure")));
        QVERIFY(rootShownWhenFailed);
        QTRY_VERIFY(!host.findChild<NuvelaApp *>());
        QVERIFY(StartupGate::instance().failed());
        const auto zone = memory(LogLevel::fatal, QStringLiteral("Zone"));
        QCOMPARE(zone.size(), 1);
        QVERIFY(zone.first().error->text.contains(QStringLiteral("kutu açılamadı")));
    }

    void rootViewLogsEveryNavigation()
    {
        // Bootstrap is not run here, so the sink that memory() reads and the theme controller are
        // set up by hand before the root view is built.
        NvLogger::I().addSink(std::make_unique<MemoryLogSink>());
        Di::instance().put(makeController<ThemeController>());
        NuvelaApp app(QStringLiteral("/splash"));
        app.resize(900, 600);
        // The program starts on the splash.
        QCOMPARE(app.navigator()->stackNames(), QStringList{QStringLiteral("/splash")});
        QCOMPARE(app.host()->topPage()->objectName(), QStringLiteral("splashView"));

        QVERIFY(app.navigator()->push(QStringLiteral("/dev/logs")));
        QCOMPARE(app.host()->topPage()->objectName(), QStringLiteral("logViewerPage"));
        const auto nav = memory(LogLevel::info, QStringLiteral("Nav"));
        QVERIFY(!nav.isEmpty());
        // The logger merges the second, equal record into the first.
        QCOMPARE(json::stringAt(*nav.first().context, "current"), QStringLiteral("/splash"));
        // The fallback is true, so a record without isBack fails the comparison instead of passing
        // as false.
        QCOMPARE(json::boolAt(*nav.first().context, "isBack", true), false);

        // The theme changes, the page stays.
        QWidget *page = app.host()->topPage();
        // The pointers are compared: a page rebuilt for the new theme would fail even if it looked
        // the same.
        Di::instance().find<ThemeController>()->setThemeMode(ThemeMode::dark);
        QCOMPARE(app.host()->topPage(), page);
        QVERIFY(app.grab().save(QDir::tempPath() + QStringLiteral("/nuvela_root_dark.png")));
    }
};

NUVELA_REGISTER_TEST(BootstrapTest);
#include "bootstrap_test.moc"
