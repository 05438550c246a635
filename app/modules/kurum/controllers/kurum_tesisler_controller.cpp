#include "kurum_tesisler_controller.h"

#include "services/api_services/kurum_tesis_api_service.h"

KurumTesislerController::KurumTesislerController()
{
    okumalar({{.liste = QStringLiteral("tesisler"),
               .istek = [](const Ofis::Baglam &b) { return KurumTesisApiService::tesisListele(b.kurumId); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("lablar"),
               .istek = [](const Ofis::Baglam &b) { return KurumTesisApiService::lablarGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir}});
}

QCoro::Task<bool> KurumTesislerController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumTesisApiService::tesisKaydet(b); },
                   .basari = QStringLiteral("Tesis eklendi"),
                   .mesgul = false});
}
