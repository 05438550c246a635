#pragma once

#include "platform/geolocation.h"

// The system's default position source (QtPositioning). A machine without
// one reports the location service as off.
class DesktopGeolocation : public Geolocation
{
public:
    void currentPosition(std::chrono::milliseconds timeout, QObject *context, Done done) override;
};
