#include "recording_platform.h"

RecordingUrlLauncher::RecordingUrlLauncher()
    : m_previous(UrlLauncher::install(this))
{}

RecordingUrlLauncher::~RecordingUrlLauncher()
{
    UrlLauncher::install(m_previous);
}

bool RecordingUrlLauncher::openUrl(const QUrl &url)
{
    m_opened.append(url);
    return !std::exchange(m_failNext, false);
}

RecordingFileDialogs::RecordingFileDialogs()
    : m_previous(FileDialogs::install(this))
{}

RecordingFileDialogs::~RecordingFileDialogs()
{
    FileDialogs::install(m_previous);
}

QStringList RecordingFileDialogs::openFiles(const QString &title, const QString &filter, bool)
{
    m_openRequests.append({title, filter});
    return m_openAnswers.isEmpty() ? QStringList{} : m_openAnswers.takeFirst();
}

QString
RecordingFileDialogs::saveFile(const QString &title, const QString &suggestedPath, const QString &)
{
    m_saveRequests.append({title, suggestedPath});
    return m_saveAnswers.isEmpty() ? QString{} : m_saveAnswers.takeFirst();
}
