#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>

class QObject;

// The device position. The desktop one asks the system's position source;
// tests install one that answers as scripted.
class Geolocation
{
public:
    enum class Failure {
        none,
        serviceDisabled,
        permissionDenied,
        permissionDeniedForever,
        timeout,
        error
    };
    struct Result
    {
        std::optional<double> latitude;
        std::optional<double> longitude;
        Failure failure = Failure::none;
        QString errorText; // for Failure::error
        bool ok() const { return failure == Failure::none && latitude && longitude; }
    };
    using Done = std::function<void(const Result &)>;

    virtual ~Geolocation() = default;
    // One fix within `timeout`; `done` runs once on the UI thread, unless
    // `context` is gone by then.
    virtual void currentPosition(std::chrono::milliseconds timeout, QObject *context, Done done)
        = 0;

    static Geolocation &current();
    // The previous one is returned; nullptr goes back to the desktop one.
    static Geolocation *install(Geolocation *geolocation);
    static void setFallback(Geolocation *geolocation);

    // Asks the location permission first (Permissions), then the position.
    static void fetch(std::chrono::milliseconds timeout, QObject *context, Done done);
};

extern "C" {
// The entry of the position module (data/libapp_location.so): the desktop's
// position source, made at the first call.
Q_DECL_EXPORT Geolocation *nuvela_geolocation();
}
