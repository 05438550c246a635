/*
 * Works out the cells of both grids from a list's rows, drawing nothing and keeping no state: each
 * function first lays out the empty cells, then runs once over the rows, skipping those that fit
 * no cell.
 */
#include "ofis_izgara.h"

#include "ofis_sayfa.h"

namespace Ofis {

AyHucreleri ayHucreleri(const AyIzgarasi &izgara, QDate ay, const QList<Json> &satirlar, QDate bugun)
{
    AyHucreleri out;
    const QDate ilk(ay.year(), ay.month(), 1);
    if (!ilk.isValid())
        return out;
    // Qt numbers Monday 1, so a month starting on a Thursday (4) gets 3 blanks.
    out.bosluk = ilk.dayOfWeek() - 1;
    const bool buAy = bugun.year() == ilk.year() && bugun.month() == ilk.month();
    for (int d = 1; d <= ilk.daysInMonth(); ++d)
        out.gunler.append({.gun = d, .bugun = buAy && bugun.day() == d});
    if (!izgara.gun)
        return out;
    // Only a row whose day lies in this month and year marks it.
    for (const Json &r : satirlar) {
        const QDate d = izgara.gun(r);
        if (!d.isValid() || d.year() != ilk.year() || d.month() != ilk.month())
            continue;
        AyGunu &g = out.gunler[d.day() - 1];
        // Counted even once the dots are full: five rows with `enFazla` 3 give `kayit` 5 and three
        // dots.
        ++g.kayit;
        if (g.noktalar.size() < izgara.enFazla)
            g.noktalar.append(izgara.renk ? izgara.renk(r) : QColor());
    }
    return out;
}

TabloHucreleri tabloHucreleri(const Tablo &tablo, const QList<Json> &satirlar, const Baglam &b)
{
    TabloHucreleri out;
    if (tablo.sutunlar)
        out.sutunlar = tablo.sutunlar(b);
    const qsizetype n = out.sutunlar.size();
    // Sized before the early return below, so a table without `yer` still has an empty cell for
    // each row and column.
    out.hucreler.resize(tablo.satirlar.size());
    for (QList<QStringList> &satir : out.hucreler)
        satir.resize(n);
    if (!tablo.yer)
        return out;
    for (const Json &r : satirlar) {
        const std::optional<TabloYeri> yer = tablo.yer(r, b);
        if (!yer || yer->first < 0 || yer->first >= tablo.satirlar.size() || yer->second < 0 || yer->second >= n)
            continue;
        out.hucreler[yer->first][yer->second].append(tablo.cip ? tablo.cip(r) : QString());
        ++out.yerlesen;
    }
    return out;
}

} // namespace Ofis
