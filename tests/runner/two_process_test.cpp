/*
 * Runs the real host executable as separate processes and checks how copies started by the same
 * user deal with each other. The tests steer a copy through its environment and follow it through
 * the "[host]" lines on its standard error. Copies meet when they are given the same temporary
 * home. The link test also runs a fake service inside the test process, so that process must keep
 * its event loop turning while it waits for a copy. A further test runs the script that registers
 * the link scheme.
 */
#include "support/fake_service.h"
#include "support/process_output.h"
#include "support/test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The home folder also serves as XDG_RUNTIME_DIR, which keeps a test apart from a copy the user
// has open. Tests in which two copies must meet pass the same folder to both.
QProcessEnvironment hostEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    // The offscreen platform needs no display, so the copies also start on a machine without a
    // desktop session.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("NUVELA_HOST_TRACE"), QStringLiteral("1"));
    env.insert(QStringLiteral("NUVELA_HOST_AUTOCLOSE_MS"), QStringLiteral("50"));
    // A value inherited from the caller's shell must not reach the copies.
    env.remove(QStringLiteral("NUVELA_ASSETS_DIR"));
    return env;
}

using TestSupport::waitForOutput;

// Serves the fake service while waiting for `done`, reading the process's output.
template<typename Pred>
bool serveUntil(QProcess &process, QByteArray &seen, Pred done, int ms = 15000)
{
    // The fake service answers from this process's event loop, so one long blocking wait would
    // leave the copy's requests unanswered. The loop therefore alternates up to 20 ms of events
    // with up to 20 ms of waiting for output.
    QElapsedTimer timer;
    timer.start();
    // A process that has ended stops the wait at once, without using up the full time.
    while (!done() && timer.elapsed() < ms && process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // This waits on the current read channel, so callers switch the process to standard error
        // first.
        process.waitForReadyRead(20);
        seen += process.readAllStandardError();
    }
    // Asked once more, because the last round may have brought the output or request that was
    // waited for.
    return done();
}

// Counts the appointment requests that carry this short code; other requests the copies make don't
// matter.
int lookups(const FakeService &service, const QString &code)
{
    int n = 0;
    for (const auto &r : service.requests()) {
        if (r.path.endsWith(QLatin1String("ortak/randevular.php"))
            && r.queryValue(QStringLiteral("kisa_kod")) == code)
            ++n;
    }
    return n;
}
} // namespace

class TwoProcessTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondCopyRestoresTheFirstAndExits()
    {
        // Declared before the processes, so it is destroyed after them: a QProcess ends its
        // program when destroyed, and then the folder goes.
        QTemporaryDir home;
        QProcess first;
        QProcessEnvironment env = hostEnvironment(home.path());
        // Set for the first copy alone; the second and third get a plain environment.
        env.insert(QStringLiteral("NUVELA_HOST_TEST_MINIMIZE"), QStringLiteral("1"));
        first.setReadChannel(QProcess::StandardError);
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QByteArray firstOut;
        QVERIFY2(waitForOutput(first, "[host] running", firstOut), firstOut.constData());
        // 600 ms leaves room after the 300 ms, so the window is minimised by the time the second
        // copy starts. Otherwise there would be nothing to restore.
        QTest::qWait(600); // the test seam minimises the window after 300 ms

        QProcess second;
        second.setProcessEnvironment(hostEnvironment(home.path()));
        QElapsedTimer took;
        took.start();
        second.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QVERIFY(second.waitForFinished(20000));
        // The exit code means something just after a normal exit, so a crash is ruled out first.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("[host] second copy"));
        // The second copy has already gone; the proof that its request arrived is in the first
        // copy's output.
        QVERIFY2(waitForOutput(first, "[host] activated (restored)", firstOut),
                 firstOut.constData());
        qInfo("second copy handled in %lld ms", took.elapsed());

        // A copy that died does not keep the guard.
        first.kill();
        // The first copy has to be gone before the third starts, or the third would rightly find
        // it running.
        first.waitForFinished(5000);
        QProcess third;
        third.setReadChannel(QProcess::StandardError);
        third.setProcessEnvironment(hostEnvironment(home.path()));
        third.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QByteArray thirdOut;
        QVERIFY2(waitForOutput(third, "[host] running", thirdOut), thirdOut.constData());
        third.kill();
        third.waitForFinished(5000);
    }

    // The run script registers the program for the scheme in the user's
    // applications folder.
    void schemeIsRegisteredForTheUser()
    {
        QTemporaryDir home;
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // If set, XDG_DATA_HOME takes the place of ~/.local/share, and the entry would land
        // outside the temporary home.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("bash"),
                     {QStringLiteral(NUVELA_SCRIPTS_DIR "/register-url-scheme.sh"),
                      QStringLiteral(NUVELA_HOST_EXE)});
        QVERIFY(script.waitForFinished(20000));
        QCOMPARE(script.exitCode(), 0);
        QFile entry(home.filePath(QStringLiteral(".local/share/applications/nuvela.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.contains("MimeType=x-scheme-handler/nuvela;\n"));
        // The entry must name the real path of the program, absolute and with symbolic links
        // resolved.
        const QByteArray exe
            = QFileInfo(QStringLiteral(NUVELA_HOST_EXE)).canonicalFilePath().toUtf8();
        // The quotes keep a path with spaces in one piece, and %u is where the desktop puts the
        // one link being opened.
        QVERIFY(text.contains(QByteArray("Exec=\"" + exe + "\" %u\n")));
    }

    // A link given to a second start reaches the running copy, which looks
    // the appointment up; both link forms look up the same code.
    void linkOfASecondStartOpensInTheRunningCopy()
    {
        FakeService service;
        QVERIFY(service.start()); // points the copies at it
        // A "not found" answer is enough, since the test counts the lookups and doesn't look at
        // what the app shows for them.
        service.script(
            QStringLiteral("ortak/randevular.php"),
            FakeService::json(Json{{"success", false}, {"message", "Randevu bulunamadı"}}, 404));
        QTemporaryDir home;
        QProcessEnvironment env = hostEnvironment(home.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("nuvela.dev=true"));
        // The second link below uses this host, so the copies have to be told that it is the one
        // for short links.
        env.insert(QStringLiteral("NUVELA_KISA_LINK_HOST"), QStringLiteral("links.test"));
        QProcess first;
        first.setReadChannel(QProcess::StandardError);
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QByteArray firstOut;
        QVERIFY(serveUntil(first, firstOut, [&] { return firstOut.contains("[host] running"); }));

        // Both links carry the code ABC, once as the kod parameter and once as the path part after
        // /r/; the trailing /x must not become part of it.
        const QStringList links{QStringLiteral("nuvela://randevu/5?kod=ABC"),
                                QStringLiteral("https://links.test/r/ABC/x")};
        for (int i = 0; i < links.size(); ++i) {
            QProcess second;
            second.setProcessEnvironment(env);
            second.start(QStringLiteral(NUVELA_HOST_EXE), {links.at(i)});
            // A plain blocking wait will do for the second copy; the lookup comes from the first
            // one and is served below.
            QVERIFY(second.waitForFinished(20000));
            QCOMPARE(second.exitCode(), 0);
            QVERIFY(second.readAllStandardError().contains("[host] link handed over"));
            // The service keeps earlier requests, so the expected count grows with each link: 1
            // after the first, 2 after the second.
            QVERIFY2(serveUntil(first,
                                firstOut,
                                [&] { return lookups(service, QStringLiteral("ABC")) == i + 1; }),
                     firstOut.constData());
            QVERIFY(firstOut.contains(("Deeplink alındı: " + links.at(i)).toUtf8()));
        }
        QVERIFY(firstOut.contains("[host] activated"));
        first.kill();
        first.waitForFinished(5000);
    }
};

NUVELA_REGISTER_TEST(TwoProcessTest);
#include "two_process_test.moc"
