#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The shared-preferences store: an INI file in the application support folder.
// A file that cannot be read is set aside (".corrupt") and a fresh one is
// started, so the program keeps running and the bad file is kept for a look.
class Preferences
{
public:
    static Preferences &instance();

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    QString text(const QString &key, const QString &fallback = {}) const;
    // Keeps the text under `key` under "<key>_bozuk": a stored text that
    // cannot be read is set aside before it is written over.
    void setAside(const QString &key);
    bool boolean(const QString &key, bool fallback) const;
    qint64 integer(const QString &key, qint64 fallback) const;

    // Points the store at another file (tests); empty = the default file.
    void useFile(const QString &path);
    QString filePath() const;
    void sync();

private:
    Preferences();
    ~Preferences();
    void open(const QString &path);

    std::unique_ptr<QSettings> m_settings;
};
