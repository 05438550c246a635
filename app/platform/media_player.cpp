/*
 * Connects the program to the media module without loading it at startup. A stand-by MediaDevices
 * is registered as the fallback during static initialization, and its questions, like
 * MediaPlayer::create(), go through MediaModule::backend(), which loads the module on first use.
 * Without the module the answers are false, an error text or null.
 */
#include "media_player.h"

#include "core/side_module.h"

namespace {
// The devices of the media module, or none while it is missing; the
// module is loaded at the first question.
class ModuleMediaDevices : public MediaDevices
{
public:
    bool hasMicrophone() const override
    {
        MediaBackend *b = MediaModule::backend();
        return b && b->devices().hasMicrophone();
    }
    bool hasCamera() const override
    {
        MediaBackend *b = MediaModule::backend();
        return b && b->devices().hasCamera();
    }
    bool canPlayMedia() const override
    {
        MediaBackend *b = MediaModule::backend();
        return b && b->devices().canPlayMedia();
    }
    void takePhoto(QObject *context, PhotoDone done) override
    {
        // Without the module, `done` runs before this returns, with the same text as a machine
        // that has no camera.
        if (MediaBackend *b = MediaModule::backend())
            b->devices().takePhoto(context, std::move(done));
        else
            done({{}, QStringLiteral("Kamera bulunamadı")});
    }
};

// Registering only stores a pointer, so the module stays unloaded. The pointer it sets starts as a
// constant null, so no later initializer can overwrite it.
const bool s_moduleMediaDevicesRegistered = [] {
    static ModuleMediaDevices devices;
    MediaDevices::setFallback(&devices);
    return true;
}();
} // namespace

namespace MediaModule {

MediaBackend *backend()
{
    // The result is kept even when null, so a failed load is not tried again in this process.
    static MediaBackend *const loaded
        = SideModule::made<MediaBackend>(QStringLiteral("libapp_media.so"), "nuvela_media_backend");
    return loaded;
}

} // namespace MediaModule

MediaPlayer *MediaPlayer::create(QObject *parent, bool video)
{
    MediaBackend *b = MediaModule::backend();
    return b ? new MediaPlayer(b->player(video), parent) : nullptr;
}

MediaPlayer::MediaPlayer(std::unique_ptr<MediaPlayback> playback, QObject *parent)
    : QObject(parent)
    , m_playback(std::move(playback))
{
    // The lambdas fill Events by position, so their order must match its fields. Swapping position
    // with duration, or failed with metaData, would still compile and emit the wrong signal.
    m_playback->setEvents({
        [this](qint64 ms) { Q_EMIT positionChanged(ms); },
        [this](qint64 ms) { Q_EMIT durationChanged(ms); },
        [this](State s) { Q_EMIT playbackStateChanged(s); },
        [this](Status s) { Q_EMIT mediaStatusChanged(s); },
        [this] { Q_EMIT failed(); },
        [this] { Q_EMIT metaDataChanged(); },
        [this](const QImage &frame) { Q_EMIT frameChanged(frame); },
    });
}
