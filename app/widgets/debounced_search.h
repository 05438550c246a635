#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QLineEdit;

// Sends what is typed in a field once typing pauses: `search` fires `delay`
// after the last change, at once on Enter while one is pending, and never
// after cancel() until the next change.
class DebouncedSearch : public QObject
{
    Q_OBJECT
public:
    // Which changes count: only the user's edits, or every change of the text.
    enum class Trigger { edited, changed };

    DebouncedSearch(QLineEdit *field,
                    std::chrono::milliseconds delay,
                    Trigger trigger = Trigger::edited);

    void cancel() { m_timer.stop(); }
    bool isPending() const { return m_timer.isActive(); }

Q_SIGNALS:
    void search(const QString &text);

private:
    QLineEdit *m_field;
    QTimer m_timer;
};
