/*
 * Registers the read of the events, sends new ones through the inherited `gonder`, and maps an
 * event type's code to the icon shown for it.
 */
#include "kurum_etkinlik_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_iletisim_api_service.h"

KurumEtkinlikController::KurumEtkinlikController()
{
    okumalar({{QStringLiteral("etkinlikler"), [](const Ofis::Baglam &b) {
                   return KurumIletisimApiService::etkinliklerGetir(b.kurumId);
               }}});
}

QCoro::Task<bool> KurumEtkinlikController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumIletisimApiService::etkinlikEkle(b); },
                   .basari = QStringLiteral("Etkinlik eklendi")});
}

IconGlyph KurumEtkinlikController::etkinlikIcon(const QString &tur)
{
    namespace M = MaterialIcon;
    // Built once, on the first call, and shared by later ones. The label column stays empty
    // because only the icon is read from this table; a code outside it, such as "konser", gets
    // `M::event`.
    static const KodTablosu turler = KodTablosu::kodunKendisi(
        {
            {QStringLiteral("gezi"), {}, {}, M::hiking},
            {QStringLiteral("toren"), {}, {}, M::celebration},
            {QStringLiteral("yarisma"), {}, {}, M::emojiEvents},
            {QStringLiteral("seminer"), {}, {}, M::coPresent},
            {QStringLiteral("spor"), {}, {}, M::sportsSoccer},
            {QStringLiteral("mezuniyet"), {}, {}, M::school},
        },
        M::event);
    return turler.ikon(tur);
}
