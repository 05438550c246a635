#include "kurum_duyuru_controller.h"

#include "services/api_services/kurum_iletisim_api_service.h"

KurumDuyuruController::KurumDuyuruController()
{
    okumalar({{QStringLiteral("duyurular"), [](qint64 id) {
                   return KurumIletisimApiService::duyurularGetir(id);
               }}});
}

QCoro::Task<bool> KurumDuyuruController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumIletisimApiService::duyuruEkle(b); },
                   .basari = QStringLiteral("Duyuru yayınlandı")});
}
