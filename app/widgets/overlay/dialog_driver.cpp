/*
 * Keeps a queue of handlers and, from an event filter on the application, gives the oldest one to
 * each modal dialog that shows.
 */
#include "dialog_driver.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

DialogDriver &DialogDriver::instance()
{
    static DialogDriver driver;
    return driver;
}

void DialogDriver::listen()
{
    // The filter goes in with the first handler, so the application object must exist by then.
    if (!m_listening) {
        QCoreApplication::instance()->installEventFilter(this);
        m_listening = true;
    }
}

void DialogDriver::onNextDialog(Handler handler)
{
    listen();
    m_handlers.append(std::move(handler));
}

void DialogDriver::acceptNext()
{
    onNextDialog([](QDialog *d) { d->accept(); });
}

void DialogDriver::rejectNext()
{
    onNextDialog([](QDialog *d) { d->reject(); });
}

bool DialogDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !m_handlers.isEmpty()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && (dialog->isModal() || dialog->windowModality() != Qt::NonModal)) {
            QPointer<QDialog> guard = dialog;
            // The handler leaves the queue now but runs later, when an exec() loop can already be
            // ended by accept(). With `dialog` as context, its destruction cancels the call.
            QTimer::singleShot(0, dialog, [guard, handler = m_handlers.takeFirst()] {
                if (guard)
                    handler(guard);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
