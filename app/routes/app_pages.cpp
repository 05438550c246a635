/*
 * Builds the application's route table and the fallback entry for unknown names. Each row ties a
 * route name to a factory that makes a page widget when called, so building the table creates no
 * page. Rows written here come first, then the modules' own lists, and last a placeholder for each
 * awaited name that is still without a row. Factories take no parameters: a page that needs
 * arguments reads them from the active navigator while it is being made, so the navigator must
 * already hold the new route's arguments when it calls the factory.
 */
#include "app_pages.h"

#include "core/navigation/app_navigator.h"
#include "core/oturum.h"
#include "modules/admin/admin_routes.h"
#include "modules/admin/bindings/admin_binding.h"
#include "modules/admin/controllers/admin_auth_controller.h"
#include "modules/bep/presentation/bep_sayfalari.h"
#include "modules/danisman/bindings/danisman_binding.h"
#include "modules/danisman/danisman_routes.h"
#include "modules/danisman/views/pages/danisman_soru_bankasi_page.h"
#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/kurum_routes.h"
#include "modules/kurum/views/kurum_home_pages.h"
#include "modules/ogrenci/bindings/ogrenci_binding.h"
#include "modules/ogrenci/ogrenci_routes.h"
#include "modules/ogrenci/views/pages/ogrenci_soru_bankasi_page.h"
#include "modules/ogretmen/bindings/ogretmen_binding.h"
#include "modules/ogretmen/ogretmen_routes.h"
#include "modules/ogretmen/views/ogretmen_home_pages.h"
#include "modules/ortak/controllers/deeplink_servisi.h"
#include "modules/ortak/views/bildirim_detay_view.h"
#include "modules/ortak/views/kurum_modulu/kurum_modulu_routes.h"
#include "modules/ortak/views/mesajlasma_sayfa_args.h"
#include "modules/ortak/views/randevu_detay_view.h"
#include "modules/ortak/views/randevu_view.h"
#include "modules/ortak/views/sohbet_detay_view.h"
#include "modules/ortak/views/yeni_sohbet_view.h"
#include "modules/veli/bindings/veli_binding.h"
#include "modules/veli/veli_routes.h"
#include "modules/veli/views/veli_home_pages.h"
#include "sayfalar/bilgi/about_view.h"
#include "sayfalar/bilgi/contact_view.h"
#include "sayfalar/bilgi/faq_view.h"
#include "sayfalar/bilgi/privacy_view.h"
#include "sayfalar/bilgi/terms_view.h"
#include "sayfalar/blog/blog_kategoriler_view.h"
#include "sayfalar/blog/blog_yazi_detay_view.h"
#include "sayfalar/blog/blog_yazilar_view.h"
#include "sayfalar/dudi/dudi_routes.h"
#include "sayfalar/onboarding/onboarding_view.h"
#include "sayfalar/puan_hesapla/puan_hesapla_view.h"
#include "sayfalar/shared/views/atlas_routes.h"
#include "sayfalar/sorubankas/sorubankas_routes.h"
#include "sayfalar/splash/splash_view.h"
#include "sayfalar/web_site/sayfalar/website_blog_view.h"
#include "sayfalar/web_site/sayfalar/website_fiyat_view.h"
#include "sayfalar/web_site/sayfalar/website_gelistirici_view.h"
#include "sayfalar/web_site/sayfalar/website_kilavuz_view.h"
#include "sayfalar/web_site/sayfalar/website_kurum_view.h"
#include "sayfalar/web_site/sayfalar/website_legal_view.h"
#include "sayfalar/web_site/sayfalar/website_ozellikler_view.h"
#include "sayfalar/web_site/sayfalar/website_roller_view.h"
#include "sayfalar/web_site/sayfalar/website_sss_view.h"
#include "sayfalar/web_site/website_ana_sayfa_view.h"
#include "sayfalar/web_site/website_giris_rol_view.h"
#include "sayfalar/web_site/yakinda_view.h"
#include "widgets/empty_state.h"
#include "widgets/log_viewer/log_viewer_page.h"
#include "widgets/navigation/route_not_found_page.h"

#include <algorithm>

