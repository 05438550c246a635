/*
 * Starts one dbus-daemon per process and makes it the session bus by way of the environment.
 * start() has to succeed before serve(), which connects to the address start() stored.
 */
#include "private_session_bus.h"

#include <QDBusConnectionInterface>
#include <QProcess>

#include <csignal>
#include <cstdlib>

#include <sys/types.h>

namespace {
qint64 g_daemon = 0;
QString g_address;

void stopDaemon()
{
    // A pid of 0 would make kill() signal the whole process group.
    if (g_daemon > 0)
        ::kill(pid_t(g_daemon), SIGTERM);
}
} // namespace

bool PrivateSessionBus::start(QString *error)
{
    // The address doubles as the started flag: it stays empty after a failed start, so a later
    // call tries again.
    if (!g_address.isEmpty())
        return true;
    auto *daemon = new QProcess; // runs to the end of the process
    daemon->start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"),
                   QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!daemon->waitForStarted(5000) || !daemon->waitForReadyRead(5000)) {
        if (error)
            *error = QStringLiteral("dbus-daemon başlatılamadı: ") + daemon->errorString();
        return false;
    }
    g_daemon = daemon->processId();
    std::atexit(stopDaemon);
    g_address = QString::fromUtf8(daemon->readLine().trimmed());
    // Must precede the first sessionBus() call, since Qt opens that shared connection once and
    // keeps it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", g_address.toUtf8());
    return QDBusConnection::sessionBus().isConnected();
}

QDBusConnection PrivateSessionBus::serve(const QString &serviceName)
{
    // The distinct connection name keeps this apart from the shared sessionBus() connection.
    QDBusConnection connection
        = QDBusConnection::connectToBus(g_address, QStringLiteral("serves ") + serviceName);
    connection.registerService(serviceName);
    return connection;
}
