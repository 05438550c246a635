/*
 * Turns a filter's choice into the value to send; unset, empty and `kTumu` all give none.
 */
#include "ofis_okuma.h"

namespace Ofis {

std::optional<QString> Baglam::filtre(const QString &ad) const
{
    const QString v = secimler.value(ad, kTumu);
    if (v.isEmpty() || v == kTumu)
        return std::nullopt;
    return v;
}

} // namespace Ofis
