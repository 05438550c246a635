/*
 * Builds a section's bar card once and refills it from the controller whenever the section's list
 * or map changes. `kur` puts together the title, one kind of bar display, the legend and the empty
 * text, then subscribes a single function that sets the bars, settles what is visible and keeps
 * the running total `m_sayi`. That total is shared by all cards this object builds, so each card
 * adds only its own change to it.
 */
#include "ofis_cubuk_bolumu.h"

#include "ofis_durum_alani.h"
#include "ofis_grafik.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/bar_list.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

using namespace Ofis;

// One of the first three is set and the others stay null; `bars` points to the same widget, so
// that showing and hiding needn't know its kind.
struct OfisCubukBolumu::Parcalar
{
    OfisGrafik *grafik = nullptr;
    OfisHalkaKartlari *halkalar = nullptr;
    BarList *barList = nullptr;
    QWidget *bars = nullptr; // whichever of them
};

// Returns the outer holder with its margins, not the card. The parts are added from top to bottom
// as title, bars, legend and empty text, and all but the bars depend on what the section declares.
QWidget *OfisCubukBolumu::kur(const Bolum &b, QWidget *parent)
{
    // The card in its margins; the margins show and hide with it.
    auto *wrap = new QWidget(parent);
    wrap->setObjectName(QStringLiteral("cubukBolumuYeri"));
    auto *wrapRow = new QHBoxLayout(wrap);
    wrapRow->setContentsMargins(16, 0, 16, 0);
    auto *card = new QWidget(wrap);
    wrapRow->addWidget(card);
    card->setObjectName(QStringLiteral("cubukBolumu"));
    card->setAccessibleName(b.baslik);
    // Its look and its title's come from the application's sheet (`#cubukBolumu`).
    card->setAttribute(Qt::WA_StyledBackground);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(16, 14, 16, 14);
    col->setSpacing(10);
    if (!b.baslik.isEmpty())
        basligiKur(b, card, col);
    const Parcalar p = cubuklariKur(b, card, col);
    QWidget *lejant = lejantKur(b, card, col);
    EmptyState *bos = nullptr;
    if (!b.bosMetin.isEmpty()) {
        bos = new EmptyState(b.bosMetin, MaterialIcon::barChart, card);
        bos->setObjectName(QStringLiteral("cubukBolumuBos"));
        col->addWidget(bos);
    }
    // Worked out only when its list or map changes; the frame counts its bars as rows shown.
    auto sayi = std::make_shared<qsizetype>(0);
    auto guncelle = [this, wrap, p, bos, lejant, sayi, fn = b.cubuklar, gorunur = b.gorunur] {
        const QList<Cubuk> cubuklar = fn(m_b.k());
        // Only the difference from this card's last count is added, since other cards share the
        // total. With cards of 5 and 4 bars `m_sayi` is 9; when the first drops to 3 bars it adds
        // -2, which gives 7. `sayi` is shared so that every copy of the function sees the same
        // last count.
        m_sayi += cubuklar.size() - *sayi;
        *sayi = cubuklar.size();
        const bool dolu = !cubuklar.isEmpty();
        if (p.grafik) {
            p.grafik->setCubuklar(cubuklar);
        } else if (p.halkalar) {
            p.halkalar->setCubuklar(cubuklar);
        } else {
            QList<BarList::Bar> liste;
            for (const Cubuk &c : cubuklar)
                liste.append({c.etiket, c.pay, c.ikinciPay, c.deger, c.renk});
            p.barList->setBars(std::move(liste));
        }
        OfisParcalari::gorunurlukKoy(p.bars, dolu);
        if (lejant)
            OfisParcalari::gorunurlukKoy(lejant, dolu);
        if (bos)
            OfisParcalari::gorunurlukKoy(bos, !dolu);
        // An empty card stays only if it has an empty text to show, and a false `gorunur` hides it
        // in any case. No bars and no `bosMetin` hides the holder; no bars with a `bosMetin`
        // leaves the title over the text.
        OfisParcalari::gorunurlukKoy(wrap, (dolu || bos) && (!gorunur || gorunur(m_b.k())));
        // Comes last, after `m_sayi` and the visibility are settled. The area may be null, as when
        // this runs for the first time from `kur`, and then the call is left out.
        if (m_b.durum->alan())
            m_b.goster();
    };
    if (!b.liste.isEmpty())
        m_b.c->liste(b.liste).subscribe(wrap, guncelle);
    if (!b.harita.isEmpty())
        m_b.c->harita(b.harita).subscribe(wrap, guncelle);
    // Fills the card before it is handed back, also for a section that names neither a list nor a
    // map.
    guncelle();
    return wrap;
}

