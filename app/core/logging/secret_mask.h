#pragma once

#include "core/json.h"

#include <QString>

// Secrets never reach a log sink in the clear: passwords, verification codes,
// tokens and keys are replaced by "***" wherever a context or summary is logged.
namespace SecretMask {
inline constexpr const char *kMask = "***";
bool isSecretKey(const QString &key);
// A copy of the value with every secret member (at any depth) masked.
Json masked(const Json &value);
} // namespace SecretMask
