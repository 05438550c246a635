#include "kurum_mufredat_controller.h"

#include "services/api_services/kurum_egitim_api_service.h"

KurumMufredatController::KurumMufredatController()
{
    okumalar({{.liste = QStringLiteral("mufredat"),
               .istek = [](qint64 id) { return KurumEgitimApiService::mufredatGetir(id); },
               .eksik = Eksik::bosaltilir,
               .tamSayilar
               = {{"islenen", QStringLiteral("islenen")}, {"toplam", QStringLiteral("toplam")}},
               .reelSayilar = {{"ilerleme_yuzde", QStringLiteral("ilerlemeYuzde")}}}});
}
