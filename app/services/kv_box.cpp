/*
 * Keeps named key-value boxes, each in an SQLite file of its own with a copy in memory: whole
 * values for text boxes, only the sizes for byte boxes. A box reads its file at first use; a file
 * that fails is moved aside and replaced, and if that fails too the box lives in memory. Changes
 * go to the file directly or, for deferred texts, through a writer thread. While that thread has
 * work, later changes to the box queue behind it so that the file sees them in call order.
 */
#include "kv_box.h"

#include "core/clock.h"
#include "core/logging/nv_logger.h"
#include "core/paths.h"
#include "core/pending_notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {
const QString kTag = QStringLiteral("KvBox");

// Owns the boxes. References given out by open() stay valid until closeAll() empties the map.
std::map<QString, std::unique_ptr<KvBox>> &boxes()
{
    static std::map<QString, std::unique_ptr<KvBox>> all;
    return all;
}

QString &folderOverride()
{
    static QString path;
    return path;
}

// Whether the user heard that the boxes live in memory.
bool &toldUser()
{
    static bool told = false;
    return told;
}
} // namespace

// The box's second connection to its file, on a thread of its own: it
// stores the queued changes one after another, in the order they came.
class KvBox::Writer
{
public:
    struct Change
    {
        QString key;
        std::optional<QString> value; // none: remove the key
    };

    // Starts the thread at once; the file is opened on that thread, not here.
    Writer(QString file, QString table, QString connection)
        : m_file(std::move(file))
        , m_table(std::move(table))
        , m_connection(std::move(connection))
        , m_thread([this] { run(); })
    {}

    // Blocks until the queue is drained: run() leaves its loop only when it is told to stop and no
    // change is left.
    ~Writer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // True while a change is queued or being written.
    bool busy()
    {
        std::lock_guard lock(m_mutex);
        return m_queued > 0;
    }

    void add(Change change)
    {
        {
            std::lock_guard lock(m_mutex);
            m_changes.push_back(std::move(change));
            // Counted separately from the queue, because run() takes a change out before it is
            // stored.
            ++m_queued;
        }
        m_wake.notify_all();
    }

    // Blocks the calling thread until each queued change was tried. A change that failed counts as
    // done too, so the return says nothing about success.
    void flush()
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_queued == 0; });
    }

private:
    void run()
    {
        {
            // A Qt SQL connection may be used only on the thread that created it, so the writer
            // adds its own here instead of sharing the box's.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            db.setDatabaseName(m_file);
            const bool open = db.open();
            for (;;) {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_changes.empty(); });
                // Awake with an empty queue means stop. With changes left the loop goes on even
                // after a stop, which is how the destructor gets them stored.
                if (m_changes.empty())
                    break;
                Change change = std::move(m_changes.front());
                m_changes.pop_front();
                // The lock is released for the disk work, so add() and busy() do not wait for
                // SQLite.
                lock.unlock();
                // If the file did not open, each change is reported with the open error and the
                // loop goes on, so flush() still comes to an end.
                const QString error = open ? store(db, change) : db.lastError().text();
                if (!error.isEmpty())
                    report(change.key, error);
                lock.lock();
                // Lowered only after the store, so busy() and flush() include the change being
                // written.
                --m_queued;
                m_done.notify_all();
            }
            db.close();
        }
        // Comes after the inner block, because Qt wants no QSqlDatabase or query on the connection
        // alive when it is removed.
        QSqlDatabase::removeDatabase(m_connection);
    }

    // Gives an empty text on success. The table name is put into the SQL since names cannot be
    // bound; the key and value are bound.
    QString store(QSqlDatabase &db, const Change &change) const
    {
        QSqlQuery q(db);
        if (change.value) {
            q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (k, v) VALUES (?, ?)").arg(m_table));
            q.addBindValue(change.key);
            q.addBindValue(*change.value);
        } else {
            q.prepare(QStringLiteral("DELETE FROM %1 WHERE k = ?").arg(m_table));
            q.addBindValue(change.key);
        }
        return q.exec() ? QString() : q.lastError().text();
    }

    // The logger lives on the UI thread.
    void report(const QString &key, const QString &error) const
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        // Posted to the application's thread with copies of the texts, as the writer may be gone
        // when it runs. Because it is not waited for, a UI thread blocked in flush() causes no
        // deadlock.
        QMetaObject::invokeMethod(app, [table = m_table, key, error] {
            NvLogger::I().error(kTag, QStringLiteral("Kutuya yazılamadı"),
                                Json{{"kutu", table.toStdString()},
                                     {"anahtar", key.toStdString()},
                                     {"hata", error.toStdString()}});
        });
    }

    const QString m_file;
    const QString m_table;
    const QString m_connection;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Change> m_changes;
    // Changes not yet finished: one more than m_changes holds while a change is being written.
    // Guarded by m_mutex, like m_stop.
    int m_queued = 0;
    bool m_stop = false;
    // Declared last: members are initialised in this order, so the mutex, the conditions and the
    // queue exist before run() starts to use them.
    std::thread m_thread;
};

