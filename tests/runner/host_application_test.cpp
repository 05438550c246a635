/*
 * Runs under the host's own application object and checks two things: exceptions thrown in event
 * handlers become fatal log records while the loop goes on, and losing the window asks the program
 * to quit only when the window was told so. Log records are gathered by a sink in the process-wide
 * logger, quit requests by an event filter on the application. The logger is therefore reset
 * before and after each test.
 */
#include "support/test_main.h"

#include "core/logging/log_sink.h"
#include "core/logging/nv_logger.h"
#include "embedding/engine_api.h"
#include "fake_host_platform.h"
#include "host_application.h"
#include "host_window.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <stdexcept>

// The host program's own application object, as the program makes it.
std::unique_ptr<QApplication> TestSupport::createApplication(int &argc, char **argv)
{
    // The tests cast QCoreApplication::instance() to HostApplication, which works only because
    // this object is made here.
    return std::make_unique<HostApplication>(argc, argv);
}

namespace {
struct CollectingSink : LogSink
{
    explicit CollectingSink(QList<LogRecord> *out)
        : LogSink(LogLevel::trace)
        , out(out)
    {}
    void doWrite(const LogRecord &r) override { out->append(r); }
    // Not owned: the list must outlive the sink, which the logger holds.
    QList<LogRecord> *out;
};

// Counts the quit requests that reach the application.
struct QuitWatch : QObject
{
    int quits = 0;
    QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application sees the events of other objects too, so the receiver is
        // checked as well as the type.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            ++quits;
            return true; // the test's own loop goes on
        }
        return false;
    }
};
} // namespace

class HostApplicationTest : public QObject
{
    Q_OBJECT
    QList<LogRecord> written;

private Q_SLOTS:
    void init()
    {
        written.clear();
        NvLogger::I().resetForTests();
        NvLogger::I().addSink(std::make_unique<CollectingSink>(&written));
    }
    void cleanup()
    {
        // The handler sits on the application shared by all tests, so it is taken off again here.
        if (auto *app = qobject_cast<HostApplication *>(QCoreApplication::instance()))
            app->setExceptionHandler(nullptr);
        NvLogger::I().resetForTests();
    }

    void exceptionsFromHandlersAreLoggedAndTheProgramRunsOn()
    {
        auto *app = qobject_cast<HostApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        app->setExceptionHandler(&nuvela_report_current_exception);

        // Only the guard's records: a module started by an earlier test may still log its start-up.
        const auto guarded = [this] {
            QList<LogRecord> zone;
            for (const LogRecord &r : std::as_const(written))
                if (r.tag == QStringLiteral("Zone"))
                    zone.append(r);
            return zone;
        };
        // Thrown from the event loop, which runs while the next line waits. Waiting for this
        // record before the click fixes the order, so index 0 is the timer's and index 1 the
        // button's.
        QTimer::singleShot(0, [] { throw std::runtime_error("zamanlayıcı bozuldu"); });
        QTRY_COMPARE(guarded().size(), 1);
        QPushButton button;
        connect(&button, &QPushButton::clicked, [] { throw std::logic_error("tık bozuldu"); });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        // mouseClick delivers the click before it returns, so the second record is read without
        // waiting.
        const QList<LogRecord> zone = guarded();
        QCOMPARE(zone.size(), 2);

        for (const LogRecord &r : zone) {
            QCOMPARE(r.level, LogLevel::fatal);
            QCOMPARE(r.message, QStringLiteral("Asenkron yakalanmamış hata"));
        }
        QVERIFY(zone.at(0).error->text.contains(QStringLiteral("zamanlayıcı bozuldu")));
        QVERIFY(zone.at(1).error->text.contains(QStringLiteral("tık bozuldu")));
        // A timer that still fires after two exceptions shows that the loop survived them.
        bool ranLater = false;
        QTimer::singleShot(0, [&] { ranLater = true; });
        QTRY_VERIFY(ranLater);
    }

    void destroyingTheWindowEndsTheProgram_data()
    {
        QTest::addColumn<bool>("deleteObject");
        // Here the HostWindow object lives on without its native window; in the other row the
        // object itself is deleted.
        QTest::newRow("native window destroyed") << false;
        QTest::newRow("window object deleted") << true;
    }
    void destroyingTheWindowEndsTheProgram()
    {
        QFETCH(bool, deleteObject);
        FakeHostPlatform platform;
        // Declared before the window, so it is still installed while the window is taken down.
        QuitWatch watch;
        auto window = std::make_unique<HostWindow>(platform);
        QVERIFY(window->create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(300, 200)));
        window->setQuitOnClose(true);
        window->show();
        if (deleteObject)
            window.reset();
        else
            window->windowHandle()->destroy();
        // One request is enough; the test does not depend on how many a teardown sends.
        QTRY_VERIFY(watch.quits >= 1);
    }

    void windowWithoutQuitOnCloseLeavesTheProgramRunning()
    {
        FakeHostPlatform platform;
        QuitWatch watch;
        {
            // setQuitOnClose is not called here. The native window goes first and the object at
            // the end of the block, so both ways of losing the window are covered.
            HostWindow window(platform);
            QVERIFY(window.create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(300, 200)));
            window.windowHandle()->destroy();
        }
        // A quit that must not come cannot be waited for, so the loop runs for 20 ms to let a
        // pending one arrive before the count is read.
        QTest::qWait(20);
        QCOMPARE(watch.quits, 0);
    }
};

NUVELA_REGISTER_TEST(HostApplicationTest);
#include "host_application_test.moc"
