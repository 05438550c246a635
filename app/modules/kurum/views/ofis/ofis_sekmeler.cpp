/*
 * Ties a page's tab bar to the controller's `seciliSekme`: a press on the bar writes that value,
 * and its subscriber moves the bar, clears the selection, has the search place its rows again and
 * shows the page. Tab bodies, top sections and button rows are built when first needed and kept in
 * hashes by tab index, so later switches only show or hide them. `cubukKur` comes first, as
 * `yerinde` and `basliklariYaz` do nothing while there is no bar. What these methods share with
 * the page's other parts is reached through `m_b`.
 */
#include "ofis_sekmeler.h"

#include "ofis_arama.h"
#include "ofis_cubuk_bolumu.h"
#include "ofis_durum_alani.h"
#include "ofis_kart_listesi.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_kartlari.h"
#include "ofis_sayfa_view.h"

#include "core/guarded.h"
#include "core/navigation/ui_animations.h"
#include "core/turkish_format.h"
#include "modules/kurum/models/ofis/ofis_secim.h"
#include "theme/app_theme.h"
#include "widgets/busy_button.h"
#include "widgets/icons/icons.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Ofis;

void OfisSekmeler::yerinde()
{
    if (m_cubuk)
        OfisParcalari::sekmeCubuguBoya(m_cubuk, m_b.s.cerceve);
}

QTabBar *OfisSekmeler::cubukKur()
{
    const Sayfa &s = m_b.s;
    if (s.sekmeler.isEmpty())
        return nullptr;
    m_cubuk = OfisParcalari::sekmeCubuguYap(s.sekmeler, s.cerceve);
    // The controller's index may lie outside this page's tabs, so it is clamped: with three tabs,
    // 5 selects tab 2 and -1 selects tab 0. It is set before the signal is connected, so the
    // starting index is not written back.
    m_cubuk->setCurrentIndex(std::clamp(m_b.c->seciliSekme(), 0, int(s.sekmeler.size()) - 1));
    // This class is no QObject, so the page is the context and the connection ends with it.
    QObject::connect(m_cubuk, &QTabBar::currentChanged, &m_b.sayfa, [this](int i) {
        // The bar reports -1 when it has no current tab, which is not a choice. The comparison
        // ends the circle between bar and controller: when the subscriber below moves the bar, the
        // values are already equal and nothing is written.
        if (i >= 0 && i != m_b.c->seciliSekme())
            m_b.c->seciliSekme = i;
    });
    m_b.c->seciliSekme.subscribe(&m_b.sayfa, [this] {
        // Must come before `goster`, as the fade is made from a picture of the area while it still
        // shows the former tab.
        gecisBaslat();
        if (m_cubuk->currentIndex() != m_b.c->seciliSekme())
            m_cubuk->setCurrentIndex(m_b.c->seciliSekme());
        // Another tab is another context.
        if (m_b.secim)
            m_b.secim->temizle();
        m_b.arama->satirlariKoy();
        m_b.goster();
    });
    return m_cubuk;
}

void OfisSekmeler::basliklariYaz()
{
    if (!m_cubuk)
        return;
    for (int i = 0; i < m_b.s.sekmeler.size(); ++i) {
        const Sekme &t = m_b.s.sekmeler[i];
        // A tab that names no total counts its own list through `gosterilen`; otherwise the number
        // is the controller's value of that name.
        const qint64 sayi = t.toplam.isEmpty() ? gosterilen(m_b.c->liste(t.liste)().size()) : m_b.c->tam(t.toplam)();
        m_cubuk->setTabText(
            i, t.sayiRozeti ? QStringLiteral("%1 (%2)").arg(t.baslik, TurkishFormat::count(sayi)) : t.baslik);
    }
}

QStackedWidget *OfisSekmeler::alan() const
{
    return m_b.durum->alan();
}

