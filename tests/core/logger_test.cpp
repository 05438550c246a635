/*
 * Drives the shared logger with a clock the tests move by hand and a sink that copies what gets
 * through into a list. The logger is reset around each test, since merging state, user context and
 * sinks would otherwise carry over. Tests log, advance the clock, and check how many records came
 * out and what they hold. They cover the merging of equal records, the user context added to
 * records, and the masking of secrets.
 */
#include "support/test_main.h"

#include "core/clock.h"
#include "core/logging/log_sink.h"
#include "core/logging/nv_logger.h"

#include <QTest>

namespace {
// Takes records from trace upwards, so a record missing from the list was held back by the logger
// and not by this sink. The list belongs to the test and must outlive the sink.
struct CollectingSink : LogSink
{
    explicit CollectingSink(QList<LogRecord> *out)
        : LogSink(LogLevel::trace)
        , out(out)
    {}
    void doWrite(const LogRecord &r) override { out->append(r); }
    QList<LogRecord> *out;
};
} // namespace

class LoggerTest : public QObject
{
    Q_OBJECT
    QList<LogRecord> written;
    QDateTime now;

    void advance(qint64 ms) { now = now.addMSecs(ms); }

private Q_SLOTS:
    void init()
    {
        written.clear();
        now = QDateTime(QDate(2025, 3, 14), QTime(9, 0));
        // The logger asks for the time through this function, so merge windows pass without
        // waiting. It captures the test object, which is why cleanup takes it out again.
        Clock::setSource([this] { return now; });
        // Must come before the new sink is added: with a sink left over from the previous test,
        // records would be listed twice and the counts would be off.
        NvLogger::I().resetForTests();
        NvLogger::I().addSink(std::make_unique<CollectingSink>(&written));
    }
    void cleanup()
    {
        NvLogger::I().resetForTests();
        Clock::setSource({});
    }

    void tenEqualWarningsMergeIntoOneRepeat()
    {
        for (int i = 0; i < 10; ++i) {
            NvLogger::I().warn("API", "Yavaş", Json{{"i", i}});
            advance(100);
        }
        // Only the first warning is written straight away; the nine others are held and counted.
        QCOMPARE(written.size(), 1);
        advance(2500); // 3.5 s after the first
        NvLogger::I().flushExpiredDedups();
        QCOMPARE(written.size(), 2);
        // The closing record counts the whole run, including the warning already written, and
        // carries the context of the last one, i = 9.
        QCOMPARE(written.at(1).repeatCount, 10);
        QCOMPARE(json::intAt(*written.at(1).context, "i"), 9);
    }

    void equalRecordAfterWindowFlushesRunFirst()
    {
        NvLogger::I().warn("A", "m");
        advance(1000);
        NvLogger::I().warn("A", "m");
        advance(2500);
        // This warning comes 3.5 s after the first, outside the window. It first pushes out the
        // held run with count 2, then starts a new one with count 1, so three records are written
        // without an explicit flush.
        NvLogger::I().warn("A", "m");
        QCOMPARE(written.size(), 3);
        QCOMPARE(written.at(1).repeatCount, 2);
        QCOMPARE(written.at(2).repeatCount, 1);
    }

    void singleRecordHasNoSecondWrite()
    {
        NvLogger::I().info("A", "tek");
        advance(5000);
        NvLogger::I().flushExpiredDedups();
        // A run of one has nothing to sum up, so its end adds no record.
        QCOMPARE(written.size(), 1);
    }

    void fingerprintDecidesMerging_data()
    {
        QTest::addColumn<bool>("secondHasError");
        QTest::addColumn<QString>("secondErrorType");
        QTest::addColumn<bool>("merged");
        QTest::newRow("only context differs") << false << QString() << true;
        QTest::newRow("only one has an error") << true << "Tip" << false;
        QTest::newRow("other error type") << true << "Baska" << false;
    }
    void fingerprintDecidesMerging()
    {
        QFETCH(bool, secondHasError);
        QFETCH(QString, secondErrorType);
        QFETCH(bool, merged);
        // Derives the first record's error from the row. For "Baska" it gets type "Tip", so both
        // have errors of different types; in the other rows it has none.
        const bool firstHasError = secondErrorType == QLatin1String("Baska");
        NvLogger::I().error("T", "m", Json{{"a", 1}},
                            firstHasError ? std::optional(LogError{"Tip", "x"}) : std::nullopt);
        NvLogger::I().error("T", "m", Json{{"a", 2}},
                            secondHasError ? std::optional(LogError{secondErrorType, "y"})
                                           : std::nullopt);
        // The clock stands still, so the window is open in all rows. A merged second record is
        // held and leaves 1 in the list; one with another fingerprint is written at once and makes
        // 2.
        QCOMPARE(written.size(), merged ? 1 : 2);
    }

