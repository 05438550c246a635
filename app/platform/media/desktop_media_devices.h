#pragma once

#include "platform/media_devices.h"

class DesktopMediaDevices : public MediaDevices
{
public:
    bool hasMicrophone() const override;
    bool hasCamera() const override;
    bool canPlayMedia() const override;
    // A window with the camera's picture and "Çek"; the file goes to the
    // temporary folder.
    void takePhoto(QObject *context, PhotoDone done) override;
};
