/*
 * Maps the counsellor's standalone pages to builders that make a new widget per call. A page that
 * shows a document takes it from the navigator's current arguments, so whoever pushes the route
 * must pass the matching type.
 */
#include "danisman_sayfa_routes.h"

#include "core/navigation/app_navigator.h"
#include "danisman_ders_programi_view.h"
#include "ders_programi_pdf_preview.h"
#include "psikolojik_test_sayfalari.h"

namespace {
template<typename T>
T argument()
{
    // Without an active navigator the page receives a default-constructed T instead of failing.
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments().value<T>() : T{};
}
} // namespace

QList<RouteEntry> DanismanSayfaRoutes::entries()
{
    const auto testPage = [] {
        return static_cast<QWidget *>(new PsikolojikTestSayfasi(argument<PsikolojikTest>()));
    };
    return {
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
