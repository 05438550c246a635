#pragma once

#include "core/clock.h"
#include "core/json.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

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

} // namespace Ofis
