/*
 * Answers whether the platform looks dark from two optionals kept for the whole run, an override
 * and the first palette captured; a set override wins before the desktop is asked.
 */
#include "platform_appearance.h"

#include "platform/desktop_color_scheme.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
std::optional<bool> g_captured;
std::optional<bool> g_override;

bool paletteIsDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
           < palette.color(QPalette::WindowText).lightness();
}
} // namespace

void PlatformAppearance::capture()
{
    // Keeps the first palette seen, since a later call could read the theme's own palette.
    if (!g_captured && qGuiApp)
        g_captured = paletteIsDark(QGuiApplication::palette());
}

bool PlatformAppearance::isDark()
{
    if (g_override)
        return *g_override;
    if (const std::optional<bool> desktop = DesktopColorScheme::instance().prefersDark())
        return *desktop;
    capture();
    return g_captured.value_or(false);
}

void PlatformAppearance::setOverride(std::optional<bool> dark)
{
    g_override = dark;
}
