/*
 * Registers the one read behind `duyurular` and sends new announcements through the inherited
 * `gonder`.
 */
#include "kurum_duyuru_controller.h"

#include "services/api_services/kurum_iletisim_api_service.h"

KurumDuyuruController::KurumDuyuruController()
{
    // The name must equal the one the header passes to `liste`.
    okumalar({{QStringLiteral("duyurular"), [](const Ofis::Baglam &b) {
                   return KurumIletisimApiService::duyurularGetir(b.kurumId);
               }}});
}

QCoro::Task<bool> KurumDuyuruController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumIletisimApiService::duyuruEkle(b); },
                   .basari = QStringLiteral("Duyuru yayınlandı")});
}
