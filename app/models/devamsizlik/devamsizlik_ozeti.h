#pragma once

#include "core/json.h"

#include <optional>

// A student's absence counts over a period, as the service sums them.
struct DevamsizlikOzeti
{
    int devamsiz = 0;
    int gecikme = 0;
    int izinli = 0;
    int toplam = 0;

    // None unless `json` is an object; counts that are not whole numbers read 0.
    static std::optional<DevamsizlikOzeti> fromJson(const Json &json);
    bool operator==(const DevamsizlikOzeti &) const = default;
};
