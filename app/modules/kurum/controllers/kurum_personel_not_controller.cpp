/*
 * Reads the institution's staff notes through the cache, adds new ones and puts a staff member's
 * notes into the detail record.
 */
#include "kurum_personel_not_controller.h"

#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;

} // namespace

KurumPersonelNotController::KurumPersonelNotController()
{
    okumalar({{.liste = QStringLiteral("notlar"),
               .istek = [](const Ofis::Baglam &b) { return Api::personelNotListesi(b.kurumId); },
               .onbellek = QStringLiteral("personel_not")}});
}

KurumOfisController::Rows KurumPersonelNotController::personelNotlari(qint64 id) const
{
    Rows out;
    for (const Json &n : notlar()) {
        const Json &p = json::member(n, "personel_id");
        // Only a numeric personel_id counts: 5 and 5.0 match id 5, the text "5" does not. An id of
        // 0 or less finds nothing.
        if (id > 0 && p.is_number() && json::toDouble(p) == double(id))
            out.append(n);
    }
    return out;
}

QCoro::Task<bool> KurumPersonelNotController::ekle(Json kayit)
{
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::personelNotEkle);
    g.basari = QStringLiteral("Not eklendi");
    // Names the field that gonder requires, with the message that belongs to it.
    g.zorunlu = "baslik";
    g.zorunluMetin = QStringLiteral("Başlık zorunludur");
    return gonder(std::move(kayit), std::move(g));
}

void KurumPersonelNotController::detayaEkle(Json &detay, qint64 personelId) const
{
    Json n = Json::array();
    for (const Json &r : personelNotlari(personelId))
        n.push_back(r);
    // Always an array, empty when there are no notes.
    detay["notlar"] = std::move(n);
}
