/*
 * Media capability checks, answered from Qt Multimedia's device and format lists.
 */
#pragma once

#include "media_devices.h"

class DesktopMediaDevices : public MediaDevices
{
public:
    bool hasMicrophone() const override;
    bool hasCamera() const override;
    bool canPlayMedia() const override;
};
