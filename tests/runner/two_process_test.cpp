#include "support/process_output.h"
#include "support/test_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QProcessEnvironment hostEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("NUVELA_HOST_TRACE"), QStringLiteral("1"));
    env.insert(QStringLiteral("NUVELA_HOST_AUTOCLOSE_MS"), QStringLiteral("50"));
    env.remove(QStringLiteral("NUVELA_ASSETS_DIR"));
    return env;
}

using TestSupport::waitForOutput;
} // namespace

class TwoProcessTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondCopyRestoresTheFirstAndExits()
    {
        QTemporaryDir home;
        QProcess first;
        QProcessEnvironment env = hostEnvironment(home.path());
        env.insert(QStringLiteral("NUVELA_HOST_TEST_MINIMIZE"), QStringLiteral("1"));
        first.setReadChannel(QProcess::StandardError);
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QByteArray firstOut;
        QVERIFY2(waitForOutput(first, "[host] running", firstOut), firstOut.constData());
        QTest::qWait(600); // the test seam minimises the window after 300 ms

        QProcess second;
        second.setProcessEnvironment(hostEnvironment(home.path()));
        QElapsedTimer took;
        took.start();
        second.start(QStringLiteral(NUVELA_HOST_EXE), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("[host] second copy"));
        QVERIFY2(waitForOutput(first, "[host] activated (restored)", firstOut),
                 firstOut.constData());
        qInfo("second copy handled in %lld ms", took.elapsed());

        // A copy that died does not keep the guard.
        first.kill();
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
};

NUVELA_REGISTER_TEST(TwoProcessTest);
#include "two_process_test.moc"
