/*
 * Builds the table that ties each path to a page factory, a binding and a transition. Most entries
 * stand in one braced list and the rest are appended after it, so the result keeps the order of
 * the source. The factories are lambdas without captures: filling the table makes no page, and
 * each call of a factory makes a new widget. A page's arguments are therefore read when its
 * factory runs, not when the table is built. Adding a page takes its view's header above and one
 * entry below.
 */
#include "kurum_routes.h"

#include "modules/kurum/bindings/kurum_binding.h"
#include "modules/kurum/views/ai/kurum_ai_settings_view.h"
#include "modules/ortak/views/ai/kurum_ai_view.h"
#include "modules/kurum/views/auth/kurum_forgot_password_view.h"
#include "modules/kurum/views/auth/kurum_login_view.h"
#include "modules/kurum/views/auth/kurum_register_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_kullanici_yonetimi_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_ogrenciler_gelismis_view.h"
#include "modules/kurum/views/kullanici_yonetimi/kurum_personel_sayfalari.h"
#include "modules/kurum/views/kurum_home_view.h"
#include "modules/kurum/views/pages/kurum_arac_view.h"
#include "modules/kurum/views/deneme_sinavlari/kurum_deneme_sinav_view.h"
#include "modules/kurum/views/deneme_sinavlari/deneme_pdf_sayfasi.h"
#include "modules/kurum/views/devamsizlik/kurum_devamsizlik_view.h"
#include "modules/kurum/views/pages/kurum_sinav_analiz_view.h"
#include "sayfalar/shared/views/page_routes.h"
#include "modules/kurum/views/pages/kurum_bakim_view.h"
#include "modules/kurum/views/pages/kurum_disiplin_view.h"
#include "modules/kurum/views/pages/kurum_akademik_takvim_view.h"
#include "modules/kurum/views/pages/kurum_burs_view.h"
#include "modules/kurum/views/pages/kurum_harcama_view.h"
#include "modules/kurum/views/pages/kurum_odeme_view.h"
#include "modules/kurum/views/pages/kurum_sozlesme_view.h"
#include "modules/kurum/views/pages/kurum_saglik_view.h"
#include "modules/kurum/views/pages/kurum_guvenlik_view.h"
#include "modules/kurum/views/pages/kurum_servis_view.h"
#include "modules/kurum/views/pages/kurum_spor_view.h"
#include "modules/kurum/views/pages/kurum_kantin_view.h"
#include "modules/kurum/views/pages/kurum_yemekhane_view.h"
#include "modules/kurum/views/pages/kurum_lab_view.h"
#include "modules/kurum/views/pages/kurum_nobet_view.h"
#include "modules/kurum/views/pages/kurum_kutuphane_view.h"
#include "modules/kurum/views/pages/kurum_envanter_view.h"
#include "modules/kurum/views/pages/kurum_temizlik_view.h"
#include "modules/kurum/views/pages/kurum_ziyaretci_view.h"
#include "modules/kurum/views/pages/kurum_mezunlar_view.h"
#include "modules/kurum/views/pages/kurum_egitim_plan_view.h"
#include "modules/kurum/views/pages/kurum_kulupler_view.h"
#include "modules/kurum/views/pages/kurum_on_kayit_view.h"
#include "modules/kurum/views/pages/kurum_online_sinav_view.h"
#include "modules/kurum/views/pages/kurum_rehberlik_view.h"
#include "modules/kurum/views/pages/kurum_sertifika_view.h"
#include "modules/kurum/views/pages/kurum_staj_view.h"
#include "modules/kurum/views/pages/kurum_ayarlar_view.h"
#include "modules/kurum/views/pages/kurum_belge_view.h"
#include "modules/kurum/views/pages/kurum_duyuru_view.h"
#include "modules/kurum/views/pages/kurum_etkinlik_view.h"
#include "modules/kurum/views/pages/kurum_toplanti_view.h"
#include "modules/kurum/views/pages/kurum_mesajlar_view.h"
#include "modules/kurum/views/pages/kurum_performans_view.h"
#include "modules/kurum/views/pages/kurum_anket_view.h"
#include "modules/kurum/views/pages/kurum_portfolyo_view.h"
#include "modules/kurum/views/pages/kurum_veli_gorusme_view.h"
#include "widgets/app_shell.h"

