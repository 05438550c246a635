#pragma once

#include <QCoroTask>
#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

// The decision on a counsellor or an expertise application: an optional
// note, then "Reddet" or "Onayla". The dialog waits for its request: the
// buttons stay disabled meanwhile, it closes once the service confirmed and
// stays open (buttons back) when the service refused.
class OnayRedDialog : public QDialog
{
    Q_OBJECT
public:
    using Action = std::function<QCoro::Task<bool>(QString note)>;

    OnayRedDialog(const QString &title,
                  const QString &message,
                  Action approve,
                  Action reject,
                  QWidget *parent = nullptr);

    // Opens a dialog over `parent` (deleted when it closes).
    static OnayRedDialog *show(QWidget *parent,
                               const QString &title,
                               const QString &message,
                               Action approve,
                               Action reject);

    QPlainTextEdit *note() const { return m_note; }
    QPushButton *approveButton() const { return m_approve; }
    QPushButton *rejectButton() const { return m_reject; }
    bool isBusy() const { return m_busy; }

private:
    QCoro::Task<> decide(bool approve);
    void setBusy(bool busy);

    Action m_approveAction;
    Action m_rejectAction;
    QPlainTextEdit *m_note = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_reject = nullptr;
    QPushButton *m_approve = nullptr;
    bool m_busy = false;
};
