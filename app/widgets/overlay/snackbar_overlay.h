#pragma once

#include "core/user_notifier.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class QLabel;

// Snackbars at the bottom of the window, one at a time in the order asked,
// and the yes/no confirmations of non-widget code as dialogs.
class SnackbarOverlay : public QWidget, public UserNotifier
{
    Q_OBJECT
public:
    explicit SnackbarOverlay(QWidget *window);
    ~SnackbarOverlay() override;

    void showSnackbar(const Snackbar &snackbar) override;
    void confirm(const QString &title,
                 const QString &message,
                 const QString &confirmLabel,
                 Action action,
                 std::function<void(bool)> answer) override;

    // The kind's background in the current theme.
    static QColor background(Kind kind, bool dark);
    bool isShowing() const { return isVisible(); }
    QString shownTitle() const;
    QString shownMessage() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNext();
    void place();

    QLabel *m_tile = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    QList<Snackbar> m_queue;
    QTimer m_timer;
    UserNotifier *m_previous = nullptr;
    bool m_atTop = false;
};
