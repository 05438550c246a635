/*
 * Stands in for the platform without touching the system. A test sets the answers in the public
 * fields before handing the object to host code, then reads the recorded lists. Callbacks are
 * stored and not run, so the test decides when an activation or theme change happens.
 */
#pragma once

#include "host_platform.h"

#include <QStringList>

// Records what the host asks of the platform and answers as a test says.
class FakeHostPlatform : public HostPlatform
{
public:
    Guard guard = Guard::acquired;
    bool runningWindowFound = true;
    int dpi = 96;
    std::optional<bool> lightTheme = true;
    QList<QByteArray> arguments;

    QStringList calls;
    QStringList informations;
    QList<bool> titleBarDark;

    Guard acquireSingleInstance(const QString &name, QString *error) override
    {
        calls << QStringLiteral("guard:") + name;
        // The text is written only for a failed guard and a non-null pointer; otherwise the
        // caller's string stays as it was.
        if (guard == Guard::failed && error)
            *error = QStringLiteral("test");
        return guard;
    }
    void releaseSingleInstance() override { calls << QStringLiteral("release"); }
    bool activateRunningInstance(const QString &windowClass, const QString &link) override
    {
        // Class "K" with link "x" is recorded as "activate:K x"; without a link the entry ends
        // after the class.
        calls << QStringLiteral("activate:") + windowClass
                     + (link.isEmpty() ? QString() : u' ' + link);
        return runningWindowFound;
    }
    void listenForActivation(const QString &,
                             std::function<void(const QString &)> onActivate) override
    {
        activation = std::move(onActivate);
    }
    void showInformation(const QString &caption, const QString &text) override
    {
        // Caption and text are joined by a bar into one entry per box, the form tests compare
        // with.
        informations << caption + u'|' + text;
    }
    int dpiNearest(const QPoint &) override { return dpi; }
    std::optional<bool> appsUseLightTheme() override { return lightTheme; }
    void setDarkTitleBar(QWidget *, bool dark) override { titleBarDark << dark; }
    void listenForThemeChange(QObject *, std::function<void()> onChange) override
    {
        // The context object is ignored, so its end does not clear the stored callback.
        themeChanged = std::move(onChange);
    }
    bool attachParentConsole() override { return true; }
    bool debuggerPresent() override { return false; }
    bool allocConsole() override { return false; }
    QList<QByteArray> rawArguments() override { return arguments; }

    // Both callbacks are empty until the matching listen call; an empty std::function must not be
    // invoked.
    std::function<void(const QString &)> activation;
    std::function<void()> themeChanged;
};
