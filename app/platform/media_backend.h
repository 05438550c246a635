#pragma once

#include "media_devices.h"

#include <QCoroTask>
#include <QImage>
#include <QUrl>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// Audio and video as the media module (data/libapp_media.so) provides them:
// the multimedia libraries are loaded with it, the first time a player, a
// recorder or the devices are needed. The module links only Qt; it reports
// through plain callbacks.
class MediaPlayback
{
public:
    enum class State { stopped, playing, paused };
    enum class Status { other, loaded, buffered, endOfMedia, invalid };
    struct Events
    {
        std::function<void(qint64)> position;
        std::function<void(qint64)> duration;
        std::function<void(State)> state;
        std::function<void(Status)> status;
        std::function<void()> failed;
        std::function<void()> metaData;
        // Video only: each frame that has a picture.
        std::function<void(const QImage &)> frame;
    };

    virtual ~MediaPlayback() = default;
    // Called before anything else; none of them runs after destruction starts.
    virtual void setEvents(Events events) = 0;
    virtual void setSource(const QUrl &source) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    virtual State state() const = 0;
    virtual bool isAvailable() const = 0;
};

// The voice-note recorder: AAC-LC in an MPEG-4 file, 96 kbit/s, 44.1 kHz,
// two channels.
class MediaRecorder
{
public:
    virtual ~MediaRecorder() = default;
    // The recorder can record with its format.
    virtual bool canRecord() = 0;
    // True once recording into `path` has started.
    virtual QCoro::Task<bool> start(QString path) = 0;
    // Stops; the file written, or none.
    virtual QCoro::Task<std::optional<QString>> stop() = 0;
};

class MediaBackend
{
public:
    virtual ~MediaBackend() = default;
    virtual MediaDevices &devices() = 0;
    // With `video`, frames are reported as pictures.
    virtual std::unique_ptr<MediaPlayback> player(bool video) = 0;
    virtual std::unique_ptr<MediaRecorder> recorder() = 0;
};

extern "C" {
// The module's one entry: its backend, made at the first call.
Q_DECL_EXPORT MediaBackend *nuvela_media_backend();
}
