#include "kurum_veli_gorusme_controller.h"

#include "services/api_services/kurum_iletisim_api_service.h"

KurumVeliGorusmeController::KurumVeliGorusmeController()
{
    okumalar({{QStringLiteral("gorusmeler"), [](qint64 id) {
                   return KurumIletisimApiService::veliGorusmeleriGetir(id);
               }}});
}
