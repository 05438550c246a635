#include "kurum_kariyer_controller.h"

#include "services/api_services/kurum_iletisim_api_service.h"

KurumKariyerController::KurumKariyerController()
{
    okumalar({{.liste = QStringLiteral("etkinlikler"),
               .istek = [](qint64 id) { return KurumIletisimApiService::kariyerListele(id); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("stajlar"),
               .istek = [](qint64 id) { return KurumIletisimApiService::stajlarGetir(id); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("mezunlar"),
               .istek = [](qint64 id) { return KurumIletisimApiService::mezunlarGetir(id); },
               .eksik = Eksik::bosaltilir}});
}

void KurumKariyerController::sifirla()
{
    KurumListeController::sifirla();
    seciliSekme = 0;
}

QCoro::Task<bool> KurumKariyerController::etkinlikEkle(Json alanlar)
{
    return gonder(
        std::move(alanlar),
        {.istek = [](const Json &b) { return KurumIletisimApiService::kariyerEtkinlikEkle(b); },
         .basari = QStringLiteral("Kariyer etkinliği eklendi"),
         .hazirla
         = [](Json &b) { return tarihDenetle(b, "tarih", QStringLiteral("Etkinlik tarihi")); },
         .mesgul = false});
}
