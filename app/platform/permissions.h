#pragma once

#include <QHash>
#include <QList>

#include <functional>

// Runtime permissions. A desktop program needs no prompt for these, so the
// desktop service grants them; tests install a recording one.
class Permissions
{
public:
    enum class Permission { camera, microphone, locationWhenInUse, notifications, photos };
    enum class Status { granted, limited, denied, permanentlyDenied, restricted };
    using Statuses = QHash<Permission, Status>;

    virtual ~Permissions() = default;
    // `done` gets the status later (or at once).
    virtual void request(Permission permission, std::function<void(Status)> done) = 0;
    // One request for several; `done` gets a status per permission asked.
    virtual void requestAll(const QList<Permission> &permissions,
                            std::function<void(Statuses)> done)
        = 0;

    static Permissions &current();
    // The previous one is returned; nullptr goes back to the desktop service.
    static Permissions *install(Permissions *permissions);
};

class DesktopPermissions : public Permissions
{
public:
    void request(Permission permission, std::function<void(Status)> done) override;
    void requestAll(const QList<Permission> &permissions,
                    std::function<void(Statuses)> done) override;
};
