/*
 * Converts the signed-in counsellor into the question bank's user and hands it to the shared base
 * at construction. kullanici() has to be static, since it runs before that base exists.
 */
#include "danisman_soru_bankasi_page.h"

#include "core/di.h"
#include "modules/danisman/controllers/danisman_auth_controller.h"

std::optional<SoruBankasiKullanici> DanismanSoruBankasiPage::kullanici()
{
    const auto auth = Di::instance().find<DanismanAuthController>();
    if (!auth || !auth->currentUser())
        return std::nullopt;
    const DanismanModel &u = *auth->currentUser();
    return SoruBankasiKullanici{u.id, u.adSoyad, u.kurumId, std::nullopt, {}};
}

DanismanSoruBankasiPage::DanismanSoruBankasiPage(bool standalone, QWidget *parent)
    : SoruBankasiRolSayfasi(QStringLiteral("danisman"), kullanici(), standalone, parent)
{}
