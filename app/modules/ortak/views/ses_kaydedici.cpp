/*
 * Adapts the platform's media recorder to the SesKaydedici interface. varsayilan asks the media
 * backend for a recorder and hands over its ownership; without a backend the adapter holds null,
 * and then kaydedebilir and basla answer false and durdur gives no file.
 */
#include "ses_kaydedici.h"

#include "platform/media_devices.h"
#include "platform/media_player.h"

namespace {
// The media module's recorder; the microphone is the devices' answer (which
// tests set), and without the module nothing can be recorded.
class ModulSesKaydedici : public SesKaydedici
{
public:
    explicit ModulSesKaydedici(std::unique_ptr<MediaRecorder> recorder)
        : m_recorder(std::move(recorder))
    {
    }

    bool izinVar() override
    {
        // Asked afresh on each call and independent of m_recorder, so a true answer does not mean
        // that recording is possible; callers need kaydedebilir as well.
        const MediaDevices *d = MediaDevices::current();
        return d && d->hasMicrophone();
    }
    bool kaydedebilir() override { return m_recorder && m_recorder->canRecord(); }
    QCoro::Task<bool> basla(QString path) override
    {
        if (!m_recorder)
            co_return false;
        co_return co_await m_recorder->start(std::move(path));
    }
    QCoro::Task<std::optional<QString>> durdur() override
    {
        if (!m_recorder)
            co_return std::nullopt;
        co_return co_await m_recorder->stop();
    }

private:
    std::unique_ptr<MediaRecorder> m_recorder;
};
} // namespace

std::unique_ptr<SesKaydedici> SesKaydedici::varsayilan()
{
    MediaBackend *backend = MediaModule::backend();
    return std::make_unique<ModulSesKaydedici>(backend ? backend->recorder() : nullptr);
}
