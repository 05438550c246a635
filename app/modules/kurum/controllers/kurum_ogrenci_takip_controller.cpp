/*
 * Registers four independent reads, one per record kind, each filling the list of the same name
 * that the header binds.
 */
#include "kurum_ogrenci_takip_controller.h"

#include "services/api_services/kurum_egitim_api_service.h"

KurumOgrenciTakipController::KurumOgrenciTakipController()
{
    // The requests take the institution from the context at call time, so none need be known
    // during construction. Named fields must stay in the order the struct declares them, or the
    // code does not compile.
    okumalar({{.liste = QStringLiteral("portfolyolar"),
               .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::portfolyolarGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("rehberlikKayitlari"),
               .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::rehberlikGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("saglikKayitlari"),
               .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::saglikKayitlariGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("sertifikalar"),
               .istek = [](const Ofis::Baglam &b) { return KurumEgitimApiService::sertifikalarGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir}});
}
