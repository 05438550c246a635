#include "personel_sekme_ortak.h"

#include "core/rx.h"
#include "widgets/coalesced_update.h"

namespace PersonelSekme {

Ofis::OzetKart stat(const char *etiket, const char *yol, IconGlyph ikon, QColor renk)
{
    Ofis::OzetKart k;
    k.etiket = QString::fromUtf8(etiket);
    k.renk = renk;
    k.ikon = ikon;
    k.yol = QString::fromLatin1(yol);
    k.harita = QStringLiteral("ozet");
    return k;
}

QString saat(double s)
{
    return QString::number(s, 'f', 1);
}

QList<Json> satirlar(const Json &veri, const char *ad)
{
    QList<Json> out;
    for (const Json &r : json::member(veri, ad))
        out.append(r);
    return out;
}

void izle(QObject *sayfa, const QList<const RxSignal *> &degisimler, CoalescedUpdate *tazele)
{
    for (const RxSignal *d : degisimler)
        QObject::connect(d, &RxSignal::changed, sayfa, tazele->requester());
}

} // namespace PersonelSekme
