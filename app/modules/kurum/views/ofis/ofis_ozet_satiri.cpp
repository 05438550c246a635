/*
 * Builds the page's summary strip once and keeps it current through closures handed to
 * `guncelleyici`. `kur` makes the outer box, an optional titled card, then the grid or sideways
 * row, the cards and lastly the watcher that makes a failure row when needed. The cards start with
 * a placeholder value; the real figures, colours, choice and visibility come from the closures,
 * which read the controller and the page declaration in `m_b`. Build order matters: the title bar
 * must exist before the figures go into it, and the closures that look at hidden cards are
 * registered after the ones that hide them.
 */
#include "ofis_ozet_satiri.h"

#include "ofis_durum_alani.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"
#include "ofis_sayfa_view.h"

#include "core/guarded.h"
#include "core/turkish_format.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/decorated_box.h"
#include "widgets/empty_state.h"
#include "widgets/icons/icons.h"
#include "widgets/role_color_scheme.h"
#include "widgets/stat_card.h"
#include "widgets/themed_label.h"
#include "widgets/wrap_label.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Ofis;
using OfisParcalari::bosYanSatir;
using OfisParcalari::inceCubuk;
using OfisParcalari::kenarliKutu;

// A summary card that can be clicked (a count card that toggles a filter).
class OfisOzetSatiri::Kart : public StatCard
{
public:
    // The "0" is a placeholder until the closure from `kartiIzle` sets the value. An empty `tik`
    // makes a plain card that keeps the normal cursor and ignores clicks.
    Kart(const OzetKart &k, std::function<void()> tik, QWidget *parent)
        : StatCard(QStringLiteral("0"), k.etiket, k.ikon, k.renk, parent,
                   k.satirDuzeni ? StatCard::Layout::row : StatCard::Layout::stacked)
        , m_tik(std::move(tik))
        , m_renk(k.renk)
    {
        setValueInCardColor(true);
        // This tint holds for a card without a filter. `setSecili` replaces it on a filter card,
        // and `kartlariKur` replaces it where the cards sit on a band.
        if (k.renkli) {
            QColor zemin = k.renk;
            zemin.setAlphaF(0.1);
            setDecoration(BoxDecoration{zemin, 14, k.renk, 1, {}});
        }
        if (m_tik)
            setCursor(Qt::PointingHandCursor);
        // After the card's own recolouring on a switch of mode, which knows
        // nothing of the choice.
        connect(AppTheme::notifier(), &ThemeNotifier::changed, this, [this] {
            // Empty on cards with no filter, as `setSecili` is not called for them; those keep the
            // base card's own colours.
            if (m_secili)
                yazilariBoya(*m_secili);
        });
    }
    // A card that toggles a filter: filled in its colour with white texts
    // while its value is the chosen one, else on a light tint edged in it.
    void setSecili(bool secili)
    {
        // An empty optional differs from one holding false, so the first call draws the unchosen
        // look too. Later calls with the same value stop here, which keeps repeated updates from
        // restyling the card.
        if (m_secili == std::optional<bool>(secili))
            return;
        m_secili = secili;
        setProperty("secili", secili);
        setDecoration(BoxDecoration{secili ? QBrush(m_renk) : QBrush(withOpacity(m_renk, 0.10)), 14, m_renk, 1, {}});
        yazilariBoya(secili);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A release outside the card does nothing, so a press can be cancelled by dragging off
        // before letting go.
        if (m_tik && rect().contains(event->position().toPoint()))
            m_tik();
        StatCard::mouseReleaseEvent(event);
    }

private:
    void yazilariBoya(bool secili)
    {
        // The labels belong to the base card and are found by object name; one that is not found
        // is skipped.
        if (auto *v = findChild<QLabel *>(QStringLiteral("statValue")))
            ThemedLabel::setTextColor(v, secili ? QColor(Qt::white) : m_renk);
        if (auto *l = findChild<QLabel *>(QStringLiteral("statLabel")))
            ThemedLabel::setTextColor(l, secili ? withOpacity(Qt::white, 0.85) : AppTheme::textGray());
    }

    std::function<void()> m_tik;
    QColor m_renk;
    // Three states: no choice told yet, not chosen, chosen.
    std::optional<bool> m_secili;
};

