/*
 * Registers a single read that fills the inventory list and takes the reply's `toplam_deger` into
 * the real named `toplamDeger`.
 */
#include "kurum_envanter_controller.h"

#include "services/api_services/kurum_tesis_api_service.h"

KurumEnvanterController::KurumEnvanterController()
{
    okumalar({{.liste = QStringLiteral("envanter"),
               .istek = [](const Ofis::Baglam &b) { return KurumTesisApiService::envanterGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir,
               .reelSayilar = {{"toplam_deger", QStringLiteral("toplamDeger")}}}});
}
