/*
 * Turns a declared form into something the user can fill in and send: a dialog, a layer over the
 * window or a card inside the page. A declaration is copied first, and the copy gets its choices
 * from the loaded lists and its place for warnings. It is then handed over together with a sender
 * coroutine. The senders hold the controller weakly and answer false once it is gone, so an open
 * form does not keep it alive. For the card, the callbacks go into the copy before the panel is
 * made, and the watchers that look up the panel's fields come after.
 */
#include "ofis_sayfa_formlari.h"

#include "ofis_form_dialog.h"
#include "ofis_form_tabakasi.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "theme/app_theme.h"
#include "theme/kurum_design.h"
#include "widgets/busy_button.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"
#include "widgets/wrap_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;

namespace {

// The choices of the fields over a loaded list, from the controller's rows.
// A field's choices from the controller's rows of its list, after those it declares.
QList<Secenek> sayfaListeSecenekleriOf(const Alan &a, KurumListeController &c)
{
    // The declared choices are kept only when the field has `secenekMetni`. Without it the list
    // starts empty and holds rows of the loaded list alone.
    QList<Secenek> liste = a.secenekMetni ? a.secenekler : QList<Secenek>();
    for (const Json &r : c.liste(a.secenekListesi)()) {
        const QString kod = json::stringAt(r, a.secenekKodu);
        // A row with an empty code is left out. Two rows with codes "7" and "" give one choice,
        // and a missing label is passed on with "-" as its fallback.
        if (!kod.isEmpty())
            liste.append({kod, a.secenekMetni ? a.secenekMetni(r) : json::stringAt(r, a.secenekEtiketi, QStringLiteral("-")),
                          a.secenekAltMetni ? a.secenekAltMetni(r) : QString()});
    }
    return liste;
}

void sayfaListeSecenekleri(Form &form, const std::shared_ptr<KurumListeController> &c)
{
    for (Alan &a : form.alanlar) {
        if (a.secenekListesi.isEmpty())
            continue;
        // The list is read now and kept in the closure, so the source gives the same choices each
        // time it is asked. A later change of the loaded list reaches an open dialog through the
        // subscription in `sayfaFormDialoguAc` instead.
        a.secenekKaynagi = [liste = sayfaListeSecenekleriOf(a, *c)] { return liste; };
    }
}

// A form dialog over `pencere` that closes itself; only a success closes it.
// Choices made from a row with `secenekMetni` follow their list while it is open.
void sayfaFormDialoguAc(Form form, OfisFormDialog::Gonderen gonderen, QWidget *pencere,
                   const std::shared_ptr<KurumListeController> &c = {})
{
    // The title is made from the row here, while the form is still whole; both ways below move it
    // away.
    if (form.baslikMetni)
        form.baslik = form.baslikMetni(form.satir);
    // A form with `tabaka` needs a window to lie over. Without `pencere` it falls through to the
    // dialog. This way returns early, so its choices stay as they were when it opened.
    if (form.tabaka && pencere) {
        auto *tabaka = new OfisFormTabakasi(pencere->window(), std::move(form), std::move(gonderen));
        tabaka->ac();
        return;
    }
    // The fields to follow are copied before the form is moved into the dialog, as `form` must not
    // be read after that.
    QList<Alan> izlenen;
    for (const Alan &a : form.alanlar) {
        if (c && !a.secenekListesi.isEmpty() && a.secenekMetni)
            izlenen.append(a);
    }
    auto *dialog = new OfisFormDialog(std::move(form), std::move(gonderen), pencere);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The subscription is made on the controller's own list, so a strong pointer in it would let
    // the controller hold itself. The dialog is given as the subscriber, which ties the callback
    // to its life.
    const std::weak_ptr<KurumListeController> zayif = c;
    for (const Alan &a : std::as_const(izlenen)) {
        c->liste(a.secenekListesi).subscribe(dialog, [dialog, zayif, a] {
            if (const auto k = zayif.lock())
                dialog->panel()->setSecenekler(a.anahtar, sayfaListeSecenekleriOf(a, *k));
        });
    }
    dialog->open();
}

} // namespace

