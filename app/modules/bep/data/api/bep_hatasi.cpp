/*
 * Turns a caught exception into text; the exception_ptr form rethrows it to recover its type, then
 * uses the other.
 */
#include "bep_hatasi.h"

namespace bep {

QString hataMetni(const std::exception &hata)
{
    // metin() carries the ApiHatasi prefix that what() lacks.
    if (const auto *bepHatasi = dynamic_cast<const BepHatasi *>(&hata))
        return bepHatasi->metin();
    return QString::fromUtf8(hata.what());
}

QString hataMetni(std::exception_ptr hata)
{
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return hataMetni(e);
    } catch (...) {
        return QStringLiteral("Bilinmeyen hata");
    }
}

} // namespace bep
