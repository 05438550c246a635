#pragma once

#include "core/json.h"

#include <QString>

// Secrets never reach a log sink in the clear: passwords, verification codes,
// tokens and keys are replaced by "***" wherever a context or summary is logged.
// A provider's credentials ("ayarlar") are masked whole.
namespace SecretMask {
inline constexpr const char *kMask = "***";
bool isSecretKey(const QString &key);
// A copy of the value with every secret member (at any depth) masked; in an
// object that lists "maskeli_alanlar", the members it names are masked too,
// there and below it (a provider's "api_id").
Json masked(const Json &value);
} // namespace SecretMask
