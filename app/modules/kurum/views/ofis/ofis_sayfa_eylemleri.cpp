/*
 * Makes the page's action buttons, its floating button and its floating menu, and ties them to the
 * page state. `kur` creates them and registers updaters that the context runs on every `goster()`;
 * a click goes to a form, a declared function or a notice. The floating button is created without
 * a parent, then placed through `duzSayfada` or `ustteKur` or by the caller, and `yerinde` gives
 * it its look once it stands there. `yerlestir` positions by hand what no layout holds, using the
 * button height that `yerinde` measured.
 */
#include "ofis_sayfa_eylemleri.h"

#include "ofis_filtreler.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/kurum/controllers/ofis/ofis_bildirim.h"
#include "theme/app_theme.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;

namespace {
// The button has no parent yet; whoever places it takes it over. It shows just an icon, so the
// tooltip doubles as the name for screen readers.
QToolButton *sayfaEylemDugmesi(const IconGlyph &ikon, const QString &ipucu)
{
    auto *b = new QToolButton;
    b->setIcon(Icons::icon(ikon, Qt::white));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    return b;
}
} // namespace

OfisSayfaEylemleri::Cubuk OfisSayfaEylemleri::kur()
{
    const Sayfa &s = m_b.s;
    Cubuk c;
    // A reference into the result, not a copy: appending here fills `c.eylemler`, with the refresh
    // button after the declared actions.
    QList<QWidget *> &actions = c.eylemler;
    for (const SayfaEylemi &e : s.eylemler)
        actions.append(eylemDugmesiKur(e));
    c.yenile = sayfaEylemDugmesi(MaterialIcon::refresh, QStringLiteral("Yenile"));
    c.yenile->setObjectName(QStringLiteral("yenileDugmesi"));
    QObject::connect(c.yenile, &QToolButton::clicked, &m_b.sayfa, &OfisSayfaView::elleYenile);
    actions.append(c.yenile);
    c.fab = fabKur();
    if (s.yuzenMenu)
        yuzenMenuKur();
    // Actions declared onto the header card leave the frame's bar; a plain
    // page without a card holds them in a row of their own.
    c.kartEylemli = s.ust.eylemli && (!s.ust.baslik.isEmpty() || s.ust.gorunum || !s.cerceve);
    // The buttons are copied to the card's list before `actions.clear()` empties the bar's; in the
    // other order they would be lost to both.
    if (c.kartEylemli) {
        c.kartEylemleri = actions;
        actions.clear();
        // Updaters stay in the context's list after a button is deleted, so they hold it through a
        // QPointer and skip it when it is gone.
        const QPointer<QToolButton> dugme(c.yenile);
        m_b.guncelleyici([this, dugme] {
            if (dugme)
                dugme->setEnabled(!m_b.c->yukleniyor());
        });
    }
    return c;
}

QPushButton *OfisSayfaEylemleri::fabKur()
{
    const Sayfa &s = m_b.s;
    if (s.yuzen.etiket.isEmpty())
        return nullptr;
    QPushButton *fab = OfisParcalari::yuzenButon(s.yuzen, nullptr);
    const QString form = s.yuzen.form;
    const QString bilgi = s.yuzen.bilgi;
    // A declared function goes through `yuzenIsi`, which can ask a question first. Without one,
    // the form or the notice text takes the same path as an ordinary action.
    QObject::connect(fab, &QPushButton::clicked, &m_b.sayfa, [this, form, bilgi] {
        if (m_b.s.yuzen.calistir)
            OfisParcalari::yuzenIsi(m_b.s.yuzen, m_b.k(), &m_b.sayfa);
        else
            eylemCalistir({.form = form, .bilgi = bilgi});
    });
    if (const auto etiket = s.yuzen.etiketHesabi) {
        const QPointer<QPushButton> dugme(fab);
        m_b.guncelleyici([this, dugme, etiket] {
            if (dugme)
                dugme->setText(etiket(m_b.k()));
        });
    }
    // Showing a widget that has no parent opens it as a window of its own, so the button must be
    // placed before the updaters first run.
    if (const auto goster = s.yuzen.goster) {
        const QPointer<QPushButton> dugme(fab);
        m_b.guncelleyici([this, dugme, goster] {
            if (dugme)
                dugme->setVisible(goster(m_b.k()));
        });
    }
    return fab;
}

void OfisSayfaEylemleri::yuzenMenuKur()
{
    const Sayfa &s = m_b.s;
    // Made as an ordinary action, so its menu, filter and updaters work alike; the lines below
    // replace its name and look. The white icon must change, as this button's background is white.
    QToolButton *b = eylemDugmesiKur(*s.yuzenMenu);
    b->setObjectName(QStringLiteral("yuzenMenu"));
    b->setIcon(Icons::icon(s.yuzenMenu->ikon, RoleColorScheme::of(UserRole::kurum).primary));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(48, 48);
    b->setCursor(Qt::PointingHandCursor);
    // In its parent before its sheet: moved in with it, it would be styled at once, then again when shown.
    b->setParent(&m_b.sayfa);
    // This replaces the sheet set by `eylemDugmesiKur`, so the rule that hides the menu arrow has
    // to be repeated.
    b->setStyleSheet(QStringLiteral("QToolButton { background: white; border: 1px solid %1; border-radius: 12px; }"
                                    "QToolButton::menu-indicator { image: none; width: 0; }")
                         .arg(AppTheme::css(AppTheme::dividerColor())));
    m_yuzenMenu = b;
}

