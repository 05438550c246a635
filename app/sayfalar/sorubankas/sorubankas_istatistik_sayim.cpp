/*
 * Counts a question list in one pass into totals by difficulty, level and course, then answers
 * queries from those counts without going through the questions again. say() builds the value; the
 * const lookups give zero for an unknown id, so a level or course without questions needs no
 * special case.
 */
#include "sorubankas_istatistik_sayim.h"

#include <algorithm>
#include <cmath>

SoruIstatistikSayim SoruIstatistikSayim::say(const QList<Soru> &sorular)
{
    SoruIstatistikSayim s;
    s.toplam = int(sorular.size());
    for (const Soru &soru : sorular) {
        // The difficulty's enum value is the array index, so it must stay within 0 to 2.
        const auto z = size_t(soru.zorluk);
        ++s.zorluk[z];
        if (soru.gorselUrl && !soru.gorselUrl->isEmpty())
            ++s.gorselli;
        if (soru.tip == SoruTip::coktanSecmeli)
            ++s.coktanSecmeli;
        if (soru.seviyeId == 0)
            ++s.seviyesiz;
        else
            ++s.seviyeZorluk[soru.seviyeId][z];
        if (soru.dersId != 0)
            ++s.dersToplam[soru.dersId];
    }
    return s;
}

int SoruIstatistikSayim::seviyeToplami(qint64 seviyeId) const
{
    const std::array<int, 3> z = seviyeZorluklari(seviyeId);
    return z[0] + z[1] + z[2];
}

std::array<int, 3> SoruIstatistikSayim::seviyeZorluklari(qint64 seviyeId) const
{
    return seviyeZorluk.value(seviyeId, std::array<int, 3>{});
}

int SoruIstatistikSayim::enBuyukSeviye(const QList<AkademiSeviye> &seviyeler) const
{
    int best = 0;
    for (const AkademiSeviye &s : seviyeler)
        best = std::max(best, seviyeToplami(s.id));
    return best;
}

QList<SoruIstatistikSayim::DersSatiri>
SoruIstatistikSayim::dersSirasi(const QList<AkademiDers> &dersler) const
{
    QList<DersSatiri> out;
    for (const AkademiDers &d : dersler) {
        if (const int n = dersToplami(d.id); n > 0)
            out.append({d, n});
    }
    std::stable_sort(out.begin(), out.end(), [](const DersSatiri &a, const DersSatiri &b) {
        return a.toplam > b.toplam;
    });
    return out;
}

QString SoruIstatistikSayim::dagilimMetni(int n, int toplam)
{
    // A zero total is caught before the division. 1 of 8 is 12.5 and shows as 13.
    const long p = toplam > 0 ? std::lround(100.0 * n / toplam) : 0;
    return QString::number(n) + QStringLiteral(" · %") + QString::number(p);
}
