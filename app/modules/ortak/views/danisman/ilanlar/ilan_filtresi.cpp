/*
 * Narrows listings into a new list and leaves the input untouched: uygula filters by kind and
 * category and then sorts the result, while durumaGore filters by status alone.
 */
#include "ilan_filtresi.h"

#include "core/turkish_text.h"

#include <algorithm>

int IlanFiltresi::aktifSayisi() const
{
    // Each choice away from its default adds 1, so the result runs from 0 to 3.
    return int(!tip.isEmpty()) + int(siralama != u"varsayilan") + int(kategori != u"Tümü");
}

QList<DanismanIlanModel> IlanFiltresi::uygula(const QList<DanismanIlanModel> &ilanlar) const
{
    // Lowered once here, since it is the same for every listing.
    const QString aranan = TurkishText::simpleLower(kategori);
    QList<DanismanIlanModel> out;
    for (const DanismanIlanModel &i : ilanlar) {
        if (!tip.isEmpty() && i.ilanTipi != tip)
            continue;
        if (kategori != u"Tümü" && !TurkishText::simpleLower(i.kategori).contains(aranan))
            continue;
        out.append(i);
    }
    if (siralama == u"fiyat")
        std::stable_sort(
            out.begin(), out.end(), [](const auto &a, const auto &b) { return a.fiyat < b.fiyat; });
    else if (siralama == u"sure")
        std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            return a.sureDakika < b.sureDakika;
        });
    return out;
}

QList<DanismanIlanModel> durumaGore(const QList<DanismanIlanModel> &ilanlar, const QString &durum)
{
    if (durum.isEmpty())
        return ilanlar;
    QList<DanismanIlanModel> out;
    for (const DanismanIlanModel &i : ilanlar)
        if ((durum == u"aktif") == i.isAktif())
            out.append(i);
    return out;
}