// A row action: its form opened on the row, or its send (asked first where
// it declares a question).
void OfisSayfaFormlari::satirEylemiBaslat(QWidget *pencere, const std::shared_ptr<KurumListeController> &c, const SatirEylemi &e,
                                          const Json &satir, bool uyariUstte)
{
    // The order of these tests matters: an action with `sayfada` runs there even if it also has a
    // form, and one without a form goes to `eylemSor`.
    if (e.sayfada) {
        e.sayfada(*c, satir);
        return;
    }
    if (!e.form) {
        c->eylemSor(e, satir);
        return;
    }
    // A row without a positive id opens nothing when the action needs one: ids 0 and -1 both stop
    // here, without a message.
    if (e.idGerekir && satirId(satir) <= 0)
        return;
    // The action is shared by the rows, so the row and its choices go into a copy of its form.
    Form form = *e.form;
    form.satir = satir;
    form.uyariUstte = uyariUstte;
    sayfaListeSecenekleri(form, c);
    const std::weak_ptr<KurumListeController> zayif = c;
    sayfaFormDialoguAc(
        std::move(form),
        [zayif, e, satir](Json alanlar) -> QCoro::Task<bool> {
            auto c = zayif.lock();
            if (!c)
                co_return false;
            // The row's keys, then what was typed.
            Json govde = Json::object();
            govde["id"] = satirId(satir);
            for (const std::string &k : e.anahtarlar)
                govde[k] = json::member(satir, k);
            // Typed values are written last and win over the row's. With a row key "tur" of 1 and
            // a typed "tur" of 2, 2 is sent; a field named "id" would replace the id in the same
            // way.
            for (auto it = alanlar.begin(); it != alanlar.end(); ++it)
                govde[it.key()] = it.value();
            // Sent as the row's action: the row is busy until the reply.
            SatirEylemi kayit = e;
            // The copied action's own `calistir` is replaced by one that sends the form with the
            // gathered body. Going through `eylem` rather than calling `formGonder` directly is
            // what ties the send to this row.
            kayit.calistir = [c, f = SayfaFormu{*e.form, e.gonderim, e.kaydet}, govde](const Json &) {
                return c->formGonder(f, govde);
            };
            QCoro::Task<bool> is = c->eylem(std::move(kayit), satir);
            const bool ok = co_await std::move(is);
            co_return ok;
        },
        pencere, c);
}


// An unknown name gives a default-constructed form. A form opens only if something can send it:
// `ekle`, a request in `gonderim`, or a field whose own button sends.
void OfisSayfaFormlari::formAc(const QString &ad)
{
    SayfaFormu f = m_b.s.formlar.value(ad);
    const bool kendiGonderen = std::any_of(f.form.alanlar.begin(), f.form.alanlar.end(),
                                           [](const Alan &a) { return a.kendiDugmesi && a.kendiDugmesi->gonder; });
    if (!f.ekle && !f.gonderim.istek && !kendiGonderen)
        return;
    f.form.uyariUstte = m_b.s.bildirimUstte;
    sayfaListeSecenekleri(f.form, m_b.c);
    // The declared opening runs first and `baglamdan` second, so values from the context win where
    // both set the same key. The context is read now, not when the dialog calls `acilis`.
    if (f.baglamdan) {
        f.form.acilis = [once = f.form.acilis, baglamdan = f.baglamdan, b = m_b.c->baglam()](Girdi &g, const Json &satir) {
            if (once)
                once(g, satir);
            baglamdan(g, b);
        };
    }
    // A text from `acilmazsa` is the reason not to open; it is shown as a warning and no dialog is
    // made. It is asked once the choices and the opening are in place.
    if (const QString ret = acilmazsa(f.form); !ret.isEmpty()) {
        OfisBildirim::uyari(ret, f.form.uyariUstte ? OfisBildirim::Yer::ust : OfisBildirim::Yer::alt);
        return;
    }
    sayfaFormDialoguAc(f.form, formGonderen(f), m_b.sayfa.window(), m_b.c);
}

