/*
 * Feeds addresses to UrlLauncher::launch and checks both its answer and what reached the recording
 * launcher. The table covers accepted and refused addresses under the two scheme sets; a separate
 * test makes the handler itself fail.
 */
#include "support/recording_platform.h"
#include "support/test_main.h"

#include <QTest>

class UrlLauncherTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void launch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mailAndPhone");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://nuvela.com.tr/r/AB12" << false << true;
        // The scheme is matched whatever its case, and the next row shows that surrounding spaces
        // do no harm.
        QTest::newRow("http upper-case scheme") << "HTTP://example.org/x" << false << true;
        QTest::newRow("padded") << "  https://example.org  " << false << true;
        QTest::newRow("mailto refused for web") << "mailto:destek@nuvela.com.tr" << false << false;
        QTest::newRow("mailto") << "mailto:destek@nuvela.com.tr?subject=Merhaba" << true << true;
        QTest::newRow("tel") << "tel:+905551112233" << true << true;
        // The refused rows from here on mostly allow mail and phone too, so the refusal comes from
        // the address and not from the narrower set.
        QTest::newRow("local file") << "file:///etc/passwd" << true << false;
        QTest::newRow("bare path") << "/home/user/belge.pdf" << true << false;
        QTest::newRow("relative") << "uploads/a.png" << true << false;
        QTest::newRow("no host") << "https://" << false << false;
        QTest::newRow("script") << "javascript:alert(1)" << true << false;
        QTest::newRow("empty mailto") << "mailto:" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void launch()
    {
        QFETCH(QString, text);
        QFETCH(bool, mailAndPhone);
        QFETCH(bool, opened);
        // Never passed to launch, yet it records what launch opens, so it has to exist before the
        // call.
        RecordingUrlLauncher launcher;
        const auto schemes
            = mailAndPhone ? UrlLauncher::Schemes::webMailPhone : UrlLauncher::Schemes::web;
        QCOMPARE(UrlLauncher::launch(text, schemes), opened);
        // A refused address must not reach the handler at all: the count stays 0.
        QCOMPARE(launcher.opened().size(), opened ? 1 : 0);
    }

    void failedHandlerIsReported()
    {
        RecordingUrlLauncher launcher;
        // Covers one launch only: the first call below reports failure, the second succeeds with
        // the same address.
        launcher.failNext();
        QVERIFY(!UrlLauncher::launch(QStringLiteral("https://example.org")));
        QVERIFY(UrlLauncher::launch(QStringLiteral("https://example.org")));
    }
};

NUVELA_REGISTER_TEST(UrlLauncherTest);
#include "url_launcher_test.moc"