// Returns the existing box if the name is open already; `kind` is then ignored.
KvBox &KvBox::open(const QString &name, Kind kind)
{
    if (KvBox *box = find(name))
        return *box;
    // The name becomes both the file name and an unquoted SQL table name. "cache_1" passes;
    // "1cache" and "my-box" throw.
    static const QRegularExpression valid(QStringLiteral("^[a-z][a-z0-9_]*$"));
    if (!valid.match(name).hasMatch())
        throw std::invalid_argument("invalid box name");
    // The file itself is read at the first use; a folder that cannot hold
    // box files is found here, at the open.
    const QFileInfo dir(folder());
    const bool folderUsable = dir.isDir() && dir.isWritable();
    // The boxes close with the application, while Qt's SQL connections and
    // driver still exist; static destruction would come after them.
    static const bool closesAtExit = [] {
        // A static initialiser runs once, so closeAll is registered a single time however many
        // boxes are opened.
        if (QCoreApplication::instance())
            qAddPostRoutine(&KvBox::closeAll);
        return true;
    }();
    (void)closesAtExit;
    std::unique_ptr<KvBox> box(new KvBox(name, kind));
    KvBox &ref = *box;
    boxes()[name] = std::move(box);
    // openInMemory also marks the box as loaded, so load() will not try the file later.
    if (!folderUsable)
        ref.openInMemory(QStringLiteral("klasör yazılamıyor"));
    return ref;
}

KvBox *KvBox::find(const QString &name)
{
    auto it = boxes().find(name);
    return it == boxes().end() ? nullptr : it->second.get();
}

// Destroys each box, which waits for its queued changes; references from open() are invalid
// afterwards. Resetting the flag lets the user be told again if boxes are opened anew.
void KvBox::closeAll()
{
    boxes().clear();
    toldUser() = false;
}

// Creates the folder on each call and does not report a failure; open() finds that out with its
// own check.
QString KvBox::folder()
{
    const QString &custom = folderOverride();
    const QString path = custom.isEmpty() ? Paths::appSupport() + QStringLiteral("/boxes") : custom;
    QDir().mkpath(path);
    return path;
}

// Set it before boxes are used: filePath() works the path out anew at each call, so a box already
// open in the old folder would give its writer a file in the new one. An empty path brings back
// the default.
void KvBox::setFolder(const QString &path)
{
    folderOverride() = path;
}

KvBox::KvBox(const QString &name, Kind kind)
    : m_name(name)
    , m_kind(kind)
    , m_connection(QStringLiteral("kvbox_") + name)
{}

KvBox::~KvBox()
{
    // The queued changes reach the file before the box closes.
    m_writer.reset();
    // A box that was never used has no connection. The `false` fetches an existing one without
    // opening it again.
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString KvBox::filePath() const
{
    return folder() + u'/' + m_name + QStringLiteral(".sqlite");
}

// The reading methods are const but may be the first use, hence the const_cast. The flag is set
// before the attempt, so the sequence of file, fresh file and memory is gone through once and not
// retried.
void KvBox::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    auto *self = const_cast<KvBox *>(this);
    if (!self->openFile()) {
        self->setAside();
        if (!self->openFile())
            self->openInMemory(QStringLiteral("dosya açılamadı"));
    }
}

// Loads first, because only the attempt to open the file shows whether it can be used.
bool KvBox::isStored() const
{
    load();
    return !m_inMemory;
}