namespace {
// Places the web site leads to. Until a page is registered under one of
// these names, it opens the "yakında" page instead of nothing.
const QStringList &awaitedRoutes()
{
    // A name may stay in this list after its page is registered: "/anasayfa" has a row in
    // makePages(), so withAwaitedRoutes() passes over it. The list therefore only matters for
    // names no module supplies.
    static const QStringList routes{
        QStringLiteral("/danisman/login"),
        QStringLiteral("/danisman/home"),
        QStringLiteral("/ogrenci/login"),
        QStringLiteral("/veli/login"),
        QStringLiteral("/ogretmen/login"),
        QStringLiteral("/kurum/login"),
        QStringLiteral("/admin/login"),
        QStringLiteral("/anasayfa"),
        QStringLiteral("/web/ozellikler"),
        QStringLiteral("/web/roller"),
        QStringLiteral("/web/kurum"),
        QStringLiteral("/web/fiyat"),
        QStringLiteral("/web/sss"),
        QStringLiteral("/web/blog"),
        QStringLiteral("/web/kullanim-kilavuzu"),
        QStringLiteral("/web/gelistirici-belgeleri"),
        QStringLiteral("/web/kvkk"),
        QStringLiteral("/web/gizlilik"),
        QStringLiteral("/web/kullanim-sartlari"),
        QStringLiteral("/web/cerez-politikasi"),
        QStringLiteral("/universiteler"),
        QStringLiteral("/yokatlas/program-arama"),
        QStringLiteral("/puan-hesaplama"),
        QStringLiteral("/taban-puanlar"),
        QStringLiteral("/bep"),
        QStringLiteral("/bep/ogrenciler"),
        QStringLiteral("/bep/bepler"),
        QStringLiteral("/bep/raporlar"),
        QStringLiteral("/bep/ayarlar"),
        QStringLiteral("/danisman/ilanlarim"),
        QStringLiteral("/danisman/harita"),
        QStringLiteral("/danisman/ders-programi"),
        QStringLiteral("/danisman/profil-duzenle"),
        QStringLiteral("/kurum-modulu/hub"),
        QStringLiteral("/kurum-modulu/iletisim"),
        QStringLiteral("/kurum-modulu/sikayet"),
        QStringLiteral("/kurum-modulu/yemekhane"),
        QStringLiteral("/kurum-modulu/belge"),
        QStringLiteral("/kurum-modulu/duyurular"),
        QStringLiteral("/kurum-modulu/etkinlikler"),
        QStringLiteral("/kurum-modulu/toplantilar"),
    };
    return routes;
}

// Takes the table by value and returns the extended copy, so the rows already registered keep
// their place and content and the placeholders follow them.
QList<RouteEntry> withAwaitedRoutes(QList<RouteEntry> table)
{
    for (const QString &route : awaitedRoutes()) {
        // The whole name is compared, case included. A row for "/bep" does not count as one for
        // "/bep/raporlar"; each awaited name needs its own row, or it gets its own placeholder.
        const bool present
            = std::any_of(table.cbegin(), table.cend(), [&](const RouteEntry &entry) {
                  return entry.name == route;
              });
        // The factory keeps its own copy of the name, because it runs when the page is opened,
        // long after this loop has ended.
        if (!present)
            table.append(
                {route, [route] { return new YakindaView(route); }, {}, RouteTransition::fade});
    }
    return table;
}

// Fetches the arguments of the route being opened. It has to be called inside a factory: the table
// is built only once, so a value read while building it would be reused for every later opening.
QVariant routeArguments()
{
    // With no active navigator the result is an invalid QVariant. Its value<T>() then gives a
    // default-constructed T, so the factories below need no separate check for a missing
    // navigator.
    AppNavigator *nav = AppNavigator::active();
    return nav ? nav->currentArguments() : QVariant();
}

// The messaging pages need the list's controller; without one they do not open.
MesajlasmaSayfaArgs messagingArguments()
{
    // An absent argument, or one of a type that does not convert, gives a default-constructed
    // struct instead of an error. Callers must test ctrl before they build a page on it.
    return routeArguments().value<MesajlasmaSayfaArgs>();
}

// Stands in for both messaging pages when the arguments carry no controller. It returns a real
// widget and not nullptr, so the navigator still has something to show.
QWidget *missingConversation()
{
    return new EmptyState(QStringLiteral("Sohbet açılamadı"), Fa::commentDots);
}

// Makes the factory for a page that can be constructed without arguments. Each call of the factory
// gives a new instance, so no state carries over from one opening to the next through the table.
// Pages whose constructor needs a value, such as PuanHesaplaView, use a lambda of their own in the
// rows.
template<typename Page>
std::function<QWidget *()> page()
{
    return [] {
        return new Page;
    };
}

// The signed-in counsellor's appointments (no one: an empty binding).
QWidget *danismanRandevulari()
{
    // The session is read at each opening, so the page follows a change of user even though the
    // table itself stays the same.
    const std::optional<OturumKullanicisi> k = Oturum::aktif();
    // The test on k comes first because k may be empty, and a true result guarantees that the k->
    // reads below have a value. If somebody with the role "veli" is signed in, the page gets id 0
    // and empty texts, so another role's id is never taken for a counsellor's.
    const bool danisman = k && k->rol == u"danisman";
    return new RandevuView(QStringLiteral("danisman"),
                           danisman ? k->id : 0,
                           danisman ? k->ad : QString(),
                           danisman ? k->email : QString());
}

// Collects the rows of the whole application except the placeholders, which withAwaitedRoutes()
// can only work out once this list is complete.
QList<RouteEntry> makePages()
{
    // Rows keep the order of the application's route list; each module adds
    // its routes at their place.
    const auto slide = RouteTransition::slide;
    // A row holds the name, the factory, a member left empty in the rows written here, and the
    // transition. Two names may lead to the same view, as "/role-selection" and "/giris" do; each
    // opening still makes its own widget.
    QList<RouteEntry> pages{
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
        {QStringLiteral("/anasayfa"),
         [] { return new WebsiteAnaSayfaView; },
         {},
         RouteTransition::fade},
        {QStringLiteral("/role-selection"),
         [] { return new WebsiteGirisRolView; },
         {},
         RouteTransition::fade},
        {QStringLiteral("/giris"),
         [] { return new WebsiteGirisRolView; },
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/ozellikler"),
         page<WebsiteOzelliklerView>(),
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/roller"), page<WebsiteRollerView>(), {}, RouteTransition::fade},
        {QStringLiteral("/web/fiyat"), page<WebsiteFiyatView>(), {}, RouteTransition::fade},
        {QStringLiteral("/web/kurum"), page<WebsiteKurumView>(), {}, RouteTransition::fade},
        {QStringLiteral("/web/sss"), page<WebsiteSssView>(), {}, RouteTransition::fade},
        {QStringLiteral("/web/blog"), page<WebsiteBlogView>(), {}, RouteTransition::fade},
        {QStringLiteral("/web/gelistirici-belgeleri"),
         page<WebsiteGelistiriciView>(),
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/kullanim-kilavuzu"),
         page<WebsiteKilavuzView>(),
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/kvkk"),
         [] { return new WebsiteLegalView(LegalDocs::kvkk()); },
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/gizlilik"),
         [] { return new WebsiteLegalView(LegalDocs::gizlilik()); },
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/kullanim-sartlari"),
         [] { return new WebsiteLegalView(LegalDocs::sartlar()); },
         {},
         RouteTransition::fade},
        {QStringLiteral("/web/cerez-politikasi"),
         [] { return new WebsiteLegalView(LegalDocs::cerez()); },
         {},
         RouteTransition::fade},
        {QStringLiteral("/dev/logs"), [] { return new LogViewerPage; }, {}, RouteTransition::fade},
        {QStringLiteral("/bildirim-detay"),
         [] { return new BildirimDetayView(routeArguments().value<Bildirim>()); },
         {},
         RouteTransition::slide},
        {QStringLiteral("/mesajlasma/yeni-sohbet"),
         []() -> QWidget * {
             // The arguments are read once into a local, so the test and the constructor see the
             // same controller.
             const MesajlasmaSayfaArgs args = messagingArguments();
             return args.ctrl ? new YeniSohbetView(args.ctrl) : missingConversation();
         },
         {},
         RouteTransition::slide},
        {QStringLiteral("/mesajlasma/sohbet"),
         []() -> QWidget * {
             // The lambda spells out its return type because its two return statements give
             // different pointer types, which the compiler would refuse to deduce.
             const MesajlasmaSayfaArgs args = messagingArguments();
             if (!args.ctrl)
                 return missingConversation();
             // The callback looks the navigator up when it runs and does not keep the pointer from
             // the time the page was made. If none is active by then, going back does nothing.
             return new SohbetDetayView(args.ctrl, args.sohbetId, [] {
                 if (AppNavigator *nav = AppNavigator::active())
                     nav->back();
             });
         },
         {},
         RouteTransition::slide},
        {QStringLiteral("/danisman/randevularim"), danismanRandevulari, {}, RouteTransition::slide},
        {DeeplinkServisi::kDetayRotasi,
         [] {
             // Both the appointment and the join callback come from the route arguments. Without
             // arguments the view is built from a default-constructed RandevuDetayArgs.
             const auto args = routeArguments().value<RandevuDetayArgs>();
             return new RandevuDetayView(args.randevu, args.onKatil);
         },
         {},
         RouteTransition::slide},
    };
    // Each module's list is added whole and in its own order, so the sequence of these calls
    // decides where a module's rows stand in the table.
    pages.append(DanismanRoutes::entries());
    pages.append(KurumRoutes::entries());
    pages.append(OgrenciRoutes::entries());
    // The teacher's portal.
    pages.append(OgretmenRoutes::entries());
    // The admin console.
    pages.append(AdminRoutes::entries());
    // The parent portal.
    pages.append(VeliRoutes::entries());
    // The education-plan module's routes come after the application's own.
    pages.append(bep::modulRotalari());
    pages.append(AtlasRoutes::entries());
    pages.append(DudiRoutes::entries());
    // The question bank of every role; a role whose sign-in is not in the
    // program yet finds nobody signed in.
    pages.append(SoruBankasiRoutes::entries(
        [](const QString &rol) -> std::optional<SoruBankasiKullanici> {
            // This first function answers who is signed in for a role. It is passed as a function
            // because the table is built once: a user fetched at this point would stay the same
            // for the rest of the run. Each role asks its own module, so the sign-ins of the roles
            // are looked up separately.
            if (rol == u"danisman")
                return DanismanSoruBankasiPage::kullanici();
            // The teacher.
            if (rol == u"ogretmen")
                return OgretmenHomePages::soruBankasiKullanicisi();
            if (rol == u"kurum")
                return KurumHomePages::soruBankasiKullanicisi();
            // The administrator's question bank.
            if (rol == u"admin") {
                // The administrator's account is an AdminModel, so it is converted here to the
                // user type the question bank expects.
                const std::optional<AdminModel> a = AdminAuthController::signedInAdmin();
                if (!a)
                    return std::nullopt;
                // Only the id and the name are filled in; any other member stays as default
                // construction leaves it.
                SoruBankasiKullanici k;
                k.id = a->id;
                k.ad = a->adSoyad;
                return k;
            }
            // The student's question bank.
            if (rol == u"ogrenci")
                return OgrenciSoruBankasiPage::kullanici();
            // The parent's, with the linked child.
            if (rol == u"veli")
                return VeliHomePages::soruBankasiKullanicisi();
            // An unrecognised role name is treated like a role with nobody signed in, so a new
            // role needs a branch here and one in the function below.
            return std::nullopt;
        },
        [](const QString &rol) -> std::function<void()> {
            // This second function gives the set-up step of a role's module. It returns the
            // function itself without running it; the receiver decides when to call it.
            if (rol == u"danisman")
                return &DanismanBinding::dependencies;
            // The teacher.
            if (rol == u"ogretmen")
                return &OgretmenBinding::dependencies;
            if (rol == u"admin")
                return &AdminBinding::dependencies;
            if (rol == u"kurum")
                return &KurumBinding::dependencies;
            // The student's question bank.
            if (rol == u"ogrenci")
                return &OgrenciBinding::dependencies;
            if (rol == u"veli")
                return &VeliBinding::dependencies;
            // An unrecognised role gives an empty std::function. Calling that would throw
            // std::bad_function_call, so it has to be tested first.
            return {};
        }));
    // The awaited list also names several "/kurum-modulu/" routes. Those supplied here keep their
    // real page, since the placeholders are worked out after this function returns.
    pages.append(KurumModuluRoutes::entries());
    return pages;
}
} // namespace

const QList<RouteEntry> &AppPages::pages()
{
    // The static is initialised on the first call, once even if several threads arrive together,
    // and the returned reference stays valid until the program ends. makePages() has to run before
    // the placeholders are added; otherwise a placeholder could be put in front of a real page.
    static const QList<RouteEntry> table = withAwaitedRoutes(makePages());
    return table;
}

const RouteEntry &AppPages::unknownRoute()
{
    // One shared entry serves every unknown name, because its factory asks for the name only when
    // the page is made. For this the navigator must already report the requested name as its
    // current one.
    static const RouteEntry entry{QStringLiteral("/bulunamadi"),
                                  [] {
                                      // Without an active navigator the page is still made, with
                                      // an empty name.
                                      auto *navigator = AppNavigator::active();
                                      return new RouteNotFoundPage(
                                          navigator ? navigator->currentName() : QString());
                                  },
                                  {},
                                  RouteTransition::fade};
    return entry;
}
