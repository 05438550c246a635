/*
 * Loads the institution's exam calendar into one list and sends additions and deletions through
 * gonder. The fields of a new exam are passed on as the caller gave them, apart from the date
 * check.
 */
#include "kurum_sinav_takvimi_controller.h"

#include "services/api_services/kurum_egitim_api_service.h"

KurumSinavTakvimiController::KurumSinavTakvimiController()
{
    okumalar({{QStringLiteral("sinavlar"), [](const Ofis::Baglam &b) {
                   return KurumEgitimApiService::sinavTakvimiGetir(b.kurumId);
               }}});
}

QCoro::Task<bool> KurumSinavTakvimiController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumEgitimApiService::sinavEkle(b); },
                   .basari = QStringLiteral("Sınav eklendi"),
                   .hazirla =
                       [](Json &b) {
                           // The check gets the body by reference and the label to name the field
                           // with; its result is handed back to gonder as that of the preparation
                           // step.
                           return tarihDenetle(b, "tarih", QStringLiteral("Sınav tarihi"));
                       }});
}

QCoro::Task<bool> KurumSinavTakvimiController::sil(qint64 id)
{
    // The id travels in the body, so the request takes both the exam and the institution from the
    // one object it is given. Unlike an add, a delete turns mesgul off.
    return gonder(Json{{"id", id}},
                  {.istek =
                       [](const Json &b) {
                           return KurumEgitimApiService::sinavSil(json::intAt(b, "id"),
                                                                  json::intAt(b, "kurum_id"));
                       },
                   .basari = QStringLiteral("Sınav silindi"),
                   .mesgul = false});
}
