/*
 * Shows onboarding processes as cards, starts new ones from a form and ticks off their tasks. The
 * base view gets the onboarding controller itself, so the rows come straight from its "surecler"
 * list with no computed step between. kart draws a row and gives each open task a button keyed by
 * its position; sayfa registers an action under the same key for every position up to
 * kEnFazlaGorev. Both sides build the key with gorevEylemi, and that shared key is what ties a
 * button to its task.
 */
#include "onboarding_tab.h"
#include "personel_sekme_ortak.h"

#include "core/clock.h"
#include "core/turkish_format.h"
#include "core/turkish_text.h"
#include "modules/kurum/controllers/kurum_personel_controller.h"
#include "modules/kurum/controllers/kurum_personel_onboarding_controller.h"
#include "modules/kurum/views/personel_modulu/personel_labels.h"
#include "modules/kurum/views/personel_modulu/widgets/personel_secici.h"
#include "theme/renkler.h"

#include <cmath>

using namespace Ofis;

namespace {

// Gives "gorev_0", "gorev_1" and so on. The number is the task's index in the process's task list,
// the same index gorevTamamla is given.
QString gorevEylemi(int i)
{
    return QStringLiteral("gorev_%1").arg(i);
}

QString gorevAdi(const Json &g)
{
    return json::stringAt(g, "ad", QStringLiteral("-"));
}
} // namespace

// Probation is shown only for a process whose "durum" is "devam_ediyor" and whose end date
// denemeBitisi can give; in other cases kart leaves the line out.
std::optional<std::pair<QString, QColor>> OnboardingTab::denemeSatiri(const Json &s)
{
    if (json::stringAt(s, "durum") != u"devam_ediyor")
        return std::nullopt;
    const auto bitis = KurumPersonelOnboardingController::denemeBitisi(s);
    if (!bitis)
        return std::nullopt;
    // Whole days only: with 6 days and 23 hours left d is 6, so the line says 6 days and turns
    // amber, while 7 full days stay grey. With 23 hours left d is 0 and the line already says
    // "doldu", as it does for an end in the past, where d is 0 or negative.
    const qint64 d = Clock::now().secsTo(*bitis) / (24 * 3600); // truncated toward zero
    const QString durum = d < 1 ? QStringLiteral("doldu") : QStringLiteral("%1 gün kaldı").arg(d);
    return std::pair{QStringLiteral("Deneme bitiş: %1 (%2)").arg(json::stringAt(s, "deneme_bitis"), durum),
                     d > 6 ? PersonelRenk::gri : PersonelRenk::amber};
}

Kart OnboardingTab::kart(const Json &s)
{
    Kart k;
    k.id = satirId(s);
    const QString ad = json::stringAt(s, "ad_soyad");
    k.basHarfler = TurkishFormat::firstLetter(ad);
    k.fotoRenk = PersonelRenk::acikYesil;
    k.baslik = ad.isEmpty() ? QStringLiteral("-") : ad;
    k.satirlar.append({{{{}, QStringLiteral("Mentor: %1 • Başlangıç: %2")
                                  .arg(json::stringAt(s, "mentor_adi", QStringLiteral("-")),
                                       json::stringAt(s, "baslangic_tarihi")),
                         PersonelRenk::gri}}});
    k.cip = TurkishText::upper(PersonelLabel::onboarding(json::member(s, "durum")));
    k.cipRenk = PersonelRenk::yesil;
    const double oran = KurumPersonelOnboardingController::ilerleme(s);
    k.pay = oran;
    k.payRenk = PersonelRenk::acikYesil;
    // The share is a fraction, so one third reads "33%". The last percent sign has no digit after
    // it and stays as written.
    k.sagMetin = QStringLiteral("%1%").arg(std::lround(oran * 100));
    if (const auto deneme = denemeSatiri(s))
        k.satirlar.append({{{MaterialIcon::hourglassEmpty, deneme->first, deneme->second}}});
    const Json gorevler = KurumPersonelOnboardingController::gorevler(s);
    // Counts finished tasks as well, since the index has to match the full list. With the first of
    // three tasks done, the buttons are gorev_1 and gorev_2. The limit is on position, not on the
    // number of buttons: an open task at index 12 gets none, while a finished one there still gets
    // its chip.
    int i = 0;
    for (const Json &g : gorevler) {
        if (KurumPersonelOnboardingController::gorevTamam(g))
            k.cipler.append({MaterialIcon::checkCircle, gorevAdi(g), PersonelRenk::acikYesil});
        else if (i < kEnFazlaGorev)
            k.altDugmeler.append({gorevAdi(g), MaterialIcon::radioButtonUnchecked, PersonelRenk::acikGri, gorevEylemi(i)});
        ++i;
    }
    return k;
}

