#include "recording_notifier.h"

RecordingNotifier::RecordingNotifier()
    : m_previous(UserNotifier::install(this))
{}

RecordingNotifier::~RecordingNotifier()
{
    UserNotifier::install(m_previous);
}

void RecordingNotifier::showSnackbar(const Snackbar &snackbar)
{
    m_snackbars.append(snackbar);
}

void RecordingNotifier::confirm(const QString &title,
                                const QString &,
                                const QString &,
                                Action,
                                std::function<void(bool)> answer)
{
    m_questions.append(title);
    const bool yes = m_answers.isEmpty() ? false : m_answers.takeFirst();
    if (answer)
        answer(yes);
}
