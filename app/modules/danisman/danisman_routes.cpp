/*
 * Builds the table that ties each counsellor path to a page factory, a binding and a transition.
 * The factories are lambdas, so whatever they read is looked up when a page is made, not when the
 * table is. Pages that need input get it in one of two ways: the public profile from the id in its
 * path, the timetable preview and the test viewers from a typed object passed along with the
 * navigation.
 */
#include "danisman_routes.h"

#include "core/navigation/app_navigator.h"
#include "modules/danisman/bindings/danisman_binding.h"
#include "modules/danisman/views/auth/danisman_forgot_password_view.h"
#include "modules/danisman/views/auth/danisman_login_view.h"
#include "modules/danisman/views/auth/danisman_register_view.h"
#include "modules/danisman/views/danisman_home_view.h"
#include "modules/ortak/views/ayarlar_view.h"
#include "modules/ortak/views/ders_programi/danisman_ders_programi_view.h"
#include "modules/danisman/views/pages/danisman_mesajlar_rolu.h"
#include "modules/danisman/views/pages/degerlendirmeler_view.h"
#include "modules/ortak/views/danisman/harita/danisman_harita_view.h"
#include "modules/ortak/views/ders_programi/ders_programi_pdf_preview.h"
#include "modules/ortak/views/danisman/detay/danisman_detay_view.h"
#include "modules/danisman/views/pages/ilanlar/ilanlarim_view.h"
#include "modules/danisman/views/pages/istatistikler_view.h"
#include "modules/danisman/views/pages/profil/danisman_profil_duzenle_view.h"
#include "modules/danisman/views/pages/psikolojik_test_sayfalari.h"

namespace {
// The object passed along with the current navigation, read as T. Without an active navigator the
// result is a default-made T, so T needs a default constructor and a page can receive an empty
// value: for PsikolojikTest that is an empty id and path with tipi "pdf".
template<typename T>
T argument()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments().value<T>() : T{};
}
} // namespace

namespace DanismanRoutes {

// The counsellor home's tab rules name some of these paths as plain text, so a path renamed here
// must be changed there too.
QList<RouteEntry> entries()
{
    // Only the function's address is taken here, nothing is registered yet. The entries from login
    // to the public profile share it; the timetable and test entries carry an empty binding.
    const auto binding = &DanismanBinding::dependencies;
    // One factory serves both the PDF and the DOCX route; the test passed along carries its type
    // in tipi.
    const auto testPage = [] {
        // The cast makes the lambda return QWidget *. The argument is read inside the lambda, so
        // each page made gets the test of its own navigation.
        return static_cast<QWidget *>(new PsikolojikTestSayfasi(argument<PsikolojikTest>()));
    };
    return {
        {QStringLiteral("/danisman/login"),
         [] { return new DanismanLoginView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/danisman/register"),
         [] { return new DanismanRegisterView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/forgot-password"),
         [] { return new DanismanForgotPasswordView; },
         binding,
         RouteTransition::slide},
        // The home, and the pages that are also its tabs in their framed form.
        {QStringLiteral("/danisman/home"),
         [] { return new DanismanHomeView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/danisman/mesajlar"),
         [] { return new MesajlarView(true, DanismanMesajlarRolu::rol()); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/mesajlar-sayfa"),
         [] { return new MesajlarView(true, DanismanMesajlarRolu::rol()); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/degerlendirmeler"),
         [] { return new DegerlendirmelerView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/istatistikler"),
         [] { return new IstatistiklerView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/ilanlarim"),
         [] { return new IlanlarimView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/ayarlar"),
         [] { return new AyarlarView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/profil-duzenle"),
         [] { return new DanismanProfilDuzenleView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/danisman/harita"),
         [] { return new DanismanHaritaView(true); },
         binding,
         RouteTransition::slide},
        // One counsellor's public profile, by the id in the path.
        {QStringLiteral("/danisman/detay/:id"),
         [] { return new DanismanDetayView(DanismanDetayView::routeId()); },
         binding,
         RouteTransition::slideFade},
        // The timetable builder, its preview and the test viewers.
        {DanismanDersProgramiView::kRoute,
         [] { return new DanismanDersProgramiView(true); },
         {},
         RouteTransition::slide},
        {DanismanDersProgramiView::kOnizlemeRoute,
         [] { return new DersProgramiPdfPreview(argument<DersProgrami>()); },
         {},
         RouteTransition::slide},
        {PsikolojikTestIslem::kPdfRoute, testPage, {}, RouteTransition::slide},
        {PsikolojikTestIslem::kDocxRoute, testPage, {}, RouteTransition::slide},
    };
}

} // namespace DanismanRoutes
