#pragma once

#include "core/clock.h"
#include "core/json.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Readers of a send's body (`Gonderim::hazirla`) that pages share.
namespace Ofis {

// Stamps today's local date ("yyyy-MM-dd") under `anahtar`, whatever the
// time of day.
inline std::function<std::optional<QString>(Json &)> bugunTarihli(std::string anahtar)
{
    return [anahtar = std::move(anahtar)](Json &govde) -> std::optional<QString> {
        govde[anahtar] = Clock::now().date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        return std::nullopt;
    };
}

// Puts the body's members in this order (a missing one as null), where the
// service's order is not the form's; members not named are dropped.
inline std::function<std::optional<QString>(Json &)> sirayla(std::vector<std::string> anahtarlar)
{
    return [anahtarlar = std::move(anahtarlar)](Json &govde) -> std::optional<QString> {
        Json out = Json::object();
        for (const std::string &k : anahtarlar)
            out[k] = json::member(govde, k);
        govde = std::move(out);
        return std::nullopt;
    };
}

} // namespace Ofis
