/*
 * Builds and refreshes a page's header card, or a bare row of action buttons for a page without
 * one. kur() makes the widgets, and goster() later fills them by calling the functions the page
 * declared. The parts find each other by object name, and most of those names are also selectors
 * in the card's style sheet, so a renamed one must change in each place. m_alt doubles as the
 * handle to the card, which is its parent widget. A property on the card records that the page
 * shows a failure, and hides the figures and the line under the title.
 */
#include "ofis_ust_karti.h"

#include "ofis_durum_alani.h"
#include "ofis_parcalari.h"
#include "ofis_sayfa_baglami.h"

#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "widgets/icons/icons.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"
#include "widgets/wrap_label.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Ofis;

namespace {

// The header card's large value: one line, its type shrunk until it fits.
class UstKartBuyukDeger : public QLabel
{
public:
    using QLabel::QLabel;
    // An unchanged text returns early, so a refresh with the same figure costs no new fitting.
    void setMetin(const QString &metin)
    {
        if (metin == text())
            return;
        setText(metin);
        sigdir();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        sigdir();
    }

private:
    // The largest size from 30 px down to 14 that fits. The width at 30 px
    // says about where that is: each size measured loads a font of its own.
    // A text, font and width measured before, on this card or another, take
    // the size found then.
    void sigdir()
    {
        // Not laid out yet, its width is no width of the card's: fitted at its first resize.
        if (!testAttribute(Qt::WA_Resized))
            return;
        // A font change can cause a new layout and another resize; with width and text unchanged,
        // that second call stops here.
        if (width() == m_olculen.first && text() == m_olculen.second)
            return;
        // Recorded before boyut() touches the font, so a resize that follows from it already finds
        // the pair.
        m_olculen = {width(), text()};
        QFont f = font();
        f.setWeight(QFont::ExtraBold);
        // Set to 30 before the key is made, so the key does not depend on the size this label was
        // last shrunk to and labels in the same font share entries.
        f.setPixelSize(30);
        static QHash<QString, int> bulunan;
        const QString anahtar = f.key() + u'|' + QString::number(width()) + u'|' + text();
        if (const auto it = bulunan.constFind(anahtar); it != bulunan.constEnd()) {
            boyut(f, *it);
            return;
        }
        // Keeps the shared table from growing with each new figure or width. Dropping all of it
        // costs no more than measuring again.
        if (bulunan.size() >= 256)
            bulunan.clear();
        const int px = olc(f);
        bulunan.insert(anahtar, px);
        boyut(f, px);
    }

    // Returns the pixel size for the current text and width without changing the label: `f` is a
    // copy that `sigar` resizes as it tries sizes. A width of 0 gives 30, and a text too wide even
    // at 14 still gets 14.
    int olc(QFont f) const
    {
        const auto sigar = [&f, this](int px) {
            f.setPixelSize(px);
            return QFontMetrics(f).horizontalAdvance(text()) <= width();
        };
        int px = 30;
        if (width() > 0 && !sigar(px)) {
            // `sigar` has just left `f` at 30 px, so this is the width at that size. It exceeds a
            // positive width(), so the division below cannot be by zero.
            const int genislik30 = QFontMetrics(f).horizontalAdvance(text());
            // Text width grows nearly in line with font size: a text 400 wide at 30 px in a label
            // of 200 starts at 30 * 200 / 400 = 15. The top is 29 because 30 has already failed,
            // and the long long factor keeps the product from overflowing.
            px = std::clamp(int(30LL * width() / genislik30), 14, 29);
            if (sigar(px)) {
                // The estimate fits, so step up until the next size would not.
                while (px < 29 && sigar(px + 1))
                    ++px;
            } else {
                // Here px is a size that does not fit, and the loop stops once the one below it
                // does. Starting at 20 with 18 the first to fit, it stops at 19 and the next line
                // returns 18.
                while (px > 14 && !sigar(px - 1))
                    --px;
                px = std::max(px - 1, 14);
            }
        }
        return px;
    }

    void boyut(QFont f, int px)
    {
        f.setPixelSize(px);
        // Setting a font makes the label lay out again, so an unchanged size and weight are left
        // alone.
        if (font().pixelSize() != px || font().weight() != QFont::ExtraBold)
            setFont(f);
    }

