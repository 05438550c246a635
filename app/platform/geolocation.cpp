#include "geolocation.h"

#include "permissions.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace {
Geolocation *g_installedGeolocation = nullptr;
Geolocation *g_fallbackGeolocation = nullptr;

// Without a position source compiled in, every ask reports the service off.
class NoGeolocation : public Geolocation
{
public:
    void currentPosition(std::chrono::milliseconds, QObject *, Done done) override
    {
        done(Result{std::nullopt, std::nullopt, Failure::serviceDisabled, {}});
    }
};
} // namespace

Geolocation &Geolocation::current()
{
    static NoGeolocation none;
    if (g_installedGeolocation)
        return *g_installedGeolocation;
    return g_fallbackGeolocation ? *g_fallbackGeolocation : none;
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
            Geolocation::current().currentPosition(timeout, guard, done);
        });
}
