/*
 * Draws a student's study statistics for a chosen period. A period chip calls donemSec on the
 * CalismaIstatistikState, and changes to its summary or loading flag lead back to yenidenKur,
 * which restyles the chips and picks one of three stacked pages: spinner, empty notice or content.
 * The content page is thrown away and built anew from the current DersTakipOzet each time, so the
 * cards hold no state that must be kept in step. Ratios, net scores and their texts come from the
 * state class, while this code chooses colours and layout.
 */
#include "ogrenci_calisma_istatistik_view.h"

#include "core/navigation/app_navigator.h"
#include "modules/ogrenci/views/ders_programi/ogrenci_ders_programim_view.h"
#include "modules/ortak/views/ders_programi/calisma_ozet_grid.h"
#include "modules/ortak/views/ogrenci_ui.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/app_shell.h"
#include "widgets/chart_module.h"
#include "widgets/decorated_box.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"
#include "widgets/progress_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using S = CalismaIstatistikState;

namespace {
using OgrenciUi::kart;
using OgrenciUi::yazi;
using CalismaOzetGrid::kIstatistikGri;
using CalismaOzetGrid::kIstatistikKirmizi;
using CalismaOzetGrid::kIstatistikYesil;
const QColor kTuruncu = QColor::fromRgba(0xFFF58220);

// A function here, unlike the constant above, so the brand colour is read when it is needed and
// not during static initialisation.
QColor mavi()
{
    return QColor::fromRgba(AppTheme::kBrandBlue);
}

// The accuracy percentage in a ring.
class Halka : public QWidget
{
public:
    // The ratio is fixed for the widget's life; a new value comes with a new ring when the page is
    // rebuilt. The accessible name carries the percentage, since the painted text cannot be read
    // by a screen reader.
    Halka(double oran, QColor renk, QWidget *parent)
        : QWidget(parent)
        , m_oran(oran)
        , m_renk(std::move(renk))
    {
        setFixedSize(84, 84);
        setObjectName(QStringLiteral("dogrulukHalka"));
        setAccessibleName(S::yuzdeMetni(oran));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pen is 8 wide and centred on the outline, so 4 pixels fall outside it. An inset of 6
        // leaves room for them plus 2 spare, giving a circle 72 across in the 84 pixel widget.
        const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
        QColor zemin = m_renk;
        zemin.setAlphaF(0.15);
        p.setPen(QPen(zemin, 8));
        p.drawEllipse(r);
        p.setPen(QPen(m_renk, 8, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, from three o'clock and counter-clockwise.
        // Starting at 90 * 16 puts the beginning at the top, and the minus sign makes it run
        // clockwise: a ratio of 0.75 gives a span of -4320, which is 270 degrees.
        p.drawArc(r, 90 * 16, -int(m_oran * 360 * 16));
        p.setPen(m_renk);
        p.setFont(AppTypography::font(17, 800));
        // Centred on the whole widget and not on the inset rectangle; both have the same middle.
        p.drawText(rect(), Qt::AlignCenter, S::yuzdeMetni(m_oran));
    }

private:
    double m_oran;
    QColor m_renk;
};
} // namespace

// Opens the page by its route; when no navigator is active the call does nothing.
void OgrenciCalismaIstatistikView::ac()
{
    if (AppNavigator *nav = AppNavigator::active())
        nav->push(kRoute);
}

// A caller may supply its own source for the student id; an empty one is replaced by the signed-in
// student's. The state is a child of this view and is destroyed with it.
OgrenciCalismaIstatistikView::OgrenciCalismaIstatistikView(
    CalismaIstatistikState::OgrenciId ogrenciId, QWidget *parent)
    : QWidget(parent)
    , m_state(new CalismaIstatistikState(
          ogrenciId ? std::move(ogrenciId) : OgrenciDersProgramimView::girisYapanOgrenci(), this))
{
    setObjectName(QStringLiteral("ogrenciCalismaIstatistikView"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *cipler = new QWidget(body);
    cipler->setObjectName(QStringLiteral("donemSecici"));
    auto *row = new QHBoxLayout(cipler);
    row->setContentsMargins(16, 14, 16, 6);
    row->setSpacing(8);
    // Chips are appended in the order of kDonemler, and both donemCipi and yenidenKur use the
    // numeric value of a Donem as the index. The order of kDonemler therefore has to follow the
    // enum values, or the wrong chip is highlighted.
    for (S::Donem d : S::kDonemler) {
        auto *chip = new QPushButton(S::etiket(d), cipler);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setMinimumHeight(34);
        // The period is captured by value, because the loop variable is gone by the time a chip is
        // clicked.
        connect(chip, &QPushButton::clicked, this, [this, d] { m_state->donemSec(d); });
        row->addWidget(chip);
        m_cipler.append(chip);
    }
    row->addStretch(1);
    // The chips sit in a sideways scroll area, so a narrow window can scroll the row instead of
    // squeezing it.
    column->addWidget(sidewaysScrollArea(cipler, 64, body));

    // The order of the addWidget calls sets the page numbers used in yenidenKur: 0 is the spinner,
    // 1 the empty notice and 2 the scrolled content.
    m_yigin = new QStackedWidget(body);
    m_yigin->addWidget(OgrenciUi::yukleniyor(mavi(), m_yigin));
    m_yigin->addWidget(OgrenciUi::bosDurum(
        Fa::chartBar,
        QStringLiteral("Bu dönem için henüz veri yok"),
        QStringLiteral("Ders programındaki blokları işaretledikçe burada gözükecek."),
        QStringLiteral("istatistikBos"),
        m_yigin));
    QScrollArea *scroll = plainScrollArea(m_yigin);
    // This holder stays for the life of the view; only the widget inside its layout is replaced on
    // a rebuild.
    auto *content = new QWidget;
    m_icerik = new QVBoxLayout(content);
    m_icerik->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(content);
    m_yigin->addWidget(scroll);
    column->addWidget(m_yigin, 1);

    AppShell::Config config;
    config.title = QStringLiteral("Çalışma İstatistikleri");
    config.breadcrumb = {QStringLiteral("Öğrenci"), QStringLiteral("Akademik")};
    config.role = UserRole::ogrenci;
    config.body = body;
    AppShell::fill(this, config);

    // Both values are watched because either can change which page has to be shown. Passing this
    // as the context ties the subscriptions to the view.
    m_state->ozet.subscribe(this, [this] { yenidenKur(); });
    m_state->yukleniyor.subscribe(this, [this] { yenidenKur(); });
    m_state->yukle();
    // Called directly as well, so the first picture is right even if loading caused no
    // notification.
    yenidenKur();
}

// value() returns null for an index outside the list instead of asserting.
QPushButton *OgrenciCalismaIstatistikView::donemCipi(CalismaIstatistikState::Donem d) const
{
    return m_cipler.value(int(d));
}

// Brings the whole view in line with the state. The chips are restyled before the early returns,
// so the selected period shows even while its data loads or when it has none.
void OgrenciCalismaIstatistikView::yenidenKur()
{
    const AppColors &c = AppTheme::colors();
    for (int i = 0; i < m_cipler.size(); ++i) {
        const bool on = int(m_state->donem()) == i;
        m_cipler[i]->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; "
                                                  "border: 1px solid %3; border-radius: 17px; "
                                                  "font-weight: 700; padding: 0 14px; }")
                                       .arg(AppTheme::css(on ? mavi() : c.card),
                                            AppTheme::css(on ? QColor(Qt::white) : c.textPrimary),
                                            AppTheme::css(on ? mavi() : c.divider)));
    }
    // Loading is tested first, so a summary left from the previous period is not shown as if it
    // belonged to the new one. The old content stays in place, hidden behind the spinner page.
    if (m_state->yukleniyor()) {
        m_yigin->setCurrentIndex(0);
        return;
    }
    // This test also has to cover a missing summary, because the code below dereferences ozet()
    // without a check of its own.
    if (m_state->bosMu()) {
        m_yigin->setCurrentIndex(1);
        return;
    }
    // Rebuilt after the event that asked for it, never from inside the old content.
    delete m_govde;
    // Cleared at once, so the member does not point at the deleted widget while its successor is
    // being built.
    m_govde = nullptr;
    const DersTakipOzet &o = *m_state->ozet();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("istatistikIcerik"));
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(16, 8, 16, 32);
    v->setSpacing(14);
    v->addWidget(ozetGrid(o, true, w));
    v->addWidget(hedefAnalizi(o, w));
    // A summary can hold counts without subject totals; the card is then left out rather than
    // shown with an empty list and chart.
    if (!o.dersToplamlari.isEmpty())
        v->addWidget(dersDagilim(o, w));
    // With nothing solved an accuracy figure has no meaning, so the ring card is skipped.
    if (o.toplamCozulen > 0)
        v->addWidget(dogrulukKart(o, w));
    v->addStretch(1);
    // The widget was made without a parent; adding it to the layout makes the holder its owner.
    m_icerik->addWidget(w);
    w->show();
    // Remembered so that the next rebuild can delete it; without this, contents would pile up in
    // the layout.
    m_govde = w;
    m_yigin->setCurrentIndex(2);
}

QWidget *
OgrenciCalismaIstatistikView::ozetGrid(const DersTakipOzet &o, bool beklenenli, QWidget *parent)
{
    return CalismaOzetGrid::olustur(o, beklenenli, parent);
}

// Builds the target card, whose colour follows the ratio: 0.8 and above is green, 0.5 up to 0.8 is
// blue, and anything lower is orange. So 0.8 exactly is green, 0.79 blue and 0.49 orange.
QWidget *OgrenciCalismaIstatistikView::hedefAnalizi(const DersTakipOzet &o, QWidget *parent)
{
    const double oran = S::hedefOrani(o.toplamCozulen, o.toplamHedef);
    const QColor renk = oran >= 0.8 ? kIstatistikYesil : oran >= 0.5 ? mavi() : kTuruncu;
    // lighter(125) makes the second gradient colour 25 percent brighter, so the card keeps one hue
    // whichever band was chosen.
    auto *box = new DecoratedBox(
        BoxDecoration{diagonalGradient({renk, renk.lighter(125)}), 16, {}, 0, {}}, parent);
    box->setObjectName(QStringLiteral("hedefKart"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(18, 16, 18, 16);
    v->setSpacing(10);
    auto *head = new QHBoxLayout;
    auto *i = new QLabel(box);
    i->setPixmap(Icons::pixmap(Fa::bullseye, 18, Qt::white, box->devicePixelRatioF()));
    head->addWidget(i);
    head->addWidget(yazi(QStringLiteral("Hedef Başarısı"), 16, 800, Qt::white, box), 1);
    QLabel *yuzde = yazi(S::yuzdeMetni(oran), 18, 900, Qt::white, box);
    yuzde->setObjectName(QStringLiteral("hedefYuzde"));
    head->addWidget(yuzde);
    v->addLayout(head);
    v->addWidget(OgrenciUi::cubuk(oran, Qt::white, QColor(255, 255, 255, 70), box));
    QLabel *mesaj = yazi(S::hedefMesaji(o.toplamHedef, oran), 13, 600, Qt::white, box);
    mesaj->setObjectName(QStringLiteral("hedefMesaji"));
    mesaj->setWordWrap(true);
    v->addWidget(mesaj);
    auto *mini = new QHBoxLayout;
    mini->setSpacing(8);
    // Adds one small cell with a caption, a fraction and a percentage to the row. It captures by
    // reference, which holds because it is called only within this method.
    const auto ist = [&](const QString &label,
                         const QString &kesir,
                         double r,
                         const QString &name) {
        auto *cell = new DecoratedBox(BoxDecoration{QColor(255, 255, 255, 40), 12, {}, 0, {}}, box);
        cell->setObjectName(name);
        auto *cv = new QVBoxLayout(cell);
        cv->setContentsMargins(10, 8, 10, 8);
        cv->setSpacing(2);
        // toUpper() ignores the locale and turns i into I, not the Turkish dotted capital. The
        // three captions used below contain no i, so they come out right; a new one with an i
        // would not.
        cv->addWidget(yazi(label.toUpper(), 10, 800, QColor(255, 255, 255, 220), cell));
        cv->addWidget(yazi(kesir, 15, 800, Qt::white, cell));
        QLabel *p = yazi(S::yuzdeMetni(r), 12, 700, QColor(255, 255, 255, 230), cell);
        p->setObjectName(QStringLiteral("miniYuzde"));
        cv->addWidget(p);
        mini->addWidget(cell, 1);
    };
    // Reuses the ratio computed for the heading, so both places show the same percentage.
    ist(QStringLiteral("Hedef"),
        QStringLiteral("%1/%2").arg(o.toplamCozulen).arg(o.toplamHedef),
        oran,
        QStringLiteral("miniHedef"));
    ist(QStringLiteral("Tamamlanan"),
        QStringLiteral("%1/%2").arg(o.tamamlananBlok).arg(o.beklenenBlok),
        S::tamamlanmaOrani(o.tamamlananBlok, o.beklenenBlok),
        QStringLiteral("miniTamamlanan"));
    ist(QStringLiteral("Doğruluk"),
        QStringLiteral("%1/%2").arg(o.toplamDogru).arg(o.toplamCozulen),
        S::dogruluk(o.toplamDogru, o.toplamCozulen),
        QStringLiteral("miniDogruluk"));
    v->addLayout(mini);
    return box;
}

// Lists the subjects with their counts, then draws the same data as a chart. Both parts read the
// one sorted list, so they agree on the subjects shown.
QWidget *OgrenciCalismaIstatistikView::dersDagilim(const DersTakipOzet &o, QWidget *parent)
{
    const AppColors &c = AppTheme::colors();
    DecoratedBox *box = kart(parent, QStringLiteral("dersDagilim"));
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(16, 14, 16, 14);
    v->setSpacing(12);
    v->addWidget(yazi(QStringLiteral("Ders Bazında Performans"), 15, 800, c.textPrimary, box));
    QList<DersToplam> dersler = o.dersToplamlari.values();
    // Most solved comes first. The stable sort leaves subjects with equal counts in the order in
    // which values() delivered them, so ties do not swap places between rebuilds of the same data.
    std::stable_sort(dersler.begin(), dersler.end(), [](const DersToplam &a, const DersToplam &b) {
        return a.cozulen > b.cozulen;
    });
    for (const DersToplam &d : dersler) {
        const QColor renk = QColor::fromRgba(QRgb(d.renk));
        auto *satir = new QWidget(box);
        satir->setObjectName(QStringLiteral("dersSatiri"));
        auto *sv = new QVBoxLayout(satir);
        sv->setContentsMargins(0, 0, 0, 0);
        sv->setSpacing(6);
        auto *head = new QHBoxLayout;
        auto *dot = new QLabel(satir);
        dot->setFixedSize(10, 10);
        // A radius of half the fixed 10 pixel size turns the square label into a round dot.
        dot->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 5px;").arg(AppTheme::css(renk)));
        head->addWidget(dot);
        head->addWidget(yazi(d.ders, 14, 700, c.textPrimary, satir), 1);
        // With 12 solved and a target of 20 this reads "12/20"; without a target it is just "12".
        QString sayi = QString::number(d.cozulen);
        if (d.hedef >= 1)
            sayi += u'/' + QString::number(d.hedef);
        QLabel *sl = yazi(sayi, 13, 800, renk, satir);
        sl->setObjectName(QStringLiteral("dersSayi"));
        head->addWidget(sl);
        sv->addLayout(head);
        // Without a target the bar is drawn empty and hedefYuzde() is not asked, since there is
        // nothing to measure against.
        sv->addWidget(OgrenciUi::cubuk(d.hedef > 0 ? d.hedefYuzde() : 0.0, renk, c.divider, satir));
        auto *alt = new QHBoxLayout;
        alt->setSpacing(12);
        alt->addWidget(
            yazi(QStringLiteral("Doğru: %1").arg(d.dogru), 12, 600, kIstatistikYesil, satir));
        alt->addWidget(
            yazi(QStringLiteral("Yanlış: %1").arg(d.yanlis), 12, 600, kIstatistikKirmizi, satir));
        // A subject with nothing solved shows a net of zero without calling S::net.
        QLabel *net = yazi(QStringLiteral("Net: ")
                               + S::netMetni(d.cozulen > 0 ? S::net(d.dogru, d.yanlis) : 0.0),
                           12,
                           600,
                           c.textBody,
                           satir);
        net->setObjectName(QStringLiteral("dersNet"));
        alt->addWidget(net);
        alt->addStretch(1);
        // The accuracy label is left out when nothing was solved, so dersDogruluk may be absent
        // from a row.
        if (d.cozulen > 0) {
            // The ratio is scaled and rounded to a whole number: 0.756 becomes "76% doğru".
            QLabel *p = yazi(QString::number(qRound64(S::dogruluk(d.dogru, d.cozulen) * 100))
                                 + QStringLiteral("% doğru"),
                             12,
                             700,
                             c.textMuted,
                             satir);
            p->setObjectName(QStringLiteral("dersDogruluk"));
            alt->addWidget(p);
        }
        sv->addLayout(alt);
        v->addWidget(satir);
    }
    // Correct, wrong and blank per subject, side by side.
    Charts::SubjectBars bars;
    bars.correctColor = kIstatistikYesil;
    bars.wrongColor = kIstatistikKirmizi;
    bars.blankColor = kIstatistikGri;
    // Walks the sorted list backwards, so the chart receives the least solved subject first. The
    // four lists are matched by position, which is why each pass appends to all of them.
    for (auto it = dersler.crbegin(); it != dersler.crend(); ++it) {
        bars.subjects.append(it->ders);
        bars.correct.append(it->dogru);
        bars.wrong.append(it->yanlis);
        bars.blank.append(it->bos);
        // Uses the sum of the three answers as a subject's size: 12 correct, 5 wrong and 3 blank
        // raise the maximum to at least 20.
        bars.most = std::max(bars.most, it->dogru + it->yanlis + it->bos);
    }
    bars.text = c.textBody;
    bars.muted = c.textMuted;
    bars.grid = c.divider;
    // The chart backend may be absent. A placeholder then takes the same place, and the name,
    // style and height below apply to either widget.
    ChartBackend *charts = ChartModule::backend();
    QWidget *view = charts ? charts->subjectBars(bars, box) : ChartModule::unavailable(box);
    view->setObjectName(QStringLiteral("dersGrafik"));
    view->setStyleSheet(QStringLiteral("background: transparent;"));
    // Grows by 36 pixels per subject on top of a fixed 90, so three subjects get 198 and the bars
    // are not squeezed together.
    view->setMinimumHeight(int(90 + 36 * dersler.size()));
    v->addWidget(view);
    return box;
}

// Builds the accuracy ring with its net score. Blue starts at 0.6 here, not at 0.5 as on the
// target card, so a ratio of 0.55 is orange in this card and blue in the other. The caller makes
// sure that something was solved.
QWidget *OgrenciCalismaIstatistikView::dogrulukKart(const DersTakipOzet &o, QWidget *parent)
{
    const AppColors &c = AppTheme::colors();
    const double oran = S::dogruluk(o.toplamDogru, o.toplamCozulen);
    const QColor renk = oran >= 0.8 ? kIstatistikYesil : oran >= 0.6 ? mavi() : kTuruncu;
    DecoratedBox *box = kart(parent, QStringLiteral("dogrulukKart"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(16);
    row->addWidget(new Halka(oran, renk, box));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(yazi(QStringLiteral("Doğru Cevap Oranı"), 15, 800, c.textPrimary, box));
    QLabel *net = yazi(QStringLiteral("Net: %1  ·  %2 doğru / %3 soru")
                           .arg(S::netMetni(S::net(o.toplamDogru, o.toplamYanlis)))
                           .arg(o.toplamDogru)
                           .arg(o.toplamCozulen),
                       13,
                       500,
                       c.textMuted,
                       box);
    net->setObjectName(QStringLiteral("dogrulukNet"));
    net->setWordWrap(true);
    texts->addWidget(net);
    row->addLayout(texts, 1);
    return box;
}
