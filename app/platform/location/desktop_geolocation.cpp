/*
 * Asks QtPositioning for a single fix, with a new source object for each request. Three things can
 * end a request: a position, an error from the source, or a local timer. All of them go through
 * one shared `finish` function, which lets the first through, schedules the source for deletion
 * and calls `done` if the context still exists.
 */
#include "desktop_geolocation.h"

#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QTimer>

#include <memory>

Geolocation *nuvela_geolocation()
{
    static DesktopGeolocation geolocation;
    return &geolocation;
}

void DesktopGeolocation::currentPosition(std::chrono::milliseconds timeout,
                                         QObject *context,
                                         Done done)
{
    QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(nullptr);
    if (!source) {
        // Here `done` runs before currentPosition() returns, so callers must be ready for an
        // immediate answer.
        done(Result{std::nullopt, std::nullopt, Failure::serviceDisabled, {}});
        return;
    }
    QPointer<QObject> guard(context);
    // One answer only: the fix, the source's error or our own time limit.
    auto finish = std::make_shared<std::function<void(const Result &)>>();
    *finish = [guard, source, done, finish](const Result &result) {
        if (!*finish)
            return;
        // The running closure holds `finish` itself, a cycle that would never be freed. Moving it
        // into `keep` breaks the cycle and leaves *finish empty, which marks the request as
        // answered. `keep` also holds the closure, and with it `done`, alive until the call ends.
        const auto keep = std::move(*finish);
        *finish = nullptr;
        source->deleteLater();
        if (guard)
            done(result);
        Q_UNUSED(keep)
    };
    QObject::connect(source,
                     &QGeoPositionInfoSource::positionUpdated,
                     source,
                     [finish](const QGeoPositionInfo &info) {
                         if (*finish) {
                             const QGeoCoordinate c = info.coordinate();
                             (*finish)(Result{c.latitude(), c.longitude(), Failure::none, {}});
                         }
                     });
    QObject::connect(source,
                     &QGeoPositionInfoSource::errorOccurred,
                     source,
                     [finish, source](QGeoPositionInfoSource::Error error) {
                         // An error after the answer is ignored; calling the emptied function
                         // would throw std::bad_function_call.
                         if (!*finish)
                             return;
                         Result result;
                         switch (error) {
                         case QGeoPositionInfoSource::AccessError:
                             result.failure = Failure::permissionDenied;
                             break;
                         case QGeoPositionInfoSource::ClosedError:
                             result.failure = Failure::serviceDisabled;
                             break;
                         case QGeoPositionInfoSource::UpdateTimeoutError:
                             result.failure = Failure::timeout;
                             break;
                         default:
                             result.failure = Failure::error;
                             result.errorText = source->sourceName();
                             break;
                         }
                         (*finish)(result);
                     });
    // One second longer than the source's own limit, so its timeout error normally comes first: 10
    // s there means 11 s here. With the source as context, the timer is dropped when the source is
    // deleted.
    QTimer::singleShot(timeout + std::chrono::seconds(1), source, [finish] {
        if (*finish)
            (*finish)(Result{std::nullopt, std::nullopt, Failure::timeout, {}});
    });
    // Requested last, after the handlers are connected, so an answer given during this call is not
    // lost.
    source->requestUpdate(int(timeout.count()));
}
