/*
 * Shared building blocks for the office pages: style sheets, a readable gradient end, small
 * widgets, the tab bar and the floating button with its confirmation. Several parts come as a
 * pair, one function that makes the widget and one that colours it, so the colours can be applied
 * again without rebuilding. Colours are read from the theme at call time, so a sheet made earlier
 * does not follow a later change by itself. Two helpers serve parts made late or hidden by
 * conditions: one sets visibility, the other places them in the focus order.
 */
#include "ofis_parcalari.h"

#include "core/user_notifier.h"
#include "modules/kurum/controllers/ofis/kurum_liste_controller.h"
#include "modules/ortak/views/kart/metin_olcusu.h"
#include "theme/app_theme.h"
#include "theme/system_overlay_style.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"
#include "widgets/role_color_scheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace OfisParcalari {

// `secici` heads both the normal and the hover rule. `ek` must be whole declarations; it stands
// last in the body, so it overrides an earlier one of the same name. The arguments are filled in
// together, so a percent sign inside `ek` is not taken for a placeholder.
QString dosyaAlaniStili(const QString &secici, int yaricap, const QString &ek)
{
    const QColor renk = RoleColorScheme::of(UserRole::kurum).primary;
    // Its hint in the page's grey: the app's buttons write white.
    return QStringLiteral("%1 { background: %2; color: %7; border: 2px dashed %3; border-radius: %4px; %5 }"
                          " %1:hover { background: %6; }")
        .arg(secici, AppTheme::css(AppTheme::cardColor()), AppTheme::css(withOpacity(renk, 0.45)),
             QString::number(yaricap), ek, AppTheme::css(withOpacity(renk, 0.06)), AppTheme::css(AppTheme::textGray()));
}

// Without a valid `kenar` the border takes the text's colour.
QString cizgiliDugmeStili(const QColor &renk, int yanBosluk, const QColor &kenar)
{
    return QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                          " border-radius: 10px; font-weight: 600; padding: 0 %3px; }")
        .arg(AppTheme::css(renk), AppTheme::css(kenar.isValid() ? kenar : renk), QString::number(yanBosluk));
}

// The WCAG contrast ratio against white, whose luminance is 1: white itself gives 1.05 / 1.05 = 1,
// black gives 1.05 / 0.05 = 21.
double beyazKontrasti(const QColor &renk)
{
    return 1.05 / (relativeLuminance(renk) + 0.05);
}

// Picks the other end of a gradient that carries white text. A contrast of 3 means a luminance of
// at most 0.30, as 1.05 / 0.35 = 3.
QColor gradyanUcu(const QColor &zemin)
{
    constexpr double kOkunur = 3.0;
    // The lighter shade is preferred as long as white stays readable on it.
    if (const QColor acik = zemin.lighter(135); beyazKontrasti(acik) >= kOkunur)
        return acik;
    QColor koyu = zemin;
    // Starts again from the given colour, not the lighter one. If that already reaches 3, the loop
    // does not run and the gradient is flat. Otherwise each step divides the brightness by 1.06;
    // the limit of 20 steps ends the loop at about a third of the starting brightness.
    for (int adim = 0; adim < 20 && beyazKontrasti(koyu) < kOkunur; ++adim)
        koyu = koyu.darker(106);
    return koyu;
}

QLabel *bolumBasligi(const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(QStringLiteral("bolumBasligi"));
    // The margins in its sheet: a sheet's box would set the contents margins over them.
    l->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1; padding: 6px 16px 0 16px;")
                         .arg(AppTheme::css(AppTheme::textDark())));
    return l;
}

// Hands back two widgets: the returned row is for the caller to fill, and `*scroll` is what goes
// into the page's layout. `scroll` is written without a check, so it must not be null.
QWidget *bosYanSatir(QWidget *parent, int height, QScrollArea **scroll)
{
    auto *row = new QWidget;
    *scroll = sidewaysScrollArea(row, height, parent);
    return row;
}

std::pair<QWidget *, DecoratedBox *> kenarliKutu(QWidget *parent, const BoxDecoration &gorunum, const QString &ad)
{
    auto *dis = new QWidget(parent);
    auto *disCol = new QVBoxLayout(dis);
    // The margins sit on the outer widget, so they fall outside the border drawn by the inner box.
    disCol->setContentsMargins(16, 0, 16, 0);
    auto *kutu = new DecoratedBox(gorunum, dis);
    kutu->setObjectName(ad);
    disCol->addWidget(kutu);
    return {dis, kutu};
}

QProgressBar *inceCubuk(QWidget *parent, const QString &ad)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(ad);
    // Callers pass a ratio times 1000, which gives steps of a tenth of a percent.
    bar->setRange(0, 1000);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    return bar;
}

