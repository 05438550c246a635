#include "media_devices.h"

#include <utility>

namespace {
MediaDevices *g_installed = nullptr;
MediaDevices *g_fallback = nullptr;
} // namespace

MediaDevices *MediaDevices::current()
{
    return g_installed ? g_installed : g_fallback;
}

MediaDevices *MediaDevices::install(MediaDevices *devices)
{
    return std::exchange(g_installed, devices);
}

void MediaDevices::setFallback(MediaDevices *devices)
{
    g_fallback = devices;
}
