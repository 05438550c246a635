#include "app_pages.h"

#include "core/navigation/app_navigator.h"
#include "modules/ortak/views/bildirim_detay_view.h"
#include "modules/ortak/views/mesajlasma_sayfa_args.h"
#include "modules/ortak/views/sohbet_detay_view.h"
#include "modules/ortak/views/yeni_sohbet_view.h"
#include "widgets/empty_state.h"
#include "sayfalar/bilgi/about_view.h"
#include "sayfalar/bilgi/contact_view.h"
#include "sayfalar/bilgi/faq_view.h"
#include "sayfalar/bilgi/privacy_view.h"
#include "sayfalar/bilgi/terms_view.h"
#include "sayfalar/blog/blog_kategoriler_view.h"
#include "sayfalar/blog/blog_yazi_detay_view.h"
#include "sayfalar/blog/blog_yazilar_view.h"
#include "sayfalar/onboarding/onboarding_view.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/splash/splash_view.h"
#include "widgets/log_viewer/log_viewer_page.h"
#include "widgets/navigation/route_not_found_page.h"

namespace {
QVariant routeArguments()
{
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments() : QVariant();
}

// The messaging pages need the list's controller; without one they do not open.
MesajlasmaSayfaArgs messagingArguments()
{
    return routeArguments().value<MesajlasmaSayfaArgs>();
}

QWidget *missingConversation()
{
    return new EmptyState(QStringLiteral("Sohbet açılamadı"), Fa::commentDots);
}

template<typename Page>
std::function<QWidget *()> page()
{
    return [] {
        return new Page;
    };
}

QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    const auto slide = RouteTransition::slide;
    return {
        {QStringLiteral("/splash"), page<SplashView>(), {}, RouteTransition::fade},
        {QStringLiteral("/onboarding"), page<OnboardingView>(), {}, RouteTransition::fade},
        {QStringLiteral("/about"), page<AboutView>(), {}, slide},
        {QStringLiteral("/contact"), page<ContactView>(), {}, slide},
        {QStringLiteral("/privacy-policy"), page<PrivacyView>(), {}, slide},
        {QStringLiteral("/terms"), page<TermsView>(), {}, slide},
        {QStringLiteral("/faq"), page<FaqView>(), {}, slide},
        {QStringLiteral("/blog"), page<BlogKategorilerView>(), {}, slide},
        {QStringLiteral("/blog/yazilar"), page<BlogYazilarView>(), {}, slide},
        {QStringLiteral("/blog/yazi-detay"), page<BlogYaziDetayView>(), {}, slide},
        {QStringLiteral("/puan-hesaplama"), [] { return new PuanHesaplaView(false); }, {}, slide},
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
        {QStringLiteral("/bildirim-detay"),
         [] { return new BildirimDetayView(routeArguments().value<Bildirim>()); },
         {},
         RouteTransition::slide},
        {QStringLiteral("/mesajlasma/yeni-sohbet"),
         []() -> QWidget * {
             const MesajlasmaSayfaArgs args = messagingArguments();
             return args.ctrl ? new YeniSohbetView(args.ctrl) : missingConversation();
         },
         {},
         RouteTransition::slide},
        {QStringLiteral("/mesajlasma/sohbet"),
         []() -> QWidget * {
             const MesajlasmaSayfaArgs args = messagingArguments();
             if (!args.ctrl)
                 return missingConversation();
             return new SohbetDetayView(args.ctrl, args.sohbetId, [] {
                 if (AppNavigator *nav = AppNavigator::active())
                     nav->back();
             });
         },
         {},
         RouteTransition::slide},
    };
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    static const QList<RouteEntry> table = makePages();
    return table;
}

const RouteEntry &AppPages::unknownRoute()
{
    static const RouteEntry entry{QStringLiteral("/bulunamadi"),
                                  [] {
                                      auto *navigator = AppNavigator::active();
                                      return new RouteNotFoundPage(
                                          navigator ? navigator->currentName() : QString());
                                  },
                                  {},
                                  RouteTransition::fade};
    return entry;
}
