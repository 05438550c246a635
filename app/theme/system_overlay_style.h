#pragma once

#include <QColor>

// Style of the system status and navigation bars. Desktop windows have
// neither, so the style is computed and applying it changes nothing there.
struct SystemOverlayStyle
{
    enum class Brightness { light, dark };

    QColor navigationBarColor;
    QColor navigationBarDividerColor = Qt::transparent;
    Brightness navigationBarIconBrightness = Brightness::dark;
    bool navigationBarContrastEnforced = false;
    QColor statusBarColor = Qt::transparent;
    Brightness statusBarBrightness = Brightness::dark;
    Brightness statusBarIconBrightness = Brightness::light;

    bool operator==(const SystemOverlayStyle &) const = default;

    // Dark icons on a bar brighter than half luminance, else light ones.
    static Brightness iconBrightnessFor(double luminance)
    {
        return luminance > 0.5 ? Brightness::dark : Brightness::light;
    }
};

// Relative luminance (sRGB, 0 black .. 1 white).
double relativeLuminance(const QColor &color);

// The style in effect. A desktop window has no system bars: this only
// records it, for the pages and the sign-in flows that set it.
namespace SystemOverlay {
SystemOverlayStyle forNavBar(const QColor &navigationBarColor);
SystemOverlayStyle light();
SystemOverlayStyle dark();
void set(const SystemOverlayStyle &style);
void setNavBarColor(const QColor &navigationBarColor);
const SystemOverlayStyle &current();
} // namespace SystemOverlay
