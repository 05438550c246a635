/*
 * Turns the yearly figures of several programmes into comparison tables, one row per year with one
 * value per programme in the order given. The four builders differ only in the field their
 * selector returns, and tablo does the rest. sayi turns a text into a number.
 */
#include "karsilastirma_verisi.h"

#include <QSet>

#include <algorithm>

namespace KarsilastirmaVerisi {

YillikTablo tablo(const QList<YokatlasProgram> &programlar, Secici set)
{
    QSet<QString> yearSet;
    for (const YokatlasProgram &p : programlar) {
        for (const QString &y : set(p).yillar())
            yearSet.insert(y);
    }
    QStringList years(yearSet.cbegin(), yearSet.cend());
    // The set merges repeated years but has no order. Sorting as text, descending, puts the newest
    // of four-digit years first.
    std::sort(years.begin(), years.end(), std::greater<>());
    YillikTablo out;
    for (const QString &year : years) {
        QList<std::optional<QString>> values;
        for (const YokatlasProgram &p : programlar)
            values.append(set(p)[year]);
        out.append({year, values});
    }
    return out;
}

YillikTablo taban(const QList<YokatlasProgram> &programlar)
{
    return tablo(programlar,
                 [](const YokatlasProgram &p) -> const YillikVeri & { return p.taban; });
}

YillikTablo tbs(const QList<YokatlasProgram> &programlar)
{
    return tablo(programlar, [](const YokatlasProgram &p) -> const YillikVeri & { return p.tbs; });
}

YillikTablo kontenjan(const QList<YokatlasProgram> &programlar)
{
    return tablo(programlar,
                 [](const YokatlasProgram &p) -> const YillikVeri & { return p.kontenjan; });
}

YillikTablo yerlesen(const QList<YokatlasProgram> &programlar)
{
    return tablo(programlar,
                 [](const YokatlasProgram &p) -> const YillikVeri & { return p.yerlesen; });
}

std::optional<double> sayi(const QString &text)
{
    bool ok = false;
    // Works on a copy: "412,35" gives 412.35, while "1.234,5" becomes "1.234.5" and yields
    // nullopt.
    const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace KarsilastirmaVerisi
