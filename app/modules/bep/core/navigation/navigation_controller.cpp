/*
 * Ties the selected menu row to the route shown by the current RootNavigator, if there is one.
 */
#include "navigation_controller.h"

#include "modules/bep/core/logger/app_logger.h"
#include "modules/bep/core/navigation/menu_konfigurasyon.h"
#include "modules/bep/core/navigation/root_navigator.h"

namespace bep {

void NavigationController::yolaGit(const QString &yol)
{
    const int indeks = MenuKonfigurasyon::yolIndeksi(yol);
    if (indeks != seciliIndeks()) {
        seciliIndeks = indeks;
        logger().info(QStringLiteral("NavigationController"),
                      u"Yol değişti: " + yol,
                      LogKategori::yonlendirme);
    }
    // Runs even when the row is unchanged, since a detail route can share its list's row.
    if (RootNavigator *nav = RootNavigator::current())
        nav->rotaAc(yol);
}

void NavigationController::sideMenuToggle()
{
    yanMenuAcik = !yanMenuAcik();
}

void NavigationController::nuvelayaDon()
{
    RootNavigator *nav = RootNavigator::current();
    // Goes back until the route no longer starts with /bep or no step back is left; the break
    // keeps the loop from spinning when geri() returns false.
    while (nav && nav->mevcutRota().startsWith(QStringLiteral("/bep")) && nav->geriGidebilir())
        if (!nav->geri())
            break;
}

} // namespace bep
