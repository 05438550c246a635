#include "api_body.h"

namespace ApiBody {

void put(Json &body, const char *key, Value value)
{
    if (!body.is_object())
        body = Json::object();
    body.erase(key);
    body[key] = std::move(value.json);
}

Json withKeys(const Json &callerMap, Keys keys)
{
    Json body = Json::object();
    if (callerMap.is_object()) {
        for (auto it = callerMap.begin(); it != callerMap.end(); ++it) {
            if (it.value().is_string() && it.value().get_ref<const std::string &>() == kSecretMask)
                continue;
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
