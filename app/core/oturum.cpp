#include "oturum.h"

#include "core/json.h"
#include "core/logging/nv_logger.h"

std::optional<OturumKullanicisi> Oturum::aktif()
{
    const std::optional<Json> &user = NvLogger::I().userContext();
    if (!user)
        return std::nullopt;
    OturumKullanicisi k;
    k.rol = json::stringAt(*user, "rol");
    k.id = json::intAt(*user, "id");
    k.ad = json::stringAt(*user, "ad");
    k.email = json::stringAt(*user, "email");
    if (k.rol.isEmpty() || k.id <= 0)
        return std::nullopt;
    return k;
}