Sayfa Ofis::sekmeGovdesi()
{
    Sayfa s;
    s.cerceve = false;
    s.duzen = Duzen::kolon;
    // The page's load fills it; the tab asks nothing of its own.
    s.yukle = [](KurumListeController &) -> QCoro::Task<> { co_return; };
    // `govde` gives the inner page the outer page's controller, so that controller's loading state
    // serves both, although the inner load returns at once.
    s.yukleniyor = [](const KurumListeController &c) { return c.yukleniyor(); };
    return s;
}

// A tab with neither a body nor a page falls back to the page's own body, kept once under -1 for
// every such tab. While the page is still being made this returns null without storing anything,
// so a later call can still build the body.
QWidget *OfisSekmeler::govde(int i)
{
    if (i < 0 || (!m_b.s.sekmeler[i].govde && !m_b.s.sekmeler[i].sayfa)) {
        // The page's own body, under -1.
        if (!m_b.s.govde || m_b.kuruluyor)
            return nullptr;
        i = -1;
    }
    // Tested by key and not by value: a factory that returned null is remembered and not called
    // again.
    if (!m_govdeler.contains(i)) {
        // A load the body starts while it is made shows the page again meanwhile.
        m_govdeler.insert(i, nullptr);
        QWidget *g = nullptr;
        if (i < 0) {
            g = m_b.s.govde(m_b.c, alan());
        } else if (m_b.s.sekmeler[i].govde) {
            g = m_b.s.sekmeler[i].govde(m_b.k(), alan());
        } else {
            // Reached only without a `govde`, which wins when a tab declares both.
            g = new OfisSayfaView(m_b.c, m_b.s.sekmeler[i].sayfa(), alan());
            // This page's F5 loads it all; a second one would make the key ambiguous.
            for (auto *k : g->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
                k->setEnabled(false);
        }
        if (g)
            alan()->addWidget(g);
        // Replaces the null placeholder, which made a nested call for the same tab return null
        // instead of building a second body.
        m_govdeler.insert(i, g);
    }
    return m_govdeler.value(i);
}

// Goes through every tab, since a switch must also hide what the former tab showed. Visibility
// depends on the area's current widget being the card list, so that widget has to be chosen before
// this is called.
void OfisSekmeler::dugmeSatirlariniGoster(int sekme, qsizetype n)
{
    QStackedWidget *alan = this->alan();
    auto *kolon = alan ? qobject_cast<QBoxLayout *>(alan->parentWidget()->layout()) : nullptr;
    for (int i = 0; kolon && i < m_b.s.sekmeler.size(); ++i) {
        const Sekme &t = m_b.s.sekmeler[i];
        if (t.ustBolum || !t.listeBasligi.isEmpty()) {
            // The tab's section and heading over its cards, made when first shown.
            const bool goster = i == sekme && alan->currentWidget() == m_b.kartlar->liste();
            QWidget *ust = m_ustBolumler.value(i);
            if (!ust && goster) {
                ust = new QWidget(alan->parentWidget());
                ust->setObjectName(QStringLiteral("sekmeUstBolumu"));
                auto *l = new QVBoxLayout(ust);
                l->setContentsMargins(0, 8, 0, 4);
                m_ustBolumler.insert(i, ust);
                // Inserting at the area's own index puts the section right above it. The button
                // row below is inserted the same way afterwards, so it lands between the section
                // and the cards.
                kolon->insertWidget(kolon->indexOf(alan), ust);
                if (t.ustBolum)
                    l->addWidget(m_b.cubukBolumu->kur(*t.ustBolum, ust));
                if (!t.listeBasligi.isEmpty())
                    l->addWidget(OfisParcalari::bolumBasligi(t.listeBasligi, ust));
            }
            if (ust)
                ust->setVisible(goster);
        }
        if (t.dugmeSatiri.isEmpty())
            continue;
        // With `dugmeSatiriEnAz` at 1, an empty list keeps the row hidden and one card brings it
        // up.
        const bool gorunur = i == sekme && n >= t.dugmeSatiriEnAz && alan->currentWidget() == m_b.kartlar->liste();
        QWidget *satir = m_dugmeSatirlari.value(i);
        if (!satir && !gorunur)
            continue;
        if (!satir) {
            satir = dugmeSatiriKur(t);
            m_dugmeSatirlari.insert(i, satir);
            kolon->insertWidget(kolon->indexOf(alan), satir);
        }
        satir->setVisible(gorunur);
    }
}

QWidget *OfisSekmeler::dugmeSatiriKur(const Sekme &t)
{
    auto *satir = new QWidget(alan()->parentWidget());
    satir->setObjectName(QStringLiteral("sekmeDugmeSatiri"));
    auto *row = new QHBoxLayout(satir);
    row->setContentsMargins(16, 8, 16, 4);
    row->setSpacing(10);
    for (const SekmeDugmesi &d : t.dugmeSatiri) {
        const QColor yazi = d.cizgili ? d.renk : QColor(Qt::white);
        auto *b = new BusyButton(Icons::icon(d.ikon, yazi), d.etiket, satir);
        b->setObjectName(QStringLiteral("sekmeDugmesi"));
        b->setCursor(Qt::PointingHandCursor);
        if (d.cizgili) {
            b->setStyleSheet(QStringLiteral("QPushButton { border: 1.5px solid %1; border-radius: 12px; color: %1;"
                                            " font-weight: 700; padding: 10px 14px; background: transparent; }")
                                 .arg(AppTheme::css(d.renk)));
            b->setRingColor(d.renk);
        } else {
            b->setSolidColor(d.renk);
        }
        row->addWidget(b, 1);
        QObject::connect(b, &QPushButton::clicked, b, [this, b, is = d.calistir] {
            // The busy state bars a second press while the first action runs; a button without an
            // action never turns busy.
            if (b->isBusy() || !is)
                return;
            b->setBusy(true);
            // Controller, button and action are passed as parameters because a coroutine copies
            // those into its frame, while captures of this temporary lambda would be gone after
            // the first suspension. The shared pointer keeps the controller alive until the action
            // ends, and the QPointer tells whether the button was deleted meanwhile.
            Guarded::start([](std::shared_ptr<KurumListeController> c, QPointer<BusyButton> dugme,
                              std::function<QCoro::Task<>(KurumListeController &)> is) -> QCoro::Task<> {
                co_await is(*c);
                if (dugme)
                    dugme->setBusy(false);
            }(m_b.c, b, is));
        });
    }
    return satir;
}

void OfisSekmeler::gecisBaslat()
{
    const int ms = m_b.s.sekmeGecisi > 0 ? UiAnimations::duration(m_b.s.sekmeGecisi) : 0;
    // A fade still running is dropped, so quick switches do not stack pictures. Once a finished
    // picture has deleted itself the QPointer is null and this deletes nothing.
    delete m_gecis;
    if (ms <= 0 || !alan() || !alan()->isVisible() || alan()->size().isEmpty())
        return;
    auto *resim = new QLabel(alan()->parentWidget());
    resim->setObjectName(QStringLiteral("sekmeGecisi"));
    // The picture lies over the live area, so the mouse has to reach the new tab through it.
    resim->setAttribute(Qt::WA_TransparentForMouseEvents);
    resim->setPixmap(alan()->grab());
    resim->setGeometry(alan()->geometry());
    auto *etki = new QGraphicsOpacityEffect(resim);
    resim->setGraphicsEffect(etki);
    resim->show();
    resim->raise();
    auto *anim = new QPropertyAnimation(etki, "opacity", resim);
    anim->setDuration(ms);
    anim->setStartValue(1.0);
    anim->setEndValue(0.0);
    // The effect and the animation belong to the picture and go with it, whether the fade ends or
    // the next switch cuts it short.
    QObject::connect(anim, &QAbstractAnimation::finished, resim, &QObject::deleteLater);
    anim->start();
    m_gecis = resim;
}
