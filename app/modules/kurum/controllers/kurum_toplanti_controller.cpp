#include "kurum_toplanti_controller.h"

#include "modules/kurum/models/ofis/kod_tablosu.h"
#include "services/api_services/kurum_tesis_api_service.h"

namespace {
const KodTablosu &toplantiTurleri()
{
    namespace M = MaterialIcon;
    static const KodTablosu turler = KodTablosu::digerli(
        {
            {QStringLiteral("kurul"), QStringLiteral("Kurul"), {}, M::gavel},
            {QStringLiteral("zumre"), QStringLiteral("Zümre"), {}, M::school},
            {QStringLiteral("veli"), QStringLiteral("Veli"), {}, M::familyRestroom},
            {QStringLiteral("yonetim"), QStringLiteral("Yönetim"), {}, M::adminPanelSettings},
            {QStringLiteral("acil"), QStringLiteral("Acil"), {}, M::warning},
        },
        M::groups);
    return turler;
}
} // namespace

KurumToplantiController::KurumToplantiController()
{
    okumalar({{.liste = QStringLiteral("toplantilar"),
               .istek = [](const Ofis::Baglam &b) { return KurumTesisApiService::toplantilarGetir(b.kurumId); },
               .eksik = Eksik::bosaltilir}});
}

QCoro::Task<bool> KurumToplantiController::ekle(Json alanlar)
{
    return gonder(std::move(alanlar),
                  {.istek = [](const Json &b) { return KurumTesisApiService::toplantiEkle(b); },
                   .basari = QStringLiteral("Toplantı eklendi")});
}

QString KurumToplantiController::turuText(const QString &tur)
{
    return toplantiTurleri().etiket(tur);
}

IconGlyph KurumToplantiController::toplIcon(const QString &tur)
{
    return toplantiTurleri().ikon(tur);
}