namespace KurumRoutes {

// Each call builds a new list and returns it by value, so a caller may change its list without
// touching another's. No path occurs twice in it, but nothing here checks that, so compare a new
// path with both the braced list and the appended entries.
QList<RouteEntry> entries()
{
    // Only the address is taken, so this line runs nothing of the binding. The name is shared by
    // the entries below, which keeps them on one binding. Two entries pass {} in its place,
    // "/kurum/ai-ayarlar" and "/nuvela-ai"; their pages cannot count on this table to name the
    // institution binding for them.
    const auto binding = &KurumBinding::dependencies;
    // The parts of an entry go by position: path, factory, binding, transition. Login and home
    // fade in, and the other entries slide. "/kurum/ai" and "/nuvela-ai" make the same view class
    // and differ in their path and in the binding, so a change to that view shows on both.
    QList<RouteEntry> routes{
        {QStringLiteral("/kurum/login"),
         [] { return new KurumLoginView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/kurum/register"),
         [] { return new KurumRegisterView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/forgot-password"),
         [] { return new KurumForgotPasswordView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/home"),
         [] { return new KurumHomeView; },
         binding,
         RouteTransition::fade},
        {QStringLiteral("/kurum/ayarlar"),
         [] { return new KurumAyarlarView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/deneme-sinav"),
         [] { return new KurumDenemeSinavView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/devamsizlik"),
         [] { return new KurumDevamsizlikView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/deneme-pdf"),
         [] {
             // The argument has to be fetched inside the factory, since it belongs to one opening
             // of the page; read while the table is built, it would be the same for every opening.
             const QStringList a = PageRoutes::argument<QStringList>();
             // value(i) gives an empty string for an index the list lacks, where a[i] must not be
             // used out of range. With a list of one text, the page gets that text first and an
             // empty string second; with no list at all, it gets two empty strings. The order of
             // the two texts is fixed by whoever opens the route.
             return new DenemePdfSayfasi(a.value(0), a.value(1), DenemePdfSayfasi::denemeAyari());
         },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/lgs-deneme-pdf"),
         [] {
             // Reads the same two texts in the same order as "/kurum/deneme-pdf", so a caller can
             // switch between the two routes without changing its argument. A change to the
             // argument's layout has to be made in both factories.
             const QStringList a = PageRoutes::argument<QStringList>();
             // The settings object is the one difference from the route above: one page class
             // serves both kinds, and lgsAyari() is called anew each time the page is made.
             return new DenemePdfSayfasi(a.value(0), a.value(1), DenemePdfSayfasi::lgsAyari());
         },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/sinav-analiz"),
         [] { return new KurumSinavAnalizView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/arac"),
         [] { return new KurumAracView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/bakim"),
         [] { return new KurumBakimView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/disiplin"),
         [] { return new KurumDisiplinView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/saglik"),
         [] { return new KurumSaglikView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/spor"),
         [] { return new KurumSporView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/yemekhane"),
         [] { return new KurumYonetim::KurumYemekhaneView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/kantin"),
         [] { return new KurumKantinView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/kutuphane"),
         [] { return new KurumKutuphaneView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/lab"),
         [] { return new KurumLabView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/servis"),
         [] { return new KurumServisView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/nobet"),
         [] { return new KurumNobetView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/guvenlik"),
         [] { return new KurumGuvenlikView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/envanter"),
         [] { return new KurumEnvanterView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/temizlik"),
         [] { return new KurumTemizlikView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/ziyaretci"),
         [] { return new KurumZiyaretciView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/rehberlik"),
         [] { return new KurumRehberlikView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/sertifika"),
         [] { return new KurumSertifikaView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/staj"),
         [] { return new KurumStajView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/mezunlar"),
         [] { return new KurumMezunlarView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/akademik-takvim"),
         [] { return new KurumAkademikTakvimView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/on-kayit"),
         [] { return new KurumOnKayitView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/kulupler"),
         [] { return new KurumKuluplerView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/online-sinav"),
         [] { return new KurumOnlineSinavView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/egitim-plan"),
         [] { return new KurumEgitimPlanView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/ai"),
         [] { return new KurumAiView; },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/ai-ayarlar"),
         [] { return new KurumAiSettingsView; },
         {},
         RouteTransition::slide},
        {QStringLiteral("/nuvela-ai"), [] { return new KurumAiView; }, {}, RouteTransition::slide},
        {QStringLiteral("/kurum/ogrenciler"),
         [] { return new KurumOgrencilerGelismisView(true); },
         binding,
         RouteTransition::slide},
        // User management as pages of their own.
        {QStringLiteral("/kurum/danismanlar"),
         [] { return new KurumDanismanlarView(true); },
         binding,
         RouteTransition::slide},
        {QStringLiteral("/kurum/kullanici-yonetimi"),
         [] {
             // This view is not returned directly as the others are: a plain widget becomes the
             // page and the view goes into it through the shell. The widget is made without a
             // parent, so whoever calls the factory has to take charge of it.
             auto *page = new QWidget;
             // Qt finds a widget by this name through findChild and through "#name" selectors in a
             // style sheet, so a rename has to be carried to each place that uses the text.
             page->setObjectName(QStringLiteral("kullaniciYonetimiSayfasi"));
             // The braces fill the shell's description by position: the title, the trail of names,
             // the role and the content widget. The title and the last name of the trail are the
             // same text written twice, so change them together. The role is fixed to the
             // institution here and is not taken from whoever is signed in.
             AppShell::fill(page,
                            {QStringLiteral("Kullanıcı Yönetimi"),
                             {QStringLiteral("Kurum"), QStringLiteral("Kullanıcı Yönetimi")},
                             UserRole::kurum,
                             new KurumKullaniciYonetimiView(0)});
             // The outer widget is returned, not the view inside it. The lambda's return type is
             // worked out from this line as QWidget *, while the one-line factories give a pointer
             // to their own view class; the entry takes either.
             return page;
         },
         binding,
         RouteTransition::slide},
    };
    // The spending book, also on the home's page 51.
    routes.append({QStringLiteral("/kurum/harcama"),
                   [] { return new KurumHarcamaView; },
                   binding,
                   RouteTransition::slide});
    // The communication and administration pages.
    routes.append({QStringLiteral("/kurum/performans"),
                   [] { return new KurumYonetim::KurumPerformansView; },
                   binding,
                   RouteTransition::slide});
    // The KurumYonetim:: prefix is needed because this function stands in KurumRoutes, where the
    // bare class name would not be found. Views without the prefix, such as KurumHarcamaView, are
    // declared outside that namespace, so copy an entry together with the right form of the name.
    routes.append({QStringLiteral("/kurum/duyuru"),
                   [] { return new KurumYonetim::KurumDuyuruView; },
                   binding,
                   RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/etkinlik"),
                   [] { return new KurumYonetim::KurumEtkinlikView; },
                   binding,
                   RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/toplanti"),
                   [] { return new KurumYonetim::KurumToplantiView; },
                   binding,
                   RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/belge"),
                   [] { return new KurumYonetim::KurumBelgeView; },
                   binding,
                   RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/anket"),
                   [] { return new KurumYonetim::KurumAnketView; },
                   binding,
                   RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/portfolyo"),
                   [] { return new KurumYonetim::KurumPortfolyoView; },
                   binding,
                   RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/veli-gorusme"),
                   [] { return new KurumYonetim::KurumVeliGorusmeView; },
                   binding,
                   RouteTransition::slide});
    // The messages and statistics pages, also the home's pages 2, 7 and 8.
    routes.append({QStringLiteral("/kurum/mesajlar"),
                   [] { return new KurumYonetim::KurumMesajlarView(true); },
                   binding,
                   RouteTransition::slide});
    // None of the includes above is named after this class, so its declaration comes in through a
    // header with another name. The same holds for KurumDanismanlarView. Before dropping an
    // include that looks unused, check that it does not bring in one of these. The constructor
    // gets true here, as do the settings, students, advisers and messages pages, while the other
    // appended views take no argument.
    routes.append({QStringLiteral("/kurum/istatistikler"),
                   [] { return new KurumYonetim::KurumIstatistiklerView(true); },
                   binding,
                   RouteTransition::slide});
    // Payments, contracts and scholarships: only their routes open them.
    routes.append({QStringLiteral("/kurum/odeme"), [] { return new KurumOdemeView; }, binding, RouteTransition::slide});
    routes.append({QStringLiteral("/kurum/sozlesme"),
                   [] { return new KurumSozlesmeView; },
                   binding,
                   RouteTransition::slide});
    // append puts an entry at the end, so this one closes the table. A route added by a further
    // append has to come before the return and needs all four parts, as above.
    routes.append({QStringLiteral("/kurum/burs"), [] { return new KurumBursView; }, binding, RouteTransition::slide});
    return routes;
}

} // namespace KurumRoutes
