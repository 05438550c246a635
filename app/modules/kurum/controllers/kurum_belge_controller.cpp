/*
 * Configures the shared list controller with one read, `belgeler`, asked for by the institution id
 * alone, and one send, `ekle`, which passes the given fields on with its own success text.
 */
#include "kurum_belge_controller.h"

#include "services/api_services/kurum_tesis_api_service.h"

KurumBelgeController::KurumBelgeController()
{
    okumalar({{.liste = QStringLiteral("belgeler"),
               .istek = [](const Ofis::Baglam &b) { return KurumTesisApiService::belgelerGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir}});
}

QCoro::Task<bool> KurumBelgeController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumTesisApiService::belgeEkle(b); },
                   .basari = QStringLiteral("Belge eklendi")});
}
