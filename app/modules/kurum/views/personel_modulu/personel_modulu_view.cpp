/*
 * Puts the personnel module together: a table of tabs, each with a title, an icon, a function that
 * builds its body and the name of its report, and from it the window with its PDF and refresh
 * actions. sekmeler() makes the table; olustur() splits it into the tabs for OfisModulView and a
 * list of report names in the same order. A tab's position is thus the number that links the tab,
 * its report and the controller's changeTab(). The module's controller is shared by the window,
 * the refresh action and some of the tabs.
 */
#include "personel_modulu_view.h"

#include "core/guarded.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_izin_controller.h"
#include "modules/kurum/controllers/kurum_personel_maas_controller.h"
#include "modules/kurum/controllers/kurum_personel_mesai_controller.h"
#include "modules/kurum/controllers/kurum_personel_sigorta_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "modules/kurum/controllers/personel_module_controller.h"
#include "modules/kurum/controllers/kurum_personel_export_service.h"
#include "modules/kurum/views/ofis/ofis_modul_view.h"
#include "tabs/maas_giderleri_tab.h"
#include "tabs/mesai_tab.h"
#include "modules/kurum/controllers/kurum_personel_egitim_controller.h"
#include "modules/kurum/controllers/kurum_personel_onboarding_controller.h"
#include "modules/kurum/controllers/kurum_personel_bildirim_controller.h"
#include "tabs/bildirim_self_servis_tab.h"
#include "modules/kurum/controllers/kurum_personel_analitik_controller.h"
#include "tabs/egitim_belgeler_tab.h"
#include "tabs/ik_analitik_tab.h"
#include "tabs/onboarding_tab.h"
#include "tabs/personel_dashboard_tab.h"
#include "tabs/personel_izinleri_tab.h"
#include "tabs/personel_listesi_tab.h"
#include "tabs/personel_organizasyon_tabs.h"
#include "tabs/sigorta_tab.h"
#include "modules/kurum/controllers/kurum_personel_cikarma_controller.h"
#include "tabs/isten_cikarma_tab.h"
#include "modules/kurum/controllers/kurum_personel_performans_controller.h"
#include "tabs/performans_tab.h"
#include "tabs/raporlama_tab.h"
#include "theme/renkler.h"

using namespace Ofis;

// The order here is the order on screen and also the numbering, from 0 for the dashboard to 14 for
// the reports. Putting a tab in between shifts the numbers after it, so code that relies on a
// fixed number has to follow.
QList<PersonelModuluView::Sekme> PersonelModuluView::sekmeler()
{
    using F = std::function<QWidget *(QWidget *)>;
    // Titles and report names are UTF-8 literals with Turkish letters, hence fromUtf8. The last
    // argument is the report's name, used both to look the report up and in the notice shown when
    // there is none.
    const auto t = [](const char *baslik, IconGlyph ikon, F govde, const char *rapor) {
        return Sekme{{QString::fromUtf8(baslik), ikon, std::move(govde)}, QString::fromUtf8(rapor)};
    };
    // Shared by the dashboard, the analytics and the reporting tab, so the PDF action asks for the
    // same report on all three.
    const char *ozet = "İK Genel Özet Raporu";
    return {
        t("Dashboard", MaterialIcon::dashboard,
          [](QWidget *parent) {
              // The controllers are fetched inside the function, so they are asked for when the
              // body is built, not when the table is.
              return new PersonelDashboardTab(PersonelModuleController::bul(), KurumPersonelController::bul(),
                                              KurumPersonelIzinController::bul(), parent);
          },
          ozet),
        t("Personel Listesi", MaterialIcon::people,
          [](QWidget *parent) { return new PersonelListesiTab(KurumPersonelController::bul(), parent); },
          "Personel Listesi"),
        t("Departmanlar", MaterialIcon::accountTree,
          [](QWidget *parent) { return new DepartmanlarTab(KurumPersonelController::bul(), parent); },
          "Departman Raporu"),
        t("Pozisyonlar", MaterialIcon::workOutline,
          [](QWidget *parent) { return new PozisyonlarTab(KurumPersonelController::bul(), parent); },
          "Pozisyon Raporu"),
        t("İzinler", MaterialIcon::beachAccess,
          [](QWidget *parent) {
              return new PersonelIzinleriTab(KurumPersonelIzinController::bul(), KurumPersonelController::bul(),
                                             parent);
          },
          "İzin Raporu"),
        t("Mesai Takibi", MaterialIcon::accessTime,
          [](QWidget *parent) {
              // Besides its own and the staff controller, this tab takes the module's controller,
              // the same one that olustur() hands to the window.
              return new MesaiTab(KurumPersonelMesaiController::bul(), KurumPersonelController::bul(),
                                  PersonelModuleController::bul(), parent);
          },
          "Mesai Raporu"),
        t("Maaş & Giderler", MaterialIcon::payments,
          [](QWidget *parent) {
              return new MaasGiderleriTab(KurumPersonelMaasController::bul(), KurumPersonelController::bul(), parent);
          },
          "Maaş & Bordro Raporu"),
        t("Sigorta", MaterialIcon::healthAndSafety,
          [](QWidget *parent) {
              return new SigortaTab(KurumPersonelSigortaController::bul(), KurumPersonelController::bul(), parent);
          },
          "Sigorta Raporu"),
        t("İşten Çıkarma", MaterialIcon::logout,
          [](QWidget *parent) {
              return new IstenCikarmaTab(KurumPersonelCikarmaController::bul(), KurumPersonelController::bul(), parent);
          },
          "İşten Çıkarma Raporu"),
        t("Performans", MaterialIcon::trendingUp,
          [](QWidget *parent) {
              return new PerformansTab(KurumPersonelPerformansController::bul(), KurumPersonelController::bul(), parent);
          },
          "Performans Raporu"),
        t("Eğitim & Belgeler", MaterialIcon::school,
          [](QWidget *parent) {
              return new EgitimBelgelerTab(KurumPersonelEgitimController::bul(), KurumPersonelController::bul(), parent);
          },
          "Eğitim & Belgeler Raporu"),
        t("Onboarding", MaterialIcon::flag,
          [](QWidget *parent) {
              return new OnboardingTab(KurumPersonelOnboardingController::bul(), KurumPersonelController::bul(), parent);
          },
          "Onboarding Raporu"),
        t("İK Analitik", MaterialIcon::analytics,
          [](QWidget *parent) { return new IkAnalitikTab(KurumPersonelAnalitikController::bul(), parent); }, ozet),
        t("Bildirim & Self-Servis", MaterialIcon::notificationsActive,
          [](QWidget *parent) {
              // The payroll controller comes along as a third, next to the notification and the
              // staff controller.
              return new BildirimSelfServisTab(KurumPersonelBildirimController::bul(), KurumPersonelController::bul(),
                                               KurumPersonelMaasController::bul(), parent);
          },
          "Bildirim & Talep Raporu"),
        t("Raporlama", MaterialIcon::description,
          [](QWidget *parent) { return new RaporlamaTab(parent); }, ozet),
    };
}

