#include "ofis_bolum_ogeleri.h"

#include <algorithm>

namespace Ofis {

double cubukPayi(double deger, double referans)
{
    if (!(referans > 0) || !(deger > 0))
        return 0;
    return std::min(deger / referans, 1.0);
}

} // namespace Ofis
