#pragma once

#include "host_platform.h"

#include <chrono>
#include <memory>
#include <optional>

class QLocalServer;
class QLockFile;

// HostPlatform on Linux: a lock file (released by the kernel's process end,
// stale locks of dead processes are taken over) and a local socket per user
// session for the activation request.
class LinuxHostPlatform : public HostPlatform
{
public:
    LinuxHostPlatform(int argc, char **argv);
    ~LinuxHostPlatform() override;

    Guard acquireSingleInstance(const QString &name, QString *error) override;
    void releaseSingleInstance() override;
    bool activateRunningInstance(const QString &windowClass, const QString &link) override;
    void listenForActivation(const QString &windowClass,
                             std::function<void(const QString &link)> onActivate) override;
    void showInformation(const QString &caption, const QString &text) override;
    int dpiNearest(const QPoint &point) override;
    std::optional<bool> appsUseLightTheme() override;
    void setDarkTitleBar(QWidget *window, bool dark) override;
    void listenForThemeChange(QObject *context, std::function<void()> onChange) override;
    bool attachParentConsole() override;
    bool debuggerPresent() override;
    bool allocConsole() override;
    QList<QByteArray> rawArguments() override;

    // Session-local name of an object (the user and the login session).
    static QString sessionLocalName(const QString &name);
    // The running copy's activation socket: in the user's own runtime folder,
    // never in the shared temporary folder where anyone may take the name.
    static QString activationSocketPath(const QString &windowClass);
    // How long a client may take to send its line, how long to send its
    // first byte (by default its whole time), and how often the activation
    // server is checked (tests shorten them).
    static void setTimingsForTests(std::chrono::milliseconds clientWait,
                                   std::chrono::milliseconds serverCheck,
                                   std::optional<std::chrono::milliseconds> idleWait = {});

private:
    QList<QByteArray> m_arguments;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
