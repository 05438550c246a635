#include "kurum_duyurular_view.h"

#include "kurum_duyuru_state.h"
#include "kurum_modulu_ortak.h"

using namespace KurumModulu;

KurumDuyurularView::KurumDuyurularView(const KurumModuluArgs &args, QWidget *parent)
    : KurumListeSayfasi(new KurumDuyuruState(args),
                        {QStringLiteral("Duyurular"),
                         QStringLiteral("Duyuru yok"),
                         Fa::bellSlash,
                         &KurumDuyurularView::kart},
                        parent)
{
    setObjectName(QStringLiteral("kurumDuyurular"));
}

KurumKart KurumDuyurularView::kart(const Json &record)
{
    const QString oncelik = metin(record, "oncelik", QStringLiteral("normal"));
    KurumKart k;
    k.vurgu = oncelik == u"acil" ? kirmizi() : oncelik == u"onemli" ? amber() : QColor(0x00838F);
    k.kenarSerit = true;
    if (KurumDuyuruState::sabit(record)) {
        k.onIkon = Fa::thumbtack;
        k.onIkonRenk = amber();
    }
    k.rozet = buyukHarf(oncelik);
    k.sagUst = tarihKismi(metin(record, "yayin_tarihi"));
    k.baslik = metin(record, "baslik");
    k.govde = metin(record, "icerik");
    return k;
}