// The sender keeps its own copy of the form, as it may run long after the caller's is gone. Once
// locked, the controller is held by the coroutine until the reply has come.
OfisFormPaneli::Gonderen OfisSayfaFormlari::formGonderen(const SayfaFormu &f) const
{
    const std::weak_ptr<KurumListeController> zayif = m_b.c;
    return [zayif, f](Json govde) -> QCoro::Task<bool> {
        auto c = zayif.lock();
        if (!c)
            co_return false;
        QCoro::Task<bool> is = c->formGonder(f, std::move(govde));
        const bool ok = co_await std::move(is);
        co_return ok;
    };
}

QWidget *OfisSayfaFormlari::sayfaFormuKur(QWidget *parent)
{
    return formKartiKur(m_b.s.formlar.value(m_b.s.sayfaFormu), parent);
}

// The form is taken by value because it is changed here. `baglariKur` must run before the panel is
// made, since it replaces callbacks in the form the panel is given.
QWidget *OfisSayfaFormlari::formKartiKur(SayfaFormu f, QWidget *parent)
{
    f.form.uyariUstte = m_b.s.bildirimUstte;
    sayfaListeSecenekleri(f.form, m_b.c);
    const QStringList bagliAnahtarlar = baglariKur(f);
    auto *kart = new DecoratedBox(KurumDesign::accentCard(), parent);
    kart->setObjectName(QStringLiteral("sayfaFormu"));
    if (f.enGenis > 0)
        kart->setMaximumWidth(f.enGenis);
    auto *col = new QVBoxLayout(kart);
    col->setContentsMargins(20, 18, 20, 18);
    col->setSpacing(10);
    if (!f.form.baslik.isEmpty()) {
        auto *baslik = new WrapLabel(f.form.baslik, kart);
        baslik->setObjectName(QStringLiteral("sayfaFormuBasligi"));
        baslik->setStyleSheet(QStringLiteral("font-size: 19px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
        col->addWidget(baslik);
    }
    if (!f.aciklama.isEmpty()) {
        auto *alt = new WrapLabel(f.aciklama, kart);
        alt->setStyleSheet(QStringLiteral("font-size: 13px; color: %1;").arg(AppTheme::css(AppTheme::textGray())));
        col->addWidget(alt);
    }
    auto *panel = new OfisFormPaneli(f.form, formGonderen(f), kart, OfisFormPaneli::Yer::sayfa);
    col->addWidget(panel);
    BusyButton *onay = panel->onayDugmesi();
    if (!f.onayIkonu.isNull())
        onay->setRestingIcon(Icons::icon(f.onayIkonu, Qt::white));
    // For a wide confirm button the first item of the button row is removed. `takeAt` hands the
    // item over, so it is deleted here; the button then takes the free width.
    if (f.genisOnay) {
        if (QLayoutItem *bosluk = panel->dugmeSirasi()->takeAt(0))
            delete bosluk;
        panel->dugmeSirasi()->setStretchFactor(onay, 1);
    }
    baglilariIzle(panel, f, bagliAnahtarlar);
    onayiIzle(panel, f);
    // After a successful send the card stays and starts over, while a dialog closes.
    QObject::connect(panel, &OfisFormPaneli::gonderildi, panel, &OfisFormPaneli::yenidenBaslat);
    return kart;
}


// Wraps `degisince` and `acilis` around the declared ones. Fields for which `bagli` gives null are
// left alone, and their keys are not returned.
QStringList OfisSayfaFormlari::baglariKur(SayfaFormu &f)
{
    QStringList bagliAnahtarlar;
    if (f.bagli) {
        for (Alan &a : f.form.alanlar) {
            if (!f.bagli(a.anahtar))
                continue;
            bagliAnahtarlar << a.anahtar;
            // The bound value is set before the declared callback runs, so that callback already
            // finds the new text in the controller.
            a.degisince = [once = a.degisince, bagli = f.bagli, k = a.anahtar](const QString &deger) {
                if (Rx<QString> *e = bagli(k))
                    e->set(deger);
                if (once)
                    once(deger);
            };
        }
        // Opened, and started over after a success, on the bound values.
        f.form.acilis = [once = f.form.acilis, bagli = f.bagli, bagliAnahtarlar](Girdi &g, const Json &satir) {
            // Bound values go in first, which lets the declared opening replace them. They are
            // looked up at each opening, so a restart shows the current ones.
            for (const QString &k : bagliAnahtarlar) {
                if (const Rx<QString> *e = bagli(k))
                    g.insert(k, (*e)());
            }
            if (once)
                once(g, satir);
        };
    }
    return bagliAnahtarlar;
}

void OfisSayfaFormlari::baglilariIzle(OfisFormPaneli *panel, const SayfaFormu &f, const QStringList &bagliAnahtarlar)
{
    // The other place's typing shows here.
    for (const QString &k : std::as_const(bagliAnahtarlar)) {
        const Rx<QString> *e = f.bagli(k);
        Rx<MetinSecimi> *secim = f.secim ? f.secim(k) : nullptr;
        QWidget *alan = panel->findChild<QWidget *>(QStringLiteral("alan_") + k);
        // A field that already holds the value is left untouched. Without this test, typing that
        // writes the bound value could come back as `setDeger` and move the caret.
        e->subscribe(panel, [panel, e, k, secim, alan] {
            if (panel->girdi().value(k) == (*e)())
                return;
            // The text put in resets the field's caret: the kept selection stays.
            const MetinSecimi once = secim ? (*secim)() : MetinSecimi{};
            // `setDeger` may write a new selection through the watcher below. If it did, the kept
            // one is put back and its subscriber moves the caret; if not, nothing would be
            // notified, so the caret is placed directly at the kept end.
            panel->setDeger(k, (*e)());
            if (secim && (*secim)() != once)
                *secim = once;
            else if (secim)
                OfisFormAyrinti::imleciKoy(alan, once.son);
        });
        if (secim) {
            // The field's own selection is written back; one set from outside moves the caret.
            auto kendi = std::make_shared<bool>(false);
            // `kendi` is shared by both callbacks and is true only while the field reports its own
            // selection. Otherwise each selection made by the user would come back as a caret move
            // and be lost.
            OfisFormAyrinti::secimiIzle(alan, [secim, kendi](MetinSecimi s) {
                *kendi = true;
                *secim = s;
                *kendi = false;
            });
            secim->subscribe(panel, [alan, secim, kendi] {
                if (!*kendi)
                    OfisFormAyrinti::imleciKoy(alan, (*secim)().son);
            });
        }
    }
}

void OfisSayfaFormlari::onayiIzle(OfisFormPaneli *panel, const SayfaFormu &f)
{
    BusyButton *onay = panel->onayDugmesi();
    if (f.mesgul) {
        const Rx<bool> &bayrak = f.mesgul(m_b.k());
        // An idle button with the flag down is not touched; the flag going down clears a busy one.
        // The flag is captured by reference, so it must outlive the button.
        const auto kilit = [onay, &bayrak, metin = f.mesgulMetni] {
            if (bayrak() || onay->isBusy())
                onay->setBusy(bayrak(), metin);
        };
        bayrak.subscribe(onay, kilit);
        // A finished send looks at the flag again, so the button stays busy while the declared
        // work goes on. The direct call after it covers a flag that was already up.
        QObject::connect(panel, &OfisFormPaneli::gonderildi, onay, kilit);
        kilit();
    }
    if (f.ilerleme) {
        const Rx<QString> &metin = f.ilerleme(m_b.k());
        // The progress text is written when it changes, not at the start.
        metin.subscribe(onay, [onay, &metin] { onay->setBusyText(metin()); });
    }
}
