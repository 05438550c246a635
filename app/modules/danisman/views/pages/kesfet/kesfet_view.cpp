/*
 * Lays out a scrolling page of three titled sections: two horizontal strips and a column of
 * expandable cards. One header animation drives the section titles, which hold no animation state
 * themselves but ask the page for headerSlide() and headerFade() each time they paint. Taps on a
 * card come back to toggleCard(), which keeps the set of open positions and tells the card its new
 * state. The side margins follow the screen class and are renewed on resize, show and change of
 * parent.
 */
#include "kesfet_view.h"

#include "core/navigation/ui_animations.h"
#include "widgets/responsive/widget_breakpoints.h"
#include "kesfet_populer_kart.h"
#include "modules/ortak/views/danisman/danisman_page.h"
#include "theme/app_theme.h"
#include "theme/app_typography.h"
#include "theme/box_decoration.h"
#include "widgets/icons/icons.h"
#include "widgets/plain_scroll_area.h"

#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
// A section title: a small gradient tile with the icon and the title, slid
// and faded in with the page's header animation.
class BolumBasligi : public QWidget
{
public:
    // Takes the page as a plain pointer, used when painting, so a title must not be painted after
    // its page is gone.
    BolumBasligi(const KesfetView *page,
                 const QString &title,
                 const IconGlyph &icon,
                 const QColor &from,
                 const QColor &to,
                 QWidget *parent)
        : QWidget(parent)
        , m_page(page)
        , m_title(title)
        , m_icon(icon)
        , m_from(from)
        , m_to(to)
    {
        setObjectName(QStringLiteral("bolumBasligi"));
        setAccessibleName(title);
        setFixedHeight(48);
    }
    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_page->headerFade());
        // The shift moves the drawing, not the widget, so the layout stays still. At the full 20
        // px the tile would end at 12 + 30 + 20 = 62, beyond the 48 px height, and is clipped, but
        // the opacity is 0 at that point.
        p.translate(0, m_page->headerSlide());
        const QRectF tile(0, 12, 30, 30);
        BoxDecoration box;
        box.fill = diagonalGradient({m_from, m_to});
        box.radius = 9;
        BoxPainter::paint(p, tile, box);
        Icons::paint(p, tile, m_icon, Qt::white, 14);
        p.setFont(AppTypography::font(17, 800));
        p.setPen(AppTheme::textDark());
        p.drawText(QRectF(40, 12, width() - 40, 30), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    }

private:
    const KesfetView *m_page;
    QString m_title;
    IconGlyph m_icon;
    QColor m_from;
    QColor m_to;
};

QString scrollBars()
{
    return AppTheme::scrollBarStyleSheet(
        Qt::transparent, AppTheme::dividerColor(), AppTheme::textLight(), AppTheme::textGray());
}

// Indexed by the icon argument of sectionTitle(), which does no range check: valid values are 0 to
// 2.
const IconGlyph kTitleIcons[] = {Fa::fire, Fa::layerGroup, Fa::star};
} // namespace

