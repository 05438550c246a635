#pragma once

#include "app_colors.h"
#include "system_overlay_style.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>

class ThemeController;

// A complete theme built from the recipe: palette, style sheet and font for
// the standard widgets, plus the palette of colours for our own widgets.
struct ThemeData
{
    bool dark = false;
    AppColors colors;
    QColor primary;
    QPalette palette;
    QFont font;
    QString styleSheet;
};

// Tells our own widgets that another theme was applied.
class ThemeNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed();
};

class AppTheme
{
public:
    static constexpr QRgb kBrandBlue = 0xFF005DA9;
    static constexpr QRgb kBrightBlue = 0xFF00AEEF;
    static constexpr QRgb kOrange = 0xFFF58220;

    // Built afresh on every call.
    static ThemeData lightTheme();
    static ThemeData darkTheme();
    static ThemeData theme(bool dark) { return dark ? darkTheme() : lightTheme(); }

    // Puts a theme on the running application and notifies our widgets.
    static void apply(const ThemeData &theme);
    // Applies the controller's mode now and whenever it changes.
    static void follow(ThemeController &controller);
    static ThemeNotifier *notifier();

    // The registered controller's answer; without one the applied theme's
    // brightness; before any theme, false.
    static bool isDark();
    // The palette that follows the current mode.
    static const AppColors &colors() { return AppColors::of(isDark()); }
    static QColor primary() { return QColor::fromRgba(isDark() ? kBrightBlue : kBrandBlue); }

    static QColor textDark() { return colors().textPrimary; }
    static QColor textBody() { return colors().textBody; }
    static QColor textGray() { return colors().textMuted; }
    static QColor textLight() { return colors().textHint; }
    static QColor dividerColor() { return colors().divider; }
    static QColor backgroundColor() { return colors().background; }
    static QColor surfaceColor() { return colors().surface; }
    static QColor cardColor() { return colors().card; }
    static QColor cardShadow() { return colors().cardShadow; }
    static QColor navBarColor() { return colors().navBar; }

    static SystemOverlayStyle lightOverlayStyle() { return SystemOverlay::light(); }
    static SystemOverlayStyle darkOverlayStyle() { return SystemOverlay::dark(); }
    static SystemOverlayStyle navBarStyle(const QColor &color) { return SystemOverlay::forNavBar(color); }
    static void setSystemUI() { SystemOverlay::set(SystemOverlay::light()); }
    static void updateNavBarColor(const QColor &color) { SystemOverlay::setNavBarColor(color); }
    static const SystemOverlayStyle &overlayStyle() { return SystemOverlay::current(); }

    // Scroll bars 8 thick, thumb corners rounded, thumb colour by state.
    static QString scrollBarStyleSheet(const QColor &track, const QColor &thumb, const QColor &hovered,
                                       const QColor &dragged);

    // "rgba(r, g, b, a)" for style sheets.
    static QString css(const QColor &color);
};
