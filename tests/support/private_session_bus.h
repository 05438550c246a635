#pragma once

#include <QDBusConnection>
#include <QString>

// A session bus of the test's own (a dbus-daemon it starts), so that desktop
// services (notifications, the desktop portal) can be played by the test and
// nothing reaches the user's desktop. Start it before anything in the
// process uses the session bus; it ends with the process.
namespace PrivateSessionBus {
// False (with the reason in `error`) when no dbus-daemon could be started.
bool start(QString *error = nullptr);
// A second connection to the bus that owns `serviceName`, to play that service.
QDBusConnection serve(const QString &serviceName);
} // namespace PrivateSessionBus