void OfisCubukBolumu::basligiKur(const Bolum &b, QWidget *card, QVBoxLayout *col)
{
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    auto *icon = new QLabel(card);
    // A section without a valid colour gets the theme's dark text colour. The pixel ratio keeps
    // the icon sharp on dense screens.
    icon->setPixmap(Icons::pixmap(b.ikon, 20, b.renk.isValid() ? b.renk : AppTheme::textDark(),
                                  card->devicePixelRatioF()));
    head->addWidget(icon);
    auto *title = new QLabel(b.baslik, card);
    title->setObjectName(QStringLiteral("cubukBolumuBasligi"));
    head->addWidget(title, 1);
    col->addLayout(head);
    // A title worked out from the controller follows its bars.
    if (b.baslikMetni)
        m_b.guncelleyici([this, title, fn = b.baslikMetni] { title->setText(fn(m_b.k())); });
}

// A chart wins over rings, and painted bars are the fallback: a section with both `grafik` and
// `halkalar` set gets the chart alone.
OfisCubukBolumu::Parcalar OfisCubukBolumu::cubuklariKur(const Bolum &b, QWidget *card, QVBoxLayout *col)
{
    // A chart in place of the painted bars where the section asks for one.
    Parcalar p;
    p.grafik = b.grafik == Grafik::yok ? nullptr : new OfisGrafik(b.grafik, b.renk, b.boy, card);
    p.halkalar = b.halkalar && !p.grafik ? new OfisHalkaKartlari(b.renk, card) : nullptr;
    // The cast gives both branches a common type, as the two widget classes don't convert to each
    // other.
    p.bars = p.grafik ? static_cast<QWidget *>(p.grafik) : p.halkalar;
    if (!p.bars) {
        BarList *barList = new BarList(b.sutunlar ? BarList::Direction::columns : BarList::Direction::rows, card);
        barList->setObjectName(QStringLiteral("cubukListesi"));
        barList->setReference(1.0);
        barList->setColors(b.renk, b.ikinciRenk);
        // The second series has no switch of its own; a valid second colour turns it on.
        barList->setSecondSeries(b.ikinciRenk.isValid());
        // A size of 0 means not declared and leaves the bar list's own setting alone. The fade
        // comes only with a declared width.
        if (b.boy > 0)
            barList->setBarExtent(b.boy);
        if (b.cubukGenisligi > 0) {
            barList->setBarWidth(b.cubukGenisligi);
            barList->setFadeToTop(true);
        }
        barList->setValuesOnTop(b.degerUstte);
        barList->setTransition(b.gecis);
        p.barList = barList;
        p.bars = barList;
    }
    col->addWidget(p.bars);
    return p;
}

// Returns null for a section without legend entries, so the caller checks before showing or hiding
// it. The stretches at both ends keep the entries centred.
QWidget *OfisCubukBolumu::lejantKur(const Bolum &b, QWidget *card, QVBoxLayout *col)
{
    if (b.lejant.isEmpty())
        return nullptr;
    auto *lejant = new QWidget(card);
    lejant->setObjectName(QStringLiteral("cubukLejanti"));
    auto *row = new QHBoxLayout(lejant);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    for (qsizetype i = 0; i < b.lejant.size(); ++i) {
        // Widens the gap between entries beyond the one between a square and its own words, so
        // each square reads with the right text; three entries get two such gaps.
        if (i > 0)
            row->addSpacing(14);
        auto *kare = new QLabel(lejant);
        kare->setFixedSize(10, 10);
        kare->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(AppTheme::css(b.lejant[i].second)));
        row->addWidget(kare);
        auto *yazi = new QLabel(b.lejant[i].first, lejant);
        yazi->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::css(Renkler::finansSolukYazi)));
        row->addWidget(yazi);
    }
    row->addStretch(1);
    col->addWidget(lejant);
    return lejant;
}