struct OfisOzetSatiri::Baslik
{
    // The inner box with the border. The row of figures is made as its child and laid out in
    // `col`.
    DecoratedBox *kart = nullptr;
    QVBoxLayout *col = nullptr;
    // Null when the title is empty, as the first line is then not made.
    QLabel *sag = nullptr;
    // Null when no ratio is declared.
    QProgressBar *bar = nullptr;
};

struct OfisOzetSatiri::Satir
{
    // Null in grid mode, where the row widget goes straight into the column.
    QScrollArea *scroll = nullptr;
    QWidget *row = nullptr;
    // Null in sideways mode; the other code tests this to tell the two modes apart.
    QGridLayout *izgara = nullptr;
    // In grid mode a layout without a widget, which `kur` deletes once the cards are made.
    QHBoxLayout *layout = nullptr;
    QHBoxLayout *kartlar = nullptr; // the layout, or the band's
    bool gradyan = false;
    // The cards in declared order, hidden ones included, for the closure that refills the grid.
    QList<QWidget *> izgaraKartlari;
};

QWidget *OfisOzetSatiri::kur(QWidget *parent)
{
    auto *box = new QWidget(parent);
    // Needed before `baslikKur`, which takes the box's layout and casts it to a vertical one.
    auto *boxCol = new QVBoxLayout(box);
    boxCol->setContentsMargins(0, 0, 0, 0);
    boxCol->setSpacing(4);
    std::optional<Baslik> baslik;
    if (m_b.s.ozetBasligi.kartli())
        baslik = baslikKur(box);
    // The row is made directly in its final parent, the titled card or the plain box.
    Satir r = baslik ? satirKur(baslik->kart, baslik->col, true) : satirKur(box, boxCol, false);
    // Added after the row, so the bar lands below the figures. With `oranAltta` unset, `baslikKur`
    // has already put it above them.
    if (baslik && baslik->bar && m_b.s.ozetBasligi.oranAltta)
        baslik->col->addWidget(baslik->bar);
    QStringList okumalar;
    kartlariKur(r, okumalar);
    if (r.izgara) {
        // Owned by no widget in grid mode, so it is deleted by hand. This must follow
        // `kartlariKur`, which still compares `r.kartlar` with it.
        delete r.layout;
        // Packs the shown cards without gaps. With 3 columns and cards A, B, C, D, E where B is
        // hidden, A, C and D get (0,0), (0,1) and (0,2), and E, with i = 3, gets (1,0). `sutun` is
        // above zero here, since `satirKur` makes the grid on that condition.
        m_b.guncelleyici([izgara = r.izgara, izgaraKartlari = r.izgaraKartlari, sutun = m_b.s.ozetSutunu] {
            int i = 0;
            for (QWidget *card : izgaraKartlari) {
                izgara->removeWidget(card);
                // `isHidden` tells whether the card itself was hidden, so it also answers rightly
                // while the page is not yet on screen; `isVisible` would be false for every card
                // then.
                if (!card->isHidden()) {
                    izgara->addWidget(card, i / sutun, i % sutun);
                    ++i;
                }
            }
        });
    }
    hataKur(box, boxCol, okumalar);
    if (baslik)
        basligiIzle(*baslik);
    // Cards that each may hide: the row goes with the last of them. The
    // page's failure shows no figures.
    if (std::any_of(m_b.s.ozet.begin(), m_b.s.ozet.end(), [](const OzetKart &k) { return bool(k.gorunur); })) {
        // The search is recursive, so it finds the cards inside a band as well.
        const QList<Kart *> kartlarim = r.row->findChildren<Kart *>();
        m_b.guncelleyici([this, box, kartlarim] {
            const bool kartVar = std::any_of(kartlarim.begin(), kartlarim.end(), [](Kart *k) { return !k->isHidden(); });
            OfisParcalari::gorunurlukKoy(box, kartVar && !m_b.durum->hataGosteriliyor());
        });
    } else {
        m_b.guncelleyici([this, box] {
            const bool hata = m_b.durum->hataGosteriliyor();
            // The property remembers what was last applied and reads as false before the first
            // run. Without a failure the box is thus left untouched, and `setVisible` is called on
            // a change alone.
            if (hata != box->property("hataylaGizli").toBool()) {
                box->setProperty("hataylaGizli", hata);
                box->setVisible(!hata);
            }
        });
    }
    return box;
}