// Call it once the button is in its final parent. The look is applied before measuring because the
// sheet's padding and font change the size hint; the height is needed just to stack the floating
// menu above the button.
void OfisSayfaEylemleri::yerinde(QPushButton *fab)
{
    if (!fab)
        return;
    OfisParcalari::yuzenButonBoya(fab, m_b.s.yuzen);
    if (m_yuzenMenu)
        m_fabYuksekligi = std::max(fab->sizeHint().height(), fab->minimumHeight());
}

QToolButton *OfisSayfaEylemleri::eylemDugmesiKur(const SayfaEylemi &e)
{
    QToolButton *b = sayfaEylemDugmesi(e.ikon, e.ipucu);
    b->setObjectName(QStringLiteral("eylem_") + e.ipucu);
    const QPointer<QToolButton> dugme(b);
    // Null when the action names no filter. The updaters keep this pointer, so the filter must
    // live as long as they can run.
    const Filtre *f = e.filtre.isEmpty() ? nullptr : m_b.filtreler->filtre(e.filtre);
    // Has to precede the menu part below: `metniIzle` sets the button's sheet from scratch, while
    // the arrow rule is appended to whatever is there.
    if (e.metin || (f && !e.yalnizIkon))
        metniIzle(b, e, f);
    if (const auto kapali = e.kapali) {
        m_b.guncelleyici([this, dugme, kapali] {
            if (dugme)
                dugme->setEnabled(!kapali(m_b.k()));
        });
    }
    // With neither entries nor a filter a click runs the action itself. The action is captured by
    // value, so the click doesn't depend on the caller's object.
    if (e.menu.isEmpty() && !f) {
        QObject::connect(b, &QToolButton::clicked, &m_b.sayfa, [this, e] { eylemCalistir(e); });
        return b;
    }
    QMenu *menu = menuKur(b, e);
    if (f)
        filtreMenusu(menu, f);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    // The button's own icon is its arrow: the style draws no second one.
    b->setStyleSheet(b->styleSheet() + QStringLiteral(" QToolButton::menu-indicator { image: none; width: 0px; }"));
    return b;
}

void OfisSayfaEylemleri::metniIzle(QToolButton *b, const SayfaEylemi &e, const Filtre *f)
{
    const QPointer<QToolButton> dugme(b);
    // Its text follows the page state, the icon after it.
    b->setToolButtonStyle(e.ikon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    b->setLayoutDirection(Qt::RightToLeft);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; font-size: 13px; font-weight: 700; }"));
    const auto metin = e.metin;
    m_b.guncelleyici([this, dugme, metin, f] {
        if (!dugme)
            return;
        QString t;
        // A declared text function wins over the filter. Without it `f` is not null, as the
        // caller's condition ensures. The filter's text is the label of the chosen value, or its
        // code when the label is empty; if no value matches, it is empty but the button stays.
        if (metin) {
            t = metin(m_b.k());
        } else {
            const QString kod = m_b.filtreler->secim(f->ad);
            for (const FiltreDegeri &v : m_b.filtreler->degerler(*f)) {
                if (v.kod == kod)
                    t = v.etiket.isEmpty() ? v.kod : v.etiket;
            }
        }
        if (dugme->text() != t)
            dugme->setText(t);
        // A text from the state hides the button while it is empty.
        if (metin)
            dugme->setVisible(!t.isEmpty());
    });
}

QMenu *OfisSayfaEylemleri::menuKur(QToolButton *b, const SayfaEylemi &e)
{
    auto *menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("eylemMenusu"));
    for (const MenuGirdisi &g : e.menu) {
        // An entry without label, function and form stands for a separator.
        if (g.etiket.isEmpty() && !g.calistir && g.form.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        // "&" is a letter of the label ("Maaş & Bordro"), not a shortcut mark.
        QAction *a = menu->addAction(QString(g.etiket).replace(u'&', QStringLiteral("&&")));
        const SayfaIsi is = g.calistir;
        QObject::connect(a, &QAction::triggered, &m_b.sayfa, [this, is, form = g.form] {
            if (is)
                is(m_b.k(), &m_b.sayfa);
            else if (!form.isEmpty())
                m_b.sayfa.formAc(form);
        });
        // A click toggles a checkable action by itself; the updater sets the tick back to what the
        // page state says.
        if (const auto secili = g.secili) {
            a->setCheckable(true);
            const QPointer<QAction> eylem(a);
            m_b.guncelleyici([this, eylem, secili] {
                if (eylem)
                    eylem->setChecked(secili(m_b.k()));
            });
        }
    }
    return menu;
}

