// Start-up to the first painted frame against a bare window, and logger
// throughput. Run by hand: QT_QPA_PLATFORM=offscreen ./frame_bench
//
// Each window is timed in a fresh process of this same executable, from the
// first line of main() to the first paint of the window's content, so both
// pay the same process, platform and style start-up.
#include "bootstrap.h"
#include "core/clock.h"
#include "core/logging/console_log_sink.h"
#include "core/logging/file_log_sink.h"
#include "core/logging/memory_log_sink.h"
#include "core/logging/nv_logger.h"
#include "core/navigation/ui_animations.h"
#include "nuvela_app.h"

#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kRuns = 9;

// Times of the first paint of the watched window and of the root view in it.
// The root view is covered by its pages, so any paint inside it counts.
class FirstPaint : public QObject
{
public:
    FirstPaint(const QElapsedTimer &clock, QWidget *window)
        : m_clock(clock)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }
    double window = -1;
    double rootView = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return QObject::eventFilter(o, e);
        auto *widget = static_cast<QWidget *>(o);
        if (widget->window() != m_window)
            return QObject::eventFilter(o, e);
        const double now = m_clock.nsecsElapsed() / 1e6;
        if (window < 0)
            window = now;
        if (rootView < 0 && insideRootView(widget))
            rootView = now;
        return QObject::eventFilter(o, e);
    }

private:
    static bool insideRootView(QWidget *w)
    {
        for (; w; w = w->parentWidget())
            if (qobject_cast<NuvelaApp *>(w))
                return true;
        return false;
    }
    const QElapsedTimer &m_clock;
    QWidget *m_window;
};

// One child process, "bare" or "nuvela": prints the milliseconds from the
// start of main() to the window's first painted frame and, for nuvela, to
// the root view's first painted frame.
int child(int argc, char **argv, bool nuvela)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    UiAnimations::setEnabled(false);
    QWidget window;
    window.setWindowTitle(QStringLiteral("nuvela"));
    window.resize(1280, 800);
    FirstPaint watch(clock, &window);
    if (nuvela)
        Bootstrap::startInto(&window); // as the application does, before show
    window.show();
    while (watch.window < 0 || (nuvela && watch.rootView < 0))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("%.3f %.3f\n", watch.window, nuvela ? watch.rootView : watch.window);
    std::fflush(stdout);
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

QByteArray runChildOutput(const QStringList &args, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

// {window's first frame, root view's first frame}
std::pair<double, double> runChild(const QString &mode, const QString &home)
{
    // The timing line is the one of two numbers; the console log may follow it.
    const QList<QByteArray> lines = runChildOutput({QStringLiteral("--frame"), mode}, home).split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QList<QByteArray> fields = line->trimmed().split(' ');
        bool firstOk = false, secondOk = false;
        const double window = fields.value(0).toDouble(&firstOk);
        const double root = fields.value(1).toDouble(&secondOk);
        if (fields.size() == 2 && firstOk && secondOk)
            return {window, root};
    }
    return {-1, -1};
}

// Time of each start-up step and of the first paint, in a fresh process.
int stepBreakdown(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("nuvela")); // the stored files of the frame runs
    UiAnimations::setEnabled(false);
    std::printf("  QApplication       %7.2f ms\n", clock.nsecsElapsed() / 1e6);
    QList<Bootstrap::Step> steps = Bootstrap::startupSteps();
    for (Bootstrap::Step &step : steps) {
        step.run = [name = step.name, run = step.run]() -> QCoro::Task<> {
            QElapsedTimer t;
            t.start();
            co_await run();
            std::printf("  step %-14s %7.2f ms\n", qPrintable(name), t.nsecsElapsed() / 1e6);
        };
    }
    QWidget window;
    window.resize(1280, 800);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    FirstPaint watch(clock, &window);
    QElapsedTimer t;
    t.start();
    QWidget *root = QCoro::waitFor(Bootstrap::start(steps));
    std::printf("  steps + root view  %7.2f ms\n", t.nsecsElapsed() / 1e6);
    t.restart();
    layout->addWidget(root);
    window.show();
    while (watch.rootView < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("  show until painted %7.2f ms\n  total              %7.2f ms\n", t.nsecsElapsed() / 1e6,
                clock.nsecsElapsed() / 1e6);
    return 0;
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

void loggerBench()
{
    QTemporaryDir dir;
    std::FILE *devNull = std::fopen("/dev/null", "w");
    NvLogger &log = NvLogger::I();
    log.resetForTests();
    log.addSink(std::make_unique<ConsoleLogSink>(false, devNull));
    log.addSink(std::make_unique<FileLogSink>(dir.path()));
    log.addSink(std::make_unique<MemoryLogSink>());
    const QString logPath = dir.path() + QStringLiteral("/nuvela.log");

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 100000; ++i)
        log.info(QStringLiteral("Bench"), QStringLiteral("Kayıt %1").arg(i), Json{{"i", i}});
    log.flush();
    std::printf("logger: 100000 distinct records through 3 sinks (file rotating at 1 MiB) in %.1f ms\n",
                clock.nsecsElapsed() / 1e6);

    const qint64 start = Clock::nowMicros();
    Clock::setSource([start] { return QDateTime::fromMSecsSinceEpoch(start / 1000); });
    clock.restart();
    for (int i = 0; i < 10000; ++i)
        log.warn(QStringLiteral("Bench"), QStringLiteral("Aynı kayıt"));
    const double burst = clock.nsecsElapsed() / 1e6;
    Clock::setSource([start] { return QDateTime::fromMSecsSinceEpoch(start / 1000 + 4000); });
    log.flushExpiredDedups();
    Clock::setSource({});
    log.flush();
    QFile f(logPath);
    f.open(QIODevice::ReadOnly);
    const QByteArray all = f.readAll();
    std::printf("burst: 10000 identical records in %.1f ms -> %d lines written (first + merged), "
                "merged carries (x10000): %s\n",
                burst, lineCount(logPath, "Aynı kayıt"), all.contains("(x10000)") ? "yes" : "no");
    log.resetForTests();
    std::fclose(devNull);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--frame") == 0)
        return child(argc, argv, qstrcmp(argv[2], "nuvela") == 0);
    if (argc == 2 && qstrcmp(argv[1], "--steps") == 0)
        return stepBreakdown(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--logger") == 0) {
        QCoreApplication app(argc, argv);
        loggerBench();
        return 0;
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("nuvela-bench"));
    UiAnimations::setEnabled(false);

    QTemporaryDir home;
    runChild(QStringLiteral("nuvela"), home.path()); // first run creates the stored files
    std::vector<double> bare, nuvela, rootView;
    for (int i = 0; i < kRuns; ++i) {
        bare.push_back(runChild(QStringLiteral("bare"), home.path()).first);
        const auto [window, root] = runChild(QStringLiteral("nuvela"), home.path());
        nuvela.push_back(window);
        rootView.push_back(root);
    }
    const double b = median(bare), n = median(nuvela), r = median(rootView);
    std::printf("first painted frame, fresh process each, median of %d: bare %.1f ms, nuvela %.1f ms, "
                "ratio %.2f\n",
                kRuns, b, n, n / b);
    std::printf("nuvela root view (after every start-up step) first painted at %.1f ms, ratio %.2f\n", r,
                r / b);
    std::printf("%s", runChildOutput({QStringLiteral("--steps")}, home.path()).constData());
    loggerBench();
    return 0;
}
