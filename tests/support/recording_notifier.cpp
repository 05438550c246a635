/*
 * Stands in for the installed notifier while it lives, storing what it is shown or asked. Answers
 * are given synchronously, before confirm() returns.
 */
#include "recording_notifier.h"

// Installed once its lists exist: installing hands over the snackbars that
// waited for a notifier.
RecordingNotifier::RecordingNotifier()
{
    m_previous = UserNotifier::install(this);
}

RecordingNotifier::~RecordingNotifier()
{
    UserNotifier::install(m_previous);
}

void RecordingNotifier::showSnackbar(const Snackbar &snackbar)
{
    m_snackbars.append(snackbar);
}

void RecordingNotifier::confirm(const QString &title,
                                const QString &message,
                                const QString &confirmLabel,
                                Action action,
                                std::function<void(bool)> answer)
{
    m_questions.append(title);
    m_asked.append({title, message, confirmLabel, action});
    // An empty queue means no: after a single setNextAnswer(true), the first question gets true
    // and the second false.
    const bool yes = m_answers.isEmpty() ? false : m_answers.takeFirst();
    if (answer)
        answer(yes);
}
