#include "kurum_etkinlikler_view.h"

#include "kurum_modulu_ortak.h"
#include "services/api_services/kurum_iletisim_api_service.h"

using namespace KurumModulu;

namespace {
IconGlyph turIkonu(const QString &tur)
{
    static const QHash<QString, IconGlyph> ikonlar{
        {QStringLiteral("gezi"), {IconFont::faSolid, 0xF207}},
        {QStringLiteral("toren"), {IconFont::faSolid, 0xF559}},
        {QStringLiteral("yarisma"), {IconFont::faSolid, 0xF091}},
        {QStringLiteral("seminer"), {IconFont::faSolid, 0xE53D}},
        {QStringLiteral("toplanti"), Ikon::grup},
        {QStringLiteral("kultur"), {IconFont::faSolid, 0xF630}},
        {QStringLiteral("spor"), {IconFont::faSolid, 0xF1E3}},
        {QStringLiteral("mezuniyet"), {IconFont::faSolid, 0xF19D}},
    };
    return ikonlar.value(tur, Ikon::takvim);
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
         Ikon::takvimCarpi,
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
    k.alt.append({Ikon::saat, metin(record, "baslangic_tarihi")});
    const QString konum = metin(record, "konum");
    if (!konum.isEmpty())
        k.alt.append({Ikon::konum, konum});
    return k;
}
