#pragma once

#include <QApplication>
#include <QThreadPool>

// The host's application object. An exception that escapes an event
// handler, slot or timer is caught here, in the one place every event passes,
// and handed to the exception handler (called inside the catch, so it can
// look at the current exception); the program keeps running.
class HostApplication : public QApplication
{
    Q_OBJECT
public:
    using ExceptionHandler = void (*)();

    HostApplication(int &argc, char **argv);
    ~HostApplication() override;

    // Reads the system's font list on a thread of its own while the module
    // loads: the first page waits for it. Waited for before the application goes.
    void readFontsAhead();

    // Until the module is loaded the exception goes to the standard error.
    void setExceptionHandler(ExceptionHandler handler) { m_handler = handler; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    ExceptionHandler m_handler = nullptr;
    QThreadPool m_fontReader;
};