OfisOzetSatiri::Satir OfisOzetSatiri::satirKur(QWidget *parent, QVBoxLayout *col, bool kenarsiz)
{
    // A grid of the shown cards in turn, or one sideways row; in the titled
    // card edge to edge with its text.
    const int sutun = m_b.s.ozetSutunu;
    const int kenar = kenarsiz ? 0 : 16;
    Satir r;
    if (sutun > 0) {
        r.row = new QWidget(parent);
        r.row->setObjectName(QStringLiteral("ozetIzgarasi"));
        col->addWidget(r.row);
        r.izgara = new QGridLayout(r.row);
        r.izgara->setContentsMargins(kenar, 0, kenar, 0);
        r.izgara->setSpacing(12);
        // Equal stretch shares the width evenly, so a row that is not full keeps its cards at
        // column width.
        for (int i = 0; i < sutun; ++i)
            r.izgara->setColumnStretch(i, 1);
    } else {
        r.row = bosYanSatir(parent, 118, &r.scroll);
        col->addWidget(r.scroll);
    }
    // The row widget already has the grid as its layout and can hold just one, so in grid mode
    // this one stays without a widget.
    r.layout = r.izgara ? new QHBoxLayout : new QHBoxLayout(r.row);
    r.layout->setContentsMargins(kenar, 0, kenar, 0);
    r.layout->setSpacing(10);
    r.kartlar = r.layout;
    // The gradient wins when both it and the flat band colour are declared; a grid gets neither.
    r.gradyan = m_b.s.ozetGradyani.isValid() && !r.izgara;
    if ((m_b.s.ozetBandi.isValid() || r.gradyan) && !r.izgara) {
        auto *bant = new QWidget(r.row);
        bant->setObjectName(QStringLiteral("ozetBandi"));
        bant->setAttribute(Qt::WA_StyledBackground);
        // The gradient runs from the end colour worked out by `gradyanUcu` at the top left to the
        // declared colour at the bottom right. The selector by object name keeps the background
        // off the cards inside.
        bant->setStyleSheet(
            r.gradyan ? QStringLiteral("#ozetBandi { border-radius: 14px; background: qlineargradient(x1: 0, y1: 0,"
                                       " x2: 1, y2: 1, stop: 0 %1, stop: 1 %2); }")
                            .arg(AppTheme::css(OfisParcalari::gradyanUcu(m_b.s.ozetGradyani)), AppTheme::css(m_b.s.ozetGradyani))
                      : QStringLiteral("#ozetBandi { background: %1; border-radius: 14px; }")
                            .arg(AppTheme::css(withOpacity(m_b.s.ozetBandi, 0.10))));
        r.layout->addWidget(bant, 1);
        r.kartlar = new QHBoxLayout(bant);
        // On a flat band the cards are transparent and touch each other; on a gradient they are
        // tinted boxes, so they get gaps between them.
        r.kartlar->setContentsMargins(r.gradyan ? 10 : 6, 6, r.gradyan ? 10 : 6, 6);
        r.kartlar->setSpacing(r.gradyan ? 10 : 0);
    }
    return r;
}

void OfisOzetSatiri::kartlariKur(Satir &r, QStringList &okumalar)
{
    for (const OzetKart &k : m_b.s.ozet) {
        std::function<void()> tik;
        if (!k.filtre.isEmpty())
            tik = [this, k] {
                // A click on the chosen card goes back to `kTumu`; on another card it selects that
                // card's value. The current choice is read at click time, as it may have changed
                // elsewhere since the card was made.
                m_b.sayfa.filtreSec(k.filtre, m_b.sayfa.secim(k.filtre) == k.filtreDegeri ? kTumu : k.filtreDegeri);
            };
        auto *card = new Kart(k, tik, r.row);
        card->setObjectName(QStringLiteral("ozet_") + k.etiket);
        card->setMinimumWidth(92);
        // Done after the constructor, so it overrides the card's own colour, tint and value colour
        // with white on the gradient.
        if (r.gradyan) {
            card->setColor(Qt::white);
            card->setDecoration(BoxDecoration{withOpacity(Qt::white, 0.15), 12, {}, 0, {}});
            if (auto *etiket = card->findChild<QLabel *>(QStringLiteral("statLabel")))
                ThemedLabel::setTextColor(etiket, withOpacity(Qt::white, 0.7));
        } else if (r.kartlar != r.layout) {
            card->setDecoration(BoxDecoration{Qt::transparent, 0, {}, 0, {}});
        }
        if (r.izgara)
            r.izgaraKartlari.append(card);
        else
            r.kartlar->addWidget(card, 1);
        const QString kaynak = k.liste.isEmpty() ? k.harita : k.liste;
        // Cards often share a read; listing it once keeps `hataKur` from asking for the same
        // failure twice.
        if (!okumalar.contains(kaynak))
            okumalar.append(kaynak);
        kartiIzle(card, k, kaynak);
    }
}

