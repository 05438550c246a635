#include "theme_controller.h"

#include "core/logging/nv_logger.h"
#include "core/preferences.h"
#include "core/settings/theme_toggle.h"
#include "platform/desktop_color_scheme.h"
#include "platform_appearance.h"

namespace {
const TaggedLogger &log()
{
    static const TaggedLogger logger(QStringLiteral("Tema"));
    return logger;
}
} // namespace

QString themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::light:
        break;
    }
    return QStringLiteral("light");
}

std::optional<ThemeMode> themeModeFromName(const QString &name)
{
    for (ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        if (themeModeName(mode) == name)
            return mode;
    }
    return std::nullopt;
}

ThemeController::ThemeController()
{
    ThemeToggle::install(this, [this] { toggleLightDark(); });
}

ThemeController::~ThemeController()
{
    ThemeToggle::uninstall(this);
}

void ThemeController::onInit()
{
    Controller::onInit();
    loadFromPrefs();
    followDesktopWhileSystem();
    themeMode.subscribe(this, [this] { followDesktopWhileSystem(); });
}

// In "system" mode a change of the desktop's colour scheme re-applies the
// mode; the session bus is only reached once that mode is chosen.
void ThemeController::followDesktopWhileSystem()
{
    if (themeMode() != ThemeMode::system || m_followsDesktop)
        return;
    m_followsDesktop = true;
    connect(&DesktopColorScheme::instance(), &DesktopColorScheme::changed, this, [this] {
        if (themeMode() == ThemeMode::system)
            themeMode.refresh();
    });
}

// The store is read synchronously, so a restore can never land after (and
// undo) a toggle the user made meanwhile.
void ThemeController::loadFromPrefs()
{
    const QVariant stored = Preferences::instance().value(QString::fromLatin1(kPrefsKey));
    if (!stored.isValid())
        return;
    const QString text = stored.toString();
    const ThemeMode mode = themeModeFromName(text).value_or(ThemeMode::light);
    if (!themeModeFromName(text))
        log().warn(QStringLiteral("Kayıtlı tema modu tanınmadı, açık tema kullanılıyor"),
                   Json{{"deger", text.toStdString()}});
    themeMode = mode;
}

void ThemeController::setThemeMode(ThemeMode mode)
{
    themeMode = mode;
    // A failed write is logged by the store; the new mode stays in effect.
    Preferences::instance().setValue(QString::fromLatin1(kPrefsKey), themeModeName(mode));
}

void ThemeController::toggleLightDark()
{
    setThemeMode(isDark() ? ThemeMode::light : ThemeMode::dark);
}

bool ThemeController::isDark() const
{
    switch (themeMode.get()) {
    case ThemeMode::dark:
        return true;
    case ThemeMode::system:
        return PlatformAppearance::isDark();
    case ThemeMode::light:
        break;
    }
    return false;
}
