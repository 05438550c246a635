#pragma once

#include "core/json.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

// JSON bodies of the service operations.
namespace ApiBody {

// A copy of the caller's map with the service's own keys (action, ids,
// tablo, modul ...) written after it, so the caller can never replace them.
// Members whose value is the settings forms' secret mask "•••" are left out,
// so a stored secret is never overwritten by its mask.
Json withKeys(const Json &callerMap, std::initializer_list<std::pair<const char *, Json>> keys = {});

// A body of the given keys in the given order.
Json of(std::initializer_list<std::pair<const char *, Json>> keys);

inline constexpr const char *kSecretMask = "•••";

} // namespace ApiBody

// Texts go into bodies as JSON strings (found by argument-dependent lookup).
inline void to_json(Json &j, const QString &text)
{
    j = text.toStdString();
}
