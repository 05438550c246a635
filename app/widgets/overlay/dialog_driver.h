#pragma once

#include <QObject>

#include <functional>

class QDialog;

// Answers the next modal dialog that opens (tests): the handler runs once
// the dialog is shown, on the next turn of the event loop.
class DialogDriver : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(QDialog *)>;

    static DialogDriver &instance();
    void onNextDialog(Handler handler);
    void acceptNext();
    void rejectNext();
    int pending() const { return int(m_handlers.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DialogDriver() = default;
    void listen();
    QList<Handler> m_handlers;
    bool m_listening = false;
};
