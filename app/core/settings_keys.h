#pragma once

#include <QString>

// Settings declared once: key in the preferences store, compiled default and
// the environment variable that overrides both (deployments and tests).
struct TextSetting
{
    const char *key;
    const char *fallback;
    const char *env;

    QString value() const;
    void set(const QString &value) const;
};

namespace SettingsKeys {
// The service's base address (an HTTPS origin).
inline constexpr TextSetting apiBaseUrl{"api_base_url", "https://nuvela.com.tr", "NUVELA_API_BASE_URL"};
} // namespace SettingsKeys