void OfisSayfaEylemleri::filtreMenusu(QMenu *menu, const Filtre *f)
{
    // The filter's values, the chosen one ticked; made again only when they change.
    auto *grup = new QActionGroup(menu);
    const QPointer<QMenu> m(menu);
    m_b.guncelleyici([this, m, grup, f] {
        // `grup` is a child of the menu, so this one check covers both.
        if (!m)
            return;
        const QList<FiltreDegeri> values = m_b.filtreler->degerler(*f);
        QList<QAction *> actions = grup->actions();
        // Codes are compared in order: A, B against A, B keeps the actions, against B, A or A, B,
        // C makes them anew. Only the group's actions are replaced, so entries declared in the
        // action's own menu stay.
        bool ayni = values.size() == actions.size();
        for (int i = 0; ayni && i < values.size(); ++i)
            ayni = actions[i]->data().toString() == values[i].kod;
        if (!ayni) {
            for (QAction *a : std::as_const(actions)) {
                grup->removeAction(a);
                m->removeAction(a);
                // Deleted later, since this run may have been started by the `triggered` signal of
                // one of these very actions.
                a->deleteLater();
            }
            actions.clear();
            for (const FiltreDegeri &v : values) {
                QAction *a = m->addAction(v.etiket.isEmpty() ? v.kod : v.etiket);
                a->setCheckable(true);
                a->setData(v.kod);
                grup->addAction(a);
                const QString ad = f->ad, kod = v.kod;
                QObject::connect(a, &QAction::triggered, &m_b.sayfa, [this, ad, kod] { m_b.filtreler->sec(ad, kod); });
                actions.append(a);
            }
        }
        const QString secili = m_b.filtreler->secim(f->ad);
        for (QAction *a : std::as_const(actions))
            a->setChecked(a->data().toString() == secili);
    });
}

// The first one declared wins: the form, then the function, then the notice. An action with none
// of them does nothing.
void OfisSayfaEylemleri::eylemCalistir(const SayfaEylemi &e)
{
    if (!e.form.isEmpty())
        m_b.sayfa.formAc(e.form);
    else if (e.calistir)
        e.calistir(m_b.k(), &m_b.sayfa);
    else if (!e.bilgi.isEmpty())
        OfisBildirim::goster(m_b.c->bildirimStili(), OfisBildirim::Tur::bilgi, e.bilgi);
}

// The button joins no layout here; keeping it in `m_fab` makes `yerlestir` place it. Null is
// accepted for a page without one.
void OfisSayfaEylemleri::duzSayfada(QPushButton *fab)
{
    if (fab) {
        fab->setParent(&m_b.sayfa);
        m_fab = fab;
    }
}

// Here the layout stretches the button across the column, and `m_fab` is left alone so that
// `yerlestir` doesn't move it. `fab` must not be null.
void OfisSayfaEylemleri::ustteKur(QPushButton *fab, QWidget *ust, QVBoxLayout *ustCol)
{
    fab->setParent(ust);
    fab->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *satir = new QHBoxLayout;
    satir->setContentsMargins(16, 0, 16, 4);
    satir->addWidget(fab);
    ustCol->addLayout(satir);
}

// Height to keep free below the content. A button 48 high needs 72, and with the 48 high menu
// above it 48 + 24 + 60 = 132. `fab` must not be null.
int OfisSayfaEylemleri::fabOdasi(QPushButton *fab) const
{
    return std::max(fab->sizeHint().height(), fab->minimumHeight()) + 24 + (m_yuzenMenu ? m_yuzenMenu->height() + 12 : 0);
}

// Works from the page's current size, so it has to run again after each resize. On a page of 800 x
// 600 a button of 150 x 48 goes to (634, 536).
void OfisSayfaEylemleri::yerlestir()
{
    const QWidget &sayfa = m_b.sayfa;
    if (m_fab) {
        // The plain page's floating button, at the bottom right as the frame places it.
        const QSize size = m_fab->sizeHint().expandedTo(m_fab->minimumSize());
        m_fab->setGeometry(sayfa.width() - size.width() - 16, sayfa.height() - size.height() - 16, size.width(),
                           size.height());
        m_fab->raise();
    }
    if (m_yuzenMenu) {
        // `alt` is the menu's bottom edge. On that page it is 600 - 16 - 60 = 524, so the menu
        // starts at 476 and ends 12 px above the button; with no measured button it sits 16 px
        // above the page's edge. The measured height is used rather than `m_fab`, so a button
        // placed elsewhere counts too.
        const int alt = sayfa.height() - 16 - (m_fabYuksekligi > 0 ? m_fabYuksekligi + 12 : 0);
        m_yuzenMenu->move(sayfa.width() - m_yuzenMenu->width() - 16, alt - m_yuzenMenu->height());
        m_yuzenMenu->raise();
    }
}
