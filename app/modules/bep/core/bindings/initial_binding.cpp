/*
 * Builds the module's object graph from the bottom up: the database and YerelApi, then
 * repositories on the database, services on a repository and the api, and controllers on the
 * services. dependencies() keeps each shared pointer it needs further down, so the order of the
 * lines follows the order of dependence. The student and plan services are shared between their
 * own controller and the dashboard.
 */
#include "initial_binding.h"

#include "core/di.h"
#include "modules/bep/controllers/amac_controller.h"
#include "modules/bep/controllers/bep_controller.h"
#include "modules/bep/controllers/dashboard_controller.h"
#include "modules/bep/controllers/ogrenci_controller.h"
#include "modules/bep/core/logger/log_controller.h"
#include "modules/bep/core/navigation/navigation_controller.h"
#include "modules/bep/core/theme/bep_theme_controller.h"
#include "modules/bep/data/api/yerel_api.h"
#include "modules/bep/data/database/app_database.h"
#include "modules/bep/data/repositories/bep_repository.h"
#include "modules/bep/data/repositories/degerlendirme_repository.h"
#include "modules/bep/data/repositories/ders_amac_repository.h"
#include "modules/bep/data/repositories/ogrenci_repository.h"
#include "modules/bep/data/services/amac_service.h"
#include "modules/bep/data/services/bep_service.h"
#include "modules/bep/data/services/degerlendirme_service.h"
#include "modules/bep/data/services/ogrenci_service.h"

namespace bep {

namespace {
// Looks T up first and calls make only when nothing is registered under it, so a second run of
// dependencies() creates nothing new while the objects stay registered. Later lines use the object
// found: a BepRepository registered beforehand ends up in the BepService built here.
template<typename T, typename Make>
std::shared_ptr<T> kalici(Make make)
{
    Di &di = Di::instance();
    if (auto var = di.find<T>())
        return var;
    return di.put<T>(make(), {}, true);
}
} // namespace

void InitialBinding::dependencies()
{
    // Offers the singleton itself, the object whose hazir signal the dashboard and student
    // controllers connect to.
    auto db = kalici<AppDatabase>([] { return AppDatabase::instance(); });
    auto api = kalici<YerelApi>([] { return std::make_shared<YerelApi>(); });
    // Capturing locals by reference works because kalici() runs the lambda before it returns or
    // not at all.
    auto ogrRepo = kalici<OgrenciRepository>([&] { return std::make_shared<OgrenciRepository>(db); });
    auto bepRepo = kalici<BepRepository>([&] { return std::make_shared<BepRepository>(db); });
    auto dersRepo = kalici<DersAmacRepository>([&] { return std::make_shared<DersAmacRepository>(db); });
    auto degRepo = kalici<DegerlendirmeRepository>([&] { return std::make_shared<DegerlendirmeRepository>(db); });
    auto ogrService = kalici<OgrenciService>([&] { return std::make_shared<OgrenciService>(ogrRepo, api); });
    auto bepService = kalici<BepService>([&] { return std::make_shared<BepService>(bepRepo, api); });
    auto amacService = kalici<AmacService>([&] { return std::make_shared<AmacService>(dersRepo, api); });
    kalici<DegerlendirmeService>([&] { return std::make_shared<DegerlendirmeService>(degRepo, api); });
    kalici<BepThemeController>([] { return makeController<BepThemeController>(); });
    kalici<NavigationController>([] { return makeController<NavigationController>(); });
    kalici<LogController>([] { return makeController<LogController>(); });
    kalici<OgrenciController>([&] { return makeController<OgrenciController>(ogrService); });
    kalici<BepController>([&] { return makeController<BepController>(bepService); });
    kalici<AmacController>([&] { return makeController<AmacController>(amacService); });
    kalici<DashboardController>([&] { return makeController<DashboardController>(ogrService, bepService); });
}

} // namespace bep
