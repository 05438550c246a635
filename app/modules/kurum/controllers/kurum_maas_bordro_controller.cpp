/*
 * Registers two reads, both asked for with the kurumId of the context they are handed, and binds
 * the public references to the base's slots. The same key constants name slot and read, which is
 * what ties a reply to its reference.
 */
#include "kurum_maas_bordro_controller.h"

#include "services/api_services/kurum_finans_api_service.h"

KurumMaasBordroController::KurumMaasBordroController()
    : maasTanimlari(liste(kMaasTanimlari))
    , bordrolar(liste(kBordrolar))
    , toplamMaas(reel(kToplamMaas))
{
    Okuma tanimlar;
    tanimlar.liste = kMaasTanimlari;
    tanimlar.eksik = Eksik::bosaltilir;
    tanimlar.istek = [](const Ofis::Baglam &b) {
        return KurumFinansApiService::maasTanimlariGetir(b.kurumId);
    };
    Okuma bordro;
    bordro.liste = kBordrolar;
    bordro.eksik = Eksik::bosaltilir;
    bordro.istek = [](const Ofis::Baglam &b) {
        return KurumFinansApiService::bordrolariGetir(b.kurumId);
    };
    bordro.reelSayilar = {{"toplam_maas", kToplamMaas}};
    okumalar({tanimlar, bordro}, Sira::sirayla);
}
