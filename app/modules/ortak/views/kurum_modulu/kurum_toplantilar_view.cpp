/*
 * Shows the institution's meetings as a card list: the constructor gives the shared list page a
 * state that asks the service by institution id alone, plus the texts, the icon and kart(), which
 * turns one record into a card.
 */
#include "kurum_toplantilar_view.h"

#include "kurum_modulu_ortak.h"
#include "services/api_services/kurum_toplanti_api_service.h"

using namespace KurumModulu;

KurumToplantilarView::KurumToplantilarView(const KurumModuluArgs &args, QWidget *parent)
    : KurumListeSayfasi(
        new KurumListeState(args,
                            [](const KurumModuluArgs &a) {
                                return KurumToplantiApiService::toplantiListele(a.kurumId);
                            },
                            QStringLiteral("Toplantılar"),
                            {QStringLiteral("tarih"), QStringLiteral("baslangic_saati")}),
        {QStringLiteral("Toplantılar"),
         QStringLiteral("Yaklaşan toplantı yok"),
         Fa::users,
         &KurumToplantilarView::kart},
        parent)
{
    setObjectName(QStringLiteral("kurumToplantilar"));
}

KurumKart KurumToplantilarView::kart(const Json &record)
{
    const QString durum = metin(record, "durum", QStringLiteral("planli"));
    KurumKart k;
    // Red marks a cancelled meeting, grey a finished one; other statuses, unknown ones included,
    // get the first colour of the module's meetings tile.
    k.vurgu = durum == u"iptal" ? kirmizi() : durum == u"tamamlandi" ? gri() : QColor(0x512DA8);
    k.ikon = Fa::users;
    k.ikonKutu = 44;
    k.baslik = ilkMetin(record, {"baslik", "konu"}, QStringLiteral("Toplantı"));
    const QString zaman
        = metin(record, "tarih") + QStringLiteral("  ") + metin(record, "baslangic_saati");
    // Trimming removes the separator when one side is missing: no date and "09:30" give "09:30",
    // and with neither the line is empty.
    k.altBaslik = zaman.trimmed();
    k.sagBaslik = buyukHarf(durum);
    k.sagBaslikRozet = true;
    k.govde = metin(record, "aciklama");
    const QString oda = metin(record, "oda_adi");
    // A named room wins over konum. With neither, the bottom row is not filled, the participant
    // count included.
    const QString yer = oda.isEmpty() ? metin(record, "konum") : oda;
    if (!yer.isEmpty()) {
        k.alt.append({Fa::locationDot, yer});
        k.sagAlt = KurumKart::Bilgi{Fa::userGroup,
                                    metin(record, "katilimci_sayisi", QStringLiteral("0"))
                                        + QStringLiteral(" kişi")};
    }
    return k;
}
