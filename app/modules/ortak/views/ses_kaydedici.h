#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// The audio recorder behind the voice-note button: AAC-LC in an MPEG-4
// file, 96 kbit/s, 44.1 kHz, two channels.
class SesKaydedici
{
public:
    virtual ~SesKaydedici() = default;
    // A microphone exists (the desktop's permission).
    virtual bool izinVar() = 0;
    // The recorder can record with its format.
    virtual bool kaydedebilir() = 0;
    // True once recording into `path` has started.
    virtual QCoro::Task<bool> basla(QString path) = 0;
    // Stops; the file written, or none.
    virtual QCoro::Task<std::optional<QString>> durdur() = 0;

    // The multimedia recorder of this machine.
    static std::unique_ptr<SesKaydedici> varsayilan();
};
