/*
 * Builds JSON request bodies key by key, so a key written later wins; withKeys copies the caller's
 * members first and then writes the service's own keys over them through put.
 */
#include "api_body.h"

#include "core/logging/secret_mask.h"

namespace ApiBody {

void put(Json &body, const char *key, Value value)
{
    if (!body.is_object())
        body = Json::object();
    // Erased first so that an overwritten key moves to the end.
    body.erase(key);
    body[key] = std::move(value.json);
}

bool isMasked(const Json &value)
{
    return value.is_string() && value.get_ref<const std::string &>().find("•") != std::string::npos;
}

Json withKeys(const Json &callerMap, Keys keys, const QStringList &maskedFields)
{
    Json body = Json::object();
    if (callerMap.is_object()) {
        for (auto it = callerMap.begin(); it != callerMap.end(); ++it) {
            // A masked text under any other key is kept, as it may be ordinary content.
            if (isMasked(it.value())) {
                const QString key = QString::fromStdString(it.key());
                if (SecretMask::isSecretKey(key) || maskedFields.contains(key))
                    continue;
            }
            body[it.key()] = it.value();
        }
    }
    for (const auto &[key, value] : keys)
        put(body, key, value);
    return body;
}

Json of(Keys keys)
{
    return withKeys(Json::object(), keys);
}

} // namespace ApiBody
