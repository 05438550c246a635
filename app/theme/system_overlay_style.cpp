/*
 * Keeps one process-wide bar style, which starts as the light one, and derives a style from a
 * navigation bar colour by letting its luminance pick the icon brightness.
 */
#include "system_overlay_style.h"

#include <cmath>

namespace {
SystemOverlayStyle &style()
{
    static SystemOverlayStyle current = SystemOverlay::light();
    return current;
}
} // namespace

double relativeLuminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so a grey keeps its linear value: F2F2F2 gives about 0.89, above
    // 0.5, hence dark icons.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF())
           + 0.0722 * linear(color.blueF());
}

namespace SystemOverlay {

SystemOverlayStyle forNavBar(const QColor &navigationBarColor)
{
    SystemOverlayStyle result;
    result.navigationBarColor = navigationBarColor;
    result.navigationBarIconBrightness =
        SystemOverlayStyle::iconBrightnessFor(relativeLuminance(navigationBarColor));
    return result;
}

SystemOverlayStyle light()
{
    return forNavBar(QColor::fromRgb(0xFFF2F2F2));
}

SystemOverlayStyle dark()
{
    return forNavBar(QColor::fromRgb(0xFF1A1A28));
}

void set(const SystemOverlayStyle &next)
{
    style() = next;
}

void setNavBarColor(const QColor &navigationBarColor)
{
    // Replaces the whole style, so fields an earlier set changed fall back to their defaults.
    style() = forNavBar(navigationBarColor);
}

const SystemOverlayStyle &current()
{
    return style();
}

} // namespace SystemOverlay
