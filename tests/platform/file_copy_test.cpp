/*
 * Runs FileCopy::copy on real files in temporary folders and checks its optional error text, the
 * bytes left on disk and the progress values. A table feeds one test body with sizes, limits and
 * the start of the expected message, and a separate test aims at a folder that does not exist.
 * Both wait for the copy through awaitTask before they look at the files.
 */
#include "services/await_task.h"
#include "support/test_main.h"

#include "platform/file_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {
// Returns void because QVERIFY and QCOMPARE leave with a plain return; that return ends this
// helper, not the test that called it.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The marker keeps a file that cannot be opened apart from an empty one, which reads as an empty
// array.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class FileCopyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The copy replaces the target only when it succeeds; a refused or
    // failed copy leaves it as it was and says why.
    void copies_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<QString>("error"); // the start of the message, empty on success
        QTest::newRow("several chunks") << 700 * 1024 << qint64(1024 * 1024) << true << QString();
        QTest::newRow("empty file") << 0 << qint64(10) << true << QString();
        // The limit is inclusive: 4096 bytes pass a limit of 4096.
        QTest::newRow("exactly the limit") << 4096 << qint64(4096) << true << QString();
        // 1048577 bytes against 1048576, a single byte too many.
        QTest::newRow("over the limit") << 1024 * 1024 + 1 << qint64(1024 * 1024) << true
                                        << QStringLiteral("Dosya çok büyük (en fazla 1 MB)");
        QTest::newRow("no source")
            << 10 << qint64(100) << false << QStringLiteral("Dosya açılamadı: ");
    }
    void copies()
    {
        QFETCH(int, size);
        QFETCH(qint64, limit);
        QFETCH(bool, sourceExists);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("kaynak.pdf"));
        const QString target = dir.filePath(QStringLiteral("hedef.pdf"));
        QByteArray bytes(size, Qt::Uninitialized);
        // The pattern (0, 31, 62, ...) repeats every 251 bytes, which does not line up with
        // power-of-two blocks, so a block copied twice or to the wrong place shows up in the
        // comparison.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 31 % 251);
        if (sourceExists)
            write(source, bytes);
        // The target exists beforehand, so success has to replace it and a failure has to leave
        // these bytes alone.
        write(target, "önceki");

        QList<double> steps;
        bool offThread = true;
        const auto result = awaitTask(FileCopy::copy(source, target, limit, [&](double step) {
            steps.append(step);
            // Once a step arrives on another thread this stays false, whatever later steps do.
            offThread = offThread && QThread::currentThread() == qApp->thread();
        }));
        QVERIFY(offThread); // progress arrives on the caller's thread
        if (error.isEmpty()) {
            QVERIFY2(!result, qPrintable(result.value_or(QString())));
            QCOMPARE(read(target), bytes);
            // Must come before last(), which needs a non-empty list; an empty one would also pass
            // is_sorted.
            QVERIFY(!steps.isEmpty());
            QCOMPARE(steps.last(), 1.0);
            QVERIFY(std::is_sorted(steps.cbegin(), steps.cend()));
        } else {
            QVERIFY(result);
            QVERIFY2(result->startsWith(error), qPrintable(*result));
            QCOMPARE(read(target), QByteArray("önceki"));
        }
        // Nothing is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), sourceExists ? 2 : 1);
    }

    void unwritableFolderIsAnError()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("kaynak.pdf"));
        write(source, "%PDF");
        // The folder "yok" is never created, so the source is readable and the error comes from
        // the writing side.
        const auto result = awaitTask(FileCopy::copy(
            source, dir.filePath(QStringLiteral("yok/hedef.pdf")), FileCopy::kDocumentLimit));
        QVERIFY(result);
        QVERIFY2(result->startsWith(QStringLiteral("Dosya yazılamadı: ")), qPrintable(*result));
    }
};

NUVELA_REGISTER_TEST(FileCopyTest);
#include "file_copy_test.moc"
