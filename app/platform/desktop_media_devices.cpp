#include "desktop_media_devices.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>

namespace {
const bool s_registered = [] {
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
