// Whole-process start-up: from starting the process to the first paint of
// the landing view, the program (the host window loading data/libapp.so, as
// `nuvela` does) against a plain Qt program showing a QMainWindow
// (plain_window). Alternating pairs after a warm-up run of each; HOME holds
// the files of the first run. Prints the medians, their ratio and the peak
// resident memory of both at that paint.
//
//   QT_QPA_PLATFORM=offscreen build/bench/startup/startup_bench [pairs [data folder]]
//   xvfb-run -a -s "-screen 0 1400x900x24" env QT_QPA_PLATFORM=xcb build/bench/startup/startup_bench
// The window as shown after a while, to look at:
//   startup_bench --shot <data folder> <file.png> <milliseconds>
#include "engine_host_window.h"
#include "engine_module.h"
#include "first_paint_probe.h"
#include "host_application.h"
#include "linux_host_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <vector>

namespace {
// The host's first copy without its single-instance guard: the module
// loaded from the data folder, its view in the host window. With `shot`,
// the window is saved there as PNG after `shotAfterMs` instead of timed.
int hostChild(int argc, char **argv, const QString &dataDir, const QString &shot = {},
              int shotAfterMs = 0)
{
    LinuxHostPlatform platform(argc, argv);
    HostApplication app(argc, argv);
    app.readFontsAhead();
    QApplication::setQuitOnLastWindowClosed(false);
    std::optional<FirstPaintProbe> probe;
    if (shot.isEmpty())
        probe.emplace("SplashView");
    EngineModule module(dataDir + QStringLiteral("/libapp.so"));
    if (!module.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(module.errorString()));
        return 1;
    }
    EngineHostWindow window(platform, module,
                            EngineProject::fromDataFolder(dataDir));
    if (!window.create(QStringLiteral("nuvela"), QPoint(10, 10), QSize(1280, 720)))
        return 1;
    if (!shot.isEmpty()) {
        QTimer::singleShot(shotAfterMs, &window, [&window, shot] {
            window.grab().save(shot);
            QApplication::exit();
        });
    }
    return QApplication::exec();
}

struct Run
{
    double ms = -1;
    double peakMiB = -1;
};

Run runChild(const QString &program, const QStringList &args, const QString &home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    const long long started = FirstPaintProbe::monotonicNs();
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return {};
    // The probe's line is the last one; the program's console log comes before it.
    const QList<QByteArray> lines = p.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> fields = lines.last().trimmed().split(' ');
    bool paintedOk = false, peakOk = false;
    const long long painted = fields.value(0).toLongLong(&paintedOk);
    const long long peak = fields.value(1).toLongLong(&peakOk);
    if (fields.size() != 2 || !paintedOk || !peakOk)
        return {};
    return {(painted - started) / 1e6, peak / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v.at(v.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--host") == 0)
        return hostChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 5 && qstrcmp(argv[1], "--shot") == 0)
        return hostChild(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QByteArray(argv[4]).toInt());

    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    const QString data = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QStringLiteral(NUVELA_DATA_FOLDER);
    const QStringList host{QStringLiteral("--host"), data};
    const QString self = QCoreApplication::applicationFilePath();
    const QString plain = QCoreApplication::applicationDirPath() + QStringLiteral("/plain_window");
    QTemporaryDir home;
    // Warm-up: the first run writes the program's files and fills the page cache.
    runChild(self, host, home.path());
    runChild(plain, {}, home.path());
    std::vector<double> hostMs, plainMs, hostMiB, plainMiB;
    for (int i = 0; i < pairs; ++i) {
        const Run p = runChild(plain, {}, home.path());
        const Run h = runChild(self, host, home.path());
        if (p.ms < 0 || h.ms < 0) {
            std::fprintf(stderr, "a run did not reach its first paint\n");
            return 1;
        }
        plainMs.push_back(p.ms);
        hostMs.push_back(h.ms);
        plainMiB.push_back(p.peakMiB);
        hostMiB.push_back(h.peakMiB);
    }
    const double ph = median(hostMs), pp = median(plainMs);
    const double mh = median(hostMiB), mp = median(plainMiB);
    std::printf("process start to first paint, median of %d pairs: plain %.1f ms, nuvela landing "
                "view %.1f ms, ratio %.2f\n",
                pairs, pp, ph, ph / pp);
    std::printf("peak memory at that paint: plain %.1f MiB, nuvela %.1f MiB, ratio %.2f\n", mp, mh,
                mh / mp);
    return 0;
}
