/*
 * Restores the stored palette at start; on a change it applies, stores, logs and announces the new
 * one.
 */
#include "bep_theme_controller.h"

#include "core/preferences.h"
#include "core/user_notifier.h"
#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/theme/app_colors.h"

using namespace Qt::StringLiterals;

namespace bep {

BepThemeController::BepThemeController()
    : paletKodu(AppPalette::hepsi().first().kod)
{}

void BepThemeController::onInit()
{
    const AppPalette &p = AppPalette::fromKod(Preferences::instance().text(tercihAnahtari()));
    uygula(p);
    logger().info(u"BepThemeController"_s, u"Tema yüklendi: " + p.ad, LogKategori::sistem);
}

void BepThemeController::uygula(const AppPalette &p)
{
    // The colours are switched before paletKodu, so whoever reacts to the new code already reads
    // the new palette.
    AppColors::setAktifPalet(p);
    paletKodu = p.kod;
}

void BepThemeController::degistir(const AppPalette &yeni)
{
    // Choosing the current palette again neither stores nor notifies.
    if (yeni.kod == paletKodu())
        return;
    // An unknown code resolves to the first palette, and that palette's code is stored, not the
    // requested one.
    const AppPalette &p = AppPalette::fromKod(yeni.kod);
    uygula(p);
    Preferences::instance().setValue(tercihAnahtari(), p.kod);
    logger().basarili(u"BepThemeController"_s, u"Tema değiştirildi: " + p.ad, LogKategori::sistem);
    UserNotifier::Snackbar s;
    s.kind = UserNotifier::Kind::success;
    s.title = u"Tema Değiştirildi"_s;
    s.message = p.ad;
    s.duration = std::chrono::milliseconds(2000);
    s.background = p.primaryDark;
    s.foreground = Qt::white;
    UserNotifier::show(s);
}

} // namespace bep
