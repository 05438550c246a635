/*
 * Sets up one curriculum read whose reply fills the rows, two whole numbers and a percentage; the
 * right-hand name of each pair must equal the one its reference is bound with in the header.
 */
#include "kurum_mufredat_controller.h"

#include "services/api_services/kurum_egitim_api_service.h"

KurumMufredatController::KurumMufredatController()
{
    okumalar({{.liste = QStringLiteral("mufredat"),
               .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::mufredatGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir,
               .tamSayilar
               = {{"islenen", QStringLiteral("islenen")}, {"toplam", QStringLiteral("toplam")}},
               .reelSayilar = {{"ilerleme_yuzde", QStringLiteral("ilerlemeYuzde")}}}});
}
