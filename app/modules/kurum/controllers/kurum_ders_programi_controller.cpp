#include "kurum_ders_programi_controller.h"

#include "core/guarded.h"
#include "services/api_services/kurum_egitim_api_service.h"

KurumDersProgramiController::KurumDersProgramiController()
{
    okumalar({{QStringLiteral("dersler"), [this](qint64 id) {
                   return KurumEgitimApiService::dersProgramiGetir(id, seciliGun());
               }}});
}

void KurumDersProgramiController::gunSec(const QString &gun)
{
    if (!gunler.contains(gun))
        return;
    if (gun != seciliGun()) {
        seciliGun = gun;
        baglamDegisti();
    }
    Guarded::start(load());
}

void KurumDersProgramiController::sifirla()
{
    KurumListeController::sifirla();
    seciliGun = gunler.first();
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
