/*
 * Writes records through the console, file and memory sinks and compares the text, files or
 * signals that come out. The records come from one helper with a fixed local time, so expected
 * lines can be spelled out in full. File tests work in a temporary folder of their own, pass a
 * limit of 200 bytes where rotation matters, and read the files back from disk. One test runs a
 * separate helper process, because what is left in the log after an exit can only be seen from
 * outside.
 */
#include "support/test_main.h"

#include "core/logging/console_log_sink.h"
#include "core/logging/file_log_sink.h"
#include "core/logging/memory_log_sink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <functional>

#include <unistd.h>

namespace {
LogRecord record(LogLevel level, const QString &message, int repeat = 1)
{
    LogRecord r;
    // The time is built as local time, so the texts show 09:26:53.123 in whatever zone the test
    // runs. Multiplying by 1000 turns milliseconds into microseconds and leaves the last three
    // digits zero.
    r.timeUs = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 123)).toMSecsSinceEpoch() * 1000;
    r.level = level;
    r.tag = QStringLiteral("API");
    r.message = message;
    r.repeatCount = repeat;
    return r;
}

// What `work` prints on the standard output.
QString capturedStdout(const std::function<void()> &work)
{
    QTemporaryFile file;
    file.open();
    // Text already buffered must go to the real output first, or it would land in the file and
    // count as output of the work.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    work();
    // Pushes out what the work left in the stdio buffer while descriptor 1 still points at the
    // file; after the restore it would go to the real output.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its offset with the file, which now stands at the end of
    // the output, so reading has to start from 0 again.
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

QString readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}
} // namespace

class LogSinksTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void consoleLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("line");
        // The level name is padded to six characters, so the tags line up: the five letters of
        // BİLGİ get one more space than KRİTİK. A repeat count of 1 is not shown.
        QTest::newRow("info") << int(LogLevel::info) << 1
                              << QStringLiteral("ℹ️ 09:26:53.123 BİLGİ  [API] m");
        QTest::newRow("fatal x4") << int(LogLevel::fatal) << 4
                                  << QStringLiteral("🔥 09:26:53.123 KRİTİK [API] (×4) m");
    }
    void consoleLine()
    {
        QFETCH(int, level);
        QFETCH(int, repeat);
        QFETCH(QString, line);
        QCOMPARE(ConsoleLogSink::lines(record(LogLevel(level), "m", repeat)).first(), line);
    }

    void fileEntry()
    {
        LogRecord r = record(LogLevel::error, "m", 4);
        r.context = Json{{"a", 1}};
        r.error = LogError{"E", "patladı"};
        QStringList frames;
        // Seventy frames, of which only number 65 has an application path. It lies beyond the
        // first 60, so it shows what happens to such a frame after the cut.
        for (int i = 0; i < 70; ++i)
            frames << (i == 65 ? QStringLiteral("#65 /src/app/core/x.cpp") : QStringLiteral("#%1 lib").arg(i));
        r.stackTrace = frames.join(u'\n');
        const QStringList lines = FileLogSink::format(r).split(u'\n');
        QCOMPARE(lines.at(0), QStringLiteral("2025-03-14T09:26:53.123 HATA   [API] (x4) m"));
        QCOMPARE(lines.at(1), QStringLiteral("  ctx={\"a\":1}"));
        QCOMPARE(lines.at(2), QStringLiteral("  err=patladı"));
        // Three lines for header, context and error, then frames 0 to 59, then frame 65. The other
        // nine frames, 60 to 64 and 66 to 69, are dropped.
        QCOMPARE(lines.size(), 3 + 60 + 1);
        QCOMPARE(lines.last(), QStringLiteral("#65 /src/app/core/x.cpp"));

        // The same record as a warning keeps its context and error lines but loses the stack
        // trace.
        r.level = LogLevel::warn;
        QCOMPARE(FileLogSink::format(r).split(u'\n').size(), 3);

        // Microseconds are printed only when they are not zero: 123000 µs gives .123 and 123456 µs
        // gives .123456.
        r.timeUs += 456;
        QVERIFY(FileLogSink::format(r).startsWith(QStringLiteral("2025-03-14T09:26:53.123456 ")));
    }

    void fileCreatesFolderAndAppends()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.path() + QStringLiteral("/logs");
        {
            FileLogSink sink(dir);
            sink.write(record(LogLevel::info, "bir"));
            sink.write(record(LogLevel::debug, "yok"));
            sink.write(record(LogLevel::warn, "iki"));
        }
        FileLogSink again(dir);
        again.write(record(LogLevel::info, "üç"));
        again.flush();
        const QString text = readAll(dir + QStringLiteral("/nuvela.log"));
        QCOMPARE(text.count(u'\n'), 3);
        QVERIFY(text.indexOf("bir") < text.indexOf("iki"));
        QVERIFY(text.indexOf("iki") < text.indexOf("üç"));
        QVERIFY(!text.contains("yok"));
    }

    void warningsReachTheFileAtOnce()
    {
        QTemporaryDir tmp;
        FileLogSink sink(tmp.path());
        sink.write(record(LogLevel::info, "önce"));
        // No flush is called and the sink is still alive when the file is read. The warning has to
        // push itself out, along with the info record before it, in order.
        sink.write(record(LogLevel::warn, "uyarı"));
        const QStringList lines = readAll(tmp.path() + "/nuvela.log").split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).endsWith(QStringLiteral("önce")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("uyarı")));
    }

    // Every record logged before a normal end of the process is in the file.
    void normalExitLosesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("count");
        QTest::newRow("return from main") << "return" << 3;
        QTest::newRow("std::exit, with rotation") << "exit" << 30000;
    }
    void normalExitLosesNothing()
    {
        QFETCH(QString, how);
        QFETCH(int, count);
        QTemporaryDir tmp;
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Sends the helper's log folder into the temporary one, so the user's own log is not
        // touched and old records cannot change the count.
        env.insert("XDG_DATA_HOME", tmp.path());
        helper.setProcessEnvironment(env);
        helper.setStandardOutputFile(QProcess::nullDevice());
        helper.start(LOG_EXIT_HELPER, {QString::number(count), how});
        QVERIFY(helper.waitForFinished(60000));
        QCOMPARE(helper.exitCode(), 0);

        const QString logs = tmp.path() + "/nuvela/logs/";
        QStringList lines;
        // Goes from the oldest copy down to the current file, which has no number, so the joined
        // lines are in the order they were logged.
        for (int i = FileLogSink::kKeptFiles; i >= 0; --i) {
            const QString path = logs + "nuvela.log" + (i ? "." + QString::number(i) : QString());
            if (QFile::exists(path))
                lines << readAll(path).split(u'\n', Qt::SkipEmptyParts);
        }
        // Drops records the logger writes about itself, which would upset the count and the first
        // and last checks.
        lines = lines.filter(QStringLiteral("[Test] Kayıt "));
        QCOMPARE(lines.size(), count);
        QVERIFY(lines.first().endsWith(QStringLiteral("Kayıt 0")));
        QVERIFY(lines.last().endsWith(QStringLiteral("Kayıt %1").arg(count - 1)));
        // The large run must really have rotated; otherwise it would not show that records survive
        // a change of files.
        if (count > 10000)
            QVERIFY(QFile::exists(logs + "nuvela.log.1"));
    }

    void rotationKeepsFiveCopies()
    {
        QTemporaryDir tmp;
        FileLogSink sink(tmp.path(), 200);
        // An entry takes roughly 75 to 80 bytes, so about three fill a file of 200. Forty entries
        // cause more than five rotations, and the oldest copies have to be dropped to stay at
        // five.
        for (int i = 0; i < 40; ++i)
            sink.write(record(LogLevel::info, QStringLiteral("kayıt %1 ").arg(i).repeated(4)));
        QDir dir(tmp.path());
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, QStringList({"nuvela.log", "nuvela.log.1", "nuvela.log.2", "nuvela.log.3",
                                     "nuvela.log.4", "nuvela.log.5"}));
        // The entry that reaches the limit is still written to the old file.
        QVERIFY(readAll(tmp.path() + "/nuvela.log.1").size() >= 200);
    }

    void existingFileCountsTowardsRotation()
    {
        QTemporaryDir tmp;
        QFile f(tmp.path() + "/nuvela.log");
        f.open(QIODevice::WriteOnly);
        // The new entry is about 100 bytes and would not reach the limit of 200 alone. Together
        // with the 150 already there it does, so the rotation shows that the old size was counted.
        f.write(QByteArray(150, 'x'));
        f.close();
        FileLogSink sink(tmp.path(), 200);
        sink.write(record(LogLevel::info, QString(60, u'y')));
        QVERIFY(QFile::exists(tmp.path() + "/nuvela.log.1"));
    }

    void failedRotationIsReportedOnceAndWritingGoesOn()
    {
        QTemporaryDir tmp;
        // Folders in place of the old copies: nothing can be renamed.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("nuvela.log.%1").arg(i)));
        FileLogSink sink(tmp.path(), 200);
        const QString out = capturedStdout([&] {
            for (int i = 0; i < 40; ++i)
                sink.write(record(LogLevel::info, QStringLiteral("kayıt %1 ").arg(i).repeated(4)));
            // Flushed inside the capture, so the file is complete before it is read and any
            // message printed by the flush is counted too.
            sink.flush();
        });
        QCOMPARE(out.count(QStringLiteral("[Logger] Log rotasyonu başarısız: ")), 1);
        // A rotation that fails is not a failed sink: entries keep going to the same file, past
        // the limit, and all 40 must be there. The space after the number keeps "kayıt 1 " from
        // matching "kayıt 10 ".
        QVERIFY(!sink.failed());
        const QString text = readAll(tmp.path() + "/nuvela.log");
        for (int i = 0; i < 40; ++i)
            QVERIFY2(text.contains(QStringLiteral("kayıt %1 ").arg(i)),
                     qPrintable(QString::number(i)));
    }

    void unusableFolderFailsOnce()
    {
        QTemporaryDir tmp;
        QFile blocker(tmp.path() + "/blocked");
        blocker.open(QIODevice::WriteOnly);
        blocker.close();
        // A plain file stands where the parent folder should be, so the log folder cannot be
        // created, whatever rights the test runs with.
        FileLogSink sink(tmp.path() + "/blocked/logs");
        sink.write(record(LogLevel::info, "a"));
        sink.write(record(LogLevel::info, "b"));
        QVERIFY(sink.failed());
    }

    // Local times as Qt renders them, also around daylight-saving changes.
    void timeTextsFollowTheLocalZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint64>("utcMs");
        // At 01:00 UTC Berlin jumps from 02:00 to 03:00, so one millisecond separates 01:59:59.999
        // from 03:00:00.000. At 06:00 UTC New York falls back from 02:00 to 01:00, so the row
        // 61,001 ms later reads 01:01:01.001.
        const qint64 springEu = QDateTime(QDate(2021, 3, 28), QTime(1, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        const qint64 autumnUs = QDateTime(QDate(2021, 11, 7), QTime(6, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        QTest::newRow("before spring change") << QByteArray("Europe/Berlin") << springEu - 1;
        QTest::newRow("at spring change") << QByteArray("Europe/Berlin") << springEu;
        QTest::newRow("before autumn change") << QByteArray("America/New_York") << autumnUs - 1;
        QTest::newRow("after autumn change") << QByteArray("America/New_York") << autumnUs + 61'001;
        QTest::newRow("quarter-hour offset") << QByteArray("Asia/Kathmandu") << springEu + 20 * 60'000 + 7'777;
        // Negative times must round down. With the 250 µs added below, the value is
        // -86,400,122,750 µs, which is millisecond -86,400,123 plus 250 µs; cutting towards zero
        // would give -86,400,122 and a wrong fraction.
        QTest::newRow("before the epoch") << QByteArray("Europe/Istanbul") << qint64(-86'400'123);
    }
    void timeTextsFollowTheLocalZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint64, utcMs);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        // The C library picks up the changed TZ here; the texts are then made while the zone is in
        // force.
        tzset();
        LogRecord r = record(LogLevel::info, "m");
        r.timeUs = utcMs * 1000 + 250;
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMs);
        const QString iso = r.isoTime();
        const QString clock = r.shortTime();
        // The zone is put back before the comparisons, since a failing one returns at once and
        // would leave it set for later tests. A null value means TZ was unset, which differs from
        // set but empty.
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QCOMPARE(iso, local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("250"));
        QCOMPARE(clock, local.toString(QStringLiteral("HH:mm:ss.zzz")));
    }

    void memoryRingKeepsLast500()
    {
        MemoryLogSink sink;
        for (int i = 0; i < 500; ++i)
            sink.write(record(LogLevel::info, QString::number(i)));
        // Taken before the 501st record. It must still begin with "0" afterwards, while the sink
        // itself has dropped "0" and begins with "1".
        const QList<LogRecord> snapshot = sink.records();
        sink.write(record(LogLevel::debug, "500"));
        QCOMPARE(snapshot.size(), 500);
        QCOMPARE(snapshot.first().message, QStringLiteral("0"));
        QCOMPARE(sink.records().size(), 500);
        QCOMPARE(sink.records().first().message, QStringLiteral("1"));
        QCOMPARE(sink.records().last().message, QStringLiteral("500"));
    }

    void memoryStreamNotifiesAfterWrite()
    {
        MemoryLogSink sink;
        QSignalSpy spy(sink.stream(), &MemoryLogNotifier::recordAdded);
        sink.write(record(LogLevel::info, "a"));
        // The signal does not come from inside the write; it arrives once the event loop runs,
        // which the next line lets happen.
        QCOMPARE(spy.size(), 0);
        QTRY_COMPARE(spy.size(), 1);
    }
};

NUVELA_REGISTER_TEST(LogSinksTest);
#include "log_sinks_test.moc"
