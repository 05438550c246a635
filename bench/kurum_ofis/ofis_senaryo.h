#pragma once

// What the back-office benches over the scenario service share: the program
// prepared as start-up prepares it, the scenario served, and its first
// institution signed in.
#include "bootstrap.h"
#include "caches/cache_test_support.h"
#include "core/clock.h"
#include "core/navigation/app_navigator.h"
#include "core/navigation/ui_animations.h"
#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/controllers/kurum_auth_controller.h"
#include "services/cache_service.h"
#include "services/nv_cache.h"
#include "support/fake_service.h"
#include "support/scenario_service.h"
#include "theme/app_theme.h"
#include "widgets/icons/app_fonts.h"

#include <QCoroTask>
#include <QString>

#include <functional>

namespace OfisBench {

// After the application: fonts, image plugins, theme, no animations, empty
// stores; `service` started and serving `scenario` from the scenario folder,
// its dates relative to `saat` where given (else the stores' fixed clock).
// Empty when done, else what failed.
inline QString senaryoyaBagla(FakeService &service, ScenarioService &scenario,
                              std::function<QDateTime()> saat = {})
{
    AppFonts::registerAll();
    Bootstrap::preloadImagePlugins(); // as start-up does
    AppTheme::apply(AppTheme::lightTheme());
    UiAnimations::setEnabled(false);
    CacheTestSupport::resetBoxes();
    if (saat)
        Clock::setSource(std::move(saat));
    NvCache::init();
    CacheService::init();
    if (!service.start())
        return QStringLiteral("the fake service did not start");
    QString error;
    if (!scenario.load(QStringLiteral(NUVELA_SCENARIO_DIR), &error))
        return error;
    scenario.attach(service);
    return {};
}

// From the role selection of `navigator`, the scenario's first institution
// signed in through the login, with the institution's bindings; false when
// it did not sign in.
inline bool senaryoKurumuGir(AppNavigator &navigator)
{
    navigator.replaceAll(QStringLiteral("/role-selection"));
    KurumBinding::dependencies();
    auto auth = KurumAuthController::bul();
    auth->telefonController = QStringLiteral("2163450012");
    auth->sifreController = QStringLiteral("nuvela123");
    QCoro::waitFor(auth->login());
    return auth->currentKurum().has_value();
}

} // namespace OfisBench
