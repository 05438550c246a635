/*
 * Holds two process-wide pointers, neither owned here: the installed one hides the fallback until
 * install(nullptr) uncovers it again, so both objects must outlive their use.
 */
#include "media_devices.h"

#include <utility>

namespace {
MediaDevices *g_installedMediaDevices = nullptr;
MediaDevices *g_fallbackMediaDevices = nullptr;
} // namespace

MediaDevices *MediaDevices::current()
{
    return g_installedMediaDevices ? g_installedMediaDevices : g_fallbackMediaDevices;
}

MediaDevices *MediaDevices::install(MediaDevices *devices)
{
    return std::exchange(g_installedMediaDevices, devices);
}

void MediaDevices::setFallback(MediaDevices *devices)
{
    g_fallbackMediaDevices = devices;
}
