/*
 * Builds the row holding the page's date stepper, with a year stepper in front of it where a month
 * page asks for one. A chosen date leaves through one handler, secildi, which hands it to the
 * page's own hook or to the controller. The shown date comes back through updaters registered with
 * the page context, which move a stepper only when its date differs. Both steppers share that
 * handler and the same source of the shown date, so they stay in step.
 */
#include "ofis_donem_adimi.h"

#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "core/clock.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "widgets/day_stepper.h"

#include <QHBoxLayout>

using namespace Ofis;

bool OfisDonemAdimi::var() const
{
    return m_b.s.gunAdimi != GunAdimi::yok;
}

QHBoxLayout *OfisDonemAdimi::kur(QWidget *parent)
{
    const Sayfa &s = m_b.s;
    const DayStepper::Mode mod = s.gunAdimi == GunAdimi::ay       ? DayStepper::Mode::month
                                 : s.gunAdimi == GunAdimi::yil    ? DayStepper::Mode::year
                                 : s.gunAdimi == GunAdimi::secici ? DayStepper::Mode::picker
                                 : s.gunAdimi == GunAdimi::onceSonra ? DayStepper::Mode::previousNext
                                 : s.gunAdimi == GunAdimi::hafta  ? DayStepper::Mode::week
                                                                  : DayStepper::Mode::previousTodayNext;
    const QDate bugun = Clock::now().date();
    // A pair of 0 and 0 means no bounds by offset. A fixed gunIlk or gunSon wins over its offset:
    // with offsets -7 and 0 the range runs from a week ago to today, and a valid gunSon moves just
    // the end.
    const bool sinirli = s.gunAraligi.first != 0 || s.gunAraligi.second != 0;
    const QDate ilkGun = s.gunIlk.isValid() ? s.gunIlk : sinirli ? bugun.addDays(s.gunAraligi.first) : QDate();
    const QDate sonGun = s.gunSon.isValid() ? s.gunSon : sinirli ? bugun.addDays(s.gunAraligi.second) : QDate();
    auto *gun = new DayStepper({.mode = mod,
                                .first = ilkGun,
                                .last = sonGun,
                                .accent = s.filtreRengi,
                                .today = s.gunBugun,
                                .centred = s.gunAdimiOrtali,
                                .dayPattern = s.gunBicimi,
                                .captionPattern = s.gunAltBicimi},
                               parent);
    if (s.gunAdimiSekmesi >= 0)
        m_b.guncelleyici([this, gun, sekme = s.gunAdimiSekmesi] { gun->setVisible(m_b.seciliSekme() == sekme); });
    if (s.gunAdimiGorunur)
        m_b.guncelleyici([this, gun] { gun->setVisible(m_b.s.gunAdimiGorunur(m_b.k())); });
    gun->setObjectName(QStringLiteral("gunAdimi"));
    const std::function<QDate()> gosterilen = [this] {
        return m_b.s.gunDegeri ? m_b.s.gunDegeri(m_b.k()) : m_b.c->baglam().gun;
    };
    gun->setDate(m_b.s.gunDegeri ? gosterilen() : m_b.c->gun().isValid() ? m_b.c->gun() : m_b.c->baglam().gun);
    // The page's hook comes first. Without it the plain day stepper asks the controller for a move
    // relative to the loaded day: from the 10th to the 12th is gunGit(2), and the same day does
    // nothing. The other modes pass the date itself.
    const std::function<void(QDate)> secildi = [this, mod](QDate d) {
        if (m_b.s.gunSecince)
            m_b.s.gunSecince(m_b.k(), d);
        else if (mod != DayStepper::Mode::previousTodayNext)
            m_b.c->gunSec(d);
        else if (d != m_b.c->baglam().gun)
            m_b.c->gunGit(int(m_b.c->baglam().gun.daysTo(d)));
    };
    // Connected after the first setDate(), so opening the page does not count as choosing a date.
    QObject::connect(gun, &DayStepper::dateChanged, &m_b.sayfa, secildi);
    m_b.guncelleyici([gun, gosterilen] {
        // Compared by the start of the period, so that another day of the month already shown does
        // not move a month stepper.
        const QDate d = DayStepper::periodStart(gosterilen(), gun->mode());
        if (gun->date() != d)
            gun->setDate(d);
    });
    auto *gunSatiri = new QHBoxLayout;
    gunSatiri->setContentsMargins(16, 0, 16, 0);
    if (s.gunYilAdimi && mod == DayStepper::Mode::month)
        yilKur(gunSatiri, gun, ilkGun, sonGun, secildi, gosterilen, parent);
    gunSatiri->addWidget(gun);
    return gunSatiri;
}

void OfisDonemAdimi::yilKur(QHBoxLayout *satir, DayStepper *gun, QDate ilkGun, QDate sonGun,
                            const std::function<void(QDate)> &secildi, const std::function<QDate()> &gosterilen,
                            QWidget *parent)
{
    auto *yil = new DayStepper({.mode = DayStepper::Mode::year, .first = ilkGun, .last = sonGun,
                                .accent = m_b.s.filtreRengi},
                               parent);
    yil->setObjectName(QStringLiteral("yilAdimi"));
    yil->setDate(gun->date());
    // The year stepped, the month kept (within the bounds).
    QObject::connect(yil, &DayStepper::dateChanged, &m_b.sayfa, [gun, secildi](QDate d) {
        // Day 1 exists in every month, so the new date is valid in any year: May 2024 stepped to
        // 2025 gives 1 May 2025. The date is then read back from the month stepper, because its
        // bounds may have changed it.
        gun->setDate(QDate(d.year(), gun->date().month(), 1));
        secildi(gun->date());
    });
    m_b.guncelleyici([yil, gosterilen] {
        const QDate d = DayStepper::periodStart(gosterilen(), DayStepper::Mode::year);
        if (yil->date() != d)
            yil->setDate(d);
    });
    satir->addWidget(yil);
}
