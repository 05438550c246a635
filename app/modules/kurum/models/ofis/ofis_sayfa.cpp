/*
 * Gathers a page's reads into one list; the tabs' default targets are filled in on copies, leaving
 * the declaration unchanged.
 */
#include "ofis_sayfa.h"

namespace Ofis {

QList<Okuma> sayfaOkumalari(const Sayfa &sayfa)
{
    QList<Okuma> out = sayfa.okumalar;
    for (const Sekme &t : sayfa.sekmeler) {
        if (!t.okuma)
            continue;
        out.append(*t.okuma);
        if (out.back().liste.isEmpty())
            out.back().liste = t.liste;
    }
    return out;
}

} // namespace Ofis
