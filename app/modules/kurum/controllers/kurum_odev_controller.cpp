/*
 * Registers the homework list's read and routes both adding and deleting through the base's
 * gonder, differing in the body, the texts and the checks they pass along. The overdue test is
 * static and works on a single row, without the controller's state.
 */
#include "kurum_odev_controller.h"

#include "core/clock.h"
#include "modules/kurum/models/ofis/ofis_satir_degeri.h"
#include "services/api_services/kurum_egitim_api_service.h"

KurumOdevController::KurumOdevController()
{
    okumalar({{QStringLiteral("odevler"), [](const Ofis::Baglam &b) {
                   return KurumEgitimApiService::odevlerGetir(b.kurumId);
               }}});
}

QCoro::Task<bool> KurumOdevController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumEgitimApiService::odevEkle(b); },
                   .basari = QStringLiteral("Ödev eklendi"),
                   .zorunlu = "baslik",
                   .zorunluMetin = QStringLiteral("Başlık zorunludur"),
                   .hazirla =
                       [](Json &b) {
                           // The check's result decides the preparation's result; the label is
                           // passed for use in its text.
                           return tarihDenetle(
                               b, "son_teslim_tarihi", QStringLiteral("Son teslim tarihi"));
                       }});
}

QCoro::Task<bool> KurumOdevController::sil(qint64 id)
{
    // Only the id is put in here, while the request also reads kurum_id from the body it is
    // handed, so that body must carry both by then.
    return gonder(Json{{"id", id}},
                  {.istek =
                       [](const Json &b) {
                           return KurumEgitimApiService::odevSil(json::intAt(b, "id"),
                                                                 json::intAt(b, "kurum_id"));
                       },
                   .basari = QStringLiteral("Ödev silindi"),
                   .mesgul = false});
}

bool KurumOdevController::isGecikti(const Json &satir)
{
    // A bare date is due until the end of that day.
    const std::optional<QDateTime> son = Ofis::zamanOku(json::member(satir, "son_teslim_tarihi"), true);
    // A row whose deadline is missing or unreadable is never overdue. The optional is tested first
    // because it may only be dereferenced when filled, and a deadline equal to the present moment
    // is not yet late.
    return son && *son < Clock::now();
}
