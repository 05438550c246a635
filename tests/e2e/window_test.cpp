#include "support/fake_service.h"
#include "support/process_output.h"
#include "support/scenario_service.h"
#include "support/test_main.h"
#include "theme/app_colors.h"
#include "x11_screen.h"

#include "core/json.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {
using TestSupport::waitForOutput;
constexpr int kStartMs = 30000;

// The host program as a user starts it, in its own HOME, against `baseUrl`.
QProcessEnvironment programEnvironment(const QString &home, const QString &baseUrl)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    // The copies' activation socket lies in the temporary folder: one of this
    // run's own, so that other host tests running meanwhile keep theirs.
    env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/run"));
    for (const char *name : {"XDG_DATA_HOME",
                             "XDG_CONFIG_HOME",
                             "XDG_CACHE_HOME",
                             "NUVELA_ASSETS_DIR",
                             "NUVELA_TEST_DATA"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("NUVELA_API_BASE_URL"), baseUrl);
    env.insert(QStringLiteral("NUVELA_HOST_TRACE"), QStringLiteral("1"));
    env.insert(QStringLiteral("NUVELA_HOST_AUTOCLOSE_MS"), QStringLiteral("300"));
    return env;
}

// Share of the image's most frequent colour, and that colour.
std::pair<QRgb, double> dominant(const QImage &image)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < image.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2)
            ++counts[line[x] | 0xFF000000u];
    }
    qint64 total = 0;
    auto best = counts.cbegin();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        total += it.value();
        if (it.value() > best.value())
            best = it;
    }
    return total ? std::pair{best.key(), double(best.value()) / double(total)} : std::pair{0u, 0.0};
}

// Why the first screen is not what the program shows after start, or empty
// when it is: the program's page ground in the light theme over the whole
// window, or the landing page after it (an unpainted window shows the black
// screen behind).
QString firstScreenProblem(const QImage &shot)
{
    if (shot.isNull())
        return QStringLiteral("no screenshot");
    const auto [colour, share] = dominant(shot);
    if (qGray(colour) < 16 && share > 0.9)
        return QStringLiteral("the window is empty (black)");
    const AppColors &light = AppColors::light();
    const QList<QRgb> ground = {light.scaffoldBackground.rgb(), light.background.rgb()};
    // On a slow machine the landing page may already be up: painted content.
    const bool paintedPage = share < 0.95;
    if (!ground.contains(colour) && !paintedPage)
        return QStringLiteral("the window's ground is #%1, not the theme's")
            .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return {};
}

QString screenshotPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(NUVELA_E2E_SCREENSHOTS));
    return QStringLiteral(NUVELA_E2E_SCREENSHOTS) + u'/' + name;
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// The whole program in a real window on an X display (run by CTest under
// xvfb-run), against the scenario service.
class WindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
                 "needs an X display: CTest runs this test under xvfb-run");
        QVERIFY2(X11Screen().isConnected(), "the X display does not answer");
    }

    void programStartsOnItsFirstScreenAndHandsOverToTheRunningCopy()
    {
        FakeService service;
        ScenarioService scenario;
        QString error;
        QVERIFY2(scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error), qPrintable(error));
        QStringList unanswered;
        scenario.setRequestLog([&](const QString &line) {
            if (line.endsWith(QStringLiteral("(karşılığı yok)")))
                unanswered << line;
        });
        scenario.attach(service);
        QVERIFY(service.start());

        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QProcessEnvironment env = programEnvironment(home.path(), service.baseUrl());

        QProcess first;
        first.setProcessEnvironment(env);
        first.setReadChannel(QProcess::StandardError);
        first.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QByteArray firstOut;
        QVERIFY2(waitForOutput(first, "[host] running", firstOut, kStartMs), firstOut.constData());

        // The window with its title, shown, then its first screen painted.
        X11Screen screen;
        std::optional<X11Screen::Window> window;
        QImage shot;
        QString problem = QStringLiteral("no window titled \"nuvela\" is shown");
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kStartMs && first.state() == QProcess::Running) {
            QTest::qWait(200);
            window = screen.find(QStringLiteral("nuvela"));
            if (!window)
                continue;
            shot = screen.grab(window->geometry);
            problem = firstScreenProblem(shot);
            if (problem.isEmpty())
                break;
        }
        if (!shot.isNull())
            shot.save(screenshotPath(QStringLiteral("first-screen.png")));
        QVERIFY2(problem.isEmpty(), qPrintable(problem + u'\n' + QString::fromUtf8(firstOut)));
        QVERIFY(window->geometry.width() >= 640 && window->geometry.height() >= 400);

        // The log's start-up lines, in order.
        const QString logFile
            = home.filePath(QStringLiteral(".local/share/nuvela/logs/nuvela.log"));
        QString log;
        QTRY_VERIFY_WITH_TIMEOUT((log = readAll(logFile)).contains(QLatin1String("createRootView")),
                                 10000);
        const qsizetype starting = log.indexOf(QStringLiteral("Uygulama başlatılıyor"));
        const qsizetype ready
            = log.indexOf(QStringLiteral("Uygulama hazır, createRootView çağrılıyor"));
        QVERIFY2(starting >= 0 && ready > starting, qPrintable(log));
        QVERIFY(log.contains(QLatin1String("Boot")));

        // After the splash, the landing page: a painted page, not a plain ground.
        QTRY_VERIFY_WITH_TIMEOUT(
            readAll(logFile).contains(QLatin1String("\"current\":\"/anasayfa\"")), kStartMs);
        QImage landing;
        double plainShare = 1;
        QTRY_VERIFY_WITH_TIMEOUT((landing = screen.grab(window->geometry),
                                  plainShare = dominant(landing).second,
                                  plainShare < 0.85),
                                 5000);
        landing.save(screenshotPath(QStringLiteral("landing.png")));

        // A second copy hands over to the running one and ends.
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QVERIFY(second.waitForFinished(kStartMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("[host] second copy"));
        QVERIFY2(waitForOutput(first, "[host] activated", firstOut, kStartMs),
                 firstOut.constData());
        QVERIFY2(screen.find(QStringLiteral("nuvela")), "the first copy's window is gone");

        QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(u'\n')));
        first.terminate();
        if (!first.waitForFinished(5000)) {
            first.kill();
            first.waitForFinished(5000);
        }
    }

    // The program closed from its window manager, a few times over, while
    // the service holds its request unanswered (an appointment link it was
    // started with is looked up at once): its module and its HTTP clients,
    // the request in flight too, end before the application does, and it
    // ends as a program ends, every time.
    void closedProgramEndsCleanly()
    {
        FakeService service;
        int run = 0;
        service.setResponder([&run](const FakeService::Request &) {
            FakeService::Reply r = FakeService::json(Json{{"success", true}});
            r.heldAs = QStringLiteral("tut%1").arg(run);
            return r;
        });
        QVERIFY(service.start());
        X11Screen screen;
        for (; run < 3; ++run) {
            QTemporaryDir home;
            QVERIFY(QDir(home.path()).mkpath(QStringLiteral("run")));
            QFile::setPermissions(home.filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QProcess program;
            program.setProcessEnvironment(programEnvironment(home.path(), service.baseUrl()));
            program.setReadChannel(QProcess::StandardError);
            program.start(QStringLiteral(NUVELA_HOST_EXE), {QStringLiteral("nuvela://randevu/5?kod=acik-kod")});
            QByteArray out;
            QVERIFY2(waitForOutput(program, "[host] running", out, kStartMs), out.constData());
            std::optional<X11Screen::Window> window;
            QTRY_VERIFY_WITH_TIMEOUT((window = screen.find(QStringLiteral("nuvela"))).has_value(),
                                     kStartMs);
            const QString logFile
                = home.filePath(QStringLiteral(".local/share/nuvela/logs/nuvela.log"));
            QTRY_VERIFY_WITH_TIMEOUT(
                readAll(logFile).contains(QLatin1String("\"current\":\"/anasayfa\"")), kStartMs);
            const QString held = QStringLiteral("tut%1").arg(run);
            QTRY_VERIFY_WITH_TIMEOUT(service.heldCount(held) > 0, kStartMs);
            screen.close(*window);
            QVERIFY2(program.waitForFinished(kStartMs), out.constData());
            out += program.readAllStandardError();
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QVERIFY2(program.exitCode() == 0, out.constData());
            QVERIFY(service.heldCount(held) > 0); // still unanswered when the program ended
            service.release(held);
        }
    }
};