    // No widget has a width of -1, so the first fitting is never mistaken for a repeat.
    std::pair<int, QString> m_olculen{-1, {}};
};

// The header card's icon, title and ground: the light card, or a gradient
// from `zemin` (to `ikinci`, else the kit's readable end) with white texts.
void ustKartBoya(QWidget *card, const IconGlyph &ikon, const QString &baslik, const QColor &zemin, const QColor &ikinci)
{
    // Both labels are used unchecked, so they must already exist in the card under these names.
    auto *plate = card->findChild<QLabel *>(QStringLiteral("ustKartPlakasi"));
    auto *title = card->findChild<QLabel *>(QStringLiteral("ustKartBasligi"));
    // Drawn again only when it changes.
    const QString iz = baslik + u'|' + zemin.name(QColor::HexArgb) + u'|' + ikinci.name(QColor::HexArgb);
    if (card->property("ustKartIzi").toString() == iz)
        return;
    card->setProperty("ustKartIzi", iz);
    title->setText(baslik);
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    // Over a large value the title is its caption.
    const bool buyuklu = card->findChild<QLabel *>(QStringLiteral("ustKartBuyuk")) != nullptr;
    // Size and weight travel in one argument: it is placed after "font-size:", where its semicolon
    // ends that declaration and opens the weight's.
    const QString baslikBoyu = buyuklu ? QStringLiteral("14px; font-weight: 700") : QStringLiteral("17px; font-weight: 800");
    // An invalid colour is how a declaration asks for the light card.
    if (!zemin.isValid()) {
        plate->setPixmap(Icons::pixmap(ikon, 26, renk, card->devicePixelRatioF()));
        // The arguments fill the numbers in their own order, not in order of appearance: %4 is the
        // dark text, %5 the grey and %6 the title's size. A new argument goes at the end, or the
        // numbers in the text shift.
        card->setStyleSheet(QStringLiteral("#ustKart { background: %1; border-radius: 18px; border: 1px solid %2; }"
                                           "#ustKartPlakasi { background: %3; border-radius: 12px; }"
                                           "#ustKartBasligi { font-size: %6; color: %4; border: none; }"
                                           "#ustKartBuyuk, #ustKartSagDeger { color: %4; border: none; }"
                                           "#ustKartAlt, #ustKartAltSag, #ustKartSagBaslik { font-size: 13px; color: %5; border: none; }")
                                .arg(AppTheme::css(AppTheme::cardColor()),
                                     AppTheme::css(withOpacity(AppTheme::textGray(), 0.16)),
                                     AppTheme::css(withOpacity(renk, 0.12)), AppTheme::css(AppTheme::textDark()),
                                     AppTheme::css(AppTheme::textGray()), baslikBoyu));
        return;
    }
    plate->setPixmap(Icons::pixmap(ikon, 26, Qt::white, card->devicePixelRatioF()));
    const QString stil
        = QStringLiteral("#ustKart { border-radius: 18px; border: none; background: qlineargradient(x1:0, y1:0, x2:1,"
                         " y2:0, stop:0 %1, stop:1 %2); }"
                         "#ustKartPlakasi { background: %3; border-radius: 12px; }"
                         "#ustKartBasligi { font-size: %6; color: %5; border: none; }"
                         "#ustKartBuyuk, #ustKartSagDeger { color: white; border: none; }"
                         "#ustKartAlt, #ustKartAltSag, #ustKartSagBaslik { font-size: 13px; color: %4; border: none; }")
              .arg(AppTheme::css(zemin), AppTheme::css(ikinci.isValid() ? ikinci : OfisParcalari::gradyanUcu(zemin)),
                   AppTheme::css(withOpacity(Qt::white, 0.2)), AppTheme::css(withOpacity(Qt::white, 0.8)),
                   buyuklu ? AppTheme::css(withOpacity(Qt::white, 0.85)) : QStringLiteral("white"), baslikBoyu);
    card->setStyleSheet(stil);
}

// Made in `parent` with its children, so nothing is styled again on the way;
// in `ilk`'s look when given, else the card's own.
QLabel *ustKartYap(QWidget *parent, const UstKart &u, const UstGorunum *ilk = nullptr)
{
    // The return value is the label under the title, not the card; callers reach the card through
    // its parentWidget(). The large value, the right-hand end of the lower line and the right-hand
    // pair are made only when declared, so a lookup by name gives null for the others.
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("ustKart"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(18, 14, 18, 14);
    row->setSpacing(14);
    auto *plate = new QLabel(card);
    plate->setObjectName(QStringLiteral("ustKartPlakasi"));
    plate->setFixedSize(48, 48);
    plate->setAlignment(Qt::AlignCenter);
    row->addWidget(plate);
    auto *col = new QVBoxLayout;
    // Named so that ustKartOranCubugu() can find the column and put the bar at its end.
    col->setObjectName(QStringLiteral("ustKartSutunu"));
    col->setSpacing(2);
    auto *title = new QLabel(card);
    title->setObjectName(QStringLiteral("ustKartBasligi"));
    auto *alt = new WrapLabel(card);
    alt->setObjectName(QStringLiteral("ustKartAlt"));
    if (u.emojili)
        alt->setFont(AppTypography::withColorEmoji());
    col->addWidget(title);
    if (u.buyuk) {
        auto *buyuk = new UstKartBuyukDeger(card);
        buyuk->setObjectName(QStringLiteral("ustKartBuyuk"));
        buyuk->setMinimumWidth(40);
        // With an ignored width hint, the text has no say in how wide the label becomes. The
        // layout gives it the room and sigdir() fits the font to that; otherwise a long figure
        // would push the card wider instead of shrinking.
        buyuk->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        col->addWidget(buyuk);
    }
    if (u.altSag) {
        auto *altRow = new QHBoxLayout;
        altRow->setSpacing(8);
        altRow->addWidget(alt, 1);
        auto *altSag = new QLabel(card);
        altSag->setObjectName(QStringLiteral("ustKartAltSag"));
        altSag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        altRow->addWidget(altSag);
        col->addLayout(altRow);
    } else {
        col->addWidget(alt);
    }
    row->addLayout(col, 1);
    if (u.sag) {
        auto *sagCol = new QVBoxLayout;
        sagCol->setSpacing(2);
        auto *sagBaslik = new QLabel(card);
        sagBaslik->setObjectName(QStringLiteral("ustKartSagBaslik"));
        sagBaslik->setAlignment(Qt::AlignRight);
        auto *sagDeger = new QLabel(card);
        sagDeger->setObjectName(QStringLiteral("ustKartSagDeger"));
        sagDeger->setAlignment(Qt::AlignRight);
        sagDeger->setFont(AppTypography::font(16, 800));
        sagCol->addStretch(1);
        sagCol->addWidget(sagBaslik);
        sagCol->addWidget(sagDeger);
        sagCol->addStretch(1);
        row->addLayout(sagCol);
    }
    // Styling comes last because it looks up the plate and title, and picks the title's size by
    // whether the large value exists.
    if (ilk)
        ustKartBoya(card, ilk->ikon, ilk->baslik, ilk->renk, ilk->ikinciRenk);
    else
        ustKartBoya(card, u.ikon, u.baslik, u.renk, u.ikinciRenk);
    return alt;
}

// Under the header card's texts: its bar and the text at its right end;
// white on a gradient card.
std::pair<QProgressBar *, QLabel *> ustKartOranCubugu(QWidget *card, bool beyaz)
{
    const QColor renk = beyaz ? QColor(Qt::white) : RoleColorScheme::of(UserRole::kurum).primary;
    auto *bar = new QProgressBar(card);
    bar->setObjectName(QStringLiteral("ustKartOrani"));
    // Thousandths, matching the scale goster() writes: a share of 0.25 is 250.
    bar->setRange(0, 1000);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(8);
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; }"
                                      " QProgressBar::chunk { background: %2; border-radius: 4px; }")
                           .arg(AppTheme::css(withOpacity(renk, 0.14)), AppTheme::css(renk)));
    auto *metin = new QLabel(card);
    metin->setObjectName(QStringLiteral("ustKartOranMetni"));
    metin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    metin->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 700; color: %1; border: none;")
                             .arg(AppTheme::css(renk)));
    // Made by ustKartYap(), so `card` has to come from there; the result is not checked.
    auto *col = card->findChild<QVBoxLayout *>(QStringLiteral("ustKartSutunu"));
    col->addSpacing(8);
    col->addWidget(bar);
    col->addWidget(metin);
    return {bar, metin};
}

} // namespace

