/*
 * Builds the signed-in user from the logger's user context and adds the e-mail address, which is
 * held here apart from that context.
 */
#include "oturum.h"

#include "core/json.h"
#include "core/logging/nv_logger.h"

namespace {
struct Eposta
{
    QString rol;
    qint64 id = 0;
    QString adres;
};
Eposta &eposta()
{
    static Eposta e;
    return e;
}
} // namespace

void Oturum::setEmail(const QString &rol, qint64 id, const QString &email)
{
    eposta() = Eposta{rol, id, email};
}

std::optional<OturumKullanicisi> Oturum::aktif()
{
    const std::optional<Json> &user = NvLogger::I().userContext();
    if (!user)
        return std::nullopt;
    OturumKullanicisi k;
    k.rol = json::stringAt(*user, "rol");
    k.id = json::intAt(*user, "id");
    k.ad = json::stringAt(*user, "ad");
    // A context without a role or a positive id counts as nobody signed in.
    if (k.rol.isEmpty() || k.id <= 0)
        return std::nullopt;
    // Both must match, so an address left from an earlier user is not given to the next; otherwise
    // the e-mail stays empty.
    if (eposta().rol == k.rol && eposta().id == k.id)
        k.email = eposta().adres;
    return k;
}
