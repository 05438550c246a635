/*
 * Sorts window widths: below 600 mobile, from 1024 desktop, anything else tablet.
 */
#include "breakpoints.h"

namespace bep::Breakpoints {

DeviceType of(double genislik)
{
    if (genislik < 600)
        return DeviceType::mobile;
    if (genislik >= 1024)
        return DeviceType::desktop;
    return DeviceType::tablet;
}

} // namespace bep::Breakpoints
