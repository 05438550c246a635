/*
 * Narrows the counsellor list to those that meet the chosen category, meeting kind and approval,
 * then puts what is left in the chosen order. uygula runs gecer on each record before sorting, so
 * only passing records are copied and compared. Nothing is stored between calls.
 */
#include "danisman_dizin_filtresi.h"

#include "core/turkish_text.h"

#include <algorithm>

int DanismanDizinFiltresi::aktifSayisi() const
{
    return int(kategori != u"Tümü") + int(!gorusme.isEmpty()) + int(siralama != u"varsayilan")
           + int(!onay.isEmpty());
}

bool DanismanDizinFiltresi::gecer(const DanismanModel &d) const
{
    if (gorusme == u"online" && !d.onlineGorusme)
        return false;
    if (gorusme == u"yuzyuze" && !d.yuzyuzeGorusme)
        return false;
    if (onay == u"onaylandi" && d.onayDurumu != u"onaylandi")
        return false;
    // Waiting is every state other than approved and rejected.
    if (onay == u"beklemede" && (d.onayDurumu == u"onaylandi" || d.onayDurumu == u"reddedildi"))
        return false;
    if (kategori != u"Tümü") {
        const QString word = TurkishText::lower(kategori);
        // One matching area is enough, and part of its text counts: with "Aile" chosen, an area
        // "Aile Danışmanlığı" passes. A counsellor without areas fails here for a category other
        // than "Tümü".
        return std::any_of(
            d.uzmanlikAlanlari.cbegin(), d.uzmanlikAlanlari.cend(), [&](const QString &alan) {
                return TurkishText::lower(alan).contains(word);
            });
    }
    return true;
}

QList<DanismanModel> DanismanDizinFiltresi::uygula(const QList<DanismanModel> &list) const
{
    QList<DanismanModel> out;
    out.reserve(list.size());
    for (const DanismanModel &d : list)
        if (gecer(d))
            out.append(d);
    if (siralama == u"puan")
        std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            return a.rating > b.rating;
        });
    else if (siralama == u"deneyim")
        std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            return a.deneyimYili > b.deneyimYili;
        });
    else if (siralama == u"ucret") // lowest fee first; counsellors without a fee last
        std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            // Having a fee is compared before the amount, otherwise 0 would sort as the cheapest:
            // fees 0, 500 and 300 come out as 300, 500, 0.
            const bool fa = a.seansUcreti > 0, fb = b.seansUcreti > 0;
            if (fa != fb)
                return fa;
            return a.seansUcreti < b.seansUcreti;
        });
    return out;
}
