#pragma once

#include <QDBusVariant>
#include <QObject>

#include <optional>

// The desktop's colour-scheme preference, read live: GTK_THEME when it is set
// (a ":dark" variant is dark), else the desktop portal's
// "org.freedesktop.appearance" "color-scheme" over the session bus (1 prefer
// dark, 2 prefer light, 0 none). The portal is asked without blocking;
// changed() follows its answer and every later change.
class DesktopColorScheme : public QObject
{
    Q_OBJECT
public:
    static DesktopColorScheme &instance();

    // True dark, false light, empty when the desktop states no preference.
    std::optional<bool> prefersDark() const;

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    // A bus signal: QtDBus connects it by its signature.
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    DesktopColorScheme();
    void setPortalValue(uint value);

    std::optional<bool> m_portal;
};