OfisModulView *PersonelModuluView::olustur(QWidget *parent)
{
    // Held by a shared pointer for the whole of olustur(), so the raw and the weak pointer made
    // from it below start out valid.
    const auto hub = PersonelModuleController::bul();
    const QList<Sekme> tablo = sekmeler();
    Modul m;
    m.baslik = QStringLiteral("Personel Yönetimi");
    m.ikon = MaterialIcon::badge;
    m.renk = Renkler::finansYesil;
    m.koyuRenk = Renkler::finansKoyuYesil;
    // Given without an alpha byte; QColor makes a colour from such a number fully opaque.
    m.secimZemin = QColor(0xF3F7D0);
    QStringList raporlar;
    // Both lists grow in the same pass, which keeps the report at index i belonging to the tab at
    // index i.
    for (const Sekme &s : tablo) {
        m.sekmeler.append(s.sekme);
        raporlar.append(s.rapor);
    }
    m.eylemler = {
        {MaterialIcon::pictureAsPdf, QStringLiteral("Bu sekmeyi PDF olarak indir"),
         [raporlar](int i) {
             // The names are captured by value because the action runs long after olustur() has
             // returned. value(i) gives an empty text for a number outside the list instead of
             // failing. On tab 3 the name is "Pozisyon Raporu": if a report comes back it is
             // exported, otherwise the notice reads "Pozisyon Raporu (PDF) geliştiriliyor".
             if (auto rapor = KurumPersonelExportService::sekmeRaporu(raporlar.value(i)))
                 Guarded::start(KurumPersonelExportService::raporla(std::move(rapor)));
             else
                 OfisBildirim::goster(Bildirim::kontrol, OfisBildirim::Tur::bilgi,
                                      raporlar.value(i) + QStringLiteral(" (PDF) geliştiriliyor"));
         }},
        {MaterialIcon::refresh, QStringLiteral("Tümünü yenile"),
         [w = std::weak_ptr(hub)](int) {
             // The weak pointer keeps this action from holding the controller alive; once the
             // controller is gone, refreshing does nothing.
             if (const auto h = w.lock())
                 Guarded::start(h->refreshAll());
         }},
    };
    // A plain pointer that owns nothing: the tab callback may run only while the controller lives.
    // The shared pointer goes to the window in the same call.
    PersonelModuleController *h = hub.get();
    // The selected tab belongs to the controller: the window is given seciliTab and reports a
    // change through changeTab(). `m` is moved from here and must not be read afterwards.
    return new OfisModulView(std::move(m), hub->seciliTab, [h](int i) { h->changeTab(i); }, hub, parent);
}
