/*
 * Registers the three reads of the career page, each filling the list of the same name, and sends
 * new career events. The sending step passes the body through a date check first.
 */
#include "kurum_kariyer_controller.h"

#include "services/api_services/kurum_iletisim_api_service.h"

KurumKariyerController::KurumKariyerController()
{
    okumalar({{.liste = QStringLiteral("etkinlikler"),
               .istek = [](const Ofis::Baglam &b) { return KurumIletisimApiService::kariyerListele(b.kurumId); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("stajlar"),
               .istek = [](const Ofis::Baglam &b) { return KurumIletisimApiService::stajlarGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("mezunlar"),
               .istek = [](const Ofis::Baglam &b) { return KurumIletisimApiService::mezunlarGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir}});
}

QCoro::Task<bool> KurumKariyerController::etkinlikEkle(Json alanlar)
{
    // `hazirla` receives the body by non-const reference, so the check can work on `tarih` in
    // place; "Etkinlik tarihi" is the field's name for the user. The shared busy flag is left out
    // of it.
    return gonder(
        std::move(alanlar),
        {.istek = [](const Json &b) { return KurumIletisimApiService::kariyerEtkinlikEkle(b); },
         .basari = QStringLiteral("Kariyer etkinliği eklendi"),
         .hazirla
         = [](Json &b) { return tarihDenetle(b, "tarih", QStringLiteral("Etkinlik tarihi")); },
         .mesgul = false});
}