// The box for this run only. The user hears of it once, whichever box
// meets it first.
void KvBox::openInMemory(const QString &reason)
{
    m_inMemory = true;
    m_loaded = true;
    m_texts.clear();
    m_sizes.clear();
    // openFile leaves its connection registered when the open itself fails, so the name is freed
    // before it is used again.
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        const QString valueType
            = m_kind == Kind::Text ? QStringLiteral("TEXT") : QStringLiteral("BLOB");
        bool made = db.open();
        if (made) {
            QSqlQuery q(db);
            made = q.exec(QStringLiteral("CREATE TABLE %1 (k TEXT PRIMARY KEY NOT NULL, v %2 NOT "
                                         "NULL) WITHOUT ROWID")
                              .arg(m_name, valueType));
        }
        if (!made)
            NvLogger::I().error(kTag,
                                QStringLiteral("Bellekte kutu açılamadı"),
                                Json{{"kutu", m_name.toStdString()}});
    }
    NvLogger::I().error(kTag,
                        QStringLiteral("Kutu dosyası kullanılamıyor; kutu bu oturumda bellekte"),
                        Json{{"kutu", m_name.toStdString()},
                             {"klasör", folder().toStdString()},
                             {"neden", reason.toStdString()}});
    // exchange sets the flag and gives its old value: each affected box is logged above, but only
    // the first one goes on to the notice.
    if (std::exchange(toldUser(), true))
        return;
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::warning;
    s.title = QStringLiteral("Önbellek kullanılamıyor");
    s.message = QStringLiteral("Önbellek klasörü açılamadı: %1. Uygulama önbelleksiz çalışıyor; "
                               "indirilen veriler kapatınca saklanmayacak.")
                    .arg(folder());
    s.duration = std::chrono::seconds(10);
    PendingNotices::show(s);
}

// Succeeds only if the settings, the table and the full read all work, so damage found while
// reading also counts as a failed open.
bool KvBox::openFile()
{
    // A failed attempt may have read some rows; clearing here keeps them out of the retry.
    m_texts.clear();
    m_sizes.clear();
    {
        QSqlDatabase db = QSqlDatabase::contains(m_connection)
                              ? QSqlDatabase::database(m_connection, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(filePath());
        if (!db.open())
            return false;
        QSqlQuery q(db);
        const QString valueType = m_kind == Kind::Text ? QStringLiteral("TEXT")
                                                        : QStringLiteral("BLOB");
        // Write-ahead logging lets the box read on this connection while the writer thread stores
        // on its own.
        bool ok = q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
                  && q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
                  && q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (k TEXT PRIMARY KEY NOT NULL, "
                                           "v %2 NOT NULL) WITHOUT ROWID")
                                .arg(m_name, valueType));
        if (ok && m_kind == Kind::Text) {
            ok = q.exec(QStringLiteral("SELECT k, v FROM %1").arg(m_name));
            while (ok && q.next())
                m_texts.insert(q.value(0).toString(), q.value(1).toString());
        } else if (ok) {
            // Only the sizes are loaded, which keeps large values on disk; bytes() fetches a value
            // when it is asked for.
            ok = q.exec(QStringLiteral("SELECT k, length(v) FROM %1").arg(m_name));
            while (ok && q.next())
                m_sizes.insert(q.value(0).toString(), q.value(1).toLongLong());
        }
        // next() returns false both at the end of the rows and on an error, so the error has to be
        // asked for.
        if (ok && q.lastError().isValid())
            ok = false;
        if (ok)
            return true;
        // The statement is ended before the close, and the connection is removed only after `q`
        // and `db` have left the block.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    return false;
}

void KvBox::setAside()
{
    const QString path = filePath();
    const QString aside = path + QStringLiteral(".corrupt-") + QString::number(Clock::nowMsecs());
    QFile::rename(path, aside);
    // The side files belong to the file just moved. Left behind, they would be taken for those of
    // the new file of the same name.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    NvLogger::I().warn(kTag,
                       QStringLiteral("Kutu dosyası okunamadı; kenara alındı, yeni kutu açıldı"),
                       Json{{"kutu", m_name.toStdString()},
                            {"dosya", path.toStdString()},
                            {"yedek", aside.toStdString()}});
}

bool KvBox::contains(const QString &key) const
{
    load();
    return m_kind == Kind::Text ? m_texts.contains(key) : m_sizes.contains(key);
}

qsizetype KvBox::count() const
{
    load();
    return m_kind == Kind::Text ? m_texts.size() : m_sizes.size();
}

QStringList KvBox::keys() const
{
    load();
    return m_kind == Kind::Text ? m_texts.keys() : m_sizes.keys();
}

