// Start-up to the first painted frame against a bare window, and logger
// throughput. Run by hand: QT_QPA_PLATFORM=offscreen ./frame_bench
#include "bootstrap.h"
#include "core/clock.h"
#include "core/di.h"
#include "core/logging/console_log_sink.h"
#include "core/logging/file_log_sink.h"
#include "core/logging/memory_log_sink.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/ui_animations.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {
class FirstPaint : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(o, e);
    }
};

double untilPainted(QWidget &window, const QElapsedTimer &clock)
{
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.resize(1280, 800);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return clock.nsecsElapsed() / 1e6;
}

double bareWindow()
{
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.setWindowTitle(QStringLiteral("nuvela"));
    return untilPainted(window, clock);
}

double nuvelaWindow()
{
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.setWindowTitle(QStringLiteral("nuvela"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *root = QCoro::waitFor(Bootstrap::start(Bootstrap::startupSteps()));
    layout->addWidget(root);
    const double ms = untilPainted(window, clock);
    NvLogger::I().resetForTests();
    Di::instance().reset();
    return ms;
}

int lineCount(const QString &path, const QByteArray &needle)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    int n = 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        n += line.contains(needle) ? 1 : 0;
    return n;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("nuvela-bench"));
    UiAnimations::setEnabled(false);

    const double bareFirst = bareWindow();
    const double nuvela = nuvelaWindow();
    const double bare = bareWindow();
    std::printf("first painted frame: bare %.1f ms (first window of the run %.1f ms), nuvela %.1f ms, ratio %.2f\n",
                bare, bareFirst, nuvela, nuvela / bare);

    QTemporaryDir dir;
    std::FILE *devNull = std::fopen("/dev/null", "w");
    NvLogger &log = NvLogger::I();
    log.resetForTests();
    log.addSink(std::make_unique<ConsoleLogSink>(false, devNull));
    auto file = std::make_unique<FileLogSink>(dir.path(), qint64(1) << 40);
    const QString logPath = dir.path() + QStringLiteral("/nuvela.log");
    log.addSink(std::move(file));
    log.addSink(std::make_unique<MemoryLogSink>());

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 100000; ++i)
        log.info(QStringLiteral("Bench"), QStringLiteral("Kayıt %1").arg(i), Json{{"i", i}});
    std::printf("logger: 100000 distinct records through 3 sinks in %.1f ms\n", clock.nsecsElapsed() / 1e6);

    const qint64 start = Clock::nowMicros();
    Clock::setSource([start] { return QDateTime::fromMSecsSinceEpoch(start / 1000); });
    clock.restart();
    for (int i = 0; i < 10000; ++i)
        log.warn(QStringLiteral("Bench"), QStringLiteral("Aynı kayıt"));
    const double burst = clock.nsecsElapsed() / 1e6;
    Clock::setSource([start] { return QDateTime::fromMSecsSinceEpoch(start / 1000 + 4000); });
    log.flushExpiredDedups();
    Clock::setSource({});
    const QString all = QString::fromUtf8([&] {
        QFile f(logPath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    std::printf("burst: 10000 identical records in %.1f ms -> %d lines written (first + merged), merged carries x10000: %s\n",
                burst, lineCount(logPath, "Aynı kayıt"), all.contains(QStringLiteral("10000")) ? "yes" : "no");
    log.resetForTests();
    std::fclose(devNull);
    return 0;
}
