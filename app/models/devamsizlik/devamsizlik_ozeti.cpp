#include "devamsizlik_ozeti.h"

#include <algorithm>

std::optional<DevamsizlikOzeti> DevamsizlikOzeti::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    const auto sayi = [&](std::string_view key) {
        return int(std::clamp<qint64>(json::intAt(json, key), 0, 100000));
    };
    DevamsizlikOzeti o;
    o.devamsiz = sayi("devamsiz");
    o.gecikme = sayi("gecikme");
    o.izinli = sayi("izinli");
    o.toplam = sayi("toplam");
    return o;
}
