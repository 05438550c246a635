#include "kurum_veli_gorusme_controller.h"

#include "services/api_services/kurum_iletisim_api_service.h"

KurumVeliGorusmeController::KurumVeliGorusmeController()
{
    okumalar({{QStringLiteral("gorusmeler"), [](const Ofis::Baglam &b) {
                   return KurumIletisimApiService::veliGorusmeleriGetir(b.kurumId);
               }}});
}
