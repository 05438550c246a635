/*
 * Replaces the platform's link, file and position services with recorders that reply from scripted
 * queues. Each one restores the service it displaced on destruction, so nested instances must end
 * in reverse order of creation.
 */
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
    // The exchange resets the flag as it reads it, so one failNext() fails a single open.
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

RecordingGeolocation::RecordingGeolocation()
    : m_previous(Geolocation::install(this))
{}

RecordingGeolocation::~RecordingGeolocation()
{
    Geolocation::install(m_previous);
}

void RecordingGeolocation::currentPosition(std::chrono::milliseconds timeout,
                                           QObject *context,
                                           Done done)
{
    ++m_asked;
    m_lastTimeout = timeout;
    m_waiting.append({QPointer<QObject>(context), std::move(done)});
    // Unless held, the request is answered before this call returns.
    if (!m_holding)
        release();
}

void RecordingGeolocation::release()
{
    m_holding = false;
    // The list is emptied before any callback runs, so a callback that asks for a position again
    // adds to a fresh list, not the one being looped over.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &[context, done] : waiting) {
        // An answer is taken even if the context is null or gone: with answers A and B and the
        // first context destroyed, A is dropped and the second request gets B.
        const Result result = m_answers.isEmpty()
                                  ? Result{std::nullopt, std::nullopt, Failure::serviceDisabled, {}}
                                  : m_answers.takeFirst();
        if (context)
            done(result);
    }
}
