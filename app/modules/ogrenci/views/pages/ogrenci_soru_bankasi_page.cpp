#include "ogrenci_soru_bankasi_page.h"

#include "core/di.h"
#include "modules/ogrenci/controllers/ogrenci_auth_controller.h"

std::optional<SoruBankasiKullanici> OgrenciSoruBankasiPage::kullanici()
{
    const auto auth = Di::instance().find<OgrenciAuthController>();
    if (!auth || !auth->currentUser())
        return std::nullopt;
    const OgrenciModel &u = *auth->currentUser();
    return SoruBankasiKullanici{u.id,
                                u.adSoyad,
                                u.kurumId > 0 ? std::optional<qint64>(u.kurumId) : std::nullopt,
                                std::nullopt,
                                {}};
}

OgrenciSoruBankasiPage::OgrenciSoruBankasiPage(bool standalone, QWidget *parent)
    : SoruBankasiRolSayfasi(QStringLiteral("ogrenci"), kullanici(), standalone, parent)
{}
