/*
 * Fills the settings of the shared trial-exam base with the institution's list, results, delete
 * and upload calls and its PDF folder.
 */
#include "kurum_deneme_sinav_controller.h"

namespace {
DenemeSinavAyari denemeAyari()
{
    DenemeSinavAyari a;
    a.listele = [](qint64 kurumId) { return KurumEgitimApiService::denemeSinavlariListele(kurumId); };
    // The exam id comes first here but second in `sil`; both are qint64, so a swap would still
    // compile.
    a.sonuclar = [](qint64 sinavId, qint64 kurumId) {
        return KurumEgitimApiService::denemeSinavSonuclari(sinavId, kurumId);
    };
    a.sil = [](qint64 kurumId, qint64 sinavId) {
        return KurumEgitimApiService::denemeSinaviSil(kurumId, sinavId);
    };
    a.yukle = [](KurumEgitimApiService::SonucPdf pdf) {
        return KurumEgitimApiService::denemeSinaviYukle(std::move(pdf));
    };
    a.pdfKlasoru = QStringLiteral("uploads/denemeler/");
    return a;
}
} // namespace

KurumDenemeSinavController::KurumDenemeSinavController()
    : DenemeSinavTabani(denemeAyari())
{}
