#include "kurum_giris_rolleri.h"

namespace KurumGirisRolleri {

const Rol *of(const QString &word)
{
    for (const Rol &rol : all()) {
        if (rol.words.contains(word))
            return &rol;
    }
    return nullptr;
}

} // namespace KurumGirisRolleri
