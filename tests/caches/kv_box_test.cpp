/*
 * Exercises the key-value box that the caches store into: persistence over closing and reopening,
 * queued writes, lazy file creation, and recovery when the folder or file is unusable. Most tests
 * write, call closeAll(), open the box again by name and compare, since a read from a box that is
 * still open would not prove that the data reached the disk. The folder and the set of open boxes
 * are shared by the whole process, so they are reset around each test.
 */
#include "cache_test_support.h"
#include "support/test_main.h"

#include "services/cache_service.h"
#include "support/blocked_folder.h"
#include "support/recording_notifier.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class KvBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { CacheTestSupport::resetBoxes(); }
    // The folder setting outlives a test, so the blocked path set below must not be passed on to
    // the next one.
    void cleanup() { KvBox::setFolder({}); }
    void cleanupTestCase() { KvBox::closeAll(); }

    // A folder that cannot hold box files (here a file in its place) leaves
    // the boxes in memory for the run: the caches still work, nothing
    // throws, and the user is told once, with the folder.
    void boxesLiveInMemoryWhenTheFolderCannotHoldThem()
    {
        // Has to exist before any box is opened, or the message about the folder could be missed.
        RecordingNotifier notifier;
        QTemporaryDir tmp;
        const QString blocked = TestSupport::blockFolder(tmp.filePath(QStringLiteral("boxes")));
        KvBox::setFolder(blocked);

        CacheService::init();
        // A second box in the same bad folder; together with the one from CacheService it shows
        // that two failures give a single message.
        KvBox &other = KvBox::open(QStringLiteral("kv_other"), KvBox::Kind::Bytes);
        CacheService::putString(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(CacheService::getString(QStringLiteral("k")), QStringLiteral("v"));
        QVERIFY(other.putBytes(QStringLiteral("b"), QByteArray("\x01", 1)));
        QCOMPARE(other.bytes(QStringLiteral("b")), QByteArray("\x01", 1));
        QVERIFY(!other.isStored());
        // The file standing in the folder's place must be left as it was, not deleted to make
        // room.
        QVERIFY(QFileInfo(blocked).isFile());
        QCOMPARE(notifier.snackbars().size(), 1);
        QVERIFY(notifier.last().message.contains(blocked));
    }

    void entriesSurviveReopening()
    {
        KvBox &text = KvBox::open(QStringLiteral("kv_test"), KvBox::Kind::Text);
        QVERIFY(text.putText(QStringLiteral("a"), QStringLiteral("çağrı")));
        QVERIFY(text.putText(QStringLiteral("b_1"), QStringLiteral("x")));
        QVERIFY(text.putText(QStringLiteral("b_12"), QStringLiteral("y")));
        QVERIFY(text.remove(QStringLiteral("a")));
        KvBox &bin = KvBox::open(QStringLiteral("kv_bin"), KvBox::Kind::Bytes);
        // The length is given explicitly because the data starts with a zero byte; taken as a C
        // string it would be empty.
        QVERIFY(bin.putBytes(QStringLiteral("p"), QByteArray("\x00\x01\x02", 3)));
        // Compares addresses: opening a name that is already open returns the same box, not a
        // second one on the same file.
        QCOMPARE(&KvBox::open(QStringLiteral("kv_test"), KvBox::Kind::Text), &text);

        KvBox::closeAll();
        KvBox &again = KvBox::open(QStringLiteral("kv_test"), KvBox::Kind::Text);
        // Of the three keys written, "a" was removed, leaving b_1 and b_12.
        QCOMPARE(again.count(), 2);
        QVERIFY(!again.text(QStringLiteral("a")));
        QCOMPARE(again.text(QStringLiteral("b_1")), QStringLiteral("x"));
        // The prefix is matched as plain text, so "b_1" also finds "b_12". Callers that mean a
        // single id must include the separator after it.
        QStringList prefixed = again.keysWithPrefix(QStringLiteral("b_1"));
        // Sorted because the test does not depend on the order in which keys are returned.
        prefixed.sort();
        QCOMPARE(prefixed, (QStringList{QStringLiteral("b_1"), QStringLiteral("b_12")}));
        KvBox &binAgain = KvBox::open(QStringLiteral("kv_bin"), KvBox::Kind::Bytes);
        QCOMPARE(binAgain.bytes(QStringLiteral("p")), QByteArray("\x00\x01\x02", 3));
    }

    // A text written later is read back at once; the writes and removals
    // after it reach the file behind it, so reopening finds the last of each.
    void laterWritesKeepTheirOrder()
    {
        KvBox &box = KvBox::open(QStringLiteral("kv_later"), KvBox::Kind::Text);
        // 400000 letters of two UTF-8 bytes make about 800 kB, large enough that the write may
        // still be pending when the next call arrives.
        const QString uzun(400000, u'ş');
        box.putTextLater(QStringLiteral("liste"), uzun);
        QCOMPARE(box.text(QStringLiteral("liste")), uzun);
        // If the queued long text were written after this one, reopening would find it in place of
        // "yeni".
        QVERIFY(box.putText(QStringLiteral("liste"), QStringLiteral("yeni")));
        QVERIFY(box.putText(QStringLiteral("meta"), QStringLiteral("1")));
        box.putTextLater(QStringLiteral("silinen"), uzun);
        // The same race with a removal: a late write would bring the key back.
        QVERIFY(box.remove(QStringLiteral("silinen")));
        QVERIFY(!box.text(QStringLiteral("silinen")));
        box.flush();
        // The box must still accept writes after flush().
        QVERIFY(box.putText(QStringLiteral("sonra"), QStringLiteral("x")));

        KvBox::closeAll();
        KvBox &again = KvBox::open(QStringLiteral("kv_later"), KvBox::Kind::Text);
        QCOMPARE(again.text(QStringLiteral("liste")), QStringLiteral("yeni"));
        QCOMPARE(again.text(QStringLiteral("meta")), QStringLiteral("1"));
        QCOMPARE(again.text(QStringLiteral("sonra")), QStringLiteral("x"));
        QVERIFY(!again.text(QStringLiteral("silinen")));
        // Closing waits for a queued write.
        again.putTextLater(QStringLiteral("son"), uzun);
        KvBox::closeAll();
        QCOMPARE(KvBox::open(QStringLiteral("kv_later"), KvBox::Kind::Text).text(QStringLiteral("son")), uzun);
    }

    // Opening at start-up costs nothing: the file is read when the box is first used.
    void boxFileIsReadAtFirstUse()
    {
        KvBox &box = KvBox::open(QStringLiteral("kv_lazy"), KvBox::Kind::Text);
        QVERIFY(!QFile::exists(box.filePath()));
        // count() is the first use here; it is what creates the file that was absent one line
        // earlier.
        QCOMPARE(box.count(), 0);
        QVERIFY(QFile::exists(box.filePath()));
    }

    // A box file that is not a database is set aside; the other boxes keep their data.
    void corruptBoxFileIsSetAside()
    {
        CacheService::init();
        CacheService::putString(QStringLiteral("k"), QStringLiteral("v"));
        KvBox &other = KvBox::open(QStringLiteral("nuvela_dudi_v1"), KvBox::Kind::Text);
        other.putText(QStringLiteral("keep"), QStringLiteral("1"));
        // Taken while the box is open, since the test has no box to ask after closeAll().
        const QString path = KvBox::find(QStringLiteral("nuvela_cache_v1"))->filePath();
        KvBox::closeAll();

        // SQLite could recover pages from a leftover write-ahead log, so both side files go and
        // the damaged file is all that is found.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An SQLite database begins with a fixed header text, which a run of x cannot be.
        file.write(QByteArray(4096, 'x'));
        file.close();

        CacheService::init();
        // The old entry is lost with the damaged file, but a new box takes its place and works at
        // once.
        QVERIFY(!CacheService::getString(QStringLiteral("k")));
        CacheService::putString(QStringLiteral("k2"), QStringLiteral("v2"));
        QCOMPARE(CacheService::getString(QStringLiteral("k2")), QStringLiteral("v2"));
        // The rest of the name after "corrupt-" is matched by a wildcard. Exactly one such file
        // shows that the damaged data was kept aside and not deleted.
        const QStringList aside = QDir(KvBox::folder())
                                      .entryList({QStringLiteral("nuvela_cache_v1.sqlite.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(KvBox::open(QStringLiteral("nuvela_dudi_v1"), KvBox::Kind::Text)
                     .text(QStringLiteral("keep")),
                 QStringLiteral("1"));
    }
};

NUVELA_REGISTER_TEST(KvBoxTest);
#include "kv_box_test.moc"
