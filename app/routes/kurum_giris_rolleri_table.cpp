#include "app_pages.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"

// The roles of the institution login tab, one row per role module.
const QList<KurumGirisRolleri::Rol> &AppPages::kurumGirisRolleri()
{
    using Rol = KurumGirisRolleri::Rol;
    static const QList<Rol> roles{
        {{QStringLiteral("counselor"), QStringLiteral("danisman")},
         DanismanAuthController::kHomeRoute,
         [](const Json &record) {
             return DanismanAuthController::bul()->signInWithRecord(record);
         }},
    };
    return roles;
}
