#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// The operating-system facilities the host program needs, behind one
// interface: the single-instance guard, finding and activating the running
// copy, the information box, monitor DPI, the light or dark app theme and the
// title bar that follows it, console attachment and the raw arguments.
class HostPlatform
{
public:
    enum class Guard { acquired, alreadyRunning, failed };

    virtual ~HostPlatform() = default;

    // Takes the per-session guard of `name`; `error` tells why on failure.
    virtual Guard acquireSingleInstance(const QString &name, QString *error) = 0;
    virtual void releaseSingleInstance() = 0;
    // Asks the running copy's window (found by its class name) to restore
    // itself when minimised and come to the front, handing it `link` (a link
    // this copy was started with) when one is given; false when no running
    // copy answered that it took the request, after a few tries.
    virtual bool activateRunningInstance(const QString &windowClass, const QString &link = {}) = 0;
    // The running copy hears activation requests for its window class here,
    // each with the link it carries (empty when none).
    virtual void listenForActivation(const QString &windowClass,
                                     std::function<void(const QString &link)> onActivate)
        = 0;
    // Modal information box; returns when the user closed it.
    virtual void showInformation(const QString &caption, const QString &text) = 0;

    // DPI of the monitor nearest to the point (96 = scale 1.0).
    virtual int dpiNearest(const QPoint &point) = 0;
    // The user's app theme: true = light, false = dark, empty = unreadable.
    virtual std::optional<bool> appsUseLightTheme() = 0;
    virtual void setDarkTitleBar(QWidget *window, bool dark) = 0;
    // Calls `onChange` (while `context` lives) when the app theme changes.
    virtual void listenForThemeChange(QObject *context, std::function<void()> onChange) = 0;

    virtual bool attachParentConsole() = 0;
    virtual bool debuggerPresent() = 0;
    // Creates a console and points the standard streams at it.
    virtual bool allocConsole() = 0;

    // The process's arguments after the program itself, as the OS gave them.
    virtual QList<QByteArray> rawArguments() = 0;
};
