#include "desktop_media_devices.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QMediaFormat>

namespace {
const bool s_mediaDevicesRegistered = [] {
    static DesktopMediaDevices devices;
    MediaDevices::setFallback(&devices);
    return true;
}();
} // namespace

bool DesktopMediaDevices::hasMicrophone() const
{
    return !QMediaDevices::audioInputs().isEmpty();
}

bool DesktopMediaDevices::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

// Without any decoder the back end cannot even build a player (GStreamer
// without its base plugins crashes in the player's constructor).
bool DesktopMediaDevices::canPlayMedia() const
{
    static const bool decodes
        = !QMediaFormat().supportedFileFormats(QMediaFormat::Decode).isEmpty();
    return decodes;
}
