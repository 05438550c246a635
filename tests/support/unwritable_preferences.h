#pragma once

#include "blocked_folder.h"
#include "core/preferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// While it lives, the preferences store reads what it held but cannot write:
// the store moves to a copy in a folder that is then replaced by a file (as
// when the application folder goes away). The test store comes back at the end.
class UnwritablePreferences
{
public:
    UnwritablePreferences()
        : m_previous(Preferences::instance().filePath())
        , m_folder(m_tmp.filePath(QStringLiteral("destek")))
    {
        Preferences::instance().sync();
        QDir().mkpath(m_folder);
        QFile::copy(m_previous, m_folder + QStringLiteral("/preferences.ini"));
        Preferences::instance().useFile(m_folder + QStringLiteral("/preferences.ini"));
        TestSupport::blockFolder(m_folder);
    }
    ~UnwritablePreferences() { Preferences::instance().useFile(m_previous); }
    UnwritablePreferences(const UnwritablePreferences &) = delete;
    UnwritablePreferences &operator=(const UnwritablePreferences &) = delete;

    // The folder that cannot be written.
    QString folder() const { return m_folder; }

private:
    QTemporaryDir m_tmp;
    QString m_previous;
    QString m_folder;
};
