/*
 * Keeps the social-insurance records of the staff in one list and answers questions from it: the
 * record of one person and the number of active staff without one. The warning row and the staff
 * detail are both built on those answers, so they follow the list without state of their own.
 * Saving goes through gonder once a staff member is selected in the record.
 */
#include "kurum_personel_sigorta_controller.h"
#include "personel_alt_parcalari.h"

#include "ofis/ofis_bildirim.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_personel_api_service.h"

namespace {
using Api = KurumPersonelApiService;
} // namespace

KurumPersonelSigortaController::KurumPersonelSigortaController()
{
    okumalar({{.liste = QStringLiteral("sigortalar"),
               .istek = [](const Ofis::Baglam &b) { return Api::sigortaListesi(b.kurumId); },
               .onbellek = kOnbellek}});
}

std::optional<Json> KurumPersonelSigortaController::bilgiGetir(qint64 personelId) const
{
    for (const Json &r : sigortalar()) {
        // An id of 0 or less finds nothing, so a record without a staff id can't be taken for a
        // match. If a person had several records, the first in the list would be returned.
        if (personelId > 0 && PersonelAlt::personelId(r) == personelId)
            return r;
    }
    return std::nullopt;
}

int KurumPersonelSigortaController::eksikSayisi() const
{
    return PersonelAlt::kaydiOlmayanAktifler(sigortalar());
}

QList<PersonelUyari> KurumPersonelSigortaController::uyariSatirlari() const
{
    const int n = eksikSayisi();
    // The count fills the text and is also the last field; the row is returned even when it is 0.
    return {{2,
             QStringLiteral("sigorta"),
             QStringLiteral("%1 personelin sigorta kaydı eksik").arg(n),
             MaterialIcon::healthAndSafety,
             7,
             n}};
}

void KurumPersonelSigortaController::detayaEkle(Json &detay, qint64 personelId) const
{
    const std::optional<Json> s = bilgiGetir(personelId);
    // Without a record the key is set to null, so it is present in the detail either way.
    detay["sigorta"] = s ? *s : Json();
}

QCoro::Task<bool> KurumPersonelSigortaController::kaydet(Json kayit)
{
    if (!PersonelAlt::personelSecili(kayit))
        co_return false;
    Gonderim g;
    g.istek = PersonelAlt::govdeIle(&Api::sigortaKaydet);
    g.basari = QStringLiteral("Sigorta bilgisi kaydedildi");
    co_return co_await gonder(std::move(kayit), std::move(g));
}