// For callers that want the card alone: they get the label under the title and fill the card
// themselves, as no updater is registered here.
QLabel *OfisParcalari::ustKartKur(QWidget *parent, const UstKart &u)
{
    return ustKartYap(parent, u);
}

bool OfisUstKarti::var() const
{
    // A look function counts as well, since it can supply the title at run time while the declared
    // one is empty.
    return !m_b.s.ust.baslik.isEmpty() || m_b.s.ust.gorunum;
}

// Buttons pair with the page's declared actions by position, so both lists must keep the same
// order. Buttons past the end of the declared ones get the refresh icon: with two declared and
// three buttons, the one at index 2. Each widget must really be a QToolButton, as the cast is
// unchecked, and `kap` must already have its layout.
void OfisUstKarti::eylemleriKoy(QWidget *kap, const QList<QWidget *> &eylemler, const QColor &ikonRengi) const
{
    const Sayfa &s = m_b.s;
    for (int i = 0; i < eylemler.size(); ++i) {
        auto *b = static_cast<QToolButton *>(eylemler[i]);
        b->setParent(kap);
        b->setIcon(Icons::icon(i < s.eylemler.size() ? s.eylemler[i].ikon : IconGlyph(MaterialIcon::refresh), ikonRengi));
        b->setIconSize(QSize(22, 22));
        b->setCursor(Qt::PointingHandCursor);
        // A labelled action says its text in the card's colour, not the bar's white.
        if (b->toolButtonStyle() != Qt::ToolButtonIconOnly)
            b->setStyleSheet(QStringLiteral("QToolButton { color: %1; font-size: 13px; font-weight: 700; }")
                                 .arg(AppTheme::css(ikonRengi)));
        kap->layout()->addWidget(b);
    }
}

