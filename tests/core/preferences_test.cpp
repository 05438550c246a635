/*
 * Points the shared preferences store at files in temporary folders and then breaks the folder,
 * the disk space or the file's content. After each break it checks the return value, what the
 * store still holds in memory, and the bytes on disk. Opening the same path again forces a fresh
 * read, which tells stored values from remembered ones. Damaged files must be kept under a new
 * name and reported to the user once.
 */
#include "support/blocked_folder.h"
#include "support/file_size_limit.h"
#include "support/recording_notifier.h"
#include "support/test_main.h"

#include "core/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray bytesOf(const QString &path)
{
    // A file that cannot be opened reads as empty, so a missing one fails a comparison with
    // expected bytes.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // The file is closed on return, so the bytes are on disk before the store opens it.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class PreferencesTest : public QObject
{
    Q_OBJECT
    Preferences &prefs = Preferences::instance();

private Q_SLOTS:
    // The store is shared by the whole test process, and the temporary folder it was pointed at
    // goes away with the test.
    void cleanup()
    {
        // Back to the test store of this run.
        prefs.useFile(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath(QStringLiteral("preferences.ini")));
    }

    void writeIntoAFolderThatIsGoneFails()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("destek"));
        QVERIFY(QDir().mkpath(dir));
        prefs.useFile(dir + QStringLiteral("/preferences.ini"));
        QVERIFY(prefs.setValue(QStringLiteral("a"), QStringLiteral("bir")));

        TestSupport::blockFolder(dir);
        QVERIFY(!prefs.setValue(QStringLiteral("a"), QStringLiteral("iki")));
        QVERIFY(!prefs.setValue(QStringLiteral("b"), QStringLiteral("üç")));
        // A failed removal has to leave the key in place too, which the check of "a" below
        // confirms along with the failed overwrite.
        QVERIFY(!prefs.remove(QStringLiteral("a")));
        // The store shows what was stored, not what was lost.
        QCOMPARE(prefs.text(QStringLiteral("a")), QStringLiteral("bir"));
        QVERIFY(!prefs.contains(QStringLiteral("b")));
        QVERIFY(prefs.writeFailedMessage().contains(dir));

        // Once the folder is back, writes succeed again and keep what was stored.
        QVERIFY(QFile::remove(dir));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(prefs.setValue(QStringLiteral("b"), QStringLiteral("dört")));
        // The new folder starts empty, so "a=bir" can only come from the store's memory: a write
        // saves all values, not just the changed one. Checking just "b=d" leaves open how the ö is
        // encoded.
        const QByteArray written = bytesOf(dir + QStringLiteral("/preferences.ini"));
        QVERIFY2(written.contains("a=bir") && written.contains("b=d"), written.constData());
    }

    void writeCutShortByAFullDiskKeepsTheOldFile()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("preferences.ini"));
        prefs.useFile(path);
        QVERIFY(prefs.setValue(QStringLiteral("favori_programlar"), QStringLiteral("[1,2,3]")));
        QVERIFY(prefs.setValue(QStringLiteral("tema"), QStringLiteral("koyu")));
        const QByteArray before = bytesOf(path);
        {
            // The limit leaves 16 bytes more than the old file needs. The value of 4000 characters
            // cannot fit, so the write breaks off partway. The block ends the limit before the
            // checks that follow.
            const FileSizeLimit full(before.size() + 16);
            QVERIFY(!prefs.setValue(QStringLiteral("favori_programlar"),
                                    QString(4000, QLatin1Char('x'))));
        }
        QCOMPARE(prefs.text(QStringLiteral("favori_programlar")), QStringLiteral("[1,2,3]"));
        // The old file must be unchanged byte for byte, so the new content may not be written over
        // it in place.
        QCOMPARE(bytesOf(path), before);
        prefs.useFile(path); // read back from the disk
        QCOMPARE(prefs.text(QStringLiteral("favori_programlar")), QStringLiteral("[1,2,3]"));
        // No copy set aside means the file was read back as a sound one.
        QVERIFY(prefs.setAsidePath().isEmpty());
        QCOMPARE(prefs.text(QStringLiteral("tema")), QStringLiteral("koyu"));
    }

    void unreadableLinesAreSetAsideAndTheRestKept()
    {
        // Has to exist before the store opens the file, since the message about the damage is sent
        // during that call.
        RecordingNotifier notifier;
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("preferences.ini"));
        // An older copy under the plain name must not be touched; the new copy takes the first
        // free number, here 1.
        writeFile(path + QStringLiteral(".corrupt"), "eski kopya");
        // The last line opens a section without closing the bracket. The two values before it are
        // sound and must survive.
        const QByteArray damaged = "[General]\nfavori_programlar=\"[1]\"\n"
                                   "ders_programlari_v1=\"{}\"\n[bozuk bolum\n";
        writeFile(path, damaged);
        prefs.useFile(path);
        QCOMPARE(prefs.text(QStringLiteral("favori_programlar")), QStringLiteral("[1]"));
        QCOMPARE(prefs.text(QStringLiteral("ders_programlari_v1")), QStringLiteral("{}"));
        const QString copy = path + QStringLiteral(".corrupt-1");
        QCOMPARE(prefs.setAsidePath(), copy);
        // The copy holds the damaged file in full, including the line that was dropped from the
        // store.
        QCOMPARE(bytesOf(copy), damaged);
        QCOMPARE(notifier.snackbars().size(), 1);
        QVERIFY(notifier.last().message.contains(copy));

        // The file was written back clean: opening it again tells nothing.
        prefs.useFile(path);
        QVERIFY(prefs.setAsidePath().isEmpty());
        QCOMPARE(prefs.text(QStringLiteral("favori_programlar")), QStringLiteral("[1]"));
        QCOMPARE(notifier.snackbars().size(), 1);

        // A second damage gets a copy of its own; no copy is written over.
        writeFile(path, "[General]\nyeni=1\n[yarim\n");
        prefs.useFile(path);
        // Number 1 is taken by the first damage, so this copy becomes 2 and both earlier ones keep
        // their bytes.
        QCOMPARE(prefs.setAsidePath(), path + QStringLiteral(".corrupt-2"));
        QCOMPARE(bytesOf(copy), damaged);
        QCOMPARE(bytesOf(path + QStringLiteral(".corrupt")), QByteArray("eski kopya"));
        QCOMPARE(prefs.integer(QStringLiteral("yeni"), 0), 1);
        QCOMPARE(notifier.snackbars().size(), 2);
    }

    void fileThatCannotBeReadIsMovedAside()
    {
        RecordingNotifier notifier;
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("preferences.ini"));
        // Puts a folder where the file should be. The folder inside it shows later that the whole
        // thing was moved with its content, not deleted and made anew.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/icinde")));
        prefs.useFile(path);
        const QString aside = path + QStringLiteral(".corrupt-1");
        QCOMPARE(prefs.setAsidePath(), aside);
        QVERIFY(QFileInfo(aside + QStringLiteral("/icinde")).isDir());
        QCOMPARE(notifier.snackbars().size(), 1);
        QVERIFY(notifier.last().message.contains(aside));
        // With the folder out of the way the path is free, and the first write creates a normal
        // file there.
        QVERIFY(prefs.setValue(QStringLiteral("tema"), QStringLiteral("açık")));
        QVERIFY(QFileInfo(path).isFile());
    }
};

NUVELA_REGISTER_TEST(PreferencesTest);
#include "preferences_test.moc"
