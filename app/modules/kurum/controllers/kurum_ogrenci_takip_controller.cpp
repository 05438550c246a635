#include "kurum_ogrenci_takip_controller.h"

#include "services/api_services/kurum_egitim_api_service.h"

KurumOgrenciTakipController::KurumOgrenciTakipController()
{
    okumalar({{.liste = QStringLiteral("portfolyolar"),
               .istek = [](qint64 id) { return KurumEgitimApiService::portfolyolarGetir(id); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("rehberlikKayitlari"),
               .istek = [](qint64 id) { return KurumEgitimApiService::rehberlikGetir(id); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("saglikKayitlari"),
               .istek = [](qint64 id) { return KurumEgitimApiService::saglikKayitlariGetir(id); },
               .eksik = Eksik::bosaltilir},
              {.liste = QStringLiteral("sertifikalar"),
               .istek = [](qint64 id) { return KurumEgitimApiService::sertifikalarGetir(id); },
               .eksik = Eksik::bosaltilir}});
}

void KurumOgrenciTakipController::sifirla()
{
    KurumListeController::sifirla();
    seciliSekme = 0;
}