void OfisUstKarti::eylemSatiriKur(QWidget *ust, QVBoxLayout *ustCol, const QList<QWidget *> &eylemler)
{
    auto *satir = new QWidget(ust);
    satir->setObjectName(QStringLiteral("eylemSatiri"));
    auto *row = new QHBoxLayout(satir);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(4);
    // The stretch goes in before the buttons and takes the free space, which pushes them to the
    // right edge.
    row->addStretch(1);
    eylemleriKoy(satir, eylemler, RoleColorScheme::of(UserRole::kurum).primary);
    ustCol->addWidget(satir);
}

void OfisUstKarti::kur(QWidget *ust, QVBoxLayout *ustCol, const QList<QWidget *> &eylemler, QToolButton *yenile,
                       bool kartEylemli)
{
    const Sayfa &s = m_b.s;
    auto *wrap = new QHBoxLayout;
    wrap->setContentsMargins(16, 0, 16, 0);
    ustCol->addLayout(wrap);
    // In the look the page works out now: given it later, the card would be
    // styled again, its whole tree, once polished with the page.
    const std::optional<UstGorunum> ilk = s.ust.gorunum ? std::optional(s.ust.gorunum(m_b.k())) : std::nullopt;
    m_alt = ustKartYap(ust, s.ust, ilk ? &*ilk : nullptr);
    // The label's parent is the card itself, because ustKartYap() creates it with the card as
    // parent.
    QWidget *kart = m_alt->parentWidget();
    wrap->addWidget(kart);
    if (s.ust.oran)
        std::tie(m_oran, m_oranMetni) = ustKartOranCubugu(kart, s.ust.renk.isValid() || bool(s.ust.gorunum));
    const QColor ikonRengi = s.ust.renk.isValid() ? QColor(Qt::white) : RoleColorScheme::of(UserRole::kurum).primary;
    eylemleriKoy(kart, eylemler, ikonRengi);
    if (kartEylemli && s.ust.donen) {
        auto *donen = new ProgressSpinner(22, ikonRengi, kart);
        donen->setObjectName(QStringLiteral("ustDonen"));
        kart->layout()->addWidget(donen);
        // The updater runs later, when either widget may have been deleted. A QPointer turns null
        // then, and it also covers a null `yenile`.
        const QPointer<QToolButton> dugme(yenile);
        const QPointer<QWidget> d(donen);
        m_b.guncelleyici([this, dugme, d] {
            if (dugme && d) {
                // Spinner and refresh button swap: exactly one of them is meant to be visible,
                // depending on whether the controller is loading.
                d->setVisible(m_b.k().yukleniyor());
                dugme->setVisible(!m_b.k().yukleniyor());
            }
        });
    }
    // The page's failure shows no figures: the card keeps its title and actions.
    QList<QWidget *> rakamlar{m_oran, m_oranMetni};
    for (const char *ad : {"ustKartBuyuk", "ustKartAltSag", "ustKartSagBaslik", "ustKartSagDeger"})
        rakamlar.append(kart->findChild<QLabel *>(QLatin1String(ad)));
    // Parts the page did not declare came in as null, from the lookups or from a bar that was
    // never made.
    rakamlar.removeAll(nullptr);
    m_b.guncelleyici([this, kart, rakamlar] {
        const bool hata = m_b.durum->hataGosteriliyor();
        // Acts only when the failure state flips. The property is unset at first and reads as
        // false, so a page without a failure changes nothing.
        if (hata == kart->property("hataylaGizli").toBool())
            return;
        kart->setProperty("hataylaGizli", hata);
        for (QWidget *w : rakamlar)
            w->setVisible(!hata);
        // After the property is written, because altiGoster() reads it.
        altiGoster();
    });
    altiGoster();
}

