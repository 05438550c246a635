/*
 * Supplies the table by which the institution login finds a role's home route and sign-in step.
 * Each row joins an English and a Turkish role name, the route, and a function that hands the JSON
 * record to that role's own controller.
 */
#include "app_pages.h"

#include "modules/danisman/controllers/danisman_auth_controller.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"
#include "modules/ogretmen/controllers/ogretmen_auth_controller.h"
#include "modules/veli/controllers/veli_auth_controller.h"

// The roles of the institution login tab, one row per role module.
const QList<KurumGirisRolleri::Rol> &AppPages::kurumGirisRolleri()
{
    using Rol = KurumGirisRolleri::Rol;
    // Building the table needs no controller instance: kHomeRoute is a static member, and bul()
    // runs inside the lambdas, at each sign-in. A controller must therefore be available by the
    // time its row's function is called.
    static const QList<Rol> roles{
        {{QStringLiteral("counselor"), QStringLiteral("danisman")},
         DanismanAuthController::kHomeRoute,
         [](const Json &record) {
             return DanismanAuthController::bul()->signInWithRecord(record);
         }},
        {{QStringLiteral("student"), QStringLiteral("ogrenci")},
         OgrenciAuthController::kHomeRoute,
         [](const Json &record) {
             return OgrenciAuthController::bul()->signInWithRecord(record);
         }},
        // The teacher.
        {{QStringLiteral("teacher"), QStringLiteral("ogretmen")},
         OgretmenAuthController::kHomeRoute,
         [](const Json &record) {
             return OgretmenAuthController::bul()->signInWithRecord(record);
         }},
        // The parent.
        {{QStringLiteral("parent"), QStringLiteral("veli")},
         VeliAuthController::kHomeRoute,
         [](const Json &record) {
             return VeliAuthController::bul()->signInWithRecord(record);
         }},
    };
    return roles;
}