void gorunurlukKoy(QWidget *w, bool gorunur)
{
    const QWidget *ust = w->parentWidget();
    // A widget that was not shown or hidden by hand appears together with its parent, so while the
    // parent is not visible there is nothing to do. One hidden earlier has the attribute set and
    // goes on to `setVisible`, as it would otherwise stay hidden when the parent appears.
    if (gorunur && !w->testAttribute(Qt::WA_WState_ExplicitShowHide) && ust && !ust->isVisible())
        return;
    w->setVisible(gorunur);
}

void odakSirasinaKoy(QWidget *once, const QList<QWidget *> &yeniler)
{
    // Walks back to the nearest widget that takes focus, since `setTabOrder` has no effect after
    // one that does not. The walk ends at the window, so it cannot circle the chain for ever.
    while (once && once->focusPolicy() == Qt::NoFocus && !once->isWindow())
        once = once->previousInFocusChain();
    // Covers a null start, such as a widget deleted in the meantime, and a chain without a
    // suitable place; the order is then left as it is.
    if (!once || once->focusPolicy() == Qt::NoFocus)
        return;
    for (QWidget *w : yeniler) {
        // Each new widget becomes the anchor for the next: `a` and `b` placed after `x` give the
        // order x, a, b.
        QWidget::setTabOrder(once, w);
        once = w;
    }
}

QWidget *yukleniyor(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *col = new QVBoxLayout(page);
    // Equal stretches above and below keep the spinner in the vertical middle.
    col->addStretch(1);
    col->addWidget(new ProgressSpinner(36, RoleColorScheme::of(UserRole::kurum).primary, page), 0, Qt::AlignCenter);
    col->addStretch(1);
    return page;
}

namespace {
// Tabs that stretch across the bar keep their icon beside their label, the
// two in the tab's middle (the style puts the icon at the tab's left end).
class OfisSekmeCubugu : public QTabBar
{
public:
    OfisSekmeCubugu(QList<IconGlyph> ikonlar, QColor metin, QColor secili)
        : m_ikonlar(std::move(ikonlar))
        , m_metin(metin)
        , m_secili(secili)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QFont f = font();
        // The same size and weight as in the sheet of `sekmeCubuguBoya`, so the text drawn here
        // fits the room the tab was measured for.
        f.setPixelSize(14);
        f.setWeight(QFont::DemiBold);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            const QString metin = opt.text;
            // With text and icon cleared, the style draws just the tab's background and underline;
            // the content is painted below.
            opt.text.clear();
            opt.icon = QIcon();
            p.drawControl(QStyle::CE_TabBarTab, opt);
            const bool ikonlu = i < m_ikonlar.size() && !m_ikonlar[i].isNull();
            const QSize ikon = ikonlu ? iconSize() : QSize();
            // 24 is the sheet's padding of 12 on both sides. A tab 120 wide without an icon leaves
            // 96 for its text; longer text is cut with an ellipsis, and a negative room counts as
            // 0.
            const int bosluk = opt.rect.width() - 24 - (ikonlu ? ikon.width() + kSekmeIkonAraligi : 0);
            const QString yazi = MetinOlcusu::kisaltilmis(f, metin, Qt::ElideRight, std::max(0, bosluk));
            // The lowest 3 pixels belong to the underline, so the content is centred in what
            // remains.
            const auto [ikonAlani, metinAlani] = sekmeIcerigi(opt.rect.adjusted(0, 0, 0, -3), ikon,
                                                              MetinOlcusu::genislik(f, yazi));
            const QColor renk = (opt.state & QStyle::State_Selected) ? m_secili : m_metin;
            if (ikonlu)
                Icons::paint(p, ikonAlani, m_ikonlar[i], renk, ikon.height());
            p.setFont(f);
            p.setPen(renk);
            MetinOlcusu::ciz(p, metinAlani, Qt::AlignLeft | Qt::AlignVCenter, yazi);
        }
    }

private:
    // Matched to the tabs by index; a tab past the end of the list, or with a null glyph, is drawn
    // without an icon.
    QList<IconGlyph> m_ikonlar;
    QColor m_metin;
    QColor m_secili;
};
} // namespace

std::pair<QRect, QRect> sekmeIcerigi(const QRect &sekme, QSize ikon, int metinGenisligi)
{
    const int ara = ikon.isEmpty() ? 0 : kSekmeIkonAraligi;
    const int toplam = ikon.width() + ara + metinGenisligi;
    // Centres icon, gap and text as one block: 60 wide in a tab of 100 starts 20 from its left
    // edge. A block wider than the tab starts at the edge instead of left of it.
    const int x = sekme.left() + std::max(0, (sekme.width() - toplam) / 2);
    const QRect ikonAlani = ikon.isEmpty() ? QRect()
                                           : QRect(QPoint(x, sekme.center().y() - ikon.height() / 2), ikon);
    const QRect metinAlani(x + ikon.width() + ara, sekme.top(), metinGenisligi, sekme.height());
    return {ikonAlani, metinAlani};
}