Sayfa OnboardingTab::sayfa(const std::shared_ptr<KurumPersonelOnboardingController> &c,
                           const std::shared_ptr<KurumPersonelController> &personel)
{
    Sayfa s = PersonelSekme::sayfa("Onboarding");
    s.liste = QStringLiteral("surecler");
    s.kart = &kart;
    // Wraps a count over the onboarding controller into the general form the page asks for. The
    // static_cast does no check at run time; it holds because the constructor gives the base view
    // this very controller type.
    const auto say = [](int (*n)(const KurumPersonelOnboardingController &)) {
        return [n](const KurumListeController &kc) {
            return QString::number(n(static_cast<const KurumPersonelOnboardingController &>(kc)));
        };
    };
    s.ozet = {
        {.etiket = QStringLiteral("Aktif"), .renk = PersonelRenk::acikYesil, .ikon = MaterialIcon::flag, .harita = QStringLiteral("surecler"),
         .hesap = say([](const KurumPersonelOnboardingController &o) { return int(o.aktifler().size()); })},
        {.etiket = QStringLiteral("Tamamlanan"), .renk = PersonelRenk::acikYesil, .ikon = MaterialIcon::checkCircle,
         .harita = QStringLiteral("surecler"),
         .hesap = say([](const KurumPersonelOnboardingController &o) { return o.tamamlananSayisi(); })},
        {.etiket = QStringLiteral("Deneme Yaklaşan"), .renk = PersonelRenk::amber, .ikon = MaterialIcon::warning,
         .harita = QStringLiteral("surecler"),
         .hesap = say([](const KurumPersonelOnboardingController &o) { return int(o.denemeYaklasanlar().size()); })},
    };
    // The last value is the key of the form inserted into s.formlar below.
    s.yuzen = {QStringLiteral("Yeni Onboarding"), MaterialIcon::flag, PersonelRenk::yesil, QStringLiteral("baslat")};

    Form f;
    f.baslik = QStringLiteral("Onboarding Başlat");
    f.onay = QStringLiteral("Başlat");
    f.onayRengi = PersonelRenk::yesil;
    Alan yeni = PersonelSecici::alan(personel, PersonelSecici::Kapsam::hepsi, QStringLiteral("personel_id"),
                                     QStringLiteral("Yeni Personel"), QStringLiteral("Personel seçiniz"));
    yeni.genislik = 360;
    yeni.bosBaslar = true;
    Alan mentor = PersonelSecici::alan(personel, PersonelSecici::Kapsam::hepsi, QStringLiteral("mentor_personel_id"),
                                       QStringLiteral("Mentor (opsiyonel)"), {});
    // Emptied to keep the mentor optional; the handler below accepts a form without one.
    mentor.zorunlu.clear();
    mentor.bosBaslar = true;
    mentor.ipucu = QStringLiteral("Mentor seçilmedi");
    f.alanlar = {yeni, mentor};
    const std::weak_ptr<KurumPersonelOnboardingController> wc = c;
    s.formlar.insert(QStringLiteral("baslat"),
                     {f, {}, [wc](Json govde) -> QCoro::Task<bool> {
                          const auto c = wc.lock();
                          if (!c)
                              co_return false;
                          const qint64 kim = json::intAt(govde, "personel_id");
                          const qint64 mentor = json::intAt(govde, "mentor_personel_id");
                          // An id under 1 is no staff member, so nothing is started. A mentor id
                          // under 1 is not refused but passed on as nullopt, meaning no mentor.
                          if (kim < 1)
                              co_return false;
                          co_return co_await c->baslat(kim, mentor > 0 ? std::optional<qint64>(mentor) : std::nullopt);
                      }});

    // A task ticked asks first: there is no way back from done.
    for (int i = 0; i < kEnFazlaGorev; ++i) {
        // The page is laid out once, before the number of tasks in a row is known, so an action is
        // made for each possible index. The index is captured by value because the loop variable
        // is gone when the action runs.
        SatirEylemi e;
        e.soru = {QStringLiteral("Görevi Tamamla"),
                  [i](const Json &r) {
                      const Json g = KurumPersonelOnboardingController::gorevler(r);
                      // The same action serves rows of any length, so the index is checked against
                      // this row's tasks before the name is read.
                      const QString ad = i < int(g.size()) ? gorevAdi(g[size_t(i)]) : QStringLiteral("-");
                      return QStringLiteral("\"%1\" görevi tamamlandı olarak işaretlensin mi? Bu işlem geri alınamaz.")
                          .arg(ad);
                  },
                  QStringLiteral("Tamamla"), false};
        e.calistir = [wc, i](const Json &r) -> QCoro::Task<bool> {
            const auto c = wc.lock();
            co_return c && co_await c->gorevTamamla(satirId(r), i);
        };
        s.satirEylemleri.insert(gorevEylemi(i), e);
    }
    return s;
}

// The pointer is copied into the base rather than moved: sayfa reads it in the same argument list,
// whose evaluation order is not fixed, so a move could leave it empty there.
OnboardingTab::OnboardingTab(std::shared_ptr<KurumPersonelOnboardingController> c,
                             std::shared_ptr<KurumPersonelController> personel, QWidget *parent)
    : OfisSayfaView(c, sayfa(c, personel), parent)
{
    setObjectName(QStringLiteral("onboardingTab"));
}
