/*
 * Reads and replaces the signed-in counsellor's record in DanismanAuthController, keeping no copy
 * of its own.
 */
#include "modules/ortak/controllers/danisman_oturumu.h"

#include "danisman_auth_controller.h"

namespace DanismanOturumu {

std::optional<DanismanModel> kayit()
{
    return DanismanAuthController::bul()->currentUser();
}

void guncelle(DanismanModel kayit)
{
    DanismanAuthController::bul()->currentUser = std::move(kayit);
}

} // namespace DanismanOturumu
