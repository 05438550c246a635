#pragma once

#include <QString>

// Width classes, narrowest first.
enum class DeviceType { mobile, tablet, desktop, largeDesktop };

// "DeviceType.mobile" and so on.
QString deviceTypeText(DeviceType type);
