#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QSettings;

// The shared-preferences store: an INI file in the application support folder.
// Every change is written at once and checked on the disk: a change the file
// did not take (a full disk, a folder that cannot be written) returns false
// and the store keeps what the file holds. A file with lines that cannot be
// read keeps what can be read; a file that cannot be read at all starts anew.
// Either way a copy is set aside first ("<file>.corrupt-<n>", numbered, never
// written over) and the user is told once where it is.
class Preferences
{
public:
    static Preferences &instance();

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool contains(const QString &key) const;
    // False when the file did not take the change; the old value stays.
    bool setValue(const QString &key, const QVariant &value);
    bool remove(const QString &key);

    QString text(const QString &key, const QString &fallback = {}) const;
    // Keeps the text under `key` under "<key>_bozuk": a stored text that
    // cannot be read is set aside before it is written over.
    bool setAside(const QString &key);
    bool boolean(const QString &key, bool fallback) const;
    qint64 integer(const QString &key, qint64 fallback) const;

    // Points the store at another file (tests); empty = the default file.
    void useFile(const QString &path);
    QString filePath() const;
    // The copy set aside when the file was last opened; empty when it read cleanly.
    QString setAsidePath() const { return m_setAside; }
    void sync();

    // Why a change was not taken, in Turkish, with the file.
    QString writeFailedMessage() const;

private:
    Preferences();
    ~Preferences();
    void open(const QString &path);
    bool commit(const QString &key, const std::function<void(QSettings &)> &change);
    void reopen(const QList<std::pair<QString, QVariant>> &held,
                const std::optional<QByteArray> *before = nullptr);

    std::unique_ptr<QSettings> m_settings;
    QString m_setAside;
};