void OfisOzetSatiri::kartiIzle(Kart *card, const OzetKart &k, const QString &kaynak)
{
    // Captures `k` by value, so the closure does not depend on the caller's reference.
    m_b.guncelleyici([this, card, k, kaynak] {
        if (k.gorunur)
            OfisParcalari::gorunurlukKoy(card, k.gorunur(m_b.k()));
        // Visibility and choice come before the failure check, so they stay current even when the
        // card's read has failed.
        if (!k.filtre.isEmpty())
            card->setSecili(m_b.sayfa.secim(k.filtre) == k.filtreDegeri);
        // A dash stands for a figure that could not be read, so that it is not taken for a zero.
        // Colour and badge keep their last state.
        if (!m_b.c->bosHatasi(kaynak).isEmpty()) {
            card->setValue(QStringLiteral("–"));
            return;
        }
        if (k.renkHesap)
            card->setColor(k.renkHesap(m_b.k()));
        // The sign decides the colour: "+5" is green, while "-5", or a text without a plus, is
        // red. A missing badge is passed on as empty text.
        if (k.rozet) {
            const QString r = k.rozet(m_b.k()).value_or(QString());
            const bool artis = r.startsWith(u'+');
            card->setBadge(r, artis ? Renkler::finansYesilRozet : Renkler::finansKirmiziRozet,
                           artis ? Renkler::finansYesil : Renkler::finansKirmizi);
        }
        // The first declared source wins: own calculation, list, whole number, real number, then
        // the map, formatted or plain. A card that declares several shows the earliest in this
        // order.
        if (k.hesap) {
            card->setValue(k.hesap(m_b.k()));
        } else if (!k.liste.isEmpty()) {
            card->setValue(ozetDegeri(k, m_b.c->liste(k.liste)()));
        } else if (!k.tam.isEmpty()) {
            card->setValue(QString::number(m_b.c->tam(k.tam)()));
        } else if (!k.reel.isEmpty()) {
            const double v = m_b.c->reel(k.reel)();
            card->setValue(k.bicim ? k.bicim(v) : TurkishFormat::plainText(Json(v)));
        } else if (k.bicim) {
            card->setValue(k.bicim(json::toDouble(yolUyesi(m_b.c->harita(k.harita)(), k.yol))));
        } else {
            card->setValue(yolDegeri(m_b.c->harita(k.harita)(), k.yol));
        }
    });
}

void OfisOzetSatiri::hataKur(QWidget *box, QVBoxLayout *boxCol, const QStringList &okumalar)
{
    // Made with the first failure to say: most visits never show it. Its
    // button then takes the place in the focus chain it would have had, after
    // the parts made before it.
    const QPointer<QWidget> odakYeri = box->window()->previousInFocusChain();
    // The row is kept in the closure itself, hence `mutable`: null at first, set by the first
    // failure and reused afterwards.
    m_b.guncelleyici([this, box, boxCol, okumalar, odakYeri, hata = QPointer<QWidget>()]() mutable {
        QString h;
        // The first failure in card order is shown. If the first read is fine and the second
        // failed, the second one's text appears.
        for (const QString &o : okumalar) {
            if (h.isEmpty())
                h = m_b.c->okumaHatasi(o);
        }
        // The page's own failure state says it when every read failed.
        if (!m_b.c->hata().isEmpty())
            h.clear();
        // Nothing to say and no row yet, so none is made. Once made, the row is hidden rather than
        // deleted when the failure passes.
        if (!hata && h.isEmpty())
            return;
        if (!hata)
            hata = hataSatiri(box, boxCol, odakYeri);
        hata->findChild<WrapLabel *>()->setText(h);
        hata->setVisible(!h.isEmpty());
    });
}

