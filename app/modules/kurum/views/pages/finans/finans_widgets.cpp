/*
 * Builds the finance pages' shared pieces: a painted banner, figure cards, a month stepper, titled
 * sections and category bars. Apart from the banner, which paints its own gradient, they are plain
 * functions that set up a widget and return it to the caller. Widgets handed to kartCifti() and
 * bolumKarti() are taken over by the new container. Bars are made in two steps: kategoriBarlari()
 * gives an empty list, and kategoriBarlariKoy() fills it and can be called again with new figures.
 */
#include "finans_widgets.h"

#include "theme/app_theme.h"
#include "theme/renkler.h"
#include "widgets/bar_list.h"
#include "widgets/day_stepper.h"
#include "widgets/icons/icons.h"
#include "widgets/stat_card.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Finans {

FinansHeader::FinansHeader(const QString &baslik, IconGlyph ikon, QList<QColor> renkler, QWidget *parent)
    : QWidget(parent)
    , m_renkler(std::move(renkler))
{
    setObjectName(QStringLiteral("finansHeader"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 18, 20, 18);
    row->setSpacing(14);
    m_plaka = new QLabel(this);
    m_plaka->setFixedSize(52, 52);
    m_plaka->setAlignment(Qt::AlignCenter);
    m_plaka->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.22); border-radius: 14px;"));
    // setIkon() draws onto m_plaka, so it can be called only after the plate exists.
    setIkon(ikon);
    row->addWidget(m_plaka);
    auto *col = new QVBoxLayout;
    col->setSpacing(2);
    m_baslik = new QLabel(baslik, this);
    m_baslik->setObjectName(QStringLiteral("finansHeaderBaslik"));
    m_baslik->setStyleSheet(QStringLiteral("color: white; font-size: 19px; font-weight: 800; background: transparent;"));
    m_alt = new QLabel(this);
    m_alt->setObjectName(QStringLiteral("finansHeaderAlt"));
    m_alt->setStyleSheet(QStringLiteral("color: white; font-size: 14px; background: transparent;"));
    col->addWidget(m_baslik);
    col->addWidget(m_alt);
    row->addLayout(col, 1);
}

void FinansHeader::setBaslik(const QString &metin)
{
    m_baslik->setText(metin);
}

void FinansHeader::setIkon(IconGlyph ikon)
{
    // Drawn at the screen's pixel ratio, so the icon stays sharp on dense displays.
    m_plaka->setPixmap(Icons::pixmap(ikon, 28, Qt::white, devicePixelRatioF()));
}

QString FinansHeader::baslik() const
{
    return m_baslik->text();
}

void FinansHeader::setAltBaslik(const QString &metin)
{
    m_alt->setText(metin);
}

QString FinansHeader::altBaslik() const
{
    return m_alt->text();
}

void FinansHeader::setRenkler(QList<QColor> renkler)
{
    m_renkler = std::move(renkler);
    // The colours are used only in paintEvent(), so a repaint has to be asked for.
    update();
}

void FinansHeader::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The card is inset 2 px at the top and sides and 4 px at the bottom. The shadow sits 3 px
    // lower, so it ends 1 px inside the widget and is not cut off.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -4);
    // An empty colour list falls back to finansYesil for the shadow and for each gradient stop.
    const QColor first = m_renkler.value(0, Renkler::finansYesil);
    // A soft shadow in the first colour.
    QColor shadow = first;
    shadow.setAlphaF(0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow is painted first, so the card covers all but its lower edge.
    p.drawRoundedRect(r.translated(0, 3), 18, 18);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // At least two stops, so n - 1 is never 0. Three colours land at 0, 0.5 and 1; a single colour
    // fills both stops and gives a flat card.
    const qsizetype n = std::max<qsizetype>(2, m_renkler.size());
    for (qsizetype i = 0; i < n; ++i)
        g.setColorAt(double(i) / double(n - 1), m_renkler.value(i, first));
    p.setBrush(g);
    p.drawRoundedRect(r, 18, 18);
}

