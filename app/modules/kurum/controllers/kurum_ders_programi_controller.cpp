/*
 * Reads one list, `dersler`, for the day chosen in the `gun` filter, and sends adds and deletes
 * through the base's `gonder`. The chosen day decides both what is read and the `gun` of a new
 * lesson.
 */
#include "kurum_ders_programi_controller.h"

#include "services/api_services/kurum_egitim_api_service.h"

KurumDersProgramiController::KurumDersProgramiController()
{
    okumalar({{QStringLiteral("dersler"), [](const Ofis::Baglam &b) {
                   return KurumEgitimApiService::dersProgramiGetir(b.kurumId, b.secimler.value(kGun));
               }}});
    filtreler({{kGun, Ofis::filtreDegerleri(gunler)}});
}

void KurumDersProgramiController::sec(const QString &filtre, const QString &deger)
{
    // A day outside `gunler` is ignored and the selection keeps its value; other filters pass
    // straight on.
    if (filtre == kGun && !gunler.contains(deger))
        return;
    KurumListeController::sec(filtre, deger);
}

QCoro::Task<bool> KurumDersProgramiController::ekle(Json alanlar)
{
    return gonder(
        std::move(alanlar),
        {.istek = [](const Json &b) { return KurumEgitimApiService::dersProgramiKaydet(b); },
         .basari = QStringLiteral("Ders eklendi"),
         .zorunlu = "ders_adi",
         .zorunluMetin = QStringLiteral("Ders adı zorunludur"),
         .hazirla = [this](Json &b) -> std::optional<QString> {
             // Overwrites any `gun` the caller put in, so a lesson is sent with the selected day.
             b["gun"] = seciliGun().toStdString();
             return std::nullopt;
         }});
}

QCoro::Task<bool> KurumDersProgramiController::sil(qint64 id)
{
    return gonder(Json{{"id", id}},
                  {.istek =
                       [](const Json &b) {
                           return KurumEgitimApiService::dersProgramiSil(
                               json::intAt(b, "id"), json::intAt(b, "kurum_id"));
                       },
                   .basari = QStringLiteral("Ders silindi"),
                   .mesgul = false});
}
