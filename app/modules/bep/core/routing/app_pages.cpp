/*
 * Builds the module's route table on the first call of sayfalar() and returns the same list
 * afterwards. Each route pairs a name with a page class, and they share one binding, which runs
 * InitialBinding's dependencies.
 */
#include "app_pages.h"

#include "modules/bep/core/bindings/initial_binding.h"

namespace bep {

const QList<BepRota> &AppPages::sayfalar()
{
    // A local static is filled at first use, so the list is built once even with concurrent calls.
    static const QList<BepRota> tablo = [] {
        const std::pair<QString, const char *> satirlar[] = {
            {Rotalar::anasayfa, "DashboardSayfasi"},
            {Rotalar::ogrenciler, "OgrenciListesi"},
            {Rotalar::ogrenciDetay, "OgrenciDetay"},
            {Rotalar::ogrenciForm, "OgrenciForm"},
            {Rotalar::bepler, "BepListesi"},
            {Rotalar::bepDetay, "BepDetay"},
            {Rotalar::bepOlustur, "BepOlustur"},
            {Rotalar::amaclar, "AmacHavuzuSayfasi"},
            {Rotalar::degerlendirme, "DegerlendirmeSayfasi"},
            {Rotalar::raporlar, "RaporlarSayfasi"},
            {Rotalar::loglar, "LoglarSayfasi"},
            {Rotalar::ayarlar, "AyarlarSayfasi"},
        };
        QList<BepRota> liste;
        for (const auto &[ad, sayfa] : satirlar)
            liste.append(BepRota{ad, QLatin1StringView(sayfa), [] { InitialBinding().dependencies(); }});
        return liste;
    }();
    return tablo;
}

} // namespace bep
