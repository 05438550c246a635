#pragma once

namespace bep {

enum class DeviceType { mobile, tablet, desktop };

// The module's width classes, from the logical width of the window.
namespace Breakpoints {
DeviceType of(double genislik);
inline bool isMobile(double genislik) { return of(genislik) == DeviceType::mobile; }
} // namespace Breakpoints

} // namespace bep