    void fatalIsNeverMerged()
    {
        for (int i = 0; i < 10; ++i)
            NvLogger::I().fatal(LogError{"E", "x"});
        QCOMPARE(written.size(), 10);
        QCOMPARE(written.first().tag, QStringLiteral("Zone"));
        QCOMPARE(written.first().message, QStringLiteral("Asenkron yakalanmamış hata"));
    }

    void debugAndTraceProduceNothing()
    {
        NvLogger::I().debug("A", "görünmez");
        NvLogger::I().log(LogLevel::trace, "A", "görünmez");
        QVERIFY(written.isEmpty());
    }

    void userContextOnEveryRecord()
    {
        NvLogger::I().setUser("Ayşe", 7, "ogretmen", 3, Json{{"rol", "kurum"}});
        const Json user = NvLogger::I().userContext().value();
        QCOMPARE(json::stringAt(user, "rol"), QStringLiteral("kurum"));
        // The extra fields come first in the context, ahead of the fixed ones such as "ad". The
        // order is that of insertion, as sorting would put "ad" before "rol".
        QCOMPARE(QString::fromStdString(user.begin().key()), QStringLiteral("rol"));
        QCOMPARE(json::intAt(user, "kurum_id"), 3);
        // Empties the list so that index 0 below is the next record, whatever setting the user has
        // logged.
        written.clear();
        NvLogger::I().info("A", "kayıt", Json{{"k", 1}});
        NvLogger::I().info("B", "kendi", Json{{"user", "benim"}});
        QCOMPARE(json::stringAt(json::member(*written.at(0).context, "user"), "ad"),
                 QStringLiteral("Ayşe"));
        // A "user" given by the caller wins over the active user's context.
        QCOMPARE(json::stringAt(*written.at(1).context, "user"), QStringLiteral("benim"));
    }

    void userContextExtrasAreMaskedInRecords()
    {
        NvLogger::I().setUser("Ayşe",
                              7,
                              "ogretmen",
                              std::nullopt,
                              Json{{"fcm_token", "t-123"}, {"x-api-key", "k-456"}, {"sube", "A"}});
        NvLogger::I().info("A", "kayıt");
        // Goes through the whole list, so records logged by setting the user are checked for the
        // raw values as well.
        for (const LogRecord &r : std::as_const(written)) {
            const QString text = json::dumpString(*r.context);
            QVERIFY2(!text.contains(QLatin1String("t-123"))
                         && !text.contains(QLatin1String("k-456")),
                     qPrintable(text));
            QCOMPARE(json::stringAt(json::member(*r.context, "user"), "sube"), QStringLiteral("A"));
        }
        // The transport still reads the context as set.
        QCOMPARE(json::stringAt(*NvLogger::I().userContext(), "fcm_token"),
                 QStringLiteral("t-123"));
    }

    void clearUserLogsOnlyWhenSet()
    {
        // With no user set, clearing is silent; after one was set it logs a message.
        NvLogger::I().clearUser();
        QVERIFY(written.isEmpty());
        NvLogger::I().setUser("A", 1, "veli");
        NvLogger::I().clearUser();
        QCOMPARE(written.last().message, QStringLiteral("Aktif kullanıcı bağlamı temizlendi"));
        QVERIFY(!NvLogger::I().userContext());
    }

    void secretsAreMasked_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("masked");
        QTest::newRow("sifre") << "sifre" << true;
        QTest::newRow("yeni_sifre") << "yeni_sifre" << true;
        QTest::newRow("password") << "password" << true;
        QTest::newRow("kod") << "kod" << true;
        QTest::newRow("code") << "code" << true;
        QTest::newRow("token") << "fcm_token" << true;
        QTest::newRow("api_key") << "api_key" << true;
        QTest::newRow("hyphenated x-api-key") << "x-api-key" << true;
        QTest::newRow("hyphenated Client-Secret") << "Client-Secret" << true;
        QTest::newRow("telefon") << "telefon" << false;
        // Holds "kod" inside a longer word and stays readable, so finding a secret word somewhere
        // in the key is not enough to mask it.
        QTest::newRow("program_kodu") << "program_kodu" << false;
    }
    void secretsAreMasked()
    {
        QFETCH(QString, key);
        QFETCH(bool, masked);
        // The secret sits one level down, inside "body", so masking has to reach nested objects
        // and not just top-level keys.
        NvLogger::I().info("A", "m", Json{{"body", {{key.toStdString(), "gizli"}}}});
        const QString value = json::stringAt(json::member(*written.last().context, "body"),
                                             key.toStdString());
        QCOMPARE(value == QLatin1String("***"), masked);
    }
};

NUVELA_REGISTER_TEST(LoggerTest);
#include "logger_test.moc"
