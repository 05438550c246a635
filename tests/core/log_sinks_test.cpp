#include "support/test_main.h"

#include "core/logging/console_log_sink.h"
#include "core/logging/file_log_sink.h"
#include "core/logging/memory_log_sink.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
LogRecord record(LogLevel level, const QString &message, int repeat = 1)
{
    LogRecord r;
    r.timeUs = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53, 123)).toMSecsSinceEpoch() * 1000;
    r.level = level;
    r.tag = QStringLiteral("API");
    r.message = message;
    r.repeatCount = repeat;
    return r;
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
        for (int i = 0; i < 70; ++i)
            frames << (i == 65 ? QStringLiteral("#65 /src/app/core/x.cpp") : QStringLiteral("#%1 lib").arg(i));
        r.stackTrace = frames.join(u'\n');
        const QStringList lines = FileLogSink::format(r).split(u'\n');
        QCOMPARE(lines.at(0), QStringLiteral("2025-03-14T09:26:53.123 HATA   [API] (x4) m"));
        QCOMPARE(lines.at(1), QStringLiteral("  ctx={\"a\":1}"));
        QCOMPARE(lines.at(2), QStringLiteral("  err=patladı"));
        QCOMPARE(lines.size(), 3 + 60 + 1);
        QCOMPARE(lines.last(), QStringLiteral("#65 /src/app/core/x.cpp"));

        r.level = LogLevel::warn;
        QCOMPARE(FileLogSink::format(r).split(u'\n').size(), 3);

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
        const QString text = readAll(dir + QStringLiteral("/nuvela.log"));
        QCOMPARE(text.count(u'\n'), 3);
        QVERIFY(text.indexOf("bir") < text.indexOf("iki"));
        QVERIFY(text.indexOf("iki") < text.indexOf("üç"));
        QVERIFY(!text.contains("yok"));
    }

    void rotationKeepsFiveCopies()
    {
        QTemporaryDir tmp;
        FileLogSink sink(tmp.path(), 200);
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
        f.write(QByteArray(150, 'x'));
        f.close();
        FileLogSink sink(tmp.path(), 200);
        sink.write(record(LogLevel::info, QString(60, u'y')));
        QVERIFY(QFile::exists(tmp.path() + "/nuvela.log.1"));
    }

    void unusableFolderFailsOnce()
    {
        QTemporaryDir tmp;
        QFile blocker(tmp.path() + "/blocked");
        blocker.open(QIODevice::WriteOnly);
        blocker.close();
        FileLogSink sink(tmp.path() + "/blocked/logs");
        sink.write(record(LogLevel::info, "a"));
        sink.write(record(LogLevel::info, "b"));
        QVERIFY(sink.failed());
    }

    void memoryRingKeepsLast500()
    {
        MemoryLogSink sink;
        for (int i = 0; i < 500; ++i)
            sink.write(record(LogLevel::info, QString::number(i)));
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
        QCOMPARE(spy.size(), 0);
        QTRY_COMPARE(spy.size(), 1);
    }
};

NUVELA_REGISTER_TEST(LogSinksTest);
#include "log_sinks_test.moc"