QWidget *OfisOzetSatiri::hataSatiri(QWidget *box, QVBoxLayout *boxCol, QWidget *odakYeri)
{
    auto *hata = new QWidget(box);
    hata->setObjectName(QStringLiteral("ozetHatasi"));
    // Hidden until the caller has set its text and shows it.
    hata->hide();
    auto *hataRow = new QHBoxLayout(hata);
    hataRow->setContentsMargins(16, 0, 16, 0);
    auto *metin = new WrapLabel(hata);
    metin->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;").arg(AppTheme::css(Renkler::kirmizi800)));
    hataRow->addWidget(metin, 1);
    // The button holds the controller weakly, so it does not keep it alive; a click after the
    // controller is gone does nothing.
    const std::weak_ptr<KurumListeController> zayif = m_b.c;
    QPushButton *tekrar = EmptyState::retryButton([zayif] {
        if (auto c = zayif.lock())
            Guarded::start(c->yukle(true));
    }, hata);
    hataRow->addWidget(tekrar);
    boxCol->addWidget(hata);
    OfisParcalari::odakSirasinaKoy(odakYeri, {tekrar});
    return hata;
}

OfisOzetSatiri::Baslik OfisOzetSatiri::baslikKur(QWidget *box)
{
    const OzetBasligi &b = m_b.s.ozetBasligi;
    const QColor renk = b.renk.isValid() ? b.renk : RoleColorScheme::of(UserRole::kurum).primary;
    // The first of the pair is the outer widget with the side margins, which goes into the page's
    // column; the second is the bordered box that takes the content.
    const auto kutular = kenarliKutu(box, BoxDecoration{AppTheme::cardColor(), 14, AppTheme::dividerColor(), 1, {}},
                                     QStringLiteral("ozetBasligiKarti"));
    Baslik out;
    out.kart = kutular.second;
    out.col = new QVBoxLayout(out.kart);
    out.col->setContentsMargins(12, 10, 12, 10);
    out.col->setSpacing(8);
    // The first line: an icon, the title and the text at its right end.
    if (!b.baslik.isEmpty()) {
        auto *ustSatir = new QHBoxLayout;
        ustSatir->setSpacing(6);
        auto *ikon = new QLabel(out.kart);
        // Drawn at the screen's pixel ratio, so the icon stays sharp on high density displays.
        ikon->setPixmap(Icons::pixmap(b.ikon, 18, renk, out.kart->devicePixelRatioF()));
        auto *baslik = new QLabel(b.baslik, out.kart);
        baslik->setObjectName(QStringLiteral("ozetBasligi"));
        baslik->setStyleSheet(
            QStringLiteral("font-size: 14px; font-weight: 800; color: %1;").arg(AppTheme::css(AppTheme::textDark())));
        out.sag = new QLabel(out.kart);
        out.sag->setObjectName(QStringLiteral("ozetBasligiSag"));
        out.sag->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 700; color: %1;").arg(AppTheme::css(renk)));
        ustSatir->addWidget(ikon);
        ustSatir->addWidget(baslik);
        ustSatir->addStretch(1);
        ustSatir->addWidget(out.sag);
        out.col->addLayout(ustSatir);
    }
    if (b.oran) {
        out.bar = inceCubuk(out.kart, QStringLiteral("ozetBasligiOrani"));
        out.bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 3px; }"
                                              " QProgressBar::chunk { background: %2; border-radius: 3px; }")
                                   .arg(AppTheme::css(withOpacity(renk, 0.14)), AppTheme::css(renk)));
        // With `oranAltta` set, the bar has a parent but no place in a layout until `kur` adds it
        // under the figures.
        if (!b.oranAltta)
            out.col->addWidget(out.bar);
    }
    static_cast<QVBoxLayout *>(box->layout())->addWidget(kutular.first);
    return out;
}

void OfisOzetSatiri::basligiIzle(const Baslik &b)
{
    // The widget pointers are copied, as the `Baslik` passed in is a local of `kur` and is gone
    // when the closure runs later.
    m_b.guncelleyici([this, sag = b.sag, bar = b.bar] {
        const OzetBasligi &o = m_b.s.ozetBasligi;
        if (sag)
            sag->setText(o.sag ? o.sag(m_b.k()) : QString());
        if (bar) {
            // Scaled to the bar's range of 0 to 1000: 0.256 gives 256 and 1.4 is cut to 1000. A
            // NaN, as from 0/0, passes through the clamp, so the finite check turns it into 0.
            const double v = std::clamp(o.oran(m_b.k()), 0.0, 1.0);
            bar->setValue(std::isfinite(v) ? int(std::lround(v * 1000)) : 0);
        }
    });
}