// Depends on the label's text and on the failure property, so it has to run again after either one
// changes.
void OfisUstKarti::altiGoster()
{
    const QWidget *kart = m_alt->parentWidget();
    m_alt->setVisible(!m_alt->text().isEmpty() && !kart->property("hataylaGizli").toBool());
}

void OfisUstKarti::goster(qsizetype kayit)
{
    const UstKart &u = m_b.s.ust;
    KurumListeController &c = m_b.k();
    // A declared total replaces the number passed in, so the line can speak of a whole count and
    // not just of the rows shown.
    if (!u.toplam.isEmpty())
        kayit = c.tam(u.toplam)();
    // `alt` wins over `metin` when both are declared; with neither, the label keeps its text.
    if (m_alt && u.alt)
        m_alt->setText(u.alt(kayit));
    else if (m_alt && u.metin)
        m_alt->setText(u.metin(c));
    if (m_alt) {
        altiGoster();
        QWidget *kart = m_alt->parentWidget();
        // The child exists because ustKartYap() made it under the same condition, and with this
        // type. The declaration must therefore not gain or lose `buyuk`, `altSag` or `sag` after
        // kur().
        if (u.buyuk)
            static_cast<UstKartBuyukDeger *>(kart->findChild<QLabel *>(QStringLiteral("ustKartBuyuk")))->setMetin(u.buyuk(c));
        if (u.altSag)
            kart->findChild<QLabel *>(QStringLiteral("ustKartAltSag"))->setText(u.altSag(c));
        if (u.sag) {
            const auto [baslik, deger] = u.sag(c);
            kart->findChild<QLabel *>(QStringLiteral("ustKartSagBaslik"))->setText(baslik);
            kart->findChild<QLabel *>(QStringLiteral("ustKartSagDeger"))->setText(deger);
        }
    }
    if (m_oran) {
        const double oran = std::clamp(u.oran(c), 0.0, 1.0);
        // 0.3456 becomes 345.6 and is rounded to 346. Shares outside 0 to 1, infinite ones
        // included, were clamped above, but a NaN, as from 0/0, passes through the clamp and is
        // shown here as 0.
        m_oran->setValue(std::isfinite(oran) ? int(std::lround(oran * 1000)) : 0);
        m_oranMetni->setText(u.oranMetni ? u.oranMetni(c) : QString());
    }
    // Can run at each refresh, since ustKartBoya() returns early when title and colours are the
    // same as before.
    if (m_alt && u.gorunum) {
        const UstGorunum g = u.gorunum(c);
        ustKartBoya(m_alt->parentWidget(), g.ikon, g.baslik, g.renk, g.ikinciRenk);
    }
}
