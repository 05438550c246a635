#include "kurum_etkinlikler_view.h"

#include "kurum_modulu_ortak.h"
#include "services/api_services/kurum_iletisim_api_service.h"

using namespace KurumModulu;

namespace {
IconGlyph turIkonu(const QString &tur)
{
    static const QHash<QString, IconGlyph> ikonlar{
        {QStringLiteral("gezi"), Fa::bus},
        {QStringLiteral("toren"), Fa::award},
        {QStringLiteral("yarisma"), Fa::trophy},
        {QStringLiteral("seminer"), Fa::personChalkboard},
        {QStringLiteral("toplanti"), Fa::users},
        {QStringLiteral("kultur"), Fa::masksTheater},
        {QStringLiteral("spor"), Fa::futbol},
        {QStringLiteral("mezuniyet"), Fa::graduationCap},
    };
    return ikonlar.value(tur, Fa::calendarSolid);
}
} // namespace

KurumEtkinliklerView::KurumEtkinliklerView(const KurumModuluArgs &args, QWidget *parent)
    : KurumListeSayfasi(
        new KurumListeState(args,
                            [](const KurumModuluArgs &a) {
                                return KurumIletisimApiService::etkinlikler(a.kurumId);
                            },
                            QStringLiteral("Etkinlikler"),
                            {QStringLiteral("baslik"), QStringLiteral("baslangic_tarihi")}),
        {QStringLiteral("Etkinlikler"),
         QStringLiteral("Etkinlik yok"),
         Fa::calendarXmark,
         &KurumEtkinliklerView::kart},
        parent)
{
    setObjectName(QStringLiteral("kurumEtkinlikler"));
}

KurumKart KurumEtkinliklerView::kart(const Json &record)
{
    const QString durum = metin(record, "durum", QStringLiteral("planli"));
    KurumKart k;
    k.vurgu = durum == u"iptal" ? kirmizi() : durum == u"tamamlandi" ? gri() : QColor(0x2E7D32);
    k.ikon = turIkonu(metin(record, "etkinlik_turu", QStringLiteral("diger")));
    k.ikonKutu = 48;
    k.baslik = metin(record, "baslik");
    k.govde = metin(record, "aciklama");
    k.govdeSatir = 2;
    k.alt.append({Fa::clock, metin(record, "baslangic_tarihi")});
    const QString konum = metin(record, "konum");
    if (!konum.isEmpty())
        k.alt.append({Fa::locationDot, konum});
    return k;
}