StatCard *statKart(const QString &baslik, IconGlyph ikon, const QColor &renk, QWidget *parent)
{
    // The card reads "₺0" until the page sets a figure.
    auto *k = new StatCard(QStringLiteral("₺0"), baslik, ikon, renk, parent);
    k->setValueInCardColor(true);
    return k;
}

QWidget *kartCifti(QWidget *sol, QWidget *sag, QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The container becomes the parent of both cards, so deleting it deletes them too. Equal
    // stretch gives them equal shares of the width.
    sol->setParent(w);
    sag->setParent(w);
    row->addWidget(sol, 1);
    row->addWidget(sag, 1);
    return w;
}

DayStepper *ayYilSecici(QWidget *parent)
{
    DayStepper::Config c;
    c.mode = DayStepper::Mode::month;
    c.accent = Renkler::finansYesil;
    auto *s = new DayStepper(c, parent);
    s->setObjectName(QStringLiteral("ayYilSecici"));
    return s;
}

QWidget *bolumKarti(const QString &baslik, IconGlyph ikon, QWidget *icerik, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("finansBolumKarti"));
    // Has the widget paint the background and border given in its style sheet.
    card->setAttribute(Qt::WA_StyledBackground);
    // The rule names the object, so the border and background stay on the card; a bare rule would
    // pass down to the labels and to icerik.
    card->setStyleSheet(QStringLiteral("#finansBolumKarti { background: %1; border-radius: 16px; border: 1px solid %2; }")
                            .arg(AppTheme::css(AppTheme::cardColor()), AppTheme::css(Renkler::finansKenar)));
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(16, 14, 16, 14);
    col->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    auto *icon = new QLabel(card);
    icon->setPixmap(Icons::pixmap(ikon, 20, Renkler::finansKoyuYesil, card->devicePixelRatioF()));
    head->addWidget(icon);
    auto *title = new QLabel(baslik, card);
    title->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1; border: none;")
                             .arg(AppTheme::css(Renkler::finansKoyuYazi)));
    head->addWidget(title, 1);
    col->addLayout(head);
    // The card owns the content from here on.
    icerik->setParent(card);
    col->addWidget(icerik);
    return card;
}

BarList *kategoriBarlari(QWidget *parent)
{
    auto *l = new BarList(BarList::Direction::rows, parent);
    l->setObjectName(QStringLiteral("kategoriBarlari"));
    l->setBarExtent(28);
    l->setLabelWidth(110);
    return l;
}

double barDolulugu(double tutar, double referans)
{
    // Written as a negated test so that NaN ends here too, along with zero and negative
    // references; the division below always has a positive divisor.
    if (!(referans > 0))
        return 0;
    // 50 against 200 gives 0.25, 300 against 200 is held at 1, and a negative amount gives 0.
    return std::clamp(tutar / referans, 0.0, 1.0);
}

void kategoriBarlariKoy(BarList *liste, const QList<QPair<QString, double>> &satirlar, int baslangic,
                        double referans)
{
    QList<BarList::Bar> bars;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        // The amount text is not clamped: 300 against 200 fills the bar and still reads as 300.
        // The colour follows the row's position, so reordering rows recolours them.
        const auto &[etiket, tutar] = satirlar[i];
        // The share is the control's rule; the list draws it against a reference of 1.
        bars.append({etiket, barDolulugu(tutar, referans), 0, FinansUtils::formatTL(tutar),
                     Renkler::finansDongusu(baslangic, int(i))});
    }
    // The shares are already within 0..1; another reference would scale them a second time.
    liste->setReference(1.0);
    liste->setBars(std::move(bars));
}

QLabel *baslik(const QString &metin, QWidget *parent)
{
    auto *l = new QLabel(metin, parent);
    l->setObjectName(QStringLiteral("finansBaslik"));
    l->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800; color: %1;")
                         .arg(AppTheme::css(Renkler::finansKoyuYazi)));
    return l;
}

} // namespace Finans
