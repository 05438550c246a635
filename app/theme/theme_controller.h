#pragma once

#include "core/controller.h"
#include "core/rx.h"
#include "theme_mode.h"

// Owns the theme mode and keeps it in the preferences store. Registered once
// at start-up for the whole run; the root applies the mode it holds. It
// installs the settings pages' light/dark switch while it lives.
class ThemeController : public Controller
{
    Q_OBJECT
public:
    static constexpr const char *kPrefsKey = "nuvela_theme_mode";

    ThemeController();
    ~ThemeController() override;

    Rx<ThemeMode> themeMode{ThemeMode::light};

    void setThemeMode(ThemeMode mode);
    void toggleLightDark();
    // Dark, or system while the platform shows a dark appearance.
    bool isDark() const;

protected:
    void onInit() override;

private:
    void loadFromPrefs();
    void followDesktopWhileSystem();
    bool m_followsDesktop = false;
};
