/*
 * Registers one instalment read that fills the rows and two totals, and offers two writes that
 * each build a Gonderim and pass it with a body to the base's gonder. Both writes wrap their
 * request with tanili under one channel name and a label of their own.
 */
#include "kurum_odeme_takip_controller.h"

#include "modules/kurum/models/ofis/ofis_hazirlik.h"
#include "services/api_services/kurum_finans_api_service.h"

namespace {
const QString kOdemeKanali = QStringLiteral("KurumOdemeTakip");
}

KurumOdemeTakipController::KurumOdemeTakipController()
    : odemeler(liste(kOdemeler))
    , toplamBekleyen(reel(kToplamBekleyen))
    , toplamOdenen(reel(kToplamOdenen))
{
    Okuma o;
    o.liste = kOdemeler;
    o.istek = [](const Ofis::Baglam &b) {
        return KurumFinansApiService::odemelerGetir(b.kurumId);
    };
    o.eksik = Eksik::bosaltilir;
    o.reelSayilar = {{"toplam_bekleyen", kToplamBekleyen}, {"toplam_odenen", kToplamOdenen}};
    okumalar({o});
}

QCoro::Task<bool> KurumOdemeTakipController::odemeAl(Json satir)
{
    Ofis::Gonderim g;
    g.istek = tanili(kOdemeKanali, QStringLiteral("ODEME AL"), [](const Json &b) {
        return KurumFinansApiService::odemeKaydet(b);
    });
    g.basari = QStringLiteral("Ödeme tahsil edildi");
    // A collection holds no spinner over the list; the row's button is busy.
    g.mesgul = false;
    // The body is built afresh, so other fields of the row are not sent. A row with id 12 and
    // tutar 1500 gives id 12 and odenen_tutar 1500.
    Json govde{{"kurum_id", 0},
               {"id", json::member(satir, "id")},
               {"odenen_tutar", json::doubleAt(satir, "tutar")}};
    // Body and settings are moved because neither is used again here.
    return gonder(std::move(govde), std::move(g));
}

QCoro::Task<bool> KurumOdemeTakipController::planOlustur(Json alanlar)
{
    Ofis::Gonderim g;
    g.istek = tanili(kOdemeKanali, QStringLiteral("ODEME PLANI"), [](const Json &b) {
        return KurumFinansApiService::odemePlaniOlustur(b);
    });
    g.basari = QStringLiteral("Ödeme planı oluşturuldu");
    // The start date is filled in during preparation, so callers need not supply baslangic_tarihi.
    g.hazirla = Ofis::bugunTarihli("baslangic_tarihi");
    return gonder(std::move(alanlar), std::move(g));
}
