#pragma once

#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/ofis_sayfa.h"

#include <functional>
#include <string_view>

// The finance pages' money form: the lira sign, the rounded amount with the
// thousands dot, the minus after the sign ("₺1.235", "₺-1.500").
namespace FinansUtils {
inline QString formatTL(double tutar)
{
    return TurkishFormat::lira(tutar);
}

// A category breakdown's bars, one per row in the order given: the label
// `etiket` makes of the row, its `anahtar` amount against the largest one
// (numeric text counts, anything else is 0), coloured from the cycle at
// `baslangic`.
// The category chips of a code table, "Tümü" first, each chosen one in the
// page's chip colour.
QList<Ofis::FiltreDegeri> kategoriCipleri(const KodTablosu &tablo);

QList<Ofis::Cubuk> kategoriCubuklari(const QList<Json> &satirlar, std::string_view anahtar,
                                     const std::function<QString(const Json &satir)> &etiket, int baslangic = 0);
} // namespace FinansUtils
