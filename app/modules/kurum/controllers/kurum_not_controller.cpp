/*
 * Registers the grade list's read and sends new grades through the base's gonder, which is given
 * the request, the texts, the required field and a preparation step. That step completes the body
 * in place before it is sent. The label lookup is static and independent of both.
 */
#include "kurum_not_controller.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_egitim_api_service.h"

KurumNotController::KurumNotController()
{
    okumalar({{QStringLiteral("notlar"), [](const Ofis::Baglam &b) {
                   return KurumEgitimApiService::notlarGetir(b.kurumId);
               }}});
}

QCoro::Task<bool> KurumNotController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumEgitimApiService::notEkle(b); },
                   .basari = QStringLiteral("Not eklendi"),
                   .zorunlu = "ogrenci_adi",
                   .zorunluMetin = QStringLiteral("Öğrenci adı zorunludur"),
                   .hazirla =
                       [](Json &b) {
                           // Overwrites a tarih the caller may have put in the body.
                           b["tarih"] = TurkishFormat::isoDate(Clock::now().date()).toStdString();
                           // An empty score is 0; one in letters stays refused.
                           if (json::toString(json::member(b, "puan")).trimmed().isEmpty())
                               b["puan"] = 0;
                           // Runs after the empty case is settled, so a blank score such as "  "
                           // arrives here as 0; the result of the conversion is the result of the
                           // whole preparation.
                           return reeleCevir(b, "puan", QStringLiteral("Puan"));
                       }});
}

QString KurumNotController::sinavTuruText(const std::optional<QString> &kod)
{
    // Built once, on the first call, and shared by later ones.
    static const KodTablosu turler = KodTablosu::kodunKendisi({
        {QStringLiteral("yazili_1"), QStringLiteral("1. Yazılı"), {}, {}},
        {QStringLiteral("yazili_2"), QStringLiteral("2. Yazılı"), {}, {}},
        {QStringLiteral("sozlu"), QStringLiteral("Sözlü"), {}, {}},
        {QStringLiteral("proje"), QStringLiteral("Proje"), {}, {}},
        {QStringLiteral("performans"), QStringLiteral("Performans"), {}, {}},
    });
    // No code gives an empty text without touching the table.
    return kod ? turler.etiket(*kod) : QString();
}