namespace {
// On the header band: a faint white band, white labels at 70 % until chosen.
QColor sekmeMetni(bool bantUstunde)
{
    return bantUstunde ? withOpacity(Qt::white, 0.70) : AppTheme::textGray();
}

QColor sekmeSecili(bool bantUstunde)
{
    return bantUstunde ? QColor(Qt::white) : RoleColorScheme::of(UserRole::kurum).primary;
}
} // namespace

QTabBar *sekmeCubugu(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde)
{
    QTabBar *bar = sekmeCubuguYap(sekmeler, bantUstunde);
    sekmeCubuguBoya(bar, bantUstunde);
    return bar;
}

// Makes the bar without its sheet; `sekmeCubuguBoya` must follow for padding, underline and label
// size.
QTabBar *sekmeCubuguYap(const QList<Ofis::Sekme> &sekmeler, bool bantUstunde)
{
    QList<IconGlyph> ikonlar;
    for (const Ofis::Sekme &t : sekmeler)
        ikonlar.append(t.ikon);
    const QColor metin = sekmeMetni(bantUstunde);
    auto *bar = new OfisSekmeCubugu(ikonlar, metin, sekmeSecili(bantUstunde));
    bar->setObjectName(QStringLiteral("sekmeler"));
    bar->setExpanding(true);
    bar->setDrawBase(false);
    bar->setDocumentMode(true);
    for (const Ofis::Sekme &t : sekmeler)
        bar->addTab(Icons::icon(t.ikon, metin), t.baslik);
    return bar;
}

void sekmeCubuguBoya(QTabBar *bar, bool bantUstunde)
{
    const QColor metin = sekmeMetni(bantUstunde);
    const QColor secili = sekmeSecili(bantUstunde);
    // The unchosen tab has a transparent underline of the same 3 pixels, so the label does not
    // shift when the tab is chosen.
    bar->setStyleSheet(QStringLiteral("QTabBar { background: %3; }"
                                      "QTabBar::tab { background: transparent; color: %1; border: none;"
                                      " border-bottom: 3px solid transparent; padding: 10px 12px;"
                                      " font-size: 14px; font-weight: 600; }"
                                      "QTabBar::tab:selected { color: %2; border-bottom: 3px solid %2; }")
                           .arg(AppTheme::css(metin), AppTheme::css(secili),
                                bantUstunde ? AppTheme::css(withOpacity(Qt::white, 0.08)) : QStringLiteral("transparent")));
}

// Sets what does not depend on the theme; the background, the text colour and the rounding come
// from `yuzenButonBoya`.
QPushButton *yuzenButon(const Ofis::YuzenButon &b, QWidget *parent)
{
    auto *button = new QPushButton(Icons::icon(b.ikon, Qt::white), b.etiket, parent);
    button->setObjectName(QStringLiteral("yuzenButon"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(18, 18));
    button->setMinimumHeight(48);
    return button;
}

void yuzenButonBoya(QPushButton *button, const Ofis::YuzenButon &b)
{
    // An invalid colour in the declaration means the role's primary colour.
    const QColor renk = b.renk.isValid() ? b.renk : RoleColorScheme::of(UserRole::kurum).primary;
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                         " border-radius: 16px; font-weight: 700; font-size: 14px;"
                                         " padding: 0 20px; }"
                                         "QPushButton:hover { background: %2; }")
                              .arg(AppTheme::css(renk), AppTheme::css(renk.lighter(110))));
}

} // namespace OfisParcalari

// Runs the floating button's action, after a confirmation where one is declared. The controller
// must be owned by a `shared_ptr`, or the weak pointer taken below is empty and a confirmed action
// does not run.
void OfisParcalari::yuzenIsi(const Ofis::YuzenButon &b, KurumListeController &c, QWidget *sayfa)
{
    if (!b.calistir)
        return;
    UserNotifier *n = UserNotifier::current();
    // Without a question, or with no notifier to ask it, the action runs at once.
    if (!b.soru.metin || !n) {
        b.calistir(c, sayfa);
        return;
    }
    // The answer may come after the page is closed, so both controller and page are held weakly
    // and checked again then. The action itself is copied, so it does not depend on `b` still
    // existing.
    const std::weak_ptr<Controller> zayif = c.weak_from_this();
    const QPointer<QWidget> yer(sayfa);
    n->confirm(b.soru.baslik, b.soru.metin(Json::object()), b.soru.dugme,
               b.soru.yikici ? UserNotifier::Action::destructive : UserNotifier::Action::plain,
               [zayif, yer, is = b.calistir](bool evet) {
                   // `weak_from_this` gives the base type; the static cast back is valid because
                   // `c` came in as a `KurumListeController`.
                   const auto k = std::static_pointer_cast<KurumListeController>(zayif.lock());
                   if (evet && k && yer)
                       is(*k, yer);
               });
}
