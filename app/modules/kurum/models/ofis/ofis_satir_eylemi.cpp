/*
 * Builds a ready-made row action whose handler is given the whole row but passes on only its id.
 */
#include "ofis_satir_eylemi.h"

#include "ofis_satir_degeri.h"

#include <utility>

namespace Ofis {

SatirEylemi silme(std::function<QCoro::Task<bool>(qint64 id)> sil, std::function<QString(const Json &satir)> soru)
{
    SatirEylemi e;
    e.soru.metin = std::move(soru);
    e.calistir = [sil = std::move(sil)](const Json &satir) { return sil(satirId(satir)); };
    return e;
}

} // namespace Ofis
