/*
 * Lets a test script the answers to confirmations beforehand and read back what was shown and
 * asked afterwards. Installation lasts as long as the object, and the notifier it replaced is put
 * back on destruction.
 */
#pragma once

#include "core/user_notifier.h"

#include <QList>

// Records snackbars and answers confirmations from a queue a test fills.
class RecordingNotifier : public UserNotifier
{
public:
    RecordingNotifier();
    ~RecordingNotifier() override;

    void showSnackbar(const Snackbar &snackbar) override;
    void confirm(const QString &title,
                 const QString &message,
                 const QString &confirmLabel,
                 Action action,
                 std::function<void(bool)> answer) override;

    // A confirmation as it was asked.
    struct Question
    {
        QString title;
        QString message;
        QString confirmLabel;
        Action action = Action::plain;
    };

    // Answers are used first in, first out, one per confirmation, so queue them before the code
    // under test asks.
    void setNextAnswer(bool yes) { m_answers.append(yes); }
    const QList<Question> &asked() const { return m_asked; }
    const QList<Snackbar> &snackbars() const { return m_snackbars; }
    QStringList questions() const { return m_questions; }
    // Gives a default-constructed Snackbar when none was recorded, as index -1 is out of range for
    // value().
    Snackbar last() const { return m_snackbars.value(m_snackbars.size() - 1); }
    // Queued answers survive this, so an unused one still goes to the next question.
    void clear() { m_snackbars.clear(); m_questions.clear(); m_asked.clear(); }

private:
    UserNotifier *m_previous = nullptr;
    QList<Snackbar> m_snackbars;
    QList<bool> m_answers;
    QStringList m_questions;
    QList<Question> m_asked;
};
