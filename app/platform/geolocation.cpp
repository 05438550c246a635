/*
 * Chooses which position source answers and puts the permission question in front of it. fetch()
 * asks Permissions first and maps a refusal to a Failure; otherwise it passes the request to
 * current(). That is the installed source, else the fallback, else one that forwards to a
 * separately loaded module. The installed and fallback pointers are borrowed and not deleted here.
 */
#include "geolocation.h"

#include "permissions.h"

#include "core/side_module.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace {
Geolocation *g_installedGeolocation = nullptr;
Geolocation *g_fallbackGeolocation = nullptr;

// The system's position source, in a module of its own loaded at the first
// ask (QtPositioning comes with it); without the module every ask reports
// the service off.
class ModuleGeolocation : public Geolocation
{
public:
    void currentPosition(std::chrono::milliseconds timeout, QObject *context, Done done) override
    {
        // Resolved once per process, and a null result is kept too, so a module that did not load
        // is not tried again.
        static Geolocation *const loaded
            = SideModule::made<Geolocation>(QStringLiteral("libapp_location.so"), "nuvela_geolocation");
        if (loaded)
            loaded->currentPosition(timeout, context, std::move(done));
        else
            done(Result{std::nullopt, std::nullopt, Failure::serviceDisabled, {}});
    }
};
} // namespace

Geolocation &Geolocation::current()
{
    static ModuleGeolocation desktop;
    if (g_installedGeolocation)
        return *g_installedGeolocation;
    return g_fallbackGeolocation ? *g_fallbackGeolocation : desktop;
}

Geolocation *Geolocation::install(Geolocation *geolocation)
{
    return std::exchange(g_installedGeolocation, geolocation);
}

void Geolocation::setFallback(Geolocation *geolocation)
{
    g_fallbackGeolocation = geolocation;
}

void Geolocation::fetch(std::chrono::milliseconds timeout, QObject *context, Done done)
{
    // The permission answer may come after the context is destroyed; the guard then turns null and
    // `done` is dropped.
    QPointer<QObject> guard(context);
    Permissions::current().request(
        Permissions::Permission::locationWhenInUse,
        [guard, timeout, done = std::move(done)](Permissions::Status status) {
            if (!guard)
                return;
            if (status == Permissions::Status::permanentlyDenied
                || status == Permissions::Status::restricted) {
                done(Result{std::nullopt, std::nullopt, Failure::permissionDeniedForever, {}});
                return;
            }
            if (status == Permissions::Status::denied) {
                done(Result{std::nullopt, std::nullopt, Failure::permissionDenied, {}});
                return;
            }
            // current() is looked up only now, so a source installed while the permission was
            // being asked is the one used.
            Geolocation::current().currentPosition(timeout, guard, done);
        });
}
