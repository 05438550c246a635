#pragma once

#include "core/json.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <initializer_list>
#include <string>
#include <utility>

// JSON bodies of the service operations.
namespace ApiBody {

// One value of a body: anything a Json is made of, and QString as UTF-8 text.
struct Value
{
    Value(const QString &text)
        : json(text.toStdString())
    {}
    template<typename T>
        requires std::constructible_from<Json, T &&>
    Value(T &&value)
        : json(std::forward<T>(value))
    {}
    Json json;
};

using Keys = std::initializer_list<std::pair<const char *, Value>>;

// A copy of the caller's map with the service's own keys (action, ids,
// tablo, modul ...) written after it, so the caller can never replace them.
// A secret member whose value came back masked (a text holding "•", as
// "••••••" or "ab•••yz") is left out, so a stored secret is never overwritten
// by its mask. Secrets are the log masking's secret keys and `maskedFields`;
// every other member is sent as given.
Json withKeys(const Json &callerMap, Keys keys = {}, const QStringList &maskedFields = {});

// A text the service sends in place of a secret.
bool isMasked(const Json &value);

// A body of the given keys in the given order.
Json of(Keys keys);

// Appends a key at the end of the body (keys already there move to the end).
void put(Json &body, const char *key, Value value);
// Appends a key only when `condition` holds (optional keys are left out).
inline void putIf(Json &body, bool condition, const char *key, Value value)
{
    if (condition)
        put(body, key, std::move(value));
}

inline constexpr const char *kSecretMask = "•••";

} // namespace ApiBody
