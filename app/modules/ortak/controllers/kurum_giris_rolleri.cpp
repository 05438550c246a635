/*
 * Keeps one function pointer to the role table, set by install, and finds rows by exact,
 * case-sensitive word; the first match wins.
 */
#include "kurum_giris_rolleri.h"

namespace KurumGirisRolleri {

namespace {
Source g_source = nullptr;
}

void install(Source source)
{
    g_source = source;
}

const QList<Rol> &all()
{
    static const QList<Rol> none;
    return g_source ? g_source() : none;
}

const Rol *of(const QString &word)
{
    for (const Rol &rol : all()) {
        if (rol.words.contains(word))
            return &rol;
    }
    return nullptr;
}

} // namespace KurumGirisRolleri