// The scenario service as developers start it: its own program on a port.
class ScenarioProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servesAndLogsEachRequest()
    {
        QProcess program;
        program.start(QStringLiteral(NUVELA_SCENARIO_SERVICE_EXE),
                      {QStringLiteral("--port"), QStringLiteral("0")});
        QByteArray out;
        QVERIFY2(waitForOutput(program, "\n", out, kStartMs, QProcess::StandardOutput),
                 out.constData());
        const QString ready = QString::fromUtf8(out).section(u'\n', 0, 0);
        QVERIFY2(ready.startsWith(QStringLiteral("Senaryo servisi hazır: http://127.0.0.1:")),
                 qPrintable(ready));
        const QString base = ready.section(u' ', 3, 3);

        QNetworkAccessManager network;
        const auto call = [&](QNetworkReply *reply) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        };
        QNetworkRequest login(QUrl(base + QStringLiteral("/nuvela/api/danisman/danismanlar.php")));
        login.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        std::unique_ptr<QNetworkReply> signIn(network.post(
            login, R"({"action":"login","telefon":"5321234567","sifre":"nuvela123"})"));
        call(signIn.get());
        const Json record = json::member(json::parse(QByteArrayView(signIn->readAll())), "data");
        QCOMPARE(json::stringAt(record, "ad_soyad"), QStringLiteral("Elif Yıldırım"));

        // What the program writes stays for the run.
        QNetworkRequest read(QUrl(base + QStringLiteral("/nuvela/api/ortak/bildirimler.php")));
        read.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        std::unique_ptr<QNetworkReply> mark(network.post(read, R"({"action":"okundu","id":1})"));
        call(mark.get());
        std::unique_ptr<QNetworkReply> counts(network.get(QNetworkRequest(
            QUrl(base
                 + QStringLiteral(
                     "/nuvela/api/ortak/bildirimler.php?action=sayac&rol=danisman&id=1")))));
        call(counts.get());
        QCOMPARE(json::intAt(json::parse(QByteArrayView(counts->readAll())), "okunmamis"), 2);

        QVERIFY2(waitForOutput(program, "(GET sayac)", out, kStartMs, QProcess::StandardOutput),
                 out.constData());
        QVERIFY(out.contains(
            "POST /nuvela/api/danisman/danismanlar.php [action=login] -> 200 (POST login)"));
        QVERIFY(!out.contains("nuvela123"));
        program.terminate();
        QVERIFY(program.waitForFinished(5000));
    }
};

NUVELA_REGISTER_TEST(WindowTest);
NUVELA_REGISTER_TEST(ScenarioProgramTest);
#include "window_test.moc"
