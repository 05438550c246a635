/*
 * Turns the module's page list into route entries for the application's navigator and bridges the
 * module's own navigator interface to that navigator. Each page name is looked up in a table of
 * factories, and the factory found is paired with a setup step that puts the bridge in place
 * before the page's binding runs. The bridge stores no navigator; it asks for the active one on
 * each call, so it keeps working when another one becomes active.
 */
#include "bep_sayfalari.h"

#include "core/navigation/app_navigator.h"
#include "modules/bep/core/navigation/root_navigator.h"
#include "modules/bep/core/routing/app_pages.h"
#include "modules/bep/presentation/pages/amaclar/amac_havuzu_sayfasi.h"
#include "modules/bep/presentation/pages/ayarlar/ayarlar_sayfasi.h"
#include "modules/bep/presentation/pages/bep/bep_detay.h"
#include "modules/bep/presentation/pages/bep/bep_listesi.h"
#include "modules/bep/presentation/pages/bep/bep_olustur.h"
#include "modules/bep/presentation/pages/dashboard/dashboard_sayfasi.h"
#include "modules/bep/presentation/pages/degerlendirme/degerlendirme_sayfasi.h"
#include "modules/bep/presentation/pages/loglar/loglar_sayfasi.h"
#include "modules/bep/presentation/pages/ogrenci/ogrenci_detay.h"
#include "modules/bep/presentation/pages/ogrenci/ogrenci_form.h"
#include "modules/bep/presentation/pages/ogrenci/ogrenci_listesi.h"
#include "modules/bep/presentation/pages/raporlar/raporlar_sayfasi.h"
#include "modules/bep/presentation/widgets/bep_ui.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace bep {

namespace {
// The root navigator as the module sees it: whichever AppNavigator is active.
class KokNavigator : public RootNavigator
{
public:
    QString mevcutRota() const override
    {
        AppNavigator *nav = AppNavigator::active();
        return nav ? nav->currentName() : QString();
    }
    bool geriGidebilir() const override
    {
        AppNavigator *nav = AppNavigator::active();
        return nav && nav->canBack();
    }
    bool geri() override
    {
        // Without an active navigator, or when ui::ayrilabilirMi refuses the current route, the
        // stack stays untouched and the caller gets false.
        AppNavigator *nav = AppNavigator::active();
        if (!nav || !ui::ayrilabilirMi(nav->currentName()))
            return false;
        return nav->back();
    }
    void rotaAc(const QString &rota) override
    {
        if (AppNavigator *nav = AppNavigator::active())
            nav->push(rota);
    }
};

void kokNavigatoruKur()
{
    // The installed pointer refers to a function static, so it stays valid after this call
    // returns. A navigator that is already current is kept, which lets each route's setup call
    // this again without replacing it.
    static KokNavigator kok;
    if (!RootNavigator::current())
        RootNavigator::install(&kok);
}

using Fabrika = QWidget *(*)();

// The keys must equal the BepRota::sayfa texts exactly. The lambdas capture nothing, so they
// convert to the plain function pointer type; each call makes a new page without a parent, which
// the caller has to take over.
const QHash<QString, Fabrika> &fabrikalar()
{
    static const QHash<QString, Fabrika> tablo{
        {u"DashboardSayfasi"_s,
         []() -> QWidget * {
             return new DashboardSayfasi;
         }},
        {u"OgrenciListesi"_s,
         []() -> QWidget * {
             return new OgrenciListesi;
         }},
        {u"OgrenciDetay"_s,
         []() -> QWidget * {
             return new OgrenciDetay;
         }},
        {u"OgrenciForm"_s,
         []() -> QWidget * {
             return new OgrenciForm;
         }},
        {u"BepListesi"_s,
         []() -> QWidget * {
             return new BepListesi;
         }},
        {u"BepDetay"_s,
         []() -> QWidget * {
             return new BepDetay;
         }},
        {u"BepOlustur"_s,
         []() -> QWidget * {
             return new BepOlustur;
         }},
        {u"AmacHavuzuSayfasi"_s,
         []() -> QWidget * {
             return new AmacHavuzuSayfasi;
         }},
        {u"DegerlendirmeSayfasi"_s,
         []() -> QWidget * {
             return new DegerlendirmeSayfasi;
         }},
        {u"RaporlarSayfasi"_s,
         []() -> QWidget * {
             return new RaporlarSayfasi;
         }},
        {u"LoglarSayfasi"_s,
         []() -> QWidget * {
             return new LoglarSayfasi;
         }},
        {u"AyarlarSayfasi"_s,
         []() -> QWidget * {
             return new AyarlarSayfasi;
         }},
    };
    return tablo;
}
} // namespace

QList<RouteEntry> modulRotalari()
{
    QList<RouteEntry> rotalar;
    for (const BepRota &r : AppPages::sayfalar()) {
        const Fabrika f = fabrikalar().value(r.sayfa);
        // value() gives a null pointer for a name that has no factory, so such a page gets no
        // route at all instead of one that would call null when opened.
        if (!f)
            continue;
        rotalar.append(RouteEntry{r.ad,
                                  f,
                                  [binding = r.binding] {
                                      // The navigator goes in first so that the binding can
                                      // already rely on RootNavigator::current().
                                      kokNavigatoruKur();
                                      binding();
                                  },
                                  RouteTransition::fade});
    }
    return rotalar;
}

} // namespace bep
