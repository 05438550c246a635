#include "kurum_liste_yaniti.h"

namespace KurumListe {

QList<Json> nesneler(const Json &dizi, const std::function<void(Json &)> &duzelt)
{
    QList<Json> out;
    out.reserve(qsizetype(dizi.size()));
    for (const Json &e : dizi) {
        if (e.is_object()) {
            out.append(e);
            if (duzelt)
                duzelt(out.back());
        }
    }
    return out;
}

QStringList hedefAdlari(const Ofis::Okuma &o)
{
    QStringList out;
    if (!o.liste.isEmpty())
        out.append(o.liste);
    for (const Ofis::Hedef &h : o.ekHedefler) {
        if (!h.ad.isEmpty())
            out.append(h.ad);
    }
    return out;
}

const Json &hedefDegeri(const Ofis::Hedef &h, const ApiResponse &r)
{
    if (!h.uye.empty())
        return r.member(h.uye);
    if (!h.harita)
        return r.payload();
    static const Json kYok;
    return r.data ? *r.data : kYok;
}

QString basarisiz(const ApiResponse &r)
{
    return r.message.isEmpty() ? QStringLiteral("Veriler yüklenemedi.") : r.message;
}

} // namespace KurumListe
