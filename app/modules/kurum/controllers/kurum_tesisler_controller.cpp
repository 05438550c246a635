#include "kurum_tesisler_controller.h"

#include "services/api_services/kurum_tesis_api_service.h"

KurumTesislerController::KurumTesislerController()
{
    okumalar({{.liste = QStringLiteral("tesisler"),
               .istek = [](qint64 id) { return KurumTesisApiService::tesisListele(id); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("lablar"),
               .istek = [](qint64 id) { return KurumTesisApiService::lablarGetir(id); },
               .eksik = Eksik::bosaltilir}});
}

QCoro::Task<bool> KurumTesislerController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumTesisApiService::tesisKaydet(b); },
                   .basari = QStringLiteral("Tesis eklendi"),
                   .mesgul = false});
}
