#pragma once

#include <QString>

#include <functional>

class QObject;

// Which capture devices the machine has; meetings ask before they start.
// The desktop answer comes from the multimedia layer; tests install their own.
class MediaDevices
{
public:
    virtual ~MediaDevices() = default;
    virtual bool hasMicrophone() const = 0;
    virtual bool hasCamera() const = 0;
    // One still picture from the camera: the JPEG file it was saved to; both
    // empty when the user gave up; `error` when the camera failed.
    struct Photo
    {
        QString path;
        QString error;
    };
    using PhotoDone = std::function<void(const Photo &)>;
    // `done` runs once on the UI thread, unless `context` is gone by then.
    virtual void takePhoto(QObject *context, PhotoDone done) = 0;
    // Whether audio and video can be played at all (the media back end may
    // lack its decoders); players are made only when it can.
    virtual bool canPlayMedia() const { return true; }

    // False also before the module is loaded.
    static bool playbackAvailable()
    {
        const MediaDevices *d = current();
        return d && d->canPlayMedia();
    }

    // The installed one, else the fallback; null before the module is loaded.
    static MediaDevices *current();
    // The previous one is returned; nullptr uninstalls.
    static MediaDevices *install(MediaDevices *devices);
    static void setFallback(MediaDevices *devices);
};
