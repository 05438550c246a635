/*
 * Fills `kaynaklar` from the service and sends additions and deletions through the inherited
 * `gonder`. The constructor only registers the read, under the same name the header binds
 * `kaynaklar` to.
 */
#include "kurum_dijital_controller.h"

#include "services/api_services/kurum_tesis_api_service.h"

KurumDijitalController::KurumDijitalController()
{
    okumalar({{.liste = QStringLiteral("kaynaklar"),
               .istek = [](const Ofis::Baglam &b) { return KurumTesisApiService::dijitalKaynaklar(b.kurumId); },
               .eksik = Eksik::bosaltilir}});
}

QCoro::Task<bool> KurumDijitalController::ekle(Json alanlar)
{
    return gonder(
        std::move(alanlar),
        {.istek = [](const Json &b) { return KurumTesisApiService::dijitalKaynakEkle(b); },
         .basari = QStringLiteral("Kaynak eklendi"),
         .mesgul = false});
}

QCoro::Task<bool> KurumDijitalController::sil(qint64 id)
{
    // Only `id` is put in here, while the request takes `kurum_id` from the body too, so it has to
    // be there by the time the lambda runs.
    return gonder(Json{{"id", id}},
                  {.istek =
                       [](const Json &b) {
                           return KurumTesisApiService::dijitalKaynakSil(json::intAt(b, "kurum_id"),
                                                                         json::intAt(b, "id"));
                       },
                   .basari = QStringLiteral("Kaynak silindi"),
                   .mesgul = false});
}