KesfetView::KesfetView(QWidget *parent)
    : QWidget(parent)
    , m_headerAnimController(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("kesfetView"));
    m_scroll = plainScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("kesfetKaydirma"));
    // Appended to the existing style sheet, since setting it alone would drop the rules already
    // there.
    m_scroll->setStyleSheet(m_scroll->styleSheet() + scrollBars());
    auto *content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(6);
    m_scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    using namespace KesfetIcerik;
    // Trend topics
    m_column->addWidget(
        sectionTitle(QStringLiteral("Trend Konular"), 0, QColor(0xFFFF6B35), QColor(0xFFFF9800)));
    QList<QWidget *> trends;
    for (int i = 0; i < trendKonular().size(); ++i)
        trends.append(new AnimatedCardItem(i, new TrendKarti(trendKonular().at(i))));
    m_column->addWidget(horizontalList(120, trends));
    // Categories
    m_column->addWidget(
        sectionTitle(QStringLiteral("Kategoriler"), 1, QColor(0xFF005DA9), QColor(0xFF00AEEF)));
    QList<QWidget *> tiles;
    for (int i = 0; i < kategoriler().size(); ++i)
        tiles.append(new AnimatedCardItem(i, new KategoriKutusu(kategoriler().at(i))));
    m_column->addWidget(horizontalList(80, tiles));
    // Popular counsellors
    m_column->addWidget(sectionTitle(
        QStringLiteral("Popüler Danışmanlar"), 2, QColor(0xFFFFA000), QColor(0xFFFFD54F)));
    for (int i = 0; i < populerDanismanlar().size(); ++i) {
        auto *card = new PopulerKart(populerDanismanlar().at(i));
        // The captured i is the card's index in m_cards and also its key in m_expanded, so cards
        // have to be appended in loop order.
        connect(card, &PopulerKart::tapped, this, [this, i] { toggleCard(i); });
        m_cards.append(card);
        m_column->addWidget(new AnimatedCardItem(i, card));
    }
    m_column->addSpacing(80);
    m_column->addStretch(1);

    m_headerAnimController->setStartValue(0.0);
    m_headerAnimController->setEndValue(1.0);
    m_headerAnimController->setDuration(UiAnimations::duration(500));
    // Titles read the progress when they paint, so a repaint per step is enough to move them.
    connect(m_headerAnimController, &QVariantAnimation::valueChanged, this, [this] {
        for (QWidget *title : std::as_const(m_titles))
            title->update();
    });
    m_headerAnimController->start();
    updateMargins();
}

// Before the first step the title waits at 20 px if animations are on, and sits at rest if they
// are off, so it is not left displaced. Halfway through, OutCubic gives 0.875 and the slide is 20
// * 0.125 = 2.5 px.
double KesfetView::headerSlide() const
{
    const double t = m_headerAnimController->currentValue().toDouble();
    if (m_headerAnimController->state() != QAbstractAnimation::Running && t == 0)
        return UiAnimations::enabled() ? 20 : 0;
    return 20 * (1 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t));
}

// Follows the same rule as headerSlide() but with OutQuad, so halfway through the opacity is 0.75.
double KesfetView::headerFade() const
{
    const double t = m_headerAnimController->currentValue().toDouble();
    if (m_headerAnimController->state() != QAbstractAnimation::Running && t == 0)
        return UiAnimations::enabled() ? 0 : 1;
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t);
}

QWidget *
KesfetView::sectionTitle(const QString &title, int icon, const QColor &from, const QColor &to)
{
    auto *widget = new BolumBasligi(this, title, kTitleIcons[icon], from, to, nullptr);
    m_titles.append(widget);
    return widget;
}

// The items move into the strip, which the scroll area then owns. The stretch at the end keeps a
// short row packed to the left.
QWidget *KesfetView::horizontalList(int height, const QList<QWidget *> &items)
{
    auto *scroll = plainScrollArea();
    scroll->setObjectName(QStringLiteral("yatayListe"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setStyleSheet(scroll->styleSheet() + scrollBars());
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (QWidget *item : items)
        row->addWidget(item);
    row->addStretch(1);
    scroll->setWidget(strip);
    // Room below the row for the scroll bar when the row is wider than the page.
    scroll->setFixedHeight(height + 10);
    return scroll;
}

// Cards are independent, so several can be open at once. An unknown position is ignored.
void KesfetView::toggleCard(int position)
{
    if (position < 0 || position >= m_cards.size())
        return;
    if (m_expanded.contains(position))
        m_expanded.remove(position);
    else
        m_expanded.insert(position);
    m_cards.at(position)->setExpanded(m_expanded.contains(position));
}

// Show and ParentChange are handled too because the constructor sets the margins before the page
// has its final place and size.
bool KesfetView::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show
        || event->type() == QEvent::ParentChange)
        updateMargins();
    return QWidget::event(event);
}

void KesfetView::updateMargins()
{
    const bool mobile = AppBreakpoints::isMobile(this);
    const int side = mobile ? 10 : 24;
    const int vertical = mobile ? 8 : 20;
    m_column->setContentsMargins(side, vertical, side, vertical);
}
