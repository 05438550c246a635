#pragma once

#include "core/turkish_format.h"

// The finance pages' money form: the lira sign, the rounded amount with the
// thousands dot, the minus after the sign ("₺1.235", "₺-1.500").
namespace FinansUtils {
inline QString formatTL(double tutar)
{
    return TurkishFormat::lira(tutar);
}
} // namespace FinansUtils
