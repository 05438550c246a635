#include "kurum_giris_rolleri.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"

namespace KurumGirisRolleri {

const QList<Rol> &all()
{
    static const QList<Rol> roles{
        {{QStringLiteral("counselor"), QStringLiteral("danisman")},
         DanismanAuthController::kHomeRoute,
         [](const Json &record) {
             return DanismanAuthController::bul()->signInWithRecord(record);
         }},
    };
    return roles;
}

const Rol *of(const QString &word)
{
    for (const Rol &rol : all()) {
        if (rol.words.contains(word))
            return &rol;
    }
    return nullptr;
}

} // namespace KurumGirisRolleri
