#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A named key-value box: one SQLite file in the application-support folder
// holding one table. Text boxes keep their entries in memory, so reads are
// immediate; byte boxes keep only their keys in memory. Writes go straight
// to the file and are done when the call returns. A box is opened once per
// process and stays open; its file is read at the box's first use, so
// opening costs start-up nothing. A box file that cannot be read is set aside
// and a fresh one is started. When the folder cannot hold box files or a box
// file cannot be opened at all, the box lives in memory for this run: the
// program goes on without the stored cache, and the user is told once.
// A long text may be written later instead (putTextLater): it is read back
// at once, and a worker thread stores it; while such a write is queued,
// every later write and removal of that box queues behind it, so the file
// sees them in order. Closing the box waits for the queue.
class KvBox
{
public:
    enum class Kind { Text, Bytes };

    // Opens the box, or returns it when already open.
    static KvBox &open(const QString &name, Kind kind);
    // The open box of that name, or nullptr.
    static KvBox *find(const QString &name);
    // Closes every box (tests; the program keeps them open).
    static void closeAll();
    // Folder of the box files (changeable for tests; empty = default).
    static QString folder();
    static void setFolder(const QString &path);

    ~KvBox();
    KvBox(const KvBox &) = delete;
    KvBox &operator=(const KvBox &) = delete;

    const QString &name() const { return m_name; }
    Kind kind() const { return m_kind; }
    QString filePath() const;
    // False when the box lives in memory only (its file could not be used).
    bool isStored() const;

    bool contains(const QString &key) const;
    qsizetype count() const;
    QStringList keys() const;
    QStringList keysWithPrefix(const QString &prefix) const;

    std::optional<QString> text(const QString &key) const;
    std::optional<QByteArray> bytes(const QString &key) const;

    bool putText(const QString &key, const QString &value);
    // As putText, the file written on the box's worker thread.
    void putTextLater(const QString &key, const QString &value);
    // Waits until every queued write is in the file.
    void flush();
    bool putBytes(const QString &key, const QByteArray &value);
    bool remove(const QString &key);
    bool remove(const QStringList &keys);

private:
    KvBox(const QString &name, Kind kind);
    void load() const;
    bool openFile();
    void openInMemory(const QString &reason);
    void setAside();
    bool write(const QString &key, const QVariant &value);
    // True when the change went to the worker's queue (something is queued).
    bool queueIfPending(const QString &key, const std::optional<QString> &value);
    class Writer;
    std::unique_ptr<Writer> m_writer;

    QString m_name;
    Kind m_kind;
    QString m_connection;
    QHash<QString, QString> m_texts;   // text boxes
    QHash<QString, qsizetype> m_sizes; // byte boxes: key -> size
    mutable bool m_loaded = false;
    bool m_inMemory = false;
};