QStringList KvBox::keysWithPrefix(const QString &prefix) const
{
    QStringList out;
    for (const QString &k : keys()) {
        if (k.startsWith(prefix))
            out.append(k);
    }
    return out;
}

// Answers from memory alone, so a text still waiting in the queue is already visible. A byte box
// holds no texts and gives nothing.
std::optional<QString> KvBox::text(const QString &key) const
{
    load();
    auto it = m_texts.constFind(key);
    if (it == m_texts.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QByteArray> KvBox::bytes(const QString &key) const
{
    load();
    // An unknown key is answered from the sizes without a query.
    if (m_kind != Kind::Bytes || !m_sizes.contains(key))
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT v FROM %1 WHERE k = ?").arg(m_name));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.value(0).toByteArray();
}

// Stores on the box's own connection and leaves the copies in memory alone; callers update those
// only after a true.
bool KvBox::write(const QString &key, const QVariant &value)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (k, v) VALUES (?, ?)").arg(m_name));
    q.addBindValue(key);
    q.addBindValue(value);
    if (q.exec())
        return true;
    NvLogger::I().error(kTag, QStringLiteral("Kutuya yazılamadı"),
                        Json{{"kutu", m_name.toStdString()},
                             {"anahtar", key.toStdString()},
                             {"hata", q.lastError().text().toStdString()}});
    return false;
}

bool KvBox::putText(const QString &key, const QString &value)
{
    load();
    if (m_kind != Kind::Text)
        return false;
    // Memory changes only once the change is stored or queued. For a queued one true means
    // accepted, and a later failure is only logged.
    if (!queueIfPending(key, value) && !write(key, value))
        return false;
    m_texts.insert(key, value);
    return true;
}

void KvBox::putTextLater(const QString &key, const QString &value)
{
    load();
    if (m_kind != Kind::Text)
        return;
    // A box in memory has no file for a second connection to share.
    if (m_inMemory) {
        putText(key, value);
        return;
    }
    // Created at the first deferred text. The suffix is needed since adding a connection under a
    // name in use would replace the box's own.
    if (!m_writer)
        m_writer = std::make_unique<Writer>(filePath(), m_name, m_connection + QStringLiteral("_later"));
    m_writer->add({key, value});
    // Visible to readers at once, before the file has it; a failed store does not take it back.
    m_texts.insert(key, value);
}

void KvBox::flush()
{
    if (m_writer)
        m_writer->flush();
}

// Keeps the order of changes. If "a" is still queued for a key and "b" were written directly, the
// writer would store "a" over it afterwards. An idle writer has nothing left to overwrite, so the
// direct way is used again.
bool KvBox::queueIfPending(const QString &key, const std::optional<QString> &value)
{
    if (!m_writer || !m_writer->busy())
        return false;
    m_writer->add({key, value});
    return true;
}

bool KvBox::putBytes(const QString &key, const QByteArray &value)
{
    load();
    // No look at the queue is needed: only putTextLater creates a writer, and it turns byte boxes
    // away.
    if (m_kind != Kind::Bytes || !write(key, value))
        return false;
    m_sizes.insert(key, value.size());
    return true;
}

bool KvBox::remove(const QString &key)
{
    return remove(QStringList{key});
}

bool KvBox::remove(const QStringList &keys)
{
    load();
    if (keys.isEmpty())
        return true;
    // Deletions join the queue too; done directly, a text still waiting would bring its key back.
    if (m_writer && m_writer->busy()) {
        for (const QString &key : keys) {
            m_writer->add({key, std::nullopt});
            m_texts.remove(key);
            m_sizes.remove(key);
        }
        return true;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // One transaction for the whole list, so SQLite commits once and not for each key.
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE k = ?").arg(m_name));
    bool ok = true;
    for (const QString &key : keys) {
        q.bindValue(0, key);
        // exec() stands first so that it runs for each key even after one has failed.
        ok = q.exec() && ok;
    }
    ok = db.commit() && ok;
    if (!ok) {
        NvLogger::I().error(kTag, QStringLiteral("Kutudan silinemedi"),
                            Json{{"kutu", m_name.toStdString()},
                                 {"hata", q.lastError().text().toStdString()}});
        return false;
    }
    // The copies in memory follow only after the commit.
    for (const QString &key : keys) {
        m_texts.remove(key);
        m_sizes.remove(key);
    }
    return true;
}
